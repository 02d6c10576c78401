/*
 * Lays the candidate melds out in a touch menu centred on the layer's origin, with a frame behind
 * it. A tap comes back through itemOnClick, which hands the item's meld to the delegate. The layer
 * does not remove itself after a choice, so that is left to its owner.
 */
#include "table/MeldMenu.h"

#include "engine/scene/Scale9Sprite.h"
#include "game/Meld.h"
#include "table/MeldItem.h"
#include "table/MeldLayer.h"

MeldMenu* MeldMenu::create(engine::Array* melds) {
  if (!melds || melds->count() == 0) return nullptr;
  auto* menu = new MeldMenu();
  return engine::finishCreate(menu, menu->init(melds));
}

bool MeldMenu::init(engine::Array* melds) {
  if (!engine::Layer::init() || !melds || melds->count() == 0) return false;
  setMelds(melds);
  const float n = float(melds->count());
  const float rowWidth = n * MeldLayer::kWidth;

  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  menu->setTouchPriority(kTouchPriority);
  int index = 0;
  for (engine::Ref* object : *melds) {
    MeldItem* item = MeldItem::create(engine::as<Meld>(object), this,
                                      engine::menuSelector(&MeldMenu::itemOnClick));
    if (item) {
      item->setScale(kItemScale);
      // For two melds rowWidth is 330, so the centres are at -165 + 82.5 = -82.5 and at 82.5.
      item->setPosition(-rowWidth / 2 + MeldLayer::kWidth / 2 + MeldLayer::kWidth * float(index),
                        0);
      menu->addChild(item);
    }
    // Counts a skipped entry too, so its slot stays empty and the row still matches rowWidth.
    ++index;
  }
  addChild(menu, 1);
  setMenu(menu);

  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setPreferredSize({rowWidth + 20, kFrameHeight});
    frame->setPosition(0, 0);
    addChild(frame, 0);
  }
  return true;
}

void MeldMenu::itemOnClick(engine::Ref* sender) {
  auto* item = engine::as<MeldItem>(sender);
  if (delegate_ && item && item->getData())
    delegate_->meldMenuDidSelectedMeldData(this, item->getData());
}
