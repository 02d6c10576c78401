#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Array;
class SpriteFrame;

// A frame animation: sprite frames shown one after the other, each for the
// delay per frame, the whole `loops` times (1 by default). With
// `restoreOriginalFrame` the sprite shows its own frame again when the
// animation stops. The frames are retained.
class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                           unsigned loops = 1);
  // The sprite frames of the array, in order.
  static Animation* createWithSpriteFrames(const Array* frames, float delayPerUnit,
                                           unsigned loops = 1);

  void addSpriteFrame(SpriteFrame* frame);
  // Adds the frame of that name from the sprite-frame cache; false (and a
  // warning) when there is none.
  bool addSpriteFrameWithName(const std::string& frameName);

  const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
  void setDelayPerUnit(float delay) { delayPerUnit_ = delay < 0 ? 0 : delay; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  // One pass over the frames, in seconds.
  float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

 protected:
  Animation() = default;

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
