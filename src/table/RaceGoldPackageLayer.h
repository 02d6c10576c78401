#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/RaceGoldPackageDelegate.h"

// The prize pool of a duel at a tournament table: a money bag that coins
// fly into from both players' gold displays when the hand starts, which then
// rests small and pulsing at the left of the table (tappable), and which at
// the end of the hand either bursts into coins that fly to the local
// player's gold display while its counter drains, or flies to the opponent
// and vanishes. The pool is 64-bit. Every event goes to the delegate.
class RaceGoldPackageLayer : public engine::Layer {
 public:
  static constexpr int kStartCoins = 20;
  static constexpr int kBurstCoins = 400;
  static constexpr float kDrainInterval = 0.05f;

  static RaceGoldPackageLayer* create();
  bool init() override;
  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { node_ = node; }
  virtual engine::Sprite* getPackage() const { return package_; }
  virtual void setPackage(engine::Sprite* sprite) { package_ = sprite; }
  virtual engine::RichLabel* getGold() const { return gold_; }
  virtual void setGold(engine::RichLabel* label) { gold_ = label; }
  virtual KyControlButton* getBTN() const { return BTN_; }
  virtual void setBTN(KyControlButton* button) { BTN_ = button; }
  virtual RaceGoldPackageDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RaceGoldPackageDelegate* delegate) { delegate_ = delegate; }

  void setGoldCount(long long amount);
  // The two points are the gold displays in world coordinates.
  void playStart(const engine::Vec2& selfPoint, const engine::Vec2& otherPoint, bool animate);
  void playEnd(bool toSelf);
  void btnOnClick(engine::Ref* sender, engine::ControlEvent event);

  std::int64_t getRemainingGold() const { return remainingGold_; }
  const engine::Vec2& getRestPosition() const { return restPosition_; }
  void drainTick(float dt);

 protected:
  RaceGoldPackageLayer() = default;

 private:
  void rest();
  void startIdle();
  void endPool();
  void playSound();
  void flyCoin(const engine::Vec2& start, const engine::Vec2& end);
  void burstCoin(const engine::Vec2& start, const engine::Vec2& end);
  void launch(engine::Sprite* coin, const engine::Vec2& start, float delay, float flight,
              const engine::Vec2& control2, const engine::Vec2& end);

  engine::RefPtr<engine::Node> node_;
  engine::RefPtr<engine::Sprite> package_;
  engine::RefPtr<engine::RichLabel> gold_;
  engine::RefPtr<KyControlButton> BTN_;
  RaceGoldPackageDelegate* delegate_ = nullptr;
  engine::Vec2 selfPosition_;
  engine::Vec2 otherPosition_;
  engine::Vec2 restPosition_;
  std::int32_t drainStep_ = 0;
  std::int64_t remainingGold_ = 0;
  bool toSelf_ = false;
};
