#pragma once

#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The signal-quality dot near the top-right corner of the online tables: the
// request manager's network level (PomeloManager::NetworkStatus) as a green
// still dot (0 or 1), an orange blinking one (2) or a red-pink one blinking
// fast (3). Each applied level, and each tap on the dot, shows the level in
// words under the dot for 2 s between half-second fades. Levels outside 0
// to 3 are ignored.
class KyNetworkStatusLayer : public engine::Layer {
 public:
  static KyNetworkStatusLayer* create();
  ~KyNetworkStatusLayer() override;

  virtual engine::Sprite* getStatus() const { return status_; }
  virtual void setStatus(engine::Sprite* sprite) { engine::assignRetained(status_, sprite); }
  virtual engine::Sprite* getStatusTipBg() const { return statusTipBg_; }
  virtual void setStatusTipBg(engine::Sprite* sprite) {
    engine::assignRetained(statusTipBg_, sprite);
  }
  virtual engine::Label* getStatusTip() const { return statusTip_; }
  virtual void setStatusTip(engine::Label* label) { engine::assignRetained(statusTip_, label); }

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // The level carried by an integer object; anything else is ignored.
  void handleDidChangedNetworkStatus(engine::Ref* object);
  void btnOnClick(engine::Ref* sender, engine::ControlEvent event);

 protected:
  KyNetworkStatusLayer() = default;

 private:
  void applyLevel(int level);
  void showTip();

  engine::Sprite* status_ = nullptr;
  engine::Sprite* statusTipBg_ = nullptr;
  engine::Label* statusTip_ = nullptr;
};
