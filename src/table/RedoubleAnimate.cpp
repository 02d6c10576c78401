/*
 * Plays the redouble effect and leaves behind a counter that later plays update. With the frame
 * pack, play() runs step1 to step3 on timers and the flare's end calls step4; without it, step0
 * stands in and step4 follows after a second. Step4 flies the word to the counter and calls step5,
 * which swaps the digits and schedules stop(). The count travels through redouble_, so it must be
 * set before play() starts.
 */
#include "table/RedoubleAnimate.h"

#include <cstdio>

#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"

bool RedoubleAnimate::DidLoadRedoubleEffect = false;

namespace {

// Equals kDigitsOffset + kUnitsWidth (50 + 30), the place makeCounter gives the times icon after a
// single digit.
constexpr float kTimesIconOffset = 80;

engine::Sprite* digitSprite(int digit) {
  char name[16];
  std::snprintf(name, sizeof name, "%d.png", digit);
  return engine::Sprite::createWithSpriteFrameName(name);
}

}  // namespace

RedoubleAnimate* RedoubleAnimate::create(bool isSelf) {
  return create(isSelf, 0);
}

RedoubleAnimate* RedoubleAnimate::create(bool isSelf, int times) {
  auto* animate = new RedoubleAnimate();
  return engine::finishCreate(animate, animate->init(isSelf, times));
}

bool RedoubleAnimate::init(bool isSelf) {
  return init(isSelf, 0);
}

// Both sprites start hidden and become visible in step5, or at once through showCounterAtOnce when
// a count is already known. A missing frame leaves its pointer null, which is why later uses test
// it.
bool RedoubleAnimate::init(bool isSelf, int times) {
  if (!SeatAnimate::init(isSelf)) return false;
  setType(kSeatAnimateTypeRedouble);
  wordFrameName_ = "redouble02.png";
  soundName_ = "redouble.mp3";
  redouble_ = 0;
  const engine::Vec2 at = iconPlace();
  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("redouble.png")) {
    icon->setPosition(at);
    icon->setVisible(false);
    addChild(icon, 1);
    setRedoubleIcon(icon);
  }
  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("seat_ci.png")) {
    icon->setPosition(at.x + kTimesIconOffset, at.y);
    icon->setVisible(false);
    addChild(icon, 1);
    setTimesIcon(icon);
  }
  if (times > 0) showCounterAtOnce(times);
  return true;
}

engine::Vec2 RedoubleAnimate::iconPlace() const {
  engine::Vec2 visible = visibleSize();
  return getIsSelf() ? engine::Vec2(50, 190) : engine::Vec2(visible.x - 105, visible.y - 150);
}

// Ten points off iconPlace() towards the middle of the table on either side: x 60 against 50 for
// the own side, W - 115 against W - 105 for the opponent.
engine::Vec2 RedoubleAnimate::wordRest() const {
  engine::Vec2 visible = visibleSize();
  return getIsSelf() ? engine::Vec2(60, 190) : engine::Vec2(visible.x - 115, visible.y - 150);
}

// Walks x from left to right, so each sprite starts where the previous one's width ends. Own side
// with 12: "1" at 50 + 50 = 100, "2" at 125, times icon at 155. With 7 there is no tens sprite:
// "7" at 100, times icon at 130. The caller must add the digits to the scene and store them.
RedoubleAnimate::Counter RedoubleAnimate::makeCounter(int times) const {
  Counter counter;
  const engine::Vec2 icon = iconPlace();
  float x = icon.x + kDigitsOffset;
  if (times / 10 > 0) {
    counter.tens = digitSprite(times / 10 % 10);
    if (counter.tens) counter.tens->setPosition(x, icon.y);
    x += kTensWidth;
  }
  counter.units = digitSprite(times % 10);
  if (counter.units) counter.units->setPosition(x, icon.y);
  x += kUnitsWidth;
  counter.timesAt = {x, icon.y};
  return counter;
}

void RedoubleAnimate::showCounterAtOnce(int times) {
  redouble_ = times;
  Counter counter = makeCounter(times);
  // The old digits leave the scene before their references are replaced below; afterwards nothing
  // here could reach them. For a count below 10 setTenNum stores null.
  if (tenNum_) tenNum_->removeFromParent();
  if (num_) num_->removeFromParent();
  if (counter.tens) addChild(counter.tens, 1);
  if (counter.units) addChild(counter.units, 1);
  setTenNum(counter.tens);
  setNum(counter.units);
  if (redoubleIcon_) redoubleIcon_->setVisible(true);
  if (timesIcon_) {
    timesIcon_->setPosition(counter.timesAt);
    timesIcon_->setVisible(true);
  }
}

void RedoubleAnimate::setTimes(int times) {
  if (times > 0) {
    // A call during a running animation is ignored and redouble_ stays as it is, so step5 ends
    // with the count that animation began with.
    if (isPlaying()) return;
    redouble_ = times;
    play();
    return;
  }
  if (redoubleIcon_) redoubleIcon_->setVisible(false);
  if (num_) num_->setVisible(false);
  if (timesIcon_) timesIcon_->setVisible(false);
}

bool RedoubleAnimate::play() {
  if (!SeatAnimate::play()) return false;
  if (loadPack("redouble_animate.plist", "redouble_animate.pvr.ccz", DidLoadRedoubleEffect)) {
    // The sum follows the chain below: the flare starts at 0.2 s and lasts 8 × 0.05 = 0.4 s, the
    // word's flight takes 0.3 s and the roll 0.3 s, 1.2 s in all. Change a step's duration and
    // this must change too.
    setAnimateTime(0.2f + 0.4f + 0.3f + kRollSeconds);
    step1();
    after(0.1f, "step2", [this] { step2(); });
    after(0.2f, "step3", [this] { step3(); });
  } else {
    // Same tail without the pack: 1.0 s before step4, then flight and roll, 1.6 s in all.
    setAnimateTime(1.0f + 0.3f + kRollSeconds);
    step0();
    after(1.0f, "step4", [this] { step4(); });
  }
  return true;
}

void RedoubleAnimate::step1() {
  engine::Vec2 visible = visibleSize();
  const engine::Vec2 centre(visible.x / 2, visible.y / 2);
  for (bool mirrored : {false, true}) {
    engine::Sprite* half = engine::Sprite::createWithSpriteFrameName("05a_00000.png");
    if (!half) return;
    half->setScale(2);
    // A negative x scale mirrors the one picture for the right half; it has to come after
    // setScale, which sets both axes.
    if (mirrored) half->setScaleX(-2);
    half->setAnchorPoint({0.8f, 0.5f});
    half->setPosition(mirrored ? visible.x : 0, visible.y / 2);
    addChild(half, 1);
    half->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.1f, centre), engine::RemoveSelf::create()}));
  }
}

void RedoubleAnimate::step2() {
  engine::Vec2 visible = visibleSize();
  // The end callback is empty because play() starts step3 by its own timer.
  playFrames("05b_000%02d.png", {0, 1, 2, 3}, 0.025f, {visible.x / 2, visible.y / 2}, 2, 2, [] {});
}

void RedoubleAnimate::step3() {
  engine::Vec2 visible = visibleSize();
  std::vector<int> frames;
  for (int frame = 1; frame <= 8; ++frame) frames.push_back(frame);
  engine::Sprite* flare = playFrames("05c_000%02d.png", frames, 0.05f,
                                     {visible.x / 2, visible.y / 2}, 2, 1, [this] { step4(); });
  // Without a flare there is no end callback to continue the chain, so step4 is called directly;
  // otherwise the counter would not be updated.
  if (!flare) step4();
}

void RedoubleAnimate::step4() {
  engine::Vec2 visible = visibleSize();
  engine::Sprite* word = engine::Sprite::createWithSpriteFrameName(wordFrameName_);
  if (!word) {
    step5();
    return;
  }
  word->setPosition(visible.x / 2, visible.y / 2);
  word->setScale(1.3f);
  addChild(word, 3);
  // Two tracks run side by side. The word grows to 2.6 in the first 0.1 s while the second track
  // waits, then shrinks to 0.52 exactly while it moves. It rests 0.1 s, and step5 starts at 0.3 s,
  // just before the word removes itself.
  word->runAction(engine::Spawn::create({
      engine::Sequence::create(
          {engine::ScaleTo::create(0.1f, 2.6f), engine::ScaleTo::create(0.1f, 0.52f)}),
      engine::Sequence::create(
          {engine::DelayTime::create(0.1f), engine::MoveTo::create(0.1f, wordRest()),
           engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { step5(); }),
           engine::RemoveSelf::create()}),
  }));
}

void RedoubleAnimate::step5() {
  if (redoubleIcon_) redoubleIcon_->setVisible(true);
  if (timesIcon_) timesIcon_->setVisible(true);
  // The old digits rise by kRollRise while fading and then remove themselves. They stay in the
  // scene meanwhile, although tenNum_ and num_ are pointed at the new digits below.
  for (engine::Sprite* old : {tenNum_.get(), num_.get()}) {
    if (!old) continue;
    old->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeTo::create(kRollSeconds, 0),
                               engine::MoveBy::create(kRollSeconds, {0, kRollRise})}),
        engine::RemoveSelf::create(),
    }));
  }
  Counter counter = makeCounter(redouble_);
  for (engine::Sprite* digit : {counter.tens, counter.units}) {
    if (!digit) continue;
    const engine::Vec2 place = digit->getPosition();
    // New digits start 40 points below their place and transparent, then rise into it as the old
    // ones leave, which gives the rolling look.
    digit->setPosition(place.x, place.y - kRollRise);
    digit->setOpacity(0);
    addChild(digit, 1);
    digit->runAction(engine::Spawn::create(
        {engine::FadeTo::create(kRollSeconds, 255), engine::MoveTo::create(kRollSeconds, place)}));
  }
  setTenNum(counter.tens);
  setNum(counter.units);
  if (timesIcon_) {
    // Ends an earlier slide so that two moves do not pull the icon to different places. Going from
    // 9 to 10 it slides 25 points right to make room for the tens digit.
    timesIcon_->stopAllActions();
    timesIcon_->runAction(engine::MoveTo::create(kRollSeconds, counter.timesAt));
  }
  after(kRollSeconds, "stop", [this] { stop(); });
}

void RedoubleAnimate::stop() {
  SeatAnimate::stop();
}
