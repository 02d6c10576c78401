#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the settings and web page screens (see ScreenBackdrop),
// placed by the scene at the screen's centre; its picture is the parent of
// the settings list.
class SettingBgLayer : public engine::Layer {
 public:
  static SettingBgLayer* create();
  ~SettingBgLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  SettingBgLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
