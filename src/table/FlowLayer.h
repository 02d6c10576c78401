#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "ui/FlowLayerDelegate.h"

// The drawn-game banner, laid out around the layer's origin (the table
// scene puts it at the screen centre). When entered, the backdrop dims in
// 0.5 s and the banner slides in from one screen width to the left in 0.2 s;
// from 1 s on its title counts "流 局   (3)" down to (0) once a second and
// at 5 s it closes. A tap anywhere (touch priority -137) closes it at once.
// Closing tells the delegate `flowLayerWillRemove` exactly once, then the
// layer removes itself; its timers end with it.
class FlowLayer : public engine::Layer {
 public:
  static constexpr int kTapPriority = -137;
  static constexpr int kCountdownStart = 3;

  static FlowLayer* create();
  bool init() override;
  void onEnter() override;

  virtual void continueOnClick(engine::Ref* sender);

  virtual engine::Node* getRoot() const { return root_; }
  virtual void setRoot(engine::Node* node) { root_ = node; }
  virtual engine::LayerColor* getBackground() const { return background_; }
  virtual void setBackground(engine::LayerColor* layer) { background_ = layer; }
  virtual engine::Label* getTitle() const { return title_; }
  virtual void setTitle(engine::Label* label) { title_ = label; }
  virtual FlowLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(FlowLayerDelegate* delegate) { delegate_ = delegate; }
  int getSecondsLeft() const { return secondsLeft_; }

 protected:
  FlowLayer() = default;

 private:
  void updateTimer(float);
  void tapOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::LayerColor> background_;
  engine::RefPtr<engine::Label> title_;
  FlowLayerDelegate* delegate_ = nullptr;
  int secondsLeft_ = -1;
  bool closed_ = false;
};
