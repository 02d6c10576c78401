#include "ui/KyMenuItemLabel.h"

#include "ui/KyClickSound.h"

KyMenuItemLabel* KyMenuItemLabel::create(engine::Node* label) {
  return create(label, nullptr, nullptr);
}

KyMenuItemLabel* KyMenuItemLabel::create(engine::Node* label, engine::Ref* target,
                                         engine::MenuSelector selector) {
  auto* item = new KyMenuItemLabel();
  return engine::finishCreate(item, item->initWithLabel(label, target, selector));
}

void KyMenuItemLabel::activate() {
  if (isEnabled()) KyClickSound::play();
  engine::MenuItemLabel::activate();
}
