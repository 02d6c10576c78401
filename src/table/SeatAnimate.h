#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "table/SeatAnimateDelegate.h"
#include "ui/SeatAnimateType.h"

// A short animation over the table for a claim, a ting, a win or a
// redouble, on the own side (lower half) or the opponent's (upper half).
// The base plays the move's big word with a flash (`step0`) and speaks the
// move at 0.1 s in the player's dialect pack; each kind schedules its steps
// with one-shot timers on itself, so they run while it is in the scene.
//
// - `play` is refused while playing and when the delegate answers false to
//   `seatAnimateWillStart` (then no timer runs); otherwise the delegate
//   hears `seatAnimateDidStart` at once and `seatAnimateDidEnd` from `stop`.
// - The ting, win and redouble kinds play richer frame animations when their
//   optional pack (a sprite list and its texture under "image/effect/") is
//   present; a pack once found is remembered for the process.
class SeatAnimate : public engine::Node {
 public:
  // The kind for chow, pong and kong (and the other kinds); null otherwise.
  static SeatAnimate* createWithType(SeatAnimateType type, bool isSelf);

  virtual SeatAnimateType getType() const { return type_; }
  virtual void setType(SeatAnimateType type) { type_ = type; }
  virtual float getAnimateTime() const { return animateTime_; }
  virtual void setAnimateTime(float seconds) { animateTime_ = seconds; }
  virtual bool getIsSelf() const { return isSelf_; }
  virtual void setIsSelf(bool isSelf) { isSelf_ = isSelf; }
  virtual SeatAnimateDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SeatAnimateDelegate* delegate) { delegate_ = delegate; }
  using engine::Node::init;
  virtual bool init(bool isSelf);
  virtual bool play();
  virtual void step0();
  virtual bool isPlaying() const { return playing_; }
  virtual void stop();
  virtual void playAudioEffect();

  const std::string& getWordFrameName() const { return wordFrameName_; }
  const std::string& getSoundName() const { return soundName_; }

  // Looks the pack's two files up through the effect lookup; when both are
  // there and the sprite list loads with its texture, adds its frames to the
  // cache and sets the flag. A texture the engine refuses (a pixel format it
  // does not decode, a damaged file) leaves the flag clear, so the word
  // animation plays.
  static bool loadPack(const char* plist, const char* texture, bool& loaded);

 protected:
  SeatAnimate() = default;

  // The word grows from 15 times its size into place, holds and vanishes in
  // 1.1 s, a flash bursts behind it from 0.2 s to 0.4 s.
  void wordAnimation(const engine::Vec2& at, float scale, int wordZ, int flashZ);
  // Runs `step` once after `delay` seconds; the key names the timer.
  void after(float delay, const std::string& key, std::function<void()> step);
  // A sprite playing frames of `format` (one %02d) in order, `perFrame`
  // seconds each, back to its first frame at the end, then `done` and its
  // removal. Null (and nothing scheduled) when the first frame is missing.
  engine::Sprite* playFrames(const char* format, const std::vector<int>& frames, float perFrame,
                             const engine::Vec2& at, float scale, int z,
                             std::function<void()> done);
  engine::Vec2 visibleSize() const;
  void cancelSteps();

  std::string wordFrameName_;
  std::string soundName_;

 private:
  bool playing_ = false;
  SeatAnimateType type_ = kSeatAnimateTypeChow;
  float animateTime_ = 0;
  bool isSelf_ = false;
  SeatAnimateDelegate* delegate_ = nullptr;
  std::vector<std::string> stepKeys_;
};
