/*
 * Builds one player's row of tiles and melds around the layer's origin, and passes taps on to the
 * delegate. The local player's row and a mirrored one for the other side come from the same code,
 * which flips origins and direction. Tiles are copied from the model, so the row is a snapshot
 * that doesn't follow later changes.
 */
#include "table/HandLayer.h"

#include "game/Meld.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/MeldLayer.h"
#include "table/TileMenuItem.h"

HandLayer* HandLayer::create(PlayerTiles* tiles, bool revealed) {
  if (!tiles) return nullptr;
  auto* layer = new HandLayer();
  return engine::finishCreate(layer, layer->init(tiles, revealed));
}

bool HandLayer::belongsToLocalPlayer(PlayerTiles* tiles) {
  SeatData* table = SeatDataManager::sharedManager()->getData();
  PlayerTiles* own = table ? table->getATiles() : nullptr;
  // Without a table or either id the tiles count as the other player's.
  if (!own || !own->getID() || !tiles->getID()) return false;
  return own->getID()->getString() == tiles->getID()->getString();
}

bool HandLayer::init(PlayerTiles* tiles, bool revealed) {
  if (!engine::Layer::init() || !tiles) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({0, 0});
  setData(tiles);
  setID(tiles->getID());

  const bool faceUp = revealed || SeatDataManager::sharedManager()->getShowBTiles();
  // A revealed hand takes the local player's layout whoever owns it, and is not locked as ting.
  const bool isSelf = revealed || belongsToLocalPlayer(tiles);
  const bool ting = tiles->getIsTing() && !revealed;

  engine::Array* hand = engine::Array::create();
  if (engine::Array* model = tiles->getHandTiles()) {
    for (engine::Ref* object : *model) {
      if (MahjongTile* copy = MahjongTile::creat(engine::as<MahjongTile>(object)))
        hand->addObject(copy);
    }
  }
  MahjongTile* drawn = nullptr;
  if (MahjongTile* modelDrawn = tiles->getDrawTile()) {
    // The drawn tile is taken out of the copies so that it isn't shown twice, and before they are
    // counted, as the count sets the row's start.
    if (MahjongTile::RemoveTileFromArray(hand, modelDrawn)) drawn = MahjongTile::creat(modelDrawn);
  }

  const float drawX = kRowWidth / 2 - kTileStep / 2;  // 362
  const float n = float(hand->count());
  // With 13 tiles the own row starts 13 steps and a gap left of drawX and ends one step and a gap
  // before it. The mirrored row starts one step and a gap right of -drawX.
  const float handOrigin = isSelf ? drawX - kGap - kTileStep * n : -drawX + kGap + kTileStep;
  const float meldOrigin =
      isSelf ? -kRowWidth / 2 + 1.5f * kTileStep - kGap : kRowWidth / 2 - 1.5f * kTileStep + kGap;
  const float direction = isSelf ? 1 : -1;
  const TileBGType look = isSelf || faceUp ? kTileBGTypeFront : kTileBGTypeBack;

  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  menu->setTouchPriority(0);
  setHandTiles(engine::Array::create());
  auto add = [&](MahjongTile* tile, float x) {
    TileMenuItem* item =
        TileMenuItem::create(tile, look, this, engine::menuSelector(&HandLayer::itemOnClick));
    if (!item) return;
    item->setPosition(x, 0);
    // Only the local player's row is locked once the hand is ting.
    item->setEnabled(!(isSelf && ting));
    menu->addChild(item);
    handTiles_->addObject(item);
  };
  int index = 0;
  for (engine::Ref* object : *hand)
    add(engine::as<MahjongTile>(object), handOrigin + kTileStep * float(index++));
  if (drawn) add(drawn, isSelf ? drawX : -drawX);
  addChild(menu);
  setMenu(menu);

  if (engine::Array* melds = tiles->getMeldDatas()) {
    int meldIndex = 0;
    for (engine::Ref* object : *melds) {
      MeldLayer* view = MeldLayer::create(engine::as<Meld>(object), true, isSelf || faceUp);
      if (!view) continue;
      view->setScale(kMeldScale);
      // The index advances only for a meld that got a view, so a failed one leaves no hole.
      view->setPosition(meldOrigin + kMeldStep * float(meldIndex++) * direction, 0);
      addChild(view, 2);
    }
  }
  return true;
}

void HandLayer::itemOnClick(engine::Ref* sender) {
  auto* item = engine::as<TileMenuItem>(sender);
  if (delegate_ && item) delegate_->handLayerDidSelectedTile(this, item);
}
