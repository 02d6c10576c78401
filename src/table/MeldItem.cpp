/*
 * Wraps a lying meld view in a menu item and keeps the meld with it, so a click handler can read
 * it back from the sender.
 */
#include "table/MeldItem.h"

MeldItem* MeldItem::create(Meld* meld, engine::Ref* target, engine::MenuSelector selector) {
  if (!meld) return nullptr;
  auto* item = new MeldItem();
  return engine::finishCreate(item, item->initWithMeld(meld, target, selector));
}

bool MeldItem::initWithMeld(Meld* meld, engine::Ref* target, engine::MenuSelector selector) {
  if (!initWithTarget(target, selector)) return false;
  MeldLayer* layer = MeldLayer::create(meld, true, true);
  if (!layer) return false;
  setData(meld);
  // Corner to corner, so the view fills exactly the size the item takes from it below.
  layer->setAnchorPoint({0, 0});
  layer->setPosition(0, 0);
  addChild(layer);
  setLayer(layer);
  setContentSize(layer->getContentSize());
  return true;
}
