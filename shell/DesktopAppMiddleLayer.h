#pragma once

#include <string>

#include "app/AppMiddleLayer.h"

// The platform bridge of the desktop program. It keeps the interface's
// harmless defaults for what only a phone has (payments, sharing, push,
// the web view) and answers what a desktop can: the device model, a network
// that is there, and the external-storage store, kept as files in the
// writable folder. What a phone's shell answers with a dialog of its own (a
// customer-service call, an update check) the desktop answers with a closable
// alert over the running screen; like the phone's dialog it needs no
// notification, so it shows on screens that hear none (the settings).
class DesktopAppMiddleLayer : public AppMiddleLayer {
 public:
  static constexpr const char* kNoPhoneNotice = "电脑上不能拨打电话，请用手机拨打客服电话。";
  static constexpr const char* kNoUpdateNotice = "当前已是最新版本。";

  std::string getModel() override;
  // A desktop is on a wired or wireless network, which the game treats as
  // Wi-Fi (0).
  int getAPNType() override;
  void vibrate(int milliseconds) override;
  void callService() override;
  // The desktop program is updated with its sources, not by the game.
  void checkUpdate() override;
  void checkUpdate(const char* url) override;

  // One file per key under "sd/" in the writable folder. Keys are written
  // hex-encoded into the file name, so no key can name a path.
  bool save2SD(const char* key, const char* value) override;
  std::string readFromSD(const char* key) override;

  // The file a key is kept in; "" for a missing or empty key.
  static std::string storagePathForKey(const char* key);

 private:
  static void showNotice(const char* text);
};
