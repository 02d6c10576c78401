/*
 * Builds a row's frame and label once in initWithSize, then refills them through resetData
 * whenever the row is given another message or state. The button is not kept across refills but
 * rebuilt for the new message. A press runs through btnOnClick to the delegate, which receives the
 * cell and can read the message from it.
 */
#include "ui/KySystemMessageCell.h"

#include "ui/ButtonHelper.h"

KySystemMessageCell* KySystemMessageCell::create(float width, float height) {
  auto* cell = new KySystemMessageCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

KySystemMessageCell::~KySystemMessageCell() {
  clearProperties();
}

void KySystemMessageCell::clearProperties() {
  setBackground(nullptr);
  setMessage(nullptr);
  setBTN(nullptr);
  setData(nullptr);
  setDelegate(nullptr);
}

bool KySystemMessageCell::initWithSize(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  clearProperties();
  setContentSize({width, height});
  rowWidth_ = width;
  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("cell_frame.png", {10, 9, 1, 1})) {
    // Taking 16 off the height and starting at y 8 leaves 8 points free below and above: in a row
    // 100 high the frame runs from 8 to 92.
    frame->setContentSize({width, height - 16});
    frame->setAnchorPoint({0, 0});
    frame->setPosition(0, 8);
    addChild(frame, 0);
    setBackground(frame);
  }
  auto* text = engine::RichLabel::create(" ", "Arial", 22, {}, engine::TextHAlignment::kLeft,
                                         engine::TextVAlignment::kCenter);
  text->setAnchorPoint({0, 0.5f});
  text->setPosition(15, height / 2);
  text->setFillColor(kTextColor);
  addChild(text, 1);
  setMessage(text);
  return true;
}

void KySystemMessageCell::resetData(MessageData* message, bool expanded) {
  if (message == data_ && expanded == expanded_) return;
  expanded_ = expanded;
  setData(message);
  if (!message) return;

  float height = 0;
  engine::String* text = nullptr;
  if (expanded) {
    height = message->maxHeight(rowWidth_);
    text = message->getMessage();
  } else {
    height = message->minHeight(rowWidth_);
    // With a minHeight of 80 and a maxHeight of 140 the summary is shown; if both are 80 nothing
    // would be cut off, so the message itself is used.
    text = message->maxHeight(rowWidth_) > height ? message->summary(rowWidth_)
                                                  : message->getMessage();
  }
  setContentSize({rowWidth_, height});
  if (background_) background_->setContentSize({rowWidth_, height - 16});

  // A reused row may still carry the previous message's button, and the new message may have none,
  // so the old one goes before hasBTN is asked.
  if (button_) button_->removeFromParent();
  setBTN(nullptr);

  if (text && message_) {
    bool quiet = message->getDidRead() && !message->enableGetAward();
    message_->setFillColor(quiet ? kReadColor : kTextColor);
    message_->setDimensions({message->describeWidth(rowWidth_), 0});
    message_->setPosition(message_->getPositionX(), height / 2);
    message_->setString(text->getString());
  }

  if (message->hasBTN()) {
    const char* title = message->getBTNName()->getString().c_str();
    KyControlButton* button = message->getBTNType() != 0
                                  ? ButtonHelper::createYellowButton(title, nullptr)
                                  : ButtonHelper::createGreenButton(title, nullptr);
    if (!button) return;
    button->setPreferredSize({kButtonWidth, button->getPreferredSize().height});
    // x is the button's centre: in a row 600 wide, 600 - 15 - 65.5 = 519.5, which puts the right
    // edge at 585.
    button->setPosition(rowWidth_ - 15 - kButtonWidth / 2, height / 2);
    button->addTargetWithActionForControlEvents(this, &KySystemMessageCell::btnOnClick,
                                                engine::ControlEvent::kTouchUpInside);
    button->setTouchPriority(kButtonPriority);
    addChild(button, 1);
    setBTN(button);
  }
}

void KySystemMessageCell::btnOnClick(engine::Ref*, engine::ControlEvent) {
  // Done before the delegate is told, because its handler may rebind or remove this row.
  if (button_ && data_ && data_->enableGetAward()) button_->setEnabled(false);
  if (delegate_) delegate_->systemMessageCellDidClickedButton(this);
}
