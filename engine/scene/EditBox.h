#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Control.h"
#include "engine/scene/EditBoxDelegate.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {

enum class EditBoxInputMode {
  kAny,
  kEmailAddress,
  kNumeric,
  kPhoneNumber,
  kUrl,
  kDecimal,
  kSingleLine
};
enum class EditBoxInputFlag {
  kNone,
  kPassword,
  kSensitive,
  kInitialCapsWord,
  kInitialCapsSentence,
  kInitialCapsAllCharacters
};
enum class KeyboardReturnType { kDefault, kDone, kSend, kSearch, kGo };

// A box the player types text into.
//
// - A tap (touch-down and release inside) focuses it: editing begins and the
//   delegate hears `editBoxEditingDidBegin`. One box at a time has the focus;
//   focusing another, a touch that goes down outside the focused box (when
//   the box is offered it), `endEditing` and Return end the editing with
//   `editBoxEditingDidEnd`. Return then also reports `editBoxReturn`.
// - While focused, the box shows a blinking cursor, the insertion point,
//   which starts after the text. The desktop host feeds it keyboard text:
//   `insertText` (UTF-8, inserted at the cursor; "\n" or "\r" is Return in
//   single-line mode, a line break otherwise; other control characters are
//   dropped), `deleteBackward` and `deleteForward` (the character before or
//   after the cursor) and `moveCursor` (arrow keys, Home and End). Each
//   change of the text reports `editBoxTextChanged`; text set from code
//   with `setText` does not, and puts the cursor after it.
// - Maximum length in characters (0 or less: none): typing beyond it is
//   dropped.
// - Password mode shows one "*" per character; `getText` is the real text.
// - An empty box shows its placeholder in the placeholder font and colour.
// - Text is drawn from the left, centred vertically, cut to the box; while
//   the cursor would fall beyond the box's right edge the text slides left
//   to keep it in view.
// - Touches are swallowed, with the control's settable priority.
class EditBox : public Control {
 public:
  static EditBox* create(const Size& size, Scale9Sprite* background = nullptr);
  ~EditBox() override;
  virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFont(const std::string& name, float size);
  void setFontColor(const Color3B& color);
  void setPlaceholderFont(const std::string& name, float size);
  void setPlaceholderFontColor(const Color3B& color);
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
  EditBoxInputMode getInputMode() const { return inputMode_; }
  void setInputFlag(EditBoxInputFlag flag);
  EditBoxInputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  // What the box shows: the text (masked in password mode) or the
  // placeholder.
  std::string getDisplayedText() const;

  // Focus and keyboard input (the desktop host calls these).
  void beginEditing();
  void endEditing();
  bool isEditing() const { return focused() == this; }
  void insertText(std::string_view utf8);
  void deleteBackward();
  void deleteForward();
  // The insertion point in characters from the start, 0 to the length.
  std::size_t getCursor() const { return cursor_; }
  // Moves the cursor by characters (negative: to the left), kept inside the
  // text; kTextStart and kTextEnd jump to its ends.
  static constexpr int kTextStart = -(1 << 30);
  static constexpr int kTextEnd = 1 << 30;
  void moveCursor(int characters);
  bool isCursorShown() const;
  void submit();
  static EditBox* focused();
  // Told of every change of focus (null: no box has it), so the host can
  // start and stop the platform's text input.
  static void setFocusListener(std::function<void(EditBox*)> listener);

  bool onTouchBegan(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onExit() override;
  void setContentSize(const Size& size) override;

  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
  std::string describe() const override;

 protected:
  EditBox() = default;

 private:
  void refreshLabels();
  void placeCursor();
  void showCursorNow();
  void blinkCursor(float dt);
  float textWidth(const std::string& text) const;
  bool insertCharacter(char32_t code);
  static void changeFocus(EditBox* box);

  Scale9Sprite* background_ = nullptr;
  Label* textLabel_ = nullptr;
  Label* placeholderLabel_ = nullptr;
  LayerColor* cursorBar_ = nullptr;
  std::string text_;
  std::size_t cursor_ = 0;
  std::string placeholder_;
  int maxLength_ = 0;
  EditBoxInputMode inputMode_ = EditBoxInputMode::kSingleLine;
  EditBoxInputFlag inputFlag_ = EditBoxInputFlag::kNone;
  KeyboardReturnType returnType_ = KeyboardReturnType::kDefault;
  EditBoxDelegate* delegate_ = nullptr;
  bool touchDownInside_ = false;
};

}  // namespace engine
