#include "ui/KyMenuItemImage.h"

#include "ui/KyClickSound.h"

KyMenuItemImage* KyMenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, engine::Ref* target,
                                         engine::MenuSelector selector) {
  auto* item = new KyMenuItemImage();
  return engine::finishCreate(
      item, item->initWithNormalImage(normal, selected, disabled, target, selector));
}

KyMenuItemImage* KyMenuItemImage::create(const std::string& normal, const std::string& selected,
                                         engine::Ref* target, engine::MenuSelector selector) {
  return create(normal, selected, "", target, selector);
}

KyMenuItemImage* KyMenuItemImage::create(const std::string& normal, const std::string& selected) {
  return create(normal, selected, "", nullptr, nullptr);
}

KyMenuItemImage* KyMenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
  return create(normal, selected, disabled, nullptr, nullptr);
}

void KyMenuItemImage::activate() {
  if (isEnabled()) KyClickSound::play();
  engine::MenuItemImage::activate();
}
