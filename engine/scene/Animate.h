#pragma once

#include "engine/scene/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Runs a frame animation on a sprite: as long as the animation's duration
// times its loops; each frame shows for the delay per frame, the last frame
// stays at the end unless the animation restores the sprite's original
// frame when the action stops (at its end or when it is stopped). A target
// that is not a sprite is left alone.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;

  Animation* getAnimation() const { return animation_; }
  void startWithTarget(Ref* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  Animate() = default;

 private:
  Animation* animation_ = nullptr;
  SpriteFrame* originalFrame_ = nullptr;
  std::size_t shownIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
