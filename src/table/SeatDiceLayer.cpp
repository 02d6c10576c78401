/*
 * Rolls two dice once and tells the delegate when they have settled. The first onEnter starts both
 * through playWithPos, and each die carries its own tumbling and moving actions, the latter ending
 * in didFinished. If neither die can be shown, the layer runs a plain delay of the same length
 * instead. rolled_ and finished_ limit the roll and the report to one each, however often the
 * layer is entered or a die ends.
 */
#include "table/SeatDiceLayer.h"

#include <cstdio>
#include <vector>

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/Place.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

std::string frameName(const char* format, int value) {
  char name[32];
  std::snprintf(name, sizeof name, format, value);
  return name;
}

}  // namespace

SeatDiceLayer* SeatDiceLayer::create(int first, int second) {
  auto* layer = new SeatDiceLayer();
  return engine::finishCreate(layer, layer->init(first, second));
}

bool SeatDiceLayer::init(int first, int second) {
  if (!engine::Layer::init()) return false;
  first_ = first;
  second_ = second;
  return true;
}

void SeatDiceLayer::onEnter() {
  engine::Layer::onEnter();
  // Entering the scene again must not roll a second time.
  if (rolled_) return;
  rolled_ = true;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // Each result gets its own variable so that the second die is rolled whatever the first
  // returned; joined directly with && or ||, the second call could be skipped. For a 960 by 640
  // area the dice start at (160, 384) and (208, 320).
  const bool firstRolls = playWithPos({0.5f * visible.width - 320, 0.6f * visible.height}, first_);
  const bool secondRolls =
      playWithPos({0.55f * visible.width - 320, 0.5f * visible.height}, second_);
  if (!firstRolls && !secondRolls) {
    engine::log("Warning: SeatDiceLayer::onEnter: dice %d and %d cannot be shown", first_, second_);
    runAction(engine::Sequence::create({
        engine::DelayTime::create(rollSeconds()),
        engine::CallFunc::create([this]() { didFinished(); }),
    }));
  }
  if (engine::String* path = SettingDataManager::sharedManager()->getCurLangSoundPath("deal.mp3")) {
    engine::AudioEngine::getInstance()->playEffect(path->getString());
  }
}

bool SeatDiceLayer::playWithPos(const engine::Vec2& at, int value) {
  if (!isDieValue(value)) return false;
  engine::Sprite* die =
      engine::Sprite::createWithSpriteFrameName(frameName("ding_%02d.png", value));
  if (!die) return false;
  die->setPosition(at);
  addChild(die);

  auto* cache = engine::SpriteFrameCache::getInstance();
  // Both bounds are inclusive, so the faces are 1 to 10, and the same face may come up in
  // successive steps.
  std::uniform_int_distribution<int> face(1, kTumblingFaces);
  std::vector<engine::SpriteFrame*> frames;
  for (int step = 0; step < kRollSteps; ++step) {
    if (engine::SpriteFrame* frame =
            cache->getSpriteFrameByName(frameName("putong_%02d.png", face(random_)))) {
      frames.push_back(frame);
    }
  }
  if (!frames.empty()) {
    engine::Animation* tumble = engine::Animation::create(frames, kStepSeconds, 1);
    // The die was created with the frame of its value, so restoring the original frame is what
    // makes the tumble end on the right number.
    tumble->setRestoreOriginalFrame(true);
    die->runAction(engine::Animate::create(tumble));
  }

  std::vector<engine::FiniteTimeAction*> steps;
  for (int step = 1; step <= kRollSteps; ++step) {
    steps.push_back(engine::DelayTime::create(kStepSeconds));
    // Each place is computed from the starting point, not from the previous one: step 7 puts the
    // die 7 * 40 = 280 points to the right.
    steps.push_back(engine::Place::create(at + engine::Vec2(kStepDistance * float(step), 0)));
  }
  steps.push_back(engine::DelayTime::create(kSettleSeconds));
  steps.push_back(engine::CallFunc::create([this]() { didFinished(); }));
  auto* list = engine::Array::create();
  for (engine::FiniteTimeAction* action : steps) list->addObject(action);
  die->runAction(engine::Sequence::create(list));
  return true;
}

void SeatDiceLayer::didFinished() {
  // Both dice end together; the table hears of the roll once.
  if (finished_) return;
  // Set before the call, so a delegate that leads back here does not get a second report.
  finished_ = true;
  if (delegate_) delegate_->seatDiceLayerDidFinished(this);
}
