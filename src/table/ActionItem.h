#pragma once

#include "engine/base/Ref.h"
#include "game/ActionData.h"
#include "ui/KyMenuItem.h"

// One button of the claim bar: the background "cz_bt_bg.png" (77 × 37 when
// the frame is missing) with the icon of its move centred on it. Moves other
// than chow, pong, kong, ting and pass get the background only.
class ActionItem : public KyMenuItem {
 public:
  static constexpr float kFallbackWidth = 77;
  static constexpr float kFallbackHeight = 37;

  static ActionItem* create(ActionType type, engine::Ref* target = nullptr,
                            engine::MenuSelector selector = nullptr);
  virtual bool initWithType(ActionType type, engine::Ref* target, engine::MenuSelector selector);

  virtual ActionType getType() const { return type_; }
  virtual void setType(ActionType type) { type_ = type; }

  // The icon's sprite frame for a move, null for moves without one.
  static const char* iconFrameName(ActionType type);

 protected:
  ActionItem() = default;

 private:
  ActionType type_ = kActionTypePass;
};
