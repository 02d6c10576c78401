/*
 * Builds one achievement card and refills it for each record it is given. initWithSize lays out
 * the parts with placeholder texts and must have succeeded before resetData, which writes straight
 * to them. resetData keeps the record and gets the texts, bar length and star frames from static
 * helpers that work from their arguments alone. Taps change no record here: the card passes itself
 * to the delegate, which can read the record through getData.
 */
#include "features/AchievementTableCell.h"

#include <algorithm>

#include "data/ConditionRewardData.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr engine::Color3B kWhite{255, 255, 255};
// At this level progressText and goldText no longer look at the condition, so a finished
// achievement needs none.
constexpr int kMaxLevel = 3;

void showText(engine::Label* label, engine::String* text) {
  if (text) label->setString(text->getString());
}

}  // namespace

AchievementTableCell* AchievementTableCell::create(float width, float height) {
  auto* cell = new AchievementTableCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

engine::Label* AchievementTableCell::addLabel(const char* text, float size,
                                              const engine::Color3B& colour,
                                              const engine::Vec2& anchor, const engine::Vec2& at,
                                              int z) {
  engine::Label* label = engine::Label::create(text, "Arial", size);
  label->setColor(colour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  addChild(label, z);
  return label;
}

bool AchievementTableCell::initWithSize(float w, float h) {
  if (!engine::TableViewCell::init()) return false;
  width_ = w;
  height_ = h;
  setContentSize({w, h});
  if (auto* card =
          engine::Scale9Sprite::createWithSpriteFrameName("chengjiu_txt_bg.png", {10, 9, 1, 1})) {
    card->setContentSize({w, h - 16});
    card->setAnchorPoint({0, 0.5f});
    card->setPosition(0, h / 2);
    addChild(card, 0);
  }
  setName(addLabel("????", 18, kCaptionColor, {0.5f, 0}, {50, 12}, 1));
  setDescribe(addLabel("??????", 22, kCaptionColor, {0, 0.5f}, {100, 2 * h / 3}, 1));
  setProgress(addLabel("?/?", 15, kWhite, {0.5f, 0.5f}, {w / 2, h / 3}, 4));
  setGoldAward(addLabel("???", 18, kCaptionColor, {0.5f, 0.5f}, {w - 80, 0.7f * h}, 1));

  setIconLayer(KyImageLayer::create({50, 50}));
  iconLayer_->setMode(kImageLayerModeAspectFit);
  iconLayer_->ignoreAnchorPointForPosition(false);
  iconLayer_->setAnchorPoint({0.5f, 0.5f});
  iconLayer_->setPosition(50, h / 2 + 9);
  addChild(iconLayer_, 1);

  KyImageLayer* stars[3] = {};
  for (int k = 0; k < 3; ++k) {
    stars[k] = KyImageLayer::create({42, 42});
    stars[k]->setMode(kImageLayerModeAspectFit);
    stars[k]->setPosition(w - 147 + 42 * float(k), 0.3f * h - 21);
    addChild(stars[k], 1);
  }
  setStar1(stars[0]);
  setStar2(stars[1]);
  setStar3(stars[2]);
  addBar();
  addButtons();
  return true;
}

void AchievementTableCell::addBar() {
  if (auto* track =
          engine::Scale9Sprite::createWithSpriteFrameName("match_loading_bg.png", {14, 0, 1, 1})) {
    track->setContentSize({width_ - kBarMargin, kBarHeight});
    track->setAnchorPoint({0, 0.5f});
    track->setPosition(100, height_ / 3);
    addChild(track, 1);
  }
  setProgressTimer(
      engine::Scale9Sprite::createWithSpriteFrameName("match_loading.png", {14, 0, 1, 1}));
  // An empty sprite stands in when the frame gives none, because resetData uses progressTimer_
  // without a null test.
  if (!progressTimer_) progressTimer_ = engine::Scale9Sprite::create();
  // Anchored at its left edge, the bar keeps its start at x 100 and grows to the right as
  // resetData widens it.
  progressTimer_->setAnchorPoint({0, 0.5f});
  progressTimer_->setPosition(100, height_ / 3);
  addChild(progressTimer_, 2);
}

void AchievementTableCell::addButtons() {
  setGetAwardBTN(ButtonHelper::createGreenButton("领取奖励", nullptr));
  if (getAwardBTN_) {
    getAwardBTN_->setPreferredSize({131, getAwardBTN_->getPreferredSize().height});
    getAwardBTN_->setPosition(width_ - 80, 0.4f * height_);
    getAwardBTN_->setTouchPriority(-1);
    getAwardBTN_->addTargetWithActionForControlEvents(this, &AchievementTableCell::getAwardOnClick,
                                                      engine::ControlEvent::kTouchUpInside);
    addChild(getAwardBTN_, 1);
  }
  // An empty button laid over the icon, with the same centre and 50 by 50 size, takes the taps for
  // the image layer.
  if (KyControlButton* icon = KyControlButton::create(engine::Scale9Sprite::create())) {
    icon->setPreferredSize({50, 50});
    icon->setPosition(50, height_ / 2 + 9);
    icon->setTouchPriority(-1);
    icon->addTargetWithActionForControlEvents(this, &AchievementTableCell::iconOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(icon, 1);
  }
}

std::string AchievementTableCell::progressText(const AchievementData* data) {
  if (data->getLevel() >= kMaxLevel) return "MAX";
  std::string progress = std::to_string(data->getProgress());
  // Progress 7 towards a condition of 20 gives "7/20", and "7/?" without a condition.
  ConditionRewardData* condition = data->getCondition();
  return progress + "/" + (condition ? std::to_string(condition->getCondition()) : "?");
}

std::string AchievementTableCell::goldText(const AchievementData* data) {
  if (data->getLevel() >= kMaxLevel) return "全部获取";
  ConditionRewardData* condition = data->getCondition();
  return "奖励" + (condition ? std::to_string(condition->getGold()) : std::string("?")) + "金币";
}

// Scales the progress to the track and limits the result. For a width of 650 the track is 400: 50
// of 200 gives 100, 1 of 200 gives 2 and is raised to 28, 300 of 200 gives 600 and is cut to 400.
// A missing or zero condition skips the division and gives the full length.
float AchievementTableCell::barLength(const AchievementData* data, float width) {
  double full = double(width) - kBarMargin;
  double length = full;
  ConditionRewardData* condition = data->getCondition();
  if (condition && condition->getCondition() != 0) {
    length = full * double(data->getProgress()) / double(condition->getCondition());
  }
  return float(std::min(std::max(length, double(kBarMinimum)), full));
}

const char* AchievementTableCell::starFrame(int level, int star) {
  return level >= star ? "chengjiu_star.png" : "chengjiu_star_02.png";
}

void AchievementTableCell::resetData(AchievementData* data) {
  // Records are compared by pointer, not by content. A second call with the same object also
  // leaves a claim button disabled by getAwardOnClick as it is.
  if (data == data_.get()) return;
  setData(data);
  // Null drops the held record but leaves the last drawn contents in place.
  if (!data) return;
  showText(name_, data->getName());
  showText(describe_, data->getDescribe());
  progress_->setString(progressText(data));
  // barLength gives a stub even for zero progress, so the bar is hidden instead.
  progressTimer_->setVisible(data->getProgress() > 0);
  progressTimer_->setContentSize({barLength(data, width_), kBarHeight});
  goldAward_->setString(goldText(data));
  engine::String* icon = data->iconUrl();
  iconLayer_->setImageWithURL(icon ? icon->getCString() : nullptr, "renwu_icon_jiangbei.png");
  // Read once, so that the button and the stars are set from the same answer.
  bool claimable = data->enableGetAward();
  if (getAwardBTN_) {
    getAwardBTN_->setEnabled(claimable);
    getAwardBTN_->setVisible(claimable);
  }
  fillStars(data, claimable);
}

void AchievementTableCell::fillStars(AchievementData* data, bool claimable) {
  KyImageLayer* stars[] = {star1_, star2_, star3_};
  for (int k = 1; k <= 3; ++k) {
    KyImageLayer* star = stars[k - 1];
    if (data->getCondition()) star->setVisible(!claimable);
    star->setImage(engine::Sprite::createWithSpriteFrameName(starFrame(data->getLevel(), k)));
  }
}

void AchievementTableCell::getAwardOnClick(engine::Ref*, engine::ControlEvent) {
  // Disabled before the delegate is called, so that a resetData made from within that call has the
  // last word on the button.
  if (getAwardBTN_) getAwardBTN_->setEnabled(false);
  if (delegate_) delegate_->achievementTableCellDidGetAward(this);
}

void AchievementTableCell::iconOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->achievementTableCellDidClickedIcon(this);
}
