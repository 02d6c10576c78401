/*
 * Lays out one settings row and passes changes of its switch on. init reads the stored mute state
 * once to set the switch, and valueChanged later takes the new state from the switch and hands it
 * to the delegate. The row doesn't write the setting itself.
 */
#include "features/MuteModeCell.h"

#include <cmath>

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"

MuteModeCell* MuteModeCell::create() {
  auto* cell = new MuteModeCell();
  return engine::finishCreate(cell, cell->init());
}

MuteModeCell::~MuteModeCell() {
  setMuteSwitch(nullptr);
}

bool MuteModeCell::init() {
  if (!engine::TableViewCell::init()) return false;
  const float width = std::floor(engine::Director::getInstance()->getVisibleSize().width);
  setContentSize({width, kHeight});
  if (auto* card =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    // For a width of 1000 the card ends at 824 and the switch at 804, so the switch keeps the same
    // 20 points from the card's edge as the label.
    card->setContentSize({width - 176, 58});
    card->setAnchorPoint({0, 0.5f});
    card->setPosition(0, kHeight / 2);
    addChild(card, 0);
  }
  engine::Label* label = engine::Label::create("静音模式", ButtonHelper::kFontName, 24);
  label->setColor({187, 165, 90});
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(20, kHeight / 2);
  addChild(label, 1);

  switchState_ = SettingDataManager::sharedManager()->getMuteStatus();
  engine::Sprite* mask = engine::Sprite::create("setting_switch_mask.png");
  engine::Sprite* on = engine::Sprite::create("setting_switch_on.png");
  engine::Sprite* off = engine::Sprite::create("setting_switch_off.png");
  engine::Sprite* thumb = engine::Sprite::createWithSpriteFrameName("setting_button01.png");
  // The switch needs all four pictures; if one is missing, muteSwitch_ stays null and the row
  // appears without a switch.
  if (mask && on && off && thumb) {
    thumb->setAnchorPoint({0.65f, 0.5f});
    setMuteSwitch(engine::ControlSwitch::create(mask, on, off, thumb));
  }
  if (muteSwitch_) {
    muteSwitch_->setAnchorPoint({1, 0.5f});
    muteSwitch_->setPosition(width - 196, kHeight / 2);
    // Set before the handler is attached, so the starting state is never reported as a change.
    muteSwitch_->setOn(switchState_);
    muteSwitch_->addTargetWithActionForControlEvents(this, &MuteModeCell::valueChanged,
                                                     engine::ControlEvent::kValueChanged);
    addChild(muteSwitch_, 1);
  }
  return true;
}

void MuteModeCell::valueChanged(engine::Ref*, engine::ControlEvent) {
  // Without a delegate the change is ignored: no sound is played and switchState_ keeps its former
  // value.
  if (!muteDelegate_ || !muteSwitch_) return;
  // The sound starts before the delegate learns of the change and can act on it.
  engine::AudioEngine::getInstance()->playEffect("button.mp3");
  switchState_ = muteSwitch_->isOn();
  muteDelegate_->muteModeCellDidChangeValue(this, switchState_);
}
