#pragma once

#include "engine/scene/MenuItemSprite.h"

// The clicking twin of the sprite menu item (see KyMenuItem): the click,
// then the plain item's activation. Null without a normal image.
class KyMenuItemSprite : public engine::MenuItemSprite {
 public:
  static KyMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                  engine::Node* disabled, engine::Ref* target,
                                  engine::MenuSelector selector);
  static KyMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Ref* target,
                                  engine::MenuSelector selector);
  static KyMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                  engine::Node* disabled);

  void activate() override;

 protected:
  KyMenuItemSprite() = default;
};
