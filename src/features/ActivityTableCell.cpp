/*
 * An activity row is built once at a provisional height and then refilled for one record after
 * another. initWithSize makes the lasting children, resetData fits them to the height the record
 * asks for, and rebuildButton ends a fill by replacing the button. A press runs the other way:
 * btnOnClick writes the waiting state into that same record and then calls the delegate, so a
 * refill started from there shows it. The row retains its record and children but not its
 * delegate.
 */
#include "features/ActivityTableCell.h"

#include "ui/ButtonHelper.h"
#include "data/TaskActionType.h"

namespace {

constexpr engine::Color3B kTitleColour{255, 102, 0};
constexpr engine::Color3B kTextColour{187, 165, 90};
constexpr float kS = ActivityTableCell::kIconSize;

// Null and empty text count alike; resetData then puts a single blank in the label, so a reused
// row does not show the previous record's text.
bool hasText(const engine::String* text) {
  return text && !text->getString().empty();
}

}  // namespace

ActivityTableCell* ActivityTableCell::create(float width, float height) {
  auto* cell = new ActivityTableCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

ActivityTableCell::~ActivityTableCell() {
  setBackground(nullptr);
  setIconLayer(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setProgress(nullptr);
  setBTN(nullptr);
  setData(nullptr);
}

// The null result is what tells btnOnClick to leave record and button as they are. The texts are
// literals, so the pointer stays valid without ownership.
const char* ActivityTableCell::pressedTitle(TaskActionType type) {
  switch (type) {
    case kTaskActionDownloadApp:
      return "下载";
    case kTaskActionCheckUpdate:
      return "正在检测";
    case kTaskActionReceiveActivity:
    case kTaskActionReceiveMessage:
    case kTaskActionReceiveAchievement:
    case kTaskActionReceiveTask:
      return "正在领取";
    default:
      return nullptr;
  }
}

bool ActivityTableCell::initWithSize(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  setContentSize({width, height});
  cellWidth_ = width;

  setBackground(
      engine::Scale9Sprite::createWithSpriteFrameName("chengjiu_txt_bg.png", {10, 9, 1, 1}));
  if (background_) {
    // Leaves 8 points free above and below: a row of 96 gets a background 80 high, from y 8 to 88.
    // resetData repeats the 16 when the height changes.
    background_->setContentSize({width, height - 16});
    background_->setAnchorPoint({0, 0});
    background_->setPosition(0, 8);
    addChild(background_, 0);
  }
  setIconLayer(KyImageLayer::create({kS, kS}));
  if (iconLayer_) {
    iconLayer_->setMode(kImageLayerModeAspectFit);
    iconLayer_->ignoreAnchorPointForPosition(false);
    iconLayer_->setAnchorPoint({0.5f, 0.5f});
    // The anchor is the centre, so the icon's left edge is at x 10 and its top 18 below the row's
    // top. In a row of 150 the centre is at y 78.
    iconLayer_->setPosition(kS / 2 + 10, height - 18 - kS / 2);
    addChild(iconLayer_, 1);
  }
  setName(engine::Label::create(" ", ButtonHelper::kFontName, 24));
  name_->setColor(kTitleColour);
  name_->setAnchorPoint({0, 1});
  name_->setPosition(kS + 15, height - 18);
  addChild(name_, 1);
  setDescribe(engine::RichLabel::create(" ", ButtonHelper::kFontName, 22));
  describe_->setHorizontalAlignment(engine::TextHAlignment::kLeft);
  describe_->setFillColor(kTextColour);
  describe_->setAnchorPoint({0, 1});
  describe_->setPosition(kS + 15, height - 49);
  addChild(describe_, 1);
  setProgress(engine::Label::create(" ", ButtonHelper::kFontName, 22));
  progress_->setColor(kTitleColour);
  progress_->setAnchorPoint({0, 0});
  progress_->setPosition(kS + 15, 18);
  addChild(progress_, 4);
  return true;
}

void ActivityTableCell::resetData(ActivityData* data, bool expanded) {
  expanded_ = expanded;
  setData(data);
  if (!data) return;
  const float width = cellWidth_;
  const float row = expanded ? data->maxHeight(width) : data->minHeight(width);
  // Only a null short text falls back to the full one; a short text that is present but empty
  // leads to the blank below.
  engine::String* text = expanded ? data->getDetail()
                                  : (data->getDescribe() ? data->getDescribe() : data->getDetail());

  setContentSize({width, row});
  if (background_) background_->setContentSize({background_->getContentSize().width, row - 16});
  name_->setString(hasText(data->getName()) ? data->getName()->getString() : " ");
  name_->setPosition(name_->getPosition().x, row - 18);
  if (hasText(text)) {
    describe_->setDimensions({data->describeWidth(width), 0});
    describe_->setPosition(describe_->getPosition().x, row - 49);
    describe_->setString(text->getString());
  } else {
    describe_->setString(" ");
  }
  progress_->setString(hasText(data->getProgress()) ? data->getProgress()->getString() : " ");
  if (iconLayer_) {
    iconLayer_->setPosition(iconLayer_->getPosition().x, row - 18 - kS / 2);
    engine::String* url = data->iconUrl();
    iconLayer_->setImageWithURL(url ? url->getCString() : nullptr, "renwu_icon_jiangbei.png");
  }
  rebuildButton(row);
}

// The button is made anew on every fill because colour, title and enabled state all come from the
// record. BTN_ holds its own reference, so the old button is still valid while it leaves its
// parent.
void ActivityTableCell::rebuildButton(float row) {
  if (BTN_) {
    BTN_->removeFromParent();
    setBTN(nullptr);
  }
  if (!data_ || !data_->hasBTN()) return;
  const std::string& title = data_->getBTNName()->getString();
  const int type = data_->getBTNType();
  KyControlButton* button = type == 1 ? ButtonHelper::createYellowButton(title.c_str(), nullptr)
                                      : ButtonHelper::createGreenButton(title.c_str(), nullptr);
  if (!button) return;
  if (type != 0 && type != 1) button->setEnabled(false);
  button->setPreferredSize({kButtonWidth, button->getContentSize().height});
  // The y is that of the icon's centre. Around a centred anchor the 131-point width reaches 65.5
  // to the right, which leaves 10 points before the row's edge.
  button->setPosition(cellWidth_ - 75.5f, row - 18 - kS / 2);
  button->setTouchPriority(kButtonTouchPriority);
  button->addTargetWithActionForControlEvents(this, &ActivityTableCell::btnOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  addChild(button, 1);
  setBTN(button);
}

void ActivityTableCell::btnOnClick(engine::Ref*, engine::ControlEvent) {
  // The delegate's action may reload the list, which rebuilds the button.
  engine::RefPtr<ActivityTableCell> keepCell(this);
  engine::RefPtr<KyControlButton> keepButton(BTN_);
  if (BTN_ && data_) {
    if (const char* title = pressedTitle(data_->getActionType())) {
      // The record must change before the delegate runs, since a reload from there builds the new
      // button from the record alone.
      data_->setBTNName(engine::String::create(title));
      data_->setBTNType(kPressedButtonType);
      BTN_->setEnabled(false);
      BTN_->setTitleForState(title, engine::ControlState::kNormal);
      // The button has just been disabled, so the disabled state needs the waiting text as well as
      // the normal one.
      BTN_->setTitleForState(title, engine::ControlState::kDisabled);
    }
  }
  if (delegate_) delegate_->activityTableCellDidClickedButton(this);
}
