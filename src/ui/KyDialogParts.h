#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/EditBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

class KyControlButton;

// The parts the account dialogs (switch account, set or change password)
// are built of, so that both look and check alike: a full-screen barrier
// and dim behind a centred panel, the 500-wide nine-slice frame, the bold
// title, the close and confirm buttons, the dark-backed single-line edit
// boxes with their captions and warnings, and the byte-length check of a
// password (UTF-8 bytes, 6 to 16).
//
// Every part is autoreleased; the `add` functions add it to the node given,
// in the order called, so the caller decides the drawing order.
class KyDialogParts {
 public:
  static constexpr engine::Color3B kTextColor{187, 165, 90};
  static constexpr std::size_t kMinimumPasswordBytes = 6;
  static constexpr std::size_t kMaximumPasswordBytes = 16;

  // Adds to `dialog` a barrier over the visible area at `barrierPriority`
  // (it takes every touch behind the dialog), a translucent black dim and
  // the panel node at the centre of the screen, which it returns.
  static engine::Node* addCentredPanel(engine::Layer* dialog, int barrierPriority);
  // The "match_tankuang01.png" frame, 500 × `height`, centred on the panel
  // (nothing when the picture is missing).
  static void addFrame(engine::Node* panel, float height);
  // A bold rich-text title in the text colour at (0, `y`).
  static void addTitle(engine::Node* panel, const char* markup, float y);
  // The 73 × 73 close button at (234, `y`); the caller adds its action.
  static KyControlButton* addCloseButton(engine::Node* panel, float y, int touchPriority);
  // The green "确   定" button, 211 × 70, at (0, `y`); the caller adds its
  // action. Null (and nothing added) when it cannot be made.
  static KyControlButton* addConfirmButton(engine::Node* panel, float y, int touchPriority);

  // A caption in "Arial" 24 in the text colour (not added).
  static engine::Label* createCaption(const char* text);
  // A single-line edit box of `size`, its left edge centred at `position`,
  // over a dark backing of the same size, both added to `parent`.
  static engine::EditBox* addEditBox(engine::Node* parent, const engine::Size& size,
                                     const engine::Vec2& position, const char* placeholder,
                                     bool password, int touchPriority);
  // A blank (" ") warning in "Arial" 20, anchored at its left (not added).
  static engine::Label* createWarning(const engine::Color3B& color);

  // The refusal of a non-empty password that is too short or too long, or
  // null when its length is accepted.
  static const char* passwordLengthRefusal(const std::string& password);
};
