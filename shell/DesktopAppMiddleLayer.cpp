#include "DesktopAppMiddleLayer.h"

#include <sys/utsname.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "net/PomeloManager.h"

std::string DesktopAppMiddleLayer::getModel() {
  utsname system{};
  if (uname(&system) != 0) return "Desktop";
  return std::string("Desktop ") + system.sysname + " " + system.machine;
}

int DesktopAppMiddleLayer::getAPNType() {
  return 0;
}

void DesktopAppMiddleLayer::vibrate(int) {}

void DesktopAppMiddleLayer::callService() {
  PomeloManager::postSystemMessage(kNoPhoneNotice);
}

void DesktopAppMiddleLayer::checkUpdate() {
  PomeloManager::postSystemMessage(kNoUpdateNotice);
}

void DesktopAppMiddleLayer::checkUpdate(const char*) {
  checkUpdate();
}

std::string DesktopAppMiddleLayer::storagePathForKey(const char* key) {
  if (!key || !*key) return {};
  // Two characters a byte; longer names than a file system takes are refused.
  constexpr std::size_t kLongestKey = 120;
  if (std::strlen(key) > kLongestKey) return {};
  static const char digits[] = "0123456789abcdef";
  std::string name;
  for (const char* c = key; *c; ++c) {
    auto byte = static_cast<unsigned char>(*c);
    name += digits[byte >> 4];
    name += digits[byte & 15];
  }
  return engine::FileUtils::getInstance()->getWritablePath() + "sd/" + name;
}

bool DesktopAppMiddleLayer::save2SD(const char* key, const char* value) {
  std::string path = storagePathForKey(key);
  if (path.empty()) {
    engine::log("Warning: DesktopAppMiddleLayer::save2SD: no key, or a key too long");
    return false;
  }
  return engine::FileUtils::getInstance()->writeStringToFile(value ? value : "", path);
}

std::string DesktopAppMiddleLayer::readFromSD(const char* key) {
  std::string path = storagePathForKey(key);
  if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) return {};
  return engine::FileUtils::getInstance()->getStringFromFile(path);
}
