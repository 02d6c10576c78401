#pragma once

#include <mutex>
#include <string>

#include "engine/base/Ref.h"

// The main thread's half of the shell's native calls (ShellNativeMethods.h).
// The shell calls those on its own Java threads; they do no work of the
// system there but queue it through MTNotificationQueue under the names
// below, and the relay, which observes them, does it on the main thread
// within a frame. The two queries the shell makes synchronously answer from
// copies that the relay refreshes on the main thread one second after it was
// made and then every second, under copyLock; until the first refresh they
// hold false and an empty id.
//
// One relay for the process, made by the launch on the main thread after
// the queue's drain has been scheduled. The copies and their lock are
// process-wide so that a Java thread can read them whether or not the relay
// exists at that moment.
class ShellCallRelay : public engine::Ref {
 public:
  // A payment result: a Dictionary with "code" (Integer) and "orderNum",
  // "orderMsg" and "gid" (String).
  static constexpr const char* kShellPaymentOrder = "kShellPaymentOrder";
  // The shell's mute switch: a Dictionary with "mute" (Integer, 1 or 0).
  static constexpr const char* kShellSetMuteStatus = "kShellSetMuteStatus";
  // The shell logs out: no object.
  static constexpr const char* kShellLogout = "kShellLogout";
  // The shell's resource check is over: no object.
  static constexpr const char* kShellResourceComplete = "kShellResourceComplete";

  // Posted for the screens, not observed here: the network changed, a
  // Dictionary with "status" (Integer: -1 none, 0 and 1 Wi-Fi, 2 3G, 3 2G).
  static constexpr const char* kNetworkStatus = "network_status";
  // A download the shell made changed: a Dictionary with "status" (Integer)
  // and "pkg" (String, the package name).
  static constexpr const char* kDownloadStatus = "download_status";

  // The user-default key set to true once the resource check is over.
  static constexpr const char* kResourceCompleteKey = "resouce_complete";

  static ShellCallRelay* create();
  ~ShellCallRelay() override;

  // Any thread: the copies.
  static bool readMuteCopy();
  static std::string readUserIDCopy();

  // Main thread: reads the stored mute flag and user id into the copies.
  void refreshCopies(float dt);

  // Main thread: the relay stops working, its refresh timer cancelled and
  // the hand-off names no longer observed, so that a relay made later in
  // the process is the only one to handle the shell's calls. The timer keeps
  // the relay alive, so releasing it alone would not do.
  void stop();

 protected:
  ShellCallRelay() = default;
  virtual bool init();

  // The shell's payment result, on the main thread.
  virtual void deliverPaymentOrder(int code, const std::string& orderNum,
                                   const std::string& orderMsg, const std::string& gid);

 private:
  void handlePaymentOrder(engine::Ref* object);
  void handleSetMuteStatus(engine::Ref* object);
  void handleLogout(engine::Ref* object);
  void handleResourceComplete(engine::Ref* object);

  static std::mutex copyLock;
  static bool muteCopy;
  static std::string userIDCopy;
};
