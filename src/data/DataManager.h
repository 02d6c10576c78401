#pragma once

#include <initializer_list>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/core/NotificationCenter.h"

// Network type as the platform reports it.
enum APNType { kAPNNone = -1, kAPNWifi = 0, kAPNWifiAlternate = 1, kAPN3G = 2, kAPN2G = 3 };

// Mobile operator; any other value names none.
enum OperatorType { kOperatorChinaMobile = 1, kOperatorChinaUnicom = 2, kOperatorChinaTelecom = 3 };

// The base of the process-wide managers of the data layer: one life cycle
// and three hooks driven by notifications of the notification centre:
//   "kDidUnzipSuccess" (a pack was unpacked; the folder as a String),
//   PomeloManager::kDidStartServer (the game-server connection is up),
//   PomeloManager::kDidDisconnectServer (it ended or could not be made).
// A subclass's init() calls DataManager::init() first. The destructor
// removes every observer of the object.
//
// The singleton pattern each manager repeats, with the helpers below:
//   static HallDataManager* sharedManager() { return sharedInstance(instance); }
//   static void ExitManager() { exitInstance(instance); }
// The instance is stored before init() runs (so init can reach it) and
// forgotten again when init() fails. The subclass's constructor is public or
// the subclass befriends DataManager. Main thread only.
class DataManager : public engine::Ref {
 public:
  ~DataManager() override;

  virtual bool init();
  // Re-reads the manager's configuration files; nothing in the base.
  virtual void reloadConfig();
  // A configuration pack ("config_normal/" exactly) makes the base reload.
  virtual void didUnzipSuccess(const char* path);
  virtual void didConnectedServer();
  virtual void didDisconnectedServer();
  virtual void handleUnzipSuccess(engine::Ref* object);
  virtual void handleConnectedServer(engine::Ref* object);
  virtual void handleDisconnectedServer(engine::Ref* object);

  // From the platform bridge; its defaults when there is none.
  static int APN();
  static int Operator();
  static bool IsBlackListed();
  // "WIFI", "3G", "2G", else "无网络".
  static const char* APNName();
  // "移动", "联通", "电信", else "unknown".
  static const char* OperatorName();

 protected:
  // Observes each route or push with its handler, or stops observing them:
  // the replies a manager hears only while the server is connected.
  template <class T>
  void switchObservers(
      T* self, std::initializer_list<std::pair<const char*, void (T::*)(engine::Ref*)>> routes,
      bool observe) {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    for (const auto& [route, handler] : routes) {
      if (observe) {
        center->addObserver(self, handler, route);
      } else {
        center->removeObserver(self, route);
      }
    }
  }

  DataManager() = default;

  template <class T>
  static T* sharedInstance(T*& instance) {
    if (instance) return instance;
    instance = new T();
    if (!instance->init()) {
      T* failed = instance;
      instance = nullptr;
      failed->release();
    }
    return instance;
  }

  template <class T>
  static void exitInstance(T*& instance) {
    T* leaving = instance;
    instance = nullptr;
    if (leaving) leaving->release();
  }
};
