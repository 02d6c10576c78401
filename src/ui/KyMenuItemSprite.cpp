#include "ui/KyMenuItemSprite.h"

#include "ui/KyClickSound.h"

KyMenuItemSprite* KyMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                           engine::Node* disabled, engine::Ref* target,
                                           engine::MenuSelector selector) {
  auto* item = new KyMenuItemSprite();
  return engine::finishCreate(
      item, item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

KyMenuItemSprite* KyMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                           engine::Ref* target, engine::MenuSelector selector) {
  return create(normal, selected, nullptr, target, selector);
}

KyMenuItemSprite* KyMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                           engine::Node* disabled) {
  return create(normal, selected, disabled, nullptr, nullptr);
}

void KyMenuItemSprite::activate() {
  if (isEnabled()) KyClickSound::play();
  engine::MenuItemSprite::activate();
}
