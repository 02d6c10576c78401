/*
 * Plays the win effect as a chain of timed steps whose length depends on whether the effect pack
 * loads. play starts the first step at once and queues the later ones with after, with delays all
 * counted from the start of play. Both routes end in stop, which hands over to the base class. The
 * tile is optional: without one, the step that raises its copies does nothing and the others run
 * unchanged.
 */
#include "table/WinAnimate.h"

#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/Sequence.h"
#include "table/TileMenuItem.h"

bool WinAnimate::DidLoadWinEffect = false;

namespace {

constexpr float kRiseSeconds = 1.2f;
constexpr std::uint8_t kDimOpacity = 150;

}  // namespace

WinAnimate* WinAnimate::create(bool isSelf) {
  return create(isSelf, nullptr);
}

WinAnimate* WinAnimate::create(bool isSelf, MahjongTile* tile) {
  auto* animate = new WinAnimate();
  return engine::finishCreate(animate, animate->init(isSelf, tile));
}

bool WinAnimate::init(bool isSelf) {
  return init(isSelf, nullptr);
}

bool WinAnimate::init(bool isSelf, MahjongTile* tile) {
  // The call has to name the base class: the one-argument init of this class forwards back here,
  // so an unqualified call would recurse without end.
  if (!SeatAnimate::init(isSelf)) return false;
  setType(kSeatAnimateTypeWin);
  wordFrameName_ = "hu03.png";
  soundName_ = "win.mp3";
  setTile(tile ? MahjongTile::creat(tile) : nullptr);
  return true;
}

bool WinAnimate::play() {
  if (!SeatAnimate::play()) return false;
  if (loadPack("win_animate.plist", "win_animate.pvr.ccz", DidLoadWinEffect)) {
    setAnimateTime(kPackLength);
    step1();
    after(kFramesStart, "step2", [this] {
      step2();
      step3();
    });
    // Twelve frames of 0.1 s that start at 1.0 s are through at 2.2 s, which leaves 0.3 s before
    // this stop.
    after(kPackLength, "stop", [this] { step5(); });
  } else {
    setAnimateTime(kPlainLength);
    step0();
    after(kPlainLength, "stop", [this] { stop(); });
  }
  return true;
}

void WinAnimate::step1() {
  engine::Vec2 visible = visibleSize();
  if (getIsSelf()) {
    wordAnimation({visible.x / 2, 150}, 1.3f, 4, 3);
  } else {
    wordAnimation({visible.x / 2, visible.y - 80}, 0.7f, 4, 3);
  }
}

void WinAnimate::step2() {
  engine::Vec2 visible = visibleSize();
  const bool own = getIsSelf();
  engine::Vec2 at =
      own ? engine::Vec2(visible.x / 2, 180) : engine::Vec2(visible.x / 2, visible.y - 120);
  playFrames("hu_000%02d.png", {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7}, 0.1f, at, own ? 2.0f : 1.0f, 1,
             [] {});
}

void WinAnimate::step3() {
  if (!tile_) return;
  engine::Vec2 visible = visibleSize();
  const bool own = getIsSelf();
  engine::Vec2 at =
      own ? engine::Vec2(visible.x / 2, 180) : engine::Vec2(visible.x / 2, visible.y - 120);
  const float scale = own ? 1.3f : 0.7f;
  // The rise is in the parent's units, so copies at scale 1.3 and 0.7 climb the same distance.
  const engine::Vec2 rise(0, TileMenuItem::kHeight / 3);
  for (int z : {0, 2}) {
    TileMenuItem* copy = TileMenuItem::create(MahjongTile::creat(tile_.get()), kTileBGTypeFront);
    if (!copy) return;
    copy->setAnchorPoint({0.5f, 0.5f});
    copy->setPosition(at);
    copy->setScale(scale);
    addChild(copy, z);
    copy->runAction(engine::MoveBy::create(kRiseSeconds, rise));
    // Only the upper copy is dimmed. Its 1.0 s wait and 0.2 s fade add up to kRiseSeconds, so it
    // reaches full opacity just as the rise ends.
    if (z != 2) continue;
    for (engine::Sprite* part : {copy->getBackground(), copy->getFace()}) {
      if (!part) continue;
      part->setOpacity(kDimOpacity);
      part->runAction(engine::Sequence::create(
          {engine::DelayTime::create(1.0f), engine::FadeTo::create(0.2f, 255)}));
    }
  }
}

void WinAnimate::step5() {
  stop();
}

void WinAnimate::stop() {
  SeatAnimate::stop();
}
