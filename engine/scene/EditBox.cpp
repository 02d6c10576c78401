/*
 * Edits a line or block of text, keeping the string in UTF-8 and the cursor as an index in decoded
 * characters. Keyboard calls decode the text, change it, encode it again and then have
 * refreshLabels rebuild what is shown, ending in placeCursor. A single slot shared by all boxes
 * says which one has the focus; isEditing is just a comparison with it, and changeFocus is where
 * it is written. Delegate calls come after the box's own state is up to date, since a delegate may
 * call back into the box.
 */
#include "engine/scene/EditBox.h"

#include <algorithm>
#include <cstdint>

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr float kTextInset = 4;
constexpr float kCursorWidth = 2;
constexpr float kCursorBlink = 0.5f;  // seconds shown, then as long hidden

// Returns a reference so that changeFocus can assign through it. The pointer is not retained,
// which is why the destructor and onExit clear it.
EditBox*& focusSlot() {
  static EditBox* box = nullptr;
  return box;
}

std::function<void(EditBox*)>& focusListener() {
  static std::function<void(EditBox*)> listener;
  return listener;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
  auto* box = new EditBox();
  return finishCreate(box, box->initWithSizeAndBackgroundSprite(size, background));
}

EditBox::~EditBox() {
  if (focusSlot() == this) changeFocus(nullptr);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
  if (!Control::init()) return false;
  background_ = background ? background : Scale9Sprite::create();
  textLabel_ = Label::create("", "Arial", 20);
  placeholderLabel_ = Label::create("", "Arial", 20);
  placeholderLabel_->setColor({128, 128, 128});
  for (Label* label : {textLabel_, placeholderLabel_}) label->setAnchorPoint({0, 0.5f});
  cursorBar_ = LayerColor::create({255, 255, 255, 255});
  cursorBar_->setVisible(false);
  addChild(background_, 0);
  addChild(textLabel_, 1);
  addChild(placeholderLabel_, 1);
  addChild(cursorBar_, 2);
  // Must come after the children are made, as it sizes the background and places the labels and
  // the cursor.
  setContentSize(size);
  return true;
}

void EditBox::setContentSize(const Size& size) {
  Control::setContentSize(size);
  // A size set before the children exist is stored and goes no further.
  if (!background_) return;
  background_->setPreferredSize(size);
  background_->setPosition(size.width / 2, size.height / 2);
  refreshLabels();
}

void EditBox::refreshLabels() {
  if (!textLabel_) return;
  const Size& size = getContentSize();
  bool empty = text_.empty();
  // getDisplayedText gives the placeholder for an empty text, so that case is kept out of the text
  // label.
  textLabel_->setString(empty ? std::string() : getDisplayedText());
  placeholderLabel_->setString(placeholder_);
  textLabel_->setVisible(!empty);
  placeholderLabel_->setVisible(empty);
  textLabel_->setPosition(kTextInset, size.height / 2);
  placeholderLabel_->setPosition(kTextInset, size.height / 2);
  placeCursor();
}

float EditBox::textWidth(const std::string& text) const {
  if (text.empty()) return 0;
  // A throwaway label in the same font gives the width the text will really take when drawn.
  Label* measure = Label::create(text, textLabel_->getFontName(), textLabel_->getFontSize());
  return measure ? measure->getContentSize().width : 0;
}

// The bar stands after the shown text up to the cursor; a cursor beyond the
// right edge slides the text left by the difference.
void EditBox::placeCursor() {
  if (!cursorBar_) return;
  const Size& size = getContentSize();
  // A masked text has one "*" per character, so the same cursor index fits both the real and the
  // shown text.
  std::u32string shown = decodeUtf8(text_.empty() ? std::string() : getDisplayedText());
  float x = kTextInset + textWidth(encodeUtf8(shown.substr(0, cursor_)));
  const float rightEdge = size.width - kTextInset - kCursorWidth;
  // In a box 100 wide the right edge is 100 - 4 - 2 = 94. A cursor at x = 120 gives a slide of 26:
  // the text starts at -22 and the bar stands at 94.
  const float slide = x > rightEdge ? x - rightEdge : 0;
  textLabel_->setPosition(kTextInset - slide, size.height / 2);
  const float height = std::min(textLabel_->getFontSize() + 4, size.height);
  cursorBar_->setContentSize({kCursorWidth, height});
  cursorBar_->setPosition(x - slide, (size.height - height) / 2);
  cursorBar_->setColor(textLabel_->getColor());
}

bool EditBox::isCursorShown() const {
  return isEditing() && cursorBar_ && cursorBar_->isVisible();
}

void EditBox::blinkCursor(float) {
  if (cursorBar_) cursorBar_->setVisible(isEditing() && !cursorBar_->isVisible());
}

std::string EditBox::getDisplayedText() const {
  if (text_.empty()) return placeholder_;
  if (inputFlag_ != EditBoxInputFlag::kPassword) return text_;
  // Counts decoded characters, not bytes: two Chinese characters of three bytes each show as "**".
  return std::string(decodeUtf8(text_).size(), '*');
}

void EditBox::setText(const std::string& text) {
  text_ = text;
  cursor_ = decodeUtf8(text_).size();
  refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refreshLabels();
}

void EditBox::setFont(const std::string& name, float size) {
  textLabel_->setFontName(name);
  textLabel_->setFontSize(size);
  refreshLabels();
}

void EditBox::setFontColor(const Color3B& color) {
  textLabel_->setColor(color);
  placeCursor();
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
  placeholderLabel_->setFontName(name);
  placeholderLabel_->setFontSize(size);
  refreshLabels();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
  placeholderLabel_->setColor(color);
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
  inputFlag_ = flag;
  refreshLabels();
}

EditBox* EditBox::focused() {
  return focusSlot();
}

void EditBox::setFocusListener(std::function<void(EditBox*)> listener) {
  focusListener() = std::move(listener);
}

void EditBox::changeFocus(EditBox* box) {
  // The slot is set before the listener runs, so a listener that asks for the focused box gets the
  // new one.
  focusSlot() = box;
  if (focusListener()) focusListener()(box);
}

void EditBox::beginEditing() {
  if (focusSlot() == this) return;
  // The old box finishes completely first: the listener hears null and the old delegate its end
  // before this box takes the slot.
  if (EditBox* previous = focusSlot()) previous->endEditing();
  changeFocus(this);
  cursor_ = decodeUtf8(text_).size();
  placeCursor();
  cursorBar_->setVisible(true);
  schedule(&EditBox::blinkCursor, kCursorBlink);
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
  if (focusSlot() != this) return;
  // The focus goes first, so the delegate sees a box that is no longer editing, and a nested
  // endEditing returns at once.
  changeFocus(nullptr);
  unschedule(&EditBox::blinkCursor);
  cursorBar_->setVisible(false);
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

bool EditBox::insertCharacter(char32_t code) {
  if (code < 0x20 && code != U'\n') return false;
  if (code == 0x7f) return false;
  std::u32string characters = decodeUtf8(text_);
  // The test for a positive limit comes first; without it a limit of 0 would refuse every
  // character.
  if (maxLength_ > 0 && characters.size() >= std::size_t(maxLength_)) return false;
  // Inserting beyond the end of the string would throw, so the cursor is brought within the text
  // first.
  cursor_ = std::min(cursor_, characters.size());
  characters.insert(cursor_, 1, code);
  ++cursor_;
  text_ = encodeUtf8(characters);
  return true;
}

void EditBox::moveCursor(int characters) {
  if (!isEditing()) return;
  const auto length = std::int64_t(decodeUtf8(text_).size());
  // Summed in 64 bits, so the large kTextStart and kTextEnd steps cannot overflow. From cursor 3,
  // kTextStart gives a large negative number, clamped to 0.
  const std::int64_t moved =
      std::clamp(std::int64_t(cursor_) + characters, std::int64_t(0), length);
  if (std::size_t(moved) == cursor_) return;
  cursor_ = std::size_t(moved);
  placeCursor();
  showCursorNow();
}

// After a key the bar shows at once where it went, as a phone's does.
void EditBox::showCursorNow() {
  if (isEditing()) cursorBar_->setVisible(true);
}

void EditBox::insertText(std::string_view utf8) {
  if (!isEditing()) return;
  // Delegate calls below may drop the last outside reference to the box, and members are still
  // used after them.
  RefPtr<EditBox> keepAlive(this);
  bool changed = false;
  for (char32_t code : decodeUtf8(utf8)) {
    bool isReturn = code == U'\n' || code == U'\r';
    if (isReturn && inputMode_ != EditBoxInputMode::kAny) {
      // Text typed ahead of Return is shown and reported before submitting. Pasting "ab\ncd" into
      // a single-line box inserts "ab", reports it once, submits and drops "cd".
      if (changed) {
        refreshLabels();
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
      }
      submit();
      return;
    }
    // insertCharacter stands on the left of || so that it runs for each character, even after one
    // has already changed the text.
    changed = insertCharacter(isReturn ? U'\n' : code) || changed;
  }
  if (!changed) return;
  refreshLabels();
  showCursorNow();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
  if (!isEditing() || cursor_ == 0) return;
  // Backspace is a step left and a forward delete, so the erasing and the report to the delegate
  // live in one method.
  moveCursor(-1);
  deleteForward();
}

void EditBox::deleteForward() {
  if (!isEditing()) return;
  std::u32string characters = decodeUtf8(text_);
  if (cursor_ >= characters.size()) return;
  characters.erase(cursor_, 1);
  text_ = encodeUtf8(characters);
  refreshLabels();
  showCursorNow();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::submit() {
  if (!isEditing()) return;
  RefPtr<EditBox> keepAlive(this);
  // The delegate hears the end of editing before the return, and may release the box in between;
  // keepAlive covers that.
  endEditing();
  if (delegate_) delegate_->editBoxReturn(this);
}

bool EditBox::onTouchBegan(Touch* touch) {
  if (!isEnabled() || !isVisibleOnScreen()) return false;
  if (!isTouchInside(touch)) {
    // Does nothing unless this box has the focus. The touch is then declined, so it is not claimed
    // by this box.
    endEditing();
    return false;
  }
  touchDownInside_ = true;
  sendActionsForControlEvents(ControlEvent::kTouchDown);
  return true;
}

void EditBox::onTouchEnded(Touch* touch) {
  // A release counts as a tap if the touch also went down in this box.
  bool inside = touchDownInside_ && isTouchInside(touch);
  touchDownInside_ = false;
  sendActionsForControlEvents(inside ? ControlEvent::kTouchUpInside
                                     : ControlEvent::kTouchUpOutside);
  if (inside) beginEditing();
}

void EditBox::onExit() {
  // Frees the slot while leaving the scene, so the focus does not stay on a box that is off
  // screen; the listener hears null.
  if (focusSlot() == this) changeFocus(nullptr);
  cursorBar_->setVisible(false);
  Control::onExit();
}

void EditBox::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!renderer || !isVisible()) return;
  AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
  // Cuts off text that placeCursor has slid past the left edge, as well as text too long for the
  // right.
  renderer->pushClip(toWorld.applyToRect(Rect(Vec2(), getContentSize())));
  Control::visit(renderer, parentToWorld);
  renderer->popClip();
}

std::string EditBox::describe() const {
  return "text=\"" + getDisplayedText() + "\"" + (isEditing() ? " editing" : "");
}

}  // namespace engine
