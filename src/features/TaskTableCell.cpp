/*
 * Builds a task card once and refills it whenever the table reuses it. initWithSize() creates the
 * nodes with placeholder texts; resetData() stores a record, fills the nodes through
 * showProgress() and showReward(), and shows one of the two buttons, which share the same spot. A
 * press disables its button and passes the card itself to the delegate, which can read the record
 * with getData(). Progress against condition is the only state that decides between challenge and
 * claim.
 */
#include "features/TaskTableCell.h"

#include <algorithm>
#include <cinttypes>

#include "data/PlayerData.h"
#include "data/RewardData.h"
#include "data/UserDataManager.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr engine::Color3B kFigureColor{255, 255, 255};
constexpr engine::Color3B kDoubledColor{255, 241, 0};
constexpr const char* kTrophyFrame = "renwu_icon_jiangbei.png";

}  // namespace

TaskTableCell* TaskTableCell::create(float width, float height) {
  auto* cell = new TaskTableCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

TaskTableCell::~TaskTableCell() {
  clearProperties();
}

// Shared by the destructor and initWithSize(). It also clears the delegate, so a delegate has to
// be set after the card is initialised. The delegate is a plain pointer that the card does not
// own.
void TaskTableCell::clearProperties() {
  setIconLayer(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setProgress(nullptr);
  setProgressTimer(nullptr);
  setGoldAward(nullptr);
  setToDoBTN(nullptr);
  setGetAwardBTN(nullptr);
  setData(nullptr);
  delegate_ = nullptr;
}

// The claim flag picks the look, the title and the handler together. The button is already added
// to the card on return, so callers only store it; null means it could not be created, and
// resetData() and the click handlers allow for that.
KyControlButton* TaskTableCell::makeButton(bool claim, const engine::Vec2& at, int priority) {
  KyControlButton* button = claim ? ButtonHelper::createGreenButton(kGetAwardTitle, nullptr)
                                  : ButtonHelper::createYellowButton(kToDoTitle, nullptr);
  if (!button) return nullptr;
  button->setPreferredSize({kButtonWidth, button->getContentSize().height});
  button->setPosition(at);
  button->setTouchPriority(priority);
  if (claim) {
    button->addTargetWithActionForControlEvents(this, &TaskTableCell::getAwardOnClick,
                                                engine::ControlEvent::kTouchUpInside);
  } else {
    button->addTargetWithActionForControlEvents(this, &TaskTableCell::toDoOnClick,
                                                engine::ControlEvent::kTouchUpInside);
  }
  addChild(button, 1);
  return button;
}

bool TaskTableCell::initWithSize(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  clearProperties();
  setContentSize({width, height});
  if (auto* card =
          engine::Scale9Sprite::createWithSpriteFrameName("chengjiu_txt_bg.png", {10, 9, 1, 1})) {
    // The card art is 16 lower than the row and centred in it: a 96 high row gets an 80 high card
    // with 8 free above and below.
    card->setContentSize({width, height - 16});
    card->setAnchorPoint({0, 0.5f});
    card->setPosition(0, height / 2);
    addChild(card, 0);
  }
  setDescribe(engine::Label::create("??????", ButtonHelper::kFontName, 22));
  describe_->setColor(kCaptionColor);
  describe_->setAnchorPoint({0, 0.5f});
  describe_->setPosition(100, 2 * height / 3);
  addChild(describe_, 1);

  setProgress(engine::Label::create("?/?", ButtonHelper::kFontName, 15));
  progress_->setColor(kFigureColor);
  progress_->setPosition(width / 2, height / 3);
  // Above the track (1) and the filled bar (2), so the figures stay readable over both.
  addChild(progress_, 3);

  setGoldAward(engine::RichLabel::create("???", ButtonHelper::kFontName, 18));
  goldAward_->setFillColor(kCaptionColor);
  goldAward_->setPosition(width - 80, 0.75f * height);
  addChild(goldAward_, 1);

  setIconLayer(KyImageLayer::create({72, 72}));
  if (!iconLayer_) return false;
  iconLayer_->setMode(kImageLayerModeAspectFit);
  iconLayer_->ignoreAnchorPointForPosition(false);
  iconLayer_->setAnchorPoint({0.5f, 0.5f});
  iconLayer_->setPosition(56, height / 2);
  addChild(iconLayer_, 1);

  // The bar starts at x = 100 and so ends at width - 150. A button 131 wide centred at width - 80
  // begins at width - 145.5, just right of it.
  barFullLength_ = width - 250;
  if (auto* track =
          engine::Scale9Sprite::createWithSpriteFrameName("match_loading_bg.png", {14, 0, 1, 1})) {
    track->setContentSize({barFullLength_, kBarHeight});
    track->setAnchorPoint({0, 0.5f});
    track->setPosition(100, height / 3);
    addChild(track, 1);
  }
  setProgressTimer(
      engine::Scale9Sprite::createWithSpriteFrameName("match_loading.png", {14, 0, 1, 1}));
  if (progressTimer_) {
    progressTimer_->setAnchorPoint({0, 0.5f});
    progressTimer_->setPosition(100, height / 3);
    addChild(progressTimer_, 2);
  }
  setToDoBTN(makeButton(false, {width - 80, 0.4f * height}, kButtonTouchPriority));
  setGetAwardBTN(makeButton(true, {width - 80, 0.4f * height}, kButtonTouchPriority));
  return true;
}

// With full = 400, progress 1 of 20 gives 20 and is raised to 28, 5 of 20 gives 100, and 30 of 20
// gives 600 and is cut to 400. The upper limit is applied last, so a bar shorter than 28 still
// never exceeds full.
float TaskTableCell::barLength(float full, int progress, int condition) {
  float length = full * float(progress) / float(condition);
  return std::min(std::max(length, kMinBarLength), full);
}

void TaskTableCell::resetData(TaskData* data) {
  // Records are compared by address, so the card redraws only for a different TaskData object.
  // Passing null releases the record but leaves the last texts and buttons in place.
  if (data == data_) return;
  setData(data);
  if (!data) return;
  // The task's name goes into describe_; this card creates no label for name_.
  if (engine::String* name = data->getName()) describe_->setString(name->getString());
  showProgress(data);
  showReward(data);
  if (engine::Sprite* trophy = engine::Sprite::createWithSpriteFrameName(kTrophyFrame)) {
    iconLayer_->setImage(trophy);
  }
  // The same test as in showProgress(), so "MAX" and the claim button appear together: 3 of 3 is
  // done, 2 of 3 is not.
  const bool done = data->getProgress() >= data->getCondition();
  if (toDoBTN_) {
    // Enabling is set along with visibility, because an earlier press on this reused card may have
    // left the button disabled.
    toDoBTN_->setEnabled(!done);
    toDoBTN_->setVisible(!done);
  }
  if (getAwardBTN_) {
    getAwardBTN_->setEnabled(done);
    getAwardBTN_->setVisible(done);
  }
}

void TaskTableCell::showProgress(TaskData* data) {
  const int progress = data->getProgress();
  const int condition = data->getCondition();
  if (progress < condition) {
    progress_->setString(std::to_string(progress) + "/" + std::to_string(condition));
  } else {
    progress_->setString("MAX");
  }
  // Without a target the bar stays as it was.
  if (condition <= 0 || !progressTimer_) return;
  // Hidden at zero progress, since barLength() would still return the minimum of 28 and show a
  // started task.
  progressTimer_->setVisible(progress > 0);
  progressTimer_->setContentSize({barLength(barFullLength_, progress, condition), kBarHeight});
}

// VIP players above level 1 get the reward twice; the label says so and
// keeps the single amount.
void TaskTableCell::showReward(TaskData* data) {
  RewardData* reward = data->getReward();
  if (!reward) return;
  PlayerData* player = UserDataManager::sharedManager()->getData();
  // Without a loaded player the single reward is shown. At level 2 a reward of 500 reads "奖励500金币
  // x 2", at level 1 "奖励500金币".
  const bool doubled = player && player->getVipLevel() > 1;
  char text[96];
  std::snprintf(text, sizeof text, doubled ? "奖励%" PRId64 "金币 x 2" : "奖励%" PRId64 "金币",
                reward->getGold());
  goldAward_->setString(text);
  // Set in both cases, as a reused card may still carry the other colour.
  goldAward_->setFillColor(doubled ? kDoubledColor : kCaptionColor);
}

void TaskTableCell::toDoOnClick(engine::Ref*, engine::ControlEvent) {
  // Disabled before the delegate runs: if the delegate gives the card another record, resetData()
  // enables the right button, and disabling afterwards would undo that.
  if (toDoBTN_) toDoBTN_->setEnabled(false);
  if (delegate_) delegate_->taskTableCellDidToDo(this);
}

void TaskTableCell::getAwardOnClick(engine::Ref*, engine::ControlEvent) {
  if (getAwardBTN_) getAwardBTN_->setEnabled(false);
  if (delegate_) delegate_->taskTableCellDidGetAward(this);
}
