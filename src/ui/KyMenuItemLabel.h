#pragma once

#include "engine/scene/MenuItemLabel.h"

// The clicking twin of the label menu item (see KyMenuItem): the click, then
// the label item's activation.
class KyMenuItemLabel : public engine::MenuItemLabel {
 public:
  static KyMenuItemLabel* create(engine::Node* label);
  static KyMenuItemLabel* create(engine::Node* label, engine::Ref* target,
                                 engine::MenuSelector selector);

  void activate() override;

 protected:
  KyMenuItemLabel() = default;
};
