/*
 * Builds the alert in two stages. The first makes the fixed parts: blocker, dimming layer, panel
 * node, background and two empty labels. The second fills in the texts, adds the optional buttons
 * and then lays everything out, because the panel height depends on the measured message. The
 * panel stays at scale 0 until the view enters and the pop animation starts. A tap ends in one of
 * two handlers, which report to the delegate or, without one, remove the view.
 */
#include "ui/KyAlertView.h"

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "ui/KyControlButton.h"

namespace {

constexpr engine::Color3B kTextColor{187, 165, 90};
constexpr engine::Color3B kButtonTitleColor{28, 28, 28};
constexpr float kMinimumButtonWidth = 211;

// Null and empty both become one space, so no std::string is built from a null pointer.
std::string textOrBlank(const char* text) {
  return text && *text ? std::string(text) : std::string(" ");
}

}  // namespace

KyAlertView* KyAlertView::create(const char* title, const char* detail, bool closable,
                                 const char* firstTitle, const char* firstFrame,
                                 const char* secondTitle, const char* secondFrame,
                                 const engine::Size& size) {
  auto* view = new KyAlertView();
  return engine::finishCreate(
      view, view->initWithTexts(title, detail, closable, firstTitle, firstFrame, secondTitle,
                                secondFrame, size));
}

KyAlertView::~KyAlertView() {
  clearProperties();
}

// Runs at the start of init and again in the destructor. There the virtual setters resolve to this
// class's own versions, so a subclass override is not reached. The delegate is a plain pointer, so
// clearing it releases nothing.
void KyAlertView::clearProperties() {
  setNode(nullptr);
  setBackground(nullptr);
  setTitle(nullptr);
  setDetail(nullptr);
  setCancelBTN(nullptr);
  setButtons(nullptr);
  setDelegate(nullptr);
}

bool KyAlertView::initWithSize(const engine::Size& size) {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The width alone picks the branch. On a visible area of 1280 by 720 the default is 720 wide,
  // with 648 as the height limit that layOut applies.
  if (size.width > 0) {
    setWidth(size.width);
    setHeight(size.height);
  } else {
    setWidth(visible.height);
    setHeight(0.9f * visible.height);
  }
  setContentSize(visible);

  engine::ControlButton* blocker = engine::ControlButton::create();
  blocker->setPreferredSize(visible);
  blocker->setAnchorPoint({0.5f, 0.5f});
  blocker->setPosition(0, 0);
  blocker->setTouchPriority(kBlockerPriority);
  addChild(blocker, 0);

  auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dim->setPosition(-visible.width / 2, -visible.height / 2);
  dim->setAnchorPoint({0.5f, 0.5f});
  addChild(dim, 0);

  setNode(engine::Node::create());
  node_->setScale(0);
  addChild(node_, 1);

  setBackground(
      engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png", {100, 90, 49, 18}));
  if (background_) node_->addChild(background_, 1);

  setTitle(engine::RichLabel::create(" ", "Arial", 30));
  title_->setFillColor(kTextColor);
  node_->addChild(title_, 3);

  // The wrap width leaves 30 on each side of the panel. The label's height follows from the text,
  // and layOut reads it later.
  setDetail(engine::RichLabel::create(" ", "Arial", 24, {width_ - 60, 0},
                                      engine::TextHAlignment::kCenter,
                                      engine::TextVAlignment::kTop));
  detail_->setFillColor(kTextColor);
  // Anchored at its top centre, so a longer message grows downwards from the y that layOut sets.
  detail_->setAnchorPoint({0.5f, 1});
  node_->addChild(detail_, 3);
  return true;
}

float KyAlertView::addButton(engine::Array* buttons, const char* title, const char* frame) {
  engine::Scale9Sprite* background = nullptr;
  engine::Size picture;
  if (frame && *frame) {
    background = engine::Scale9Sprite::createWithSpriteFrameName(frame, {60, 30, 1, 1});
    // This sprite is never shown; it only supplies the picture's natural size. Without a frame the
    // size stays zero, and so does the height passed to the button.
    if (engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName(frame)) {
      picture = plain->getContentSize();
    }
  } else {
    background = engine::Scale9Sprite::create();
  }
  auto* label = engine::Label::create(title, "Arial", 24);
  label->setColor(kButtonTitleColor);
  KyControlButton* button = KyControlButton::create(label, background);
  if (!button) return picture.height;
  // The widest of three wins: a label 100 wide on a picture 180 wide gives 211, while a label 200
  // wide gives 260.
  float width = std::max({kMinimumButtonWidth, label->getContentSize().width + 60, picture.width});
  button->setPreferredSize({width, picture.height});
  button->addTargetWithActionForControlEvents(this, &KyAlertView::buttonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  buttons->addObject(button);
  button->setTouchPriority(kButtonPriority);
  if (auto* disabled =
          engine::Scale9Sprite::createWithSpriteFrameName("match_bt_06.png", {60, 0, 1, 1})) {
    button->setBackgroundSpriteForState(disabled, engine::ControlState::kDisabled);
  }
  node_->addChild(button, 3);
  return picture.height;
}

bool KyAlertView::initWithTexts(const char* title, const char* detail, bool closable,
                                const char* firstTitle, const char* firstFrame,
                                const char* secondTitle, const char* secondFrame,
                                const engine::Size& size) {
  if (!initWithSize(size)) return false;
  title_->setString("[b]" + textOrBlank(title) + "[/b]");
  detail_->setString(textOrBlank(detail));

  if (closable) {
    KyControlButton* close = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}));
    close->setPreferredSize({73, 73});
    close->addTargetWithActionForControlEvents(this, &KyAlertView::cancelOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    close->setTouchPriority(kClosePriority);
    setCancelBTN(close);
    node_->addChild(close, 4);
  }

  engine::Array* buttons = engine::Array::create();
  float buttonHeight = 0;
  // Only a null title skips a button; an empty one still makes it. The height kept is that of the
  // last button added.
  for (auto [buttonTitle, frame] :
       {std::pair{firstTitle, firstFrame}, {secondTitle, secondFrame}}) {
    if (buttonTitle) buttonHeight = addButton(buttons, buttonTitle, frame);
  }
  setButtons(buttons);
  if (buttons->count() == 0) buttonHeight = 0;
  // Must come after the texts and buttons are in place, since it measures the message and divides
  // the row by the button count.
  layOut(buttonHeight, size);
  return true;
}

void KyAlertView::layOut(float buttonHeight, const engine::Size& size) {
  float detailHeight = detail_->getContentSize().height;
  if (detailHeight == 0) detailHeight = 40;
  // A message 120 high with buttons 70 high gives 120 + 80 + 20 + 70 + 40 = 330. The limit in
  // height_ applies only when the caller gave no height.
  float content = std::max(200.0f, detailHeight + 80 + 20 + buttonHeight + 40);
  float panel = size.height > 0 ? size.height : std::min(content, height_);
  if (background_) background_->setContentSize({width_, panel});

  if (cancelButton_) cancelButton_->setPosition(width_ / 2 - 14, panel / 2 - 10);
  // Offsets count from the panel's centre. In a panel 330 high the title sits at 135 and the
  // message runs from 85 down to -35; buttons 70 high are centred at -90, so their top at -55
  // leaves the gap of 20.
  title_->setPosition(0, panel / 2 - 30);
  detail_->setPosition(0, panel / 2 - 80);

  std::size_t count = buttons_->count();
  if (count == 0) return;
  float row = width_ - 40;
  // Each button is centred in an equal share of the row. At width 720 the row is 680, so two
  // buttons land at -170 and 170, and a single one at 0.
  float slot = row / float(count);
  float y = -panel / 2 + 40 + buttonHeight / 2;
  for (std::size_t i = 0; i < count; ++i) {
    auto* button = static_cast<engine::Node*>(buttons_->objectAtIndex(i));
    button->setPosition(slot / 2 - row / 2 + float(i) * slot, y);
  }
}

// With a delegate the view stays up until the delegate removes it. The fallback call is virtual,
// so a subclass can run its own way of leaving.
void KyAlertView::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->alertViewDidCancel(this);
  } else {
    removeFromParent();
  }
}

void KyAlertView::buttonOnClick(engine::Ref* sender, engine::ControlEvent) {
  if (delegate_) {
    delegate_->alertViewDidClickedButton(this, engine::as<engine::ControlButton>(sender));
  } else {
    removeFromParent();
  }
}

// Indexes follow the order of creation, not the parameter position: if the first title was null,
// the second button has index 0.
int KyAlertView::indexWithButton(engine::ControlButton* button) {
  if (!buttons_ || !button) return -1;
  std::size_t index = buttons_->indexOfObject(button);
  return index == engine::Array::npos ? -1 : int(index);
}

void KyAlertView::onEnter() {
  engine::Layer::onEnter();
  if (!node_) return;
  // Starting from 0 again makes the pop replay each time the view enters.
  node_->setScale(0);
  node_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                            engine::ScaleTo::create(0.1f, 1.0f), nullptr));
}
