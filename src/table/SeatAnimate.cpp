/*
 * Picks the animation for a move, starts and stops it, and supplies the drawing helpers. A start
 * runs from play through the delegate's consent to a sound timer; play itself schedules only that
 * sound, and playing_ stays set until stop is called. Steps go through after, which notes their
 * keys so that stop can cancel those still waiting. The sprites run on their own actions and take
 * themselves out of the scene, so cancelling the steps does not remove a word or flash already on
 * show.
 */
#include "table/SeatAnimate.h"

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "engine/scene/Spawn.h"
#include "engine/scene/SpriteFrameCache.h"
#include "table/ChowAnimate.h"
#include "table/KongAnimate.h"
#include "table/PongAnimate.h"
#include "table/RedoubleAnimate.h"
#include "table/TingAnimate.h"
#include "table/WinAnimate.h"
#include "util/KyUtil.h"

namespace {

// The own word is measured up from the bottom edge, the opponent's down from the top: with a
// visible height of 640 they sit at y 200 and y 520.
constexpr float kOwnWordY = 200;
constexpr float kOpponentWordDrop = 120;
constexpr float kOwnScale = 1.3f;
constexpr float kOpponentScale = 0.7f;

}  // namespace

// There is no default branch, so a value outside the listed kinds falls through to the null
// return; callers have to test the result.
SeatAnimate* SeatAnimate::createWithType(SeatAnimateType type, bool isSelf) {
  switch (type) {
    case kSeatAnimateTypeChow:
      return ChowAnimate::create(isSelf);
    case kSeatAnimateTypePong:
      return PongAnimate::create(isSelf);
    case kSeatAnimateTypeKong:
      return KongAnimate::create(isSelf);
    case kSeatAnimateTypeTing:
      return TingAnimate::create(isSelf);
    case kSeatAnimateTypeWin:
      return WinAnimate::create(isSelf);
    case kSeatAnimateTypeRedouble:
      return RedoubleAnimate::create(isSelf);
  }
  return nullptr;
}

bool SeatAnimate::init(bool isSelf) {
  if (!engine::Node::init()) return false;
  isSelf_ = isSelf;
  return true;
}

engine::Vec2 SeatAnimate::visibleSize() const {
  engine::Size size = engine::Director::getInstance()->getVisibleSize();
  return {size.width, size.height};
}

// The delegate is asked before playing_ is set, so a refusal leaves the object idle and a later
// play can still succeed. A second call while playing returns before the delegate hears anything.
bool SeatAnimate::play() {
  if (playing_) return false;
  if (delegate_ && !delegate_->seatAnimateWillStart(this)) return false;
  playing_ = true;
  if (delegate_) delegate_->seatAnimateDidStart(this);
  after(0.1f, "playAudioEffect", [this] { playAudioEffect(); });
  return true;
}

// Timers go first so that no pending step fires after the end is reported. playing_ is cleared
// before the delegate is called, so the delegate can start the animation again from within
// seatAnimateDidEnd.
void SeatAnimate::stop() {
  cancelSteps();
  playing_ = false;
  if (delegate_) delegate_->seatAnimateDidEnd(this);
}

// Stays silent when no sound name was set or when the current language has no path for it; the
// animation goes on either way.
void SeatAnimate::playAudioEffect() {
  if (soundName_.empty()) return;
  if (engine::String* path =
          SettingDataManager::sharedManager()->getCurLangSoundPath(soundName_.c_str())) {
    engine::AudioEngine::getInstance()->playEffect(path->getString());
  }
}

void SeatAnimate::step0() {
  engine::Vec2 visible = visibleSize();
  if (isSelf_) {
    wordAnimation({visible.x / 2, kOwnWordY}, kOwnScale, 2, 1);
  } else {
    wordAnimation({visible.x / 2, visible.y - kOpponentWordDrop}, kOpponentScale, 2, 1);
  }
}

void SeatAnimate::wordAnimation(const engine::Vec2& at, float scale, int wordZ, int flashZ) {
  if (engine::Sprite* word = engine::Sprite::createWithSpriteFrameName(wordFrameName_)) {
    word->setPosition(at);
    // The word starts 15 times too large and faint, then shrinks into place: at scale 1.3 it goes
    // from 19.5 to 1.3 in 0.2 s while the opacity rises from 50 to 255.
    word->setScale(15 * scale);
    word->setOpacity(50);
    addChild(word, wordZ);
    // Both sequences last 0.2 + 0.8 + 0.1 = 1.1 s, so the removal at the end of the fade coincides
    // with the end of the shrinking.
    word->runAction(engine::Spawn::create({
        engine::Sequence::create({engine::ScaleTo::create(0.2f, scale),
                                  engine::DelayTime::create(0.8f),
                                  engine::ScaleTo::create(0.1f, 0)}),
        engine::Sequence::create({engine::FadeTo::create(0.2f, 255),
                                  engine::DelayTime::create(0.8f), engine::FadeTo::create(0.1f, 0),
                                  engine::RemoveSelf::create()}),
    }));
  }
  if (engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName("pong_00006.png")) {
    flash->setPosition(at);
    flash->setScale(2 * scale);
    flash->setOpacity(100);
    // Hidden until Show runs at 0.2 s, when the word has landed; otherwise the flash would stand
    // there at opacity 100 during the delay.
    flash->setVisible(false);
    addChild(flash, flashZ);
    flash->runAction(engine::Spawn::create({
        engine::Sequence::create(
            {engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.2f, 3 * scale)}),
        engine::Sequence::create({engine::DelayTime::create(0.2f), engine::Show::create(),
                                  engine::FadeTo::create(0.1f, 255),
                                  engine::FadeTo::create(0.1f, 0), engine::RemoveSelf::create()}),
    }));
  }
}

void SeatAnimate::after(float delay, const std::string& key, std::function<void()> step) {
  // A key remains listed after its timer has fired; the list is emptied only by cancelSteps.
  stepKeys_.push_back(key);
  // A one-shot timer: the scheduler drops it after its call.
  schedule(
      key, [step = std::move(step)](float) { step(); }, 0, 0, delay);
}

void SeatAnimate::cancelSteps() {
  for (const std::string& key : stepKeys_) unschedule(key);
  stepKeys_.clear();
}

engine::Sprite* SeatAnimate::playFrames(const char* format, const std::vector<int>& frames,
                                        float perFrame, const engine::Vec2& at, float scale, int z,
                                        std::function<void()> done) {
  auto* cache = engine::SpriteFrameCache::getInstance();
  engine::Animation* animation = engine::Animation::create();
  char name[64];
  for (int frame : frames) {
    std::snprintf(name, sizeof name, format, frame);
    // A frame absent from the cache is skipped, so the animation can hold fewer frames than the
    // list names.
    if (engine::SpriteFrame* spriteFrame = cache->getSpriteFrameByName(name)) {
      animation->addSpriteFrame(spriteFrame);
    }
  }
  // Must come before frames.front(), which is undefined on an empty vector. On either null return
  // below, done is never called, so the caller has to provide for the end itself.
  if (frames.empty()) return nullptr;
  std::snprintf(name, sizeof name, format, frames.front());
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
  if (!sprite) return nullptr;
  animation->setDelayPerUnit(perFrame);
  animation->setRestoreOriginalFrame(true);
  sprite->setPosition(at);
  sprite->setScale(scale);
  addChild(sprite, z);
  // Timed by the frame list, not by how many frames the pack holds.
  const float length = perFrame * float(frames.size());
  // done runs before RemoveSelf, so the sprite is still a child of this node during the callback.
  sprite->runAction(engine::Spawn::create({
      engine::Animate::create(animation),
      engine::Sequence::create({engine::DelayTime::create(length),
                                engine::CallFunc::create(std::move(done)),
                                engine::RemoveSelf::create()}),
  }));
  return sprite;
}

// The caller owns the flag, one for each pack. A failure leaves it false, so the next call tries
// the files again, while a success skips all lookups from then on.
bool SeatAnimate::loadPack(const char* plist, const char* texture, bool& loaded) {
  if (loaded) return true;
  engine::String* plistPath = KyUtil::getSeatAnimatePathWithName(plist);
  engine::String* texturePath = KyUtil::getSeatAnimatePathWithName(texture);
  if (!plistPath || !texturePath) return false;
  if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath->getString())) {
    return false;
  }
  loaded = true;
  return true;
}
