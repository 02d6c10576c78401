/*
 * Draws a push button from per-state titles, colours and backgrounds, and turns touches into
 * control events. The setters only store values and call needsLayout, which picks what belongs to
 * the current state, sizes the button and shows one background. Touch handlers change the
 * highlight, which leads to the same layout through Control::setHighlighted. The normal state's
 * entries are filled in during init, because the other states fall back on them.
 */
#include "engine/scene/ControlButton.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/LabelProtocol.h"

namespace engine {

ControlButton* ControlButton::create() {
  return create(Label::create("", "Arial", 12), Scale9Sprite::create());
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
  auto* button = new ControlButton();
  return finishCreate(button, button->initWithLabelAndBackgroundSprite(label, background));
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName,
                                     float fontSize) {
  return create(Label::create(title, fontName, fontSize), Scale9Sprite::create());
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
  return create(Label::create("", "Arial", 30), background);
}

ControlButton::~ControlButton() {
  // Drops the reference each state's slot holds; a sprite used for two states was retained twice
  // and is released twice.
  for (auto& entry : backgrounds_) entry.second->release();
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
  if (!Control::init()) return false;
  // A label without LabelProtocol is replaced by an empty one, because needsLayout sets the title
  // through that interface without checking the cast.
  if (!label || !dynamic_cast<LabelProtocol*>(label)) label = Label::create("", "Arial", 12);
  if (!background) background = Scale9Sprite::create();
  titleLabel_ = label;
  titleLabel_->setAnchorPoint(labelAnchorPoint_);
  addChild(titleLabel_, 1);
  // Must come before the background is set: that call already runs needsLayout, which would write
  // an empty title over the label's own text.
  titles_[ControlState::kNormal] = dynamic_cast<LabelProtocol*>(label)->getString();
  titleColors_[ControlState::kNormal] = label->getColor();
  setBackgroundSpriteForState(background, ControlState::kNormal);
  needsLayout();
  return true;
}

void ControlButton::setTitleLabel(Node* label) {
  // The new label's own text and colour don't survive: needsLayout overwrites them with those
  // stored for the current state.
  if (!label || !dynamic_cast<LabelProtocol*>(label) || label == titleLabel_) return;
  if (titleLabel_) titleLabel_->removeFromParent();
  titleLabel_ = label;
  titleLabel_->setAnchorPoint(labelAnchorPoint_);
  addChild(titleLabel_, 1);
  needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
  labelAnchorPoint_ = anchor;
  if (titleLabel_) titleLabel_->setAnchorPoint(anchor);
  needsLayout();
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
  titles_[state] = title;
  needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
  auto known = titles_.find(state);
  if (known == titles_.end()) known = titles_.find(ControlState::kNormal);
  return known == titles_.end() ? std::string() : known->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
  titleColors_[state] = color;
  needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
  auto known = titleColors_.find(state);
  if (known == titleColors_.end()) known = titleColors_.find(ControlState::kNormal);
  return known == titleColors_.end() ? Color3B{} : known->second;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
  if (!sprite) return;
  Scale9Sprite*& slot = backgrounds_[state];
  if (slot == sprite) return;
  if (slot) {
    slot->removeFromParent();
    // Clears the pointer before the slot's reference is dropped, so getBackgroundSprite can't
    // return a sprite that may be gone.
    if (slot == currentBackground_) currentBackground_ = nullptr;
  }
  assignRetained(slot, sprite);
  // Starts hidden; needsLayout shows it only if it is the current state's background.
  sprite->setVisible(false);
  // One sprite may serve several states, so it is added as a child only the first time.
  if (!sprite->getParent()) addChild(sprite, 0);
  needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
  auto known = backgrounds_.find(state);
  if (known == backgrounds_.end()) known = backgrounds_.find(ControlState::kNormal);
  return known == backgrounds_.end() ? nullptr : known->second;
}

void ControlButton::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
  marginH_ = horizontal;
  marginV_ = vertical;
  needsLayout();
}

void ControlButton::needsLayout() {
  // The flag stops a layout from starting another one through the calls it makes. Without a title
  // label, as before init has set it, there is nothing to lay out.
  if (laying_ || !titleLabel_) return;
  laying_ = true;
  ControlState state = getState();
  auto* title = dynamic_cast<LabelProtocol*>(titleLabel_);
  // The text has to be set before the label is measured, since the button's size follows from it.
  title->setString(getTitleForState(state));
  titleLabel_->setColor(getTitleColorForState(state));

  Size labelSize = titleLabel_->getContentSize();
  // Both sides must be above 0: a preferred size of 200 x 0 is ignored as a whole. With the
  // default margins a 100 x 20 title then gives a background of 100 + 2 * 12 by 20 + 2 * 6, that
  // is 124 x 32.
  bool preferred = preferredSize_.width > 0 && preferredSize_.height > 0;
  Size backgroundSize = preferred
                            ? preferredSize_
                            : Size(labelSize.width + 2 * marginH_, labelSize.height + 2 * marginV_);
  // A title wider than the preferred size still lies inside the button.
  Size size(std::max(backgroundSize.width, labelSize.width),
            std::max(backgroundSize.height, labelSize.height));
  // With a preferred size of 80 x 40 and a 100 x 20 title the button becomes 100 x 40, while the
  // background stays 80 x 40 and is centred in it.
  setContentSize(size);
  titleLabel_->setPosition(size.width / 2, size.height / 2);

  Scale9Sprite* background = getBackgroundSpriteForState(state);
  for (auto& entry : backgrounds_) entry.second->setVisible(entry.second == background);
  currentBackground_ = background;
  if (background) {
    background->setPreferredSize(backgroundSize);
    background->setPosition(size.width / 2, size.height / 2);
  }
  laying_ = false;
}

bool ControlButton::onTouchBegan(Touch* touch) {
  if (!isEnabled() || !isVisibleOnScreen() || !isTouchInside(touch)) return false;
  // Records the starting side, so that the first move reports enter or exit only if the finger
  // really crossed the edge.
  touchInside_ = true;
  // The highlight comes before the event, so handlers see the button already in its pressed state.
  setHighlighted(true);
  sendActionsForControlEvents(ControlEvent::kTouchDown);
  return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
  if (!isEnabled()) return;
  bool inside = isTouchInside(touch);
  // A crossing sends two events in one move: leaving the button gives kTouchDragExit and then
  // kTouchDragOutside, while further moves outside give only the latter.
  if (inside != touchInside_) {
    touchInside_ = inside;
    setHighlighted(inside);
    sendActionsForControlEvents(inside ? ControlEvent::kTouchDragEnter
                                       : ControlEvent::kTouchDragExit);
  }
  sendActionsForControlEvents(inside ? ControlEvent::kTouchDragInside
                                     : ControlEvent::kTouchDragOutside);
}

void ControlButton::onTouchEnded(Touch* touch) {
  // The highlight is reset before the enabled test, so a button disabled during the touch does not
  // stay highlighted; it just sends no release event.
  setHighlighted(false);
  touchInside_ = false;
  if (!isEnabled()) return;
  sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::kTouchUpInside
                                                   : ControlEvent::kTouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*) {
  setHighlighted(false);
  touchInside_ = false;
  // Unlike a release, a cancel is reported even when the button was disabled during the touch.
  sendActionsForControlEvents(ControlEvent::kTouchCancel);
}

std::string ControlButton::describe() const {
  return "title=\"" + getTitleForState(getState()) + "\"" + (isEnabled() ? "" : " disabled");
}

}  // namespace engine
