#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableViewCell.h"
#include "features/SoundsCellDelegate.h"

// The settings' volume row: the music slider above the effects slider on
// one card, each between a minus and a plus mark. Each channel has a live
// slider and a grey twin that takes no touches; while muted only the grey
// ones show, so the volumes cannot change. A slider's scale fits the track
// (452 points) between its label and the plus mark:
// s = (W − 160 − label width − 176) / 452.
class SoundsCell : public engine::TableViewCell {
 public:
  static SoundsCell* create();
  ~SoundsCell() override;
  bool init() override;

  bool getMuteStatus() const { return muteStatus_; }
  float getMusicVol() const { return musicVol_; }
  float getSoundVol() const { return soundVol_; }
  virtual SoundsCellDelegate* getSoundDelegate() const { return soundDelegate_; }
  virtual void setSoundDelegate(SoundsCellDelegate* value) { soundDelegate_ = value; }
  virtual engine::ControlSlider* getMusicVolSlieder() const { return musicVolSlieder_; }
  virtual void setMusicVolSlieder(engine::ControlSlider* value) {
    engine::assignRetained(musicVolSlieder_, value);
  }
  virtual engine::ControlSlider* getMusicVolSliederGray() const { return musicVolSliederGray_; }
  virtual void setMusicVolSliederGray(engine::ControlSlider* value) {
    engine::assignRetained(musicVolSliederGray_, value);
  }
  virtual engine::ControlSlider* getSoundVolSlieder() const { return soundVolSlieder_; }
  virtual void setSoundVolSlieder(engine::ControlSlider* value) {
    engine::assignRetained(soundVolSlieder_, value);
  }
  virtual engine::ControlSlider* getSoundVolSliederGray() const { return soundVolSliederGray_; }
  virtual void setSoundVolSliederGray(engine::ControlSlider* value) {
    engine::assignRetained(soundVolSliederGray_, value);
  }

  // Reads the mute state again and shows the live or the grey sliders.
  virtual void updateView();
  void musicVolValueChanged(engine::Ref* sender, engine::ControlEvent event);
  void soundVolValueChanged(engine::Ref* sender, engine::ControlEvent event);

  static float sliderScale(float windowWidth, float labelWidth) {
    return (windowWidth - 160 - labelWidth - 176) / kTrackWidth;
  }

  static constexpr float kHeight = 138;
  static constexpr float kTrackWidth = 452;
  static constexpr float kMusicRowY = 102;
  static constexpr float kEffectRowY = 34;

 protected:
  SoundsCell() = default;

 private:
  struct Row {
    engine::ControlSlider* live = nullptr;
    engine::ControlSlider* grey = nullptr;
  };
  Row buildRow(const char* title, float y, float value);

  bool muteStatus_ = false;
  float musicVol_ = 0.5f;
  float soundVol_ = 0.5f;
  SoundsCellDelegate* soundDelegate_ = nullptr;
  engine::ControlSlider* musicVolSlieder_ = nullptr;
  engine::ControlSlider* musicVolSliederGray_ = nullptr;
  engine::ControlSlider* soundVolSlieder_ = nullptr;
  engine::ControlSlider* soundVolSliederGray_ = nullptr;
};
