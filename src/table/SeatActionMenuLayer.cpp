/*
 * Builds five claim buttons once and afterwards only shows, hides and places them.
 * updateWithActions turns the list of offered moves into visibility, order and background width. A
 * tap on whichever button comes to buttonOnClick, which reads the item's type and calls the
 * matching delegate method. The delegate is a plain pointer that this layer does not own.
 */
#include "table/SeatActionMenuLayer.h"

#include <algorithm>
#include <vector>

#include "engine/base/Integer.h"
#include "engine/scene/Menu.h"

SeatActionMenuLayer* SeatActionMenuLayer::create() {
  auto* layer = new SeatActionMenuLayer();
  return engine::finishCreate(layer, layer->init());
}

bool SeatActionMenuLayer::init() {
  if (!engine::Layer::init()) return false;
  if (auto* background =
          engine::Scale9Sprite::createWithSpriteFrameName("cz_bg.png", {20, 0, 1, 1})) {
    // Anchored at its right edge on the layer's origin, so a wider bar extends to the left only.
    background->setAnchorPoint({1, 0.5f});
    background->setPosition(0, 0);
    addChild(background);
    setBackground(background);
  }
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  auto make = [&](ActionType type) {
    ActionItem* item =
        ActionItem::create(type, this, engine::menuSelector(&SeatActionMenuLayer::buttonOnClick));
    item->setAnchorPoint({0, 0.5f});
    menu->addChild(item);
    return item;
  };
  setChowBTN(make(kActionTypeChow));
  setPongBTN(make(kActionTypePong));
  setKongBTN(make(kActionTypeKong));
  setTingBTN(make(kActionTypeTing));
  setPassBTN(make(kActionTypePass));
  addChild(menu);
  return true;
}

ActionItem* SeatActionMenuLayer::buttonFor(int type) const {
  switch (type) {
    case kActionTypeChow:
      return chowBTN_;
    case kActionTypePong:
      return pongBTN_;
    case kActionTypeKong:
      return kongBTN_;
    case kActionTypeTing:
      return tingBTN_;
    case kActionTypePass:
      return passBTN_;
    default:
      return nullptr;
  }
}

// Collects the buttons in the order offered, each once, since a repeated move would otherwise
// widen the bar and leave a gap. Chow, pong, chow, pass gives three buttons at x -86, -166 and
// -246, over a background 3 × 80 + 14 = 254 wide. That leaves 8 points left of the last button. A
// null list hides all five.
void SeatActionMenuLayer::updateWithActions(engine::Array* actions) {
  std::vector<ActionItem*> shown;
  if (actions) {
    for (engine::Ref* object : *actions) {
      auto* value = engine::as<engine::Integer>(object);
      ActionItem* button = value ? buttonFor(value->getValue()) : nullptr;
      if (button && std::find(shown.begin(), shown.end(), button) == shown.end()) {
        shown.push_back(button);
      }
    }
  }
  for (ActionItem* button :
       {chowBTN_.get(), pongBTN_.get(), kongBTN_.get(), tingBTN_.get(), passBTN_.get()}) {
    button->setVisible(std::find(shown.begin(), shown.end(), button) != shown.end());
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setPosition(kFirstButtonX - kButtonStep * float(i), kButtonY);
  }
  if (background_) {
    background_->setPreferredSize({kButtonStep * float(shown.size()) + 14, kBarHeight});
  }
}

// Only reports the choice; the bar stays as it is until updateWithActions is called or the owner
// hides it.
void SeatActionMenuLayer::buttonOnClick(engine::Ref* sender) {
  if (!delegate_) return;
  auto* item = engine::as<ActionItem>(sender);
  if (!item) return;
  switch (item->getType()) {
    case kActionTypeChow:
      delegate_->seatActionMenuDidSelectedChow(this);
      break;
    case kActionTypePong:
      delegate_->seatActionMenuDidSelectedPong(this);
      break;
    case kActionTypeKong:
      delegate_->seatActionMenuDidSelectedKong(this);
      break;
    case kActionTypeTing:
      delegate_->seatActionMenuDidSelectedTing(this);
      break;
    case kActionTypePass:
      delegate_->seatActionMenuDidSelectedPass(this);
      break;
    default:
      break;
  }
}
