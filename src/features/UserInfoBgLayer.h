#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the user centre (see ScreenBackdrop), placed by the scene
// at the screen's centre.
class UserInfoBgLayer : public engine::Layer {
 public:
  static UserInfoBgLayer* create();
  ~UserInfoBgLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  UserInfoBgLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
