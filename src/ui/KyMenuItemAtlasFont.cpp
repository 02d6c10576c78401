#include "ui/KyMenuItemAtlasFont.h"

#include "ui/KyClickSound.h"

KyMenuItemAtlasFont* KyMenuItemAtlasFont::create(const std::string& text,
                                                 const std::string& charMapFile, int itemWidth,
                                                 int itemHeight, char startCharacter) {
  return create(text, charMapFile, itemWidth, itemHeight, startCharacter, nullptr, nullptr);
}

KyMenuItemAtlasFont* KyMenuItemAtlasFont::create(const std::string& text,
                                                 const std::string& charMapFile, int itemWidth,
                                                 int itemHeight, char startCharacter,
                                                 engine::Ref* target,
                                                 engine::MenuSelector selector) {
  auto* item = new KyMenuItemAtlasFont();
  return engine::finishCreate(item, item->initWithString(text, charMapFile, itemWidth, itemHeight,
                                                         startCharacter, target, selector));
}

void KyMenuItemAtlasFont::activate() {
  if (isEnabled()) KyClickSound::play();
  engine::MenuItemAtlasFont::activate();
}
