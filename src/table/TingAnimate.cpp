/*
 * Plays a seat's ting announcement and brings a marker sprite to rest on the table. play() takes
 * one of two roads: with the effect pack loaded, step1 runs the frames and their end leads to
 * step2; otherwise step0 runs and step2 is scheduled 1.0 s later. Both roads meet in step2, which
 * spins and moves the marker, and step5 then ends the animation through stop().
 */
#include "table/TingAnimate.h"

#include "engine/scene/CallFunc.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RotateBy.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"

bool TingAnimate::DidLoadTingEffect = false;

TingAnimate* TingAnimate::create(bool isSelf) {
  return create(isSelf, false);
}

TingAnimate* TingAnimate::create(bool isSelf, bool showIcon) {
  auto* animate = new TingAnimate();
  return engine::finishCreate(animate, animate->init(isSelf, showIcon));
}

bool TingAnimate::init(bool isSelf) {
  return init(isSelf, false);
}

bool TingAnimate::init(bool isSelf, bool showIcon) {
  // The base class must be named here: a plain init(isSelf) would land in this class's own
  // override, which calls back into this method without end.
  if (!SeatAnimate::init(isSelf)) return false;
  setType(kSeatAnimateTypeTing);
  wordFrameName_ = "ting_02.png";
  soundName_ = "ting.mp3";
  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("tingpai.png")) {
    icon->setPosition(restingPlace());
    icon->setVisible(showIcon);
    addChild(icon, 1);
    setTingIcon(icon);
  }
  return true;
}

engine::Vec2 TingAnimate::centre() const {
  engine::Vec2 visible = visibleSize();
  return getIsSelf() ? engine::Vec2(visible.x / 2, 180)
                     : engine::Vec2(visible.x / 2, visible.y - 120);
}

engine::Vec2 TingAnimate::restingPlace() const {
  engine::Vec2 visible = visibleSize();
  return getIsSelf() ? engine::Vec2(80, 155) : engine::Vec2(visible.x - 80, visible.y - 120);
}

bool TingAnimate::play() {
  if (!SeatAnimate::play()) return false;
  if (loadPack("ting_animate.plist", "ting_animate.pvr.ccz", DidLoadTingEffect)) {
    // The frames plus 0.4 s for the marker's spin and move: 8 × 0.15 + 0.4 = 1.6 s for the own
    // seat, 5 × 0.15 + 0.4 = 1.15 s for the opponent.
    setAnimateTime((getIsSelf() ? 8 : 5) * kFrameSeconds + 0.4f);
    step1();
  } else {
    setAnimateTime(kMarkerStart + 0.4f);
    step0();
    after(kMarkerStart, "step2", [this] { step2(); });
  }
  return true;
}

void TingAnimate::step1() {
  const bool own = getIsSelf();
  std::vector<int> frames;
  for (int frame = own ? 1 : 4; frame <= 8; ++frame) frames.push_back(frame);
  if (!playFrames("t_000%02d.png", frames, kFrameSeconds, centre(), own ? 2.0f : 1.0f, 1,
                  [this] { step2(); })) {
    // When the frames cannot start, their end callback cannot be relied on, so the marker is
    // started directly.
    step2();
  }
}

void TingAnimate::step2() {
  // Without a marker there is no sequence to reach step5, so the animation has to be ended here.
  if (!tingIcon_) {
    stop();
    return;
  }
  // The marker may still be moving or already at rest from an earlier run, so its actions, place
  // and angle are reset before the new sequence. Show is needed because init may have left it
  // hidden.
  tingIcon_->stopAllActions();
  tingIcon_->setPosition(centre());
  tingIcon_->setRotation(0);
  tingIcon_->runAction(engine::Sequence::create({
      engine::Show::create(),
      engine::RotateBy::create(0.2f, 360),
      engine::MoveTo::create(0.2f, restingPlace()),
      engine::CallFunc::create([this] { step5(); }),
  }));
}

void TingAnimate::step5() {
  stop();
}

void TingAnimate::stop() {
  SeatAnimate::stop();
}
