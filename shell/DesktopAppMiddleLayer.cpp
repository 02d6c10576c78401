/*
 * Answers platform calls on a desktop. The service call and update check go through showNotice,
 * and the key-value store goes through storagePathForKey, which turns a key into a file path. An
 * empty path is the sign of an unusable key, and both save2SD and readFromSD test for it before
 * touching a file.
 */
#include "DesktopAppMiddleLayer.h"

#include <sys/utsname.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneStack.h"
#include "ui/KyAlertView.h"

namespace {

// Above the screen's own alerts (20), as the phone's dialog is above the game.
constexpr int kNoticeZOrder = 30;

}  // namespace

std::string DesktopAppMiddleLayer::getModel() {
  utsname system{};
  if (uname(&system) != 0) return "Desktop";
  return std::string("Desktop ") + system.sysname + " " + system.machine;
}

int DesktopAppMiddleLayer::getAPNType() {
  return 0;
}

void DesktopAppMiddleLayer::vibrate(int) {}

void DesktopAppMiddleLayer::showNotice(const char* text) {
  engine::Scene* screen = engine::SceneStack::getInstance().getRunning();
  // Without a running screen there is nothing to hold the alert, so the notice is dropped.
  if (!screen) return;
  KyAlertView* alert = KyAlertView::create("提   示", text, true, "确   定", "match_bt_05.png",
                                           nullptr, nullptr, {0, 0});
  if (!alert) return;
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  alert->setPosition(director->getVisibleOrigin() +
                     engine::Vec2(visible.width / 2, visible.height / 2));
  screen->addChild(alert, kNoticeZOrder);
}

void DesktopAppMiddleLayer::callService() {
  showNotice(kNoPhoneNotice);
}

void DesktopAppMiddleLayer::checkUpdate() {
  showNotice(kNoUpdateNotice);
}

void DesktopAppMiddleLayer::checkUpdate(const char*) {
  checkUpdate();
}

std::string DesktopAppMiddleLayer::storagePathForKey(const char* key) {
  if (!key || !*key) return {};
  // Two characters a byte; longer names than a file system takes are refused.
  constexpr std::size_t kLongestKey = 120;
  // 120 bytes become 240 characters, below the 255 that common file systems allow for a name.
  if (std::strlen(key) > kLongestKey) return {};
  static const char digits[] = "0123456789abcdef";
  std::string name;
  for (const char* c = key; *c; ++c) {
    // Unsigned, since a UTF-8 byte of 0x80 or more in a signed char would give a negative index.
    // The key "a/b" becomes "612f62".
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
  // A null value is stored as an empty string.
  return engine::FileUtils::getInstance()->writeStringToFile(value ? value : "", path);
}

std::string DesktopAppMiddleLayer::readFromSD(const char* key) {
  std::string path = storagePathForKey(key);
  // A key with no file and a key stored with an empty value both read back as "".
  if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) return {};
  return engine::FileUtils::getInstance()->getStringFromFile(path);
}
