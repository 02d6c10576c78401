#include "ui/KyMenuItem.h"

#include "ui/KyClickSound.h"

KyMenuItem* KyMenuItem::create() {
  return create(nullptr, nullptr);
}

KyMenuItem* KyMenuItem::create(engine::Ref* target, engine::MenuSelector selector) {
  auto* item = new KyMenuItem();
  return engine::finishCreate(item, item->initWithTarget(target, selector));
}

void KyMenuItem::activate() {
  if (isEnabled()) KyClickSound::play();
  engine::MenuItem::activate();
}
