/*
 * Builds two volume rows and reports slider moves to a delegate. init() reads the settings,
 * buildRow() makes each channel's live and grey slider, and updateView() shows one of each pair. A
 * drag reaches the value handlers, which copy the value to the field and the grey slider before
 * they call the delegate. The cell itself writes nothing to SettingDataManager, so without a
 * delegate a change stays inside the cell.
 */
#include "features/SoundsCell.h"

#include <cmath>

#include "data/SettingDataManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/GraySprite.h"

namespace {

constexpr const char* kTrack = "setting_button_bg03.png";
constexpr const char* kProgress = "setting_button_bg04.png";
constexpr const char* kThumb = "setting_button01.png";

float windowWidth() {
  return std::floor(engine::Director::getInstance()->getVisibleSize().width);
}

// Only the progress and thumb get a grey version; the track is the same in both. One missing image
// gives null, and buildRow() then leaves that slider out.
engine::ControlSlider* makeSlider(bool grey) {
  engine::Sprite* track = engine::Sprite::createWithSpriteFrameName(kTrack);
  engine::Sprite* progress = grey ? GraySprite::createWithSpriteFrameName(kProgress)
                                  : engine::Sprite::createWithSpriteFrameName(kProgress);
  engine::Sprite* thumb = grey ? GraySprite::createWithSpriteFrameName(kThumb)
                               : engine::Sprite::createWithSpriteFrameName(kThumb);
  if (!track || !progress || !thumb) return nullptr;
  return engine::ControlSlider::create(track, progress, thumb);
}

}  // namespace

SoundsCell* SoundsCell::create() {
  auto* cell = new SoundsCell();
  return engine::finishCreate(cell, cell->init());
}

SoundsCell::~SoundsCell() {
  setMusicVolSlieder(nullptr);
  setMusicVolSliederGray(nullptr);
  setSoundVolSlieder(nullptr);
  setSoundVolSliederGray(nullptr);
}

bool SoundsCell::init() {
  if (!engine::TableViewCell::init()) return false;
  const float width = windowWidth();
  setContentSize({width, kHeight});
  SettingDataManager* settings = SettingDataManager::sharedManager();
  muteStatus_ = settings->getMuteStatus();
  musicVol_ = settings->getBgMusicVol();
  soundVol_ = settings->getEffectVol();

  engine::Layer* holder = engine::Layer::create();
  addChild(holder, 0);
  if (auto* card =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    card->setContentSize({width - 176, 128});
    card->setAnchorPoint({0, 0.5f});
    // 128 high and centred on 68, the card covers 4 to 132 of the 138 point row; the two channels
    // sit 34 above and below that centre.
    card->setPosition(0, 68);
    holder->addChild(card, 0);
  }
  Row music = buildRow("音乐", kMusicRowY, musicVol_);
  setMusicVolSlieder(music.live);
  setMusicVolSliederGray(music.grey);
  // Only the live slider gets a target, and only after buildRow() has set its value, so the
  // starting volume is not reported as a change.
  if (musicVolSlieder_) {
    musicVolSlieder_->addTargetWithActionForControlEvents(this, &SoundsCell::musicVolValueChanged,
                                                          engine::ControlEvent::kValueChanged);
  }
  Row effects = buildRow("音效", kEffectRowY, soundVol_);
  setSoundVolSlieder(effects.live);
  setSoundVolSliederGray(effects.grey);
  if (soundVolSlieder_) {
    soundVolSlieder_->addTargetWithActionForControlEvents(this, &SoundsCell::soundVolValueChanged,
                                                          engine::ControlEvent::kValueChanged);
  }
  updateView();
  return true;
}

// One channel on a layer of its own: label, minus mark, the two sliders
// and the plus mark.
SoundsCell::Row SoundsCell::buildRow(const char* title, float y, float value) {
  const float width = windowWidth();
  engine::Layer* layer = engine::Layer::create();
  addChild(layer, 1);
  engine::Label* label = engine::Label::create(title, ButtonHelper::kFontName, 24);
  label->setColor({187, 165, 90});
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(20, y);
  layer->addChild(label);

  // For a window 1136 wide and a label 48 wide the scale is 752 / 452, about 1.66. With a 452
  // point track the slider then runs from 138 to 890, the minus mark ends at 118 and the label at
  // 68.
  const float scale = sliderScale(width, label->getContentSize().width);
  const float sliderX = width - 246;
  Row row;
  for (bool grey : {false, true}) {
    engine::ControlSlider* slider = makeSlider(grey);
    if (!slider) continue;
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setValue(value);
    slider->setScale(scale);
    // Anchored on the right, so scaling stretches the slider to the left and its right edge stays
    // at sliderX.
    slider->setAnchorPoint({1, 0.5f});
    slider->setPosition(sliderX, y);
    if (grey) slider->setTouchEnabled(false);
    layer->addChild(slider, 1);
    (grey ? row.grey : row.live) = slider;
  }
  const float sliderWidth = row.live ? row.live->getContentSize().width : kTrackWidth;
  if (engine::Sprite* minus = engine::Sprite::createWithSpriteFrameName("setting_jianshao.png")) {
    minus->setAnchorPoint({1, 0.5f});
    minus->setPosition(sliderX - sliderWidth * scale - 20, y);
    layer->addChild(minus);
  }
  if (engine::Sprite* plus = engine::Sprite::createWithSpriteFrameName("setting_zengjia.png")) {
    plus->setAnchorPoint({1, 0.5f});
    plus->setPosition(width - 196, y);
    layer->addChild(plus);
  }
  return row;
}

// The cell does not listen for mute changes, so this has to run after each one. The volumes are
// not read again.
void SoundsCell::updateView() {
  muteStatus_ = SettingDataManager::sharedManager()->getMuteStatus();
  for (engine::ControlSlider* live : {musicVolSlieder_, soundVolSlieder_}) {
    if (live) live->setVisible(!muteStatus_);
  }
  for (engine::ControlSlider* grey : {musicVolSliederGray_, soundVolSliederGray_}) {
    if (grey) grey->setVisible(muteStatus_);
  }
}

void SoundsCell::musicVolValueChanged(engine::Ref*, engine::ControlEvent) {
  if (!musicVolSlieder_) return;
  musicVol_ = musicVolSlieder_->getValue();
  // Keeps the grey slider level with the live one, so muting shows the thumb at the same place.
  // The grey one has no target, so this does not start another report.
  if (musicVolSliederGray_) musicVolSliederGray_->setValue(musicVol_);
  if (soundDelegate_) soundDelegate_->musicVolDidChangeValue(this, musicVol_);
}

void SoundsCell::soundVolValueChanged(engine::Ref*, engine::ControlEvent) {
  if (!soundVolSlieder_) return;
  // The field is updated first, so a delegate that asks getSoundVol() gets the new value.
  soundVol_ = soundVolSlieder_->getValue();
  if (soundVolSliederGray_) soundVolSliederGray_->setValue(soundVol_);
  if (soundDelegate_) soundDelegate_->soundVolDidChangeValue(this, soundVol_);
}
