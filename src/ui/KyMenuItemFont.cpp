#include "ui/KyMenuItemFont.h"

#include "ui/KyClickSound.h"

KyMenuItemFont* KyMenuItemFont::create(const std::string& text) {
  return create(text, nullptr, nullptr);
}

KyMenuItemFont* KyMenuItemFont::create(const std::string& text, engine::Ref* target,
                                       engine::MenuSelector selector) {
  auto* item = new KyMenuItemFont();
  return engine::finishCreate(item, item->initWithString(text, target, selector));
}

void KyMenuItemFont::activate() {
  if (isEnabled()) KyClickSound::play();
  engine::MenuItemFont::activate();
}
