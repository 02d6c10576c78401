#include "ui/SharedSpriteSheets.h"

#include <map>

#include "engine/scene/SpriteFrameCache.h"

namespace {

// Never destroyed: screens released during the process's exit still count
// their sheets off.
std::map<std::string, int>& counts() {
  static auto* users = new std::map<std::string, int>();
  return *users;
}

}  // namespace

bool SharedSpriteSheets::add(const std::string& plist) {
  // Loaded on every add, as each screen loads its sheets: frames that were
  // removed behind the count come back.
  if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist)) return false;
  ++counts()[plist];
  return true;
}

void SharedSpriteSheets::remove(const std::string& plist) {
  auto it = counts().find(plist);
  if (it == counts().end()) return;
  if (--it->second > 0) return;
  counts().erase(it);
  engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
}

int SharedSpriteSheets::users(const std::string& plist) {
  auto it = counts().find(plist);
  return it == counts().end() ? 0 : it->second;
}
