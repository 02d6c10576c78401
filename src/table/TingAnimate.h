#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "table/SeatAnimate.h"

// The ting animation. It ends in the marker "tingpai.png" that stays on the
// table at its resting place (own (80, 155), opponent (W - 80, H - 120)).
//
// Without the pack: the word animation, then at 1.0 s the marker appears at
// the word's place, spins once in 0.2 s and moves to its rest in 0.2 s (end
// at 1.4 s). With "ting_animate.plist" and its texture: the frames
// "t_000%02d.png" (own 1 to 8 at scale 2, 1.2 s; opponent 4 to 8 at scale
// 1, 0.75 s), then the marker.
class TingAnimate : public SeatAnimate {
 public:
  static constexpr float kFrameSeconds = 0.15f;
  static constexpr float kMarkerStart = 1.0f;
  static bool DidLoadTingEffect;

  static TingAnimate* create(bool isSelf);
  // showIcon: the marker is visible at once (a declared ting restored).
  static TingAnimate* create(bool isSelf, bool showIcon);
  bool init(bool isSelf) override;
  virtual bool init(bool isSelf, bool showIcon);
  bool play() override;
  void stop() override;

  virtual engine::Sprite* getTingIcon() const { return tingIcon_; }
  virtual void setTingIcon(engine::Sprite* sprite) { tingIcon_ = sprite; }

  void step1();
  void step2();
  void step5();

 protected:
  TingAnimate() = default;

 private:
  engine::Vec2 centre() const;
  engine::Vec2 restingPlace() const;

  engine::RefPtr<engine::Sprite> tingIcon_;
};
