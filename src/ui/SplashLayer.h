#pragma once

#include "engine/scene/Layer.h"
#include "ui/SplashLayerDelegate.h"

// The maker's splash of the launch screen: the splash picture, and over it
// the logo fading in for 1 s, then its sound, then 1 s more. At the end
// (`animationFinish`) the delegate hears `splashLayerDidFinished`; without
// a delegate the layer removes itself. The logo is a frame of
// "loading_pack.plist", which the launch screen loads. Main thread only.
class SplashLayer : public engine::Layer {
 public:
  static constexpr float kFadeInSeconds = 1.0f;
  static constexpr float kHoldSeconds = 1.0f;

  static SplashLayer* create();
  bool init() override;

  // Not retained.
  virtual SplashLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SplashLayerDelegate* delegate) { delegate_ = delegate; }

  void animationFinish();

 protected:
  SplashLayer() = default;

 private:
  SplashLayerDelegate* delegate_ = nullptr;
};
