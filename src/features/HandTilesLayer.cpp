/*
 * Builds a fixed picture of one hand in a single pass. The hand tiles and then the winning tile
 * become items of one disabled menu at z 1, and each meld is added as a layer of its own at z 2.
 * Null data makes the creation fail, while missing tile or meld lists only leave their part empty.
 */
#include "features/HandTilesLayer.h"

#include "game/Meld.h"
#include "table/MeldLayer.h"
#include "table/TileMenuItem.h"

HandTilesLayer* HandTilesLayer::create(HandTilesData* data) {
  auto* layer = new HandTilesLayer();
  return engine::finishCreate(layer, layer->initWithData(data));
}

HandTilesLayer::~HandTilesLayer() {
  setHandTiles(nullptr);
  setMenu(nullptr);
  setData(nullptr);
}

bool HandTilesLayer::initWithData(HandTilesData* data) {
  if (!engine::Layer::init() || !data) return false;
  setData(data);
  ignoreAnchorPointForPosition(false);
  setContentSize({0, 0});
  setHandTiles(engine::Array::create());

  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  menu->setEnabled(false);
  menu->setTouchEnabled(false);
  engine::Array* tiles = data->getHandTiles();
  const int count = tiles ? int(tiles->count()) : 0;
  // Each item goes into the menu and into handTiles_, so a winning tile, when there is one, is the
  // last entry there.
  auto addTile = [&](MahjongTile* tile, float x) {
    TileMenuItem* item = TileMenuItem::create(tile, kTileBGTypeFront);
    if (!item) return;
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(x, 0);
    menu->addChild(item);
    handTiles_->addObject(item);
  };
  // For 13 tiles the first stands at 352 − 728 = −376 and the last at 296.
  for (int i = 0; i < count; ++i) {
    addTile(engine::as<MahjongTile>(tiles->objectAtIndex(i)), handTileX(i, count));
  }
  if (MahjongTile* win = data->getWinTile()) addTile(win, kWinTileX);
  setMenu(menu);
  addChild(menu, 1);

  engine::Array* melds = data->getMelds();
  const int meldCount = melds ? int(melds->count()) : 0;
  for (int k = 0; k < meldCount; ++k) {
    MeldLayer* meld = MeldLayer::create(engine::as<Meld>(melds->objectAtIndex(k)), true, true);
    // The position follows k, so a meld that can't be made leaves its slot empty.
    if (!meld) continue;
    meld->setAnchorPoint({0.5f, 0.5f});
    meld->setPosition(meldX(k), 0);
    meld->setScale(kMeldScale);
    addChild(meld, 2);
  }
  return true;
}
