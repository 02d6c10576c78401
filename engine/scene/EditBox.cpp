#include "engine/scene/EditBox.h"

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr float kTextInset = 4;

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
  addChild(background_, 0);
  addChild(textLabel_, 1);
  addChild(placeholderLabel_, 1);
  setContentSize(size);
  return true;
}

void EditBox::setContentSize(const Size& size) {
  Control::setContentSize(size);
  if (!background_) return;
  background_->setPreferredSize(size);
  background_->setPosition(size.width / 2, size.height / 2);
  refreshLabels();
}

void EditBox::refreshLabels() {
  if (!textLabel_) return;
  const Size& size = getContentSize();
  bool empty = text_.empty();
  textLabel_->setString(empty ? std::string() : getDisplayedText());
  placeholderLabel_->setString(placeholder_);
  textLabel_->setVisible(!empty);
  placeholderLabel_->setVisible(empty);
  textLabel_->setPosition(kTextInset, size.height / 2);
  placeholderLabel_->setPosition(kTextInset, size.height / 2);
}

std::string EditBox::getDisplayedText() const {
  if (text_.empty()) return placeholder_;
  if (inputFlag_ != EditBoxInputFlag::kPassword) return text_;
  return std::string(decodeUtf8(text_).size(), '*');
}

void EditBox::setText(const std::string& text) {
  text_ = text;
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
  focusSlot() = box;
  if (focusListener()) focusListener()(box);
}

void EditBox::beginEditing() {
  if (focusSlot() == this) return;
  if (EditBox* previous = focusSlot()) previous->endEditing();
  changeFocus(this);
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
  if (focusSlot() != this) return;
  changeFocus(nullptr);
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

bool EditBox::appendCharacter(char32_t code) {
  if (code < 0x20 && code != U'\n') return false;
  if (code == 0x7f) return false;
  if (maxLength_ > 0 && decodeUtf8(text_).size() >= std::size_t(maxLength_)) return false;
  text_ += encodeUtf8(std::u32string(1, code));
  return true;
}

void EditBox::insertText(std::string_view utf8) {
  if (!isEditing()) return;
  RefPtr<EditBox> keepAlive(this);
  bool changed = false;
  for (char32_t code : decodeUtf8(utf8)) {
    bool isReturn = code == U'\n' || code == U'\r';
    if (isReturn && inputMode_ != EditBoxInputMode::kAny) {
      if (changed) {
        refreshLabels();
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
      }
      submit();
      return;
    }
    changed = appendCharacter(isReturn ? U'\n' : code) || changed;
  }
  if (!changed) return;
  refreshLabels();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
  if (!isEditing() || text_.empty()) return;
  std::u32string characters = decodeUtf8(text_);
  characters.pop_back();
  text_ = encodeUtf8(characters);
  refreshLabels();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::submit() {
  if (!isEditing()) return;
  RefPtr<EditBox> keepAlive(this);
  endEditing();
  if (delegate_) delegate_->editBoxReturn(this);
}

bool EditBox::onTouchBegan(Touch* touch) {
  if (!isEnabled() || !isVisibleOnScreen()) return false;
  if (!isTouchInside(touch)) {
    endEditing();
    return false;
  }
  touchDownInside_ = true;
  sendActionsForControlEvents(ControlEvent::kTouchDown);
  return true;
}

void EditBox::onTouchEnded(Touch* touch) {
  bool inside = touchDownInside_ && isTouchInside(touch);
  touchDownInside_ = false;
  sendActionsForControlEvents(inside ? ControlEvent::kTouchUpInside
                                     : ControlEvent::kTouchUpOutside);
  if (inside) beginEditing();
}

void EditBox::onExit() {
  if (focusSlot() == this) changeFocus(nullptr);
  Control::onExit();
}

void EditBox::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!renderer || !isVisible()) return;
  AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
  renderer->pushClip(toWorld.applyToRect(Rect(Vec2(), getContentSize())));
  Control::visit(renderer, parentToWorld);
  renderer->popClip();
}

std::string EditBox::describe() const {
  return "text=\"" + getDisplayedText() + "\"" + (isEditing() ? " editing" : "");
}

}  // namespace engine
