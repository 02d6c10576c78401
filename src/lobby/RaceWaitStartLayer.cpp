/*
 * Builds the waiting panel once in init, then switches it between two displays that share the same
 * spot: the bar with its count, and the start date. setProgressWithPerson and setDateString each
 * hide the other's parts, so the later call decides what is seen, and before the first call
 * neither shows. A timer started at the end of init steps the title, and the two buttons pass
 * their taps to the delegate.
 */
#include "lobby/RaceWaitStartLayer.h"

#include <algorithm>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "lobby/RaceWaitPanelFrame.h"
#include "ui/ButtonHelper.h"
#include "ui/KyTipsLabel.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
// One title per step of titleStep_, whose modulo 4 in updateTitle must match the number of
// entries.
constexpr const char* kTitles[] = {"[b]等待开赛[/b]", "[b]等待开赛.[/b]", "[b]等待开赛..[/b]",
                                   "[b]等待开赛...[/b]"};
constexpr const char* kTips[] = {"提示: 超快赛区，满2人开赛，一局定输赢",
                                 "提示: 钻石VIP享有双倍比赛奖励等6项特权",
                                 "提示: 加倍可以获得更多的血，满血开宝箱"};

}  // namespace

RaceWaitStartLayer* RaceWaitStartLayer::create() {
  auto* layer = new RaceWaitStartLayer();
  return engine::finishCreate(layer, layer->init());
}

// Calculates in double, so 2 of 3 entrants give 300, while 1 of 100 gives 4.5 and is raised to 28.
// The head count must not be 0, which setProgressWithPerson checks before it calls.
float RaceWaitStartLayer::barWidth(int headCount, int persons) {
  double width = double(persons) * double(kBarWidth) / double(headCount);
  return float(std::max(double(kBarMinimum), width));
}

bool RaceWaitStartLayer::init() {
  if (!engine::Layer::init()) return false;
  if (auto* girl = engine::Sprite::create("yindao_xiao.png")) {
    girl->setPosition(0, 120);
    addChild(girl, 0);
  }
  setBackground(RaceWaitPanelFrame::create());
  if (background_) {
    background_->setPosition(0, -10);
    addChild(background_, 0);
  }
  setTitle(engine::RichLabel::create(kTitles[0], "Arial", 30));
  title_->setAnchorPoint({0, 0.5f});
  // Anchored on the left and centred once by the width of the title without dots, so added dots
  // grow to the right and the words stand still.
  title_->setPosition(-title_->getContentSize().width / 2, 88);
  title_->setFillColor(kCaptionColor);
  addChild(title_, 1);
  addBar();

  engine::Array* tips = engine::Array::create();
  for (const char* tip : kTips) tips->addObject(engine::String::create(tip));
  if (KyTipsLabel* label = KyTipsLabel::create(tips, kBarWidth)) {
    label->setPosition(0, -20);
    addChild(label, 1);
  }
  addButtons();

  setDate(engine::RichLabel::create(" ", "Arial", 24));
  date_->setFillColor(kCaptionColor);
  date_->setPosition(0, 0);
  date_->setVisible(false);
  addChild(date_, 2);
  schedule(&RaceWaitStartLayer::updateTitle, 0.5f);
  return true;
}

void RaceWaitStartLayer::addBar() {
  setProgressBG(
      engine::Scale9Sprite::createWithSpriteFrameName("match_loading_bg.png", {14, 0, 1, 1}));
  // A missing frame is replaced by an empty sprite, so the count still gets its place.
  if (!progressBG_) setProgressBG(engine::Scale9Sprite::create());
  if (progressBG_) {
    progressBG_->setContentSize({kBarWidth, kBarHeight});
    progressBG_->setPosition(0, 20);
    progressBG_->setVisible(false);
    addChild(progressBG_, 0);
  }
  setProgress(engine::Scale9Sprite::createWithSpriteFrameName("match_loading.png", {14, 0, 1, 1}));
  if (!progress_) setProgress(engine::Scale9Sprite::create());
  if (progress_) {
    // The left edge is fixed at -225, the left end of the background, so a wider bar grows to the
    // right. Its size comes with the first count.
    progress_->setAnchorPoint({0, 0.5f});
    progress_->setPosition(-kBarWidth / 2, 20);
    progress_->setVisible(false);
    addChild(progress_, 1);
  }
  setCount(engine::RichLabel::create("?/?", "Arial", 20));
  count_->setPosition(0, 20);
  count_->setVisible(false);
  addChild(count_, 2);
}

void RaceWaitStartLayer::addButtons() {
  if (KyControlButton* cancel = RaceWaitPanelFrame::button(
          ButtonHelper::createBlueFrameButton("退   赛", nullptr), -120, -80)) {
    cancel->addTargetWithActionForControlEvents(this, &RaceWaitStartLayer::cancelOnClick,
                                                engine::ControlEvent::kTouchUpInside);
    addChild(cancel, 1);
  }
  if (KyControlButton* info = RaceWaitPanelFrame::button(
          ButtonHelper::createYellowFrameButton("比赛奖励", nullptr), 120, -80)) {
    info->addTargetWithActionForControlEvents(this, &RaceWaitStartLayer::infoOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(info, 1);
  }
}

void RaceWaitStartLayer::setProgressWithPerson(int headCount, int persons) {
  if (progress_) {
    // With no entrants barWidth would still give 28, so the bar is hidden instead of looking
    // started.
    progress_->setVisible(persons > 0);
    if (headCount != 0) progress_->setContentSize({barWidth(headCount, persons), kBarHeight});
  }
  if (progressBG_) progressBG_->setVisible(true);
  count_->setString(std::to_string(persons) + "/" + std::to_string(headCount));
  count_->setVisible(true);
  date_->setVisible(false);
}

void RaceWaitStartLayer::setDateString(const char* date) {
  if (!date) return;
  if (progress_) progress_->setVisible(false);
  if (progressBG_) progressBG_->setVisible(false);
  count_->setVisible(false);
  // An empty text becomes a space, the same blank the label is created with; the bar stays hidden
  // either way.
  date_->setString(*date ? date : " ");
  date_->setVisible(true);
}

// While the panel is hidden the step is kept, so the dots go on from where they stopped. The first
// tick sets the undotted title again, so the first dot comes with the second tick, after about a
// second.
void RaceWaitStartLayer::updateTitle(float) {
  if (!isVisible()) return;
  title_->setString(kTitles[titleStep_]);
  titleStep_ = (titleStep_ + 1) % 4;
}

void RaceWaitStartLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceWaitStartDidClickCancel(this);
}

void RaceWaitStartLayer::infoOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceWaitStartDidClickInfo(this);
}
