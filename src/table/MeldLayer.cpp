/*
 * Draws a meld as menu items built from tile codes, inside a menu that has its touches switched
 * off. init picks one look for the lower tiles and one for a kong's fourth, derives three codes
 * from the key tile and lays them in a row. The kinds of meld differ through the small helpers,
 * while the layout is shared.
 */
#include "table/MeldLayer.h"

#include <vector>

#include "engine/base/Log.h"

namespace {

struct MeldLook {
  TileBGType lower;
  TileBGType fourth;
};

bool isKong(MeldType type) {
  return type == kMeldTypeExposedKong || type == kMeldTypeConcealedKong;
}

bool isRun(MeldType type) {
  return type == kMeldTypeChow || type == kMeldTypeConcealedChow;
}

// The two looks differ only for a concealed kong whose top is shown; the fourth look goes unused
// unless the meld is a kong.
MeldLook lookOf(MeldType type, bool lying, bool showConcealedTop) {
  if (type == kMeldTypeConcealedKong) {
    if (lying)
      return {kTileBGTypeConcealed, showConcealedTop ? kTileBGTypeFlipped : kTileBGTypeConcealed};
    return {kTileBGTypeBack, showConcealedTop ? kTileBGTypeFront : kTileBGTypeBack};
  }
  TileBGType face = lying ? kTileBGTypeFlipped : kTileBGTypeFront;
  return {face, face};
}

// The codes of the three lower tiles; a kong adds a fourth copy of the key.
std::vector<int> lowerCodes(MeldType type, int key) {
  // The key is the middle of the run: key 5 gives 4, 5 and 6.
  if (isRun(type)) return {key - 1, key, key + 1};
  return {key, key, key};
}

}  // namespace

MeldLayer* MeldLayer::create(Meld* meld, bool lying, bool showConcealedTop) {
  if (!meld) return nullptr;
  auto* layer = new MeldLayer();
  return engine::finishCreate(layer, layer->init(meld, lying, showConcealedTop));
}

bool MeldLayer::init(Meld* meld, bool lying, bool showConcealedTop) {
  if (!engine::Layer::init()) return false;
  if (!meld || meld->keyCode() == 0) {
    engine::log("Warning: MeldLayer::init: meld without a key tile");
    return false;
  }
  setData(meld);
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});

  const MeldType type = meld->getType();
  const MeldLook look = lookOf(type, lying, showConcealedTop);
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  menu->setTouchEnabled(false);
  const std::vector<int> codes = lowerCodes(type, meld->keyCode());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    TileMenuItem* item = TileMenuItem::create(MahjongTile::creat(codes[i]), look.lower);
    // A code without a tile leaves its slot empty: positions come from i, so the others do not
    // move up.
    if (!item) {
      engine::log("Warning: MeldLayer::init: no tile of code %d", codes[i]);
      continue;
    }
    item->setPosition(TileMenuItem::kWidth * (float(i) + 0.5f), kHeight / 2);
    menu->addChild(item);
  }
  if (isKong(type)) {
    if (TileMenuItem* top =
            TileMenuItem::create(MahjongTile::creat(meld->keyCode()), look.fourth)) {
      // Added last to draw over the middle tile, with its centre 37 + 15 = 52 points high.
      top->setPosition(TileMenuItem::kWidth * 1.5f, kHeight / 2 + kTopTileRise);
      menu->addChild(top);
    }
  }
  addChild(menu);
  setMenu(menu);
  setContentSize({kWidth, kHeight});
  return true;
}
