/*
 * Shows an animation's frames on a sprite as progress runs from 0 to 1 over all its loops.
 * startWithTarget remembers the sprite's frame, update picks a frame from the progress, and stop
 * may put the remembered one back.
 */
#include "engine/scene/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation) {
    log("Warning: Animate::create: animation == NULL");
    return nullptr;
  }
  Animate* action = new Animate();
  assignRetained(action->animation_, animation);
  float loops = static_cast<float>(std::max(1u, animation->getLoops()));
  return finishCreate(action, action->initWithDuration(animation->getDuration() * loops));
}

Animate::~Animate() {
  assignRetained(animation_, static_cast<Animation*>(nullptr));
  assignRetained(originalFrame_, static_cast<SpriteFrame*>(nullptr));
}

void Animate::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  // No frame has this index, so the first update sets one even when it is frame 0.
  shownIndex_ = static_cast<std::size_t>(-1);
  auto* sprite = as<Sprite>(target);
  assignRetained(originalFrame_, sprite ? sprite->getSpriteFrame() : nullptr);
}

void Animate::update(float t) {
  auto* sprite = as<Sprite>(getTarget());
  const auto& frames = animation_->getFrames();
  if (!sprite || frames.empty()) return;
  float loops = static_cast<float>(std::max(1u, animation_->getLoops()));
  float pass = t * loops;
  // At the end the fraction would fall to 0 and show the first frame again, so it is fixed at 1.
  float within = t >= 1 ? 1 : pass - std::floor(pass);
  // With 4 frames and 2 loops, t = 0.75 gives pass 1.5, within 0.5 and index 2; within 1 gives 4,
  // capped to 3.
  std::size_t index = std::min(
      frames.size() - 1, static_cast<std::size_t>(within * static_cast<float>(frames.size())));
  if (index == shownIndex_) return;
  shownIndex_ = index;
  sprite->setSpriteFrame(frames[index]);
}

void Animate::stop() {
  auto* sprite = as<Sprite>(getTarget());
  if (sprite && animation_->getRestoreOriginalFrame() && originalFrame_) {
    sprite->setSpriteFrame(originalFrame_);
  }
  ActionInterval::stop();
}

}  // namespace engine
