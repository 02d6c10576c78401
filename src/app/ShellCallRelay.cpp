/*
 * Does the shell's work on the main thread, in two directions. Inward, four notifications reach
 * handlers that unpack their arguments and call the data managers, the network manager or the
 * engine. Outward, a repeating timer copies the mute flag and the user id into lock-guarded
 * statics, which the read functions return without touching the managers. init() starts both
 * directions and stop() ends both.
 */
#include "app/ShellCallRelay.h"

#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "net/PomeloManager.h"

std::mutex ShellCallRelay::copyLock;
bool ShellCallRelay::muteCopy = false;
std::string ShellCallRelay::userIDCopy;

namespace {

constexpr float kRefreshSeconds = 1.0f;

// The hand-off dictionaries carry numbers as Integer objects.
int integerAt(const engine::Dictionary* args, const char* key) {
  // An entry that is not found as an Integer counts as 0, so a payment result without "code" is
  // delivered with code 0, and a mute call without "mute" switches muting off.
  const auto* value = engine::as<engine::Integer>(args->objectForKey(key));
  return value ? value->getValue() : 0;
}

}  // namespace

ShellCallRelay* ShellCallRelay::create() {
  auto* relay = new ShellCallRelay();
  return engine::finishCreate(relay, relay->init());
}

// Repeats the removal made in stop(), so that no observer entry outlives the relay when stop() was
// not called.
ShellCallRelay::~ShellCallRelay() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool ShellCallRelay::init() {
  {
    // The copies are static, so values left by an earlier relay in the process are cleared before
    // this one starts.
    std::lock_guard lock(copyLock);
    muteCopy = false;
    userIDCopy.clear();
  }
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &ShellCallRelay::handlePaymentOrder, kShellPaymentOrder);
  center->addObserver(this, &ShellCallRelay::handleSetMuteStatus, kShellSetMuteStatus);
  center->addObserver(this, &ShellCallRelay::handleLogout, kShellLogout);
  center->addObserver(this, &ShellCallRelay::handleResourceComplete, kShellResourceComplete);
  // The last argument delays the first refresh by a full interval, so init() itself reads nothing
  // from the data managers.
  engine::Director::getInstance()->getScheduler()->schedule(
      this, &ShellCallRelay::refreshCopies, kRefreshSeconds, engine::Scheduler::kRepeatForever,
      kRefreshSeconds);
  return true;
}

void ShellCallRelay::stop() {
  engine::Director::getInstance()->getScheduler()->unschedule(this, &ShellCallRelay::refreshCopies);
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool ShellCallRelay::readMuteCopy() {
  std::lock_guard lock(copyLock);
  return muteCopy;
}

std::string ShellCallRelay::readUserIDCopy() {
  std::lock_guard lock(copyLock);
  // The string is copied while the lock is held; a reference would let refreshCopies() replace the
  // text while the caller reads it.
  return userIDCopy;
}

void ShellCallRelay::refreshCopies(float /*dt*/) {
  // Both values are fetched before the lock is taken, so a waiting Java thread is held up by two
  // assignments at most and the managers never run under copyLock.
  bool mute = SettingDataManager::sharedManager()->getMuteStatus();
  std::string userID = UserDataManager::sharedManager()->getUserID();
  std::lock_guard lock(copyLock);
  muteCopy = mute;
  userIDCopy = std::move(userID);
}

void ShellCallRelay::handlePaymentOrder(engine::Ref* object) {
  auto* args = engine::as<engine::Dictionary>(object);
  if (!args) {
    engine::log("Warning: ShellCallRelay::handlePaymentOrder: no arguments");
    return;
  }
  deliverPaymentOrder(integerAt(args, "code"), args->stringForKey("orderNum"),
                      args->stringForKey("orderMsg"), args->stringForKey("gid"));
}

// Virtual, so a derived relay can receive the unpacked result in place of the store. The c_str()
// pointers last only as long as the caller's strings, so whatever is kept from them beyond the
// call has to be copied.
void ShellCallRelay::deliverPaymentOrder(int code, const std::string& orderNum,
                                         const std::string& orderMsg, const std::string& gid) {
  StoreDataManager::sharedManager()->getOrderInfo(code, orderNum.c_str(), orderMsg.c_str(),
                                                  gid.c_str());
}

void ShellCallRelay::handleSetMuteStatus(engine::Ref* object) {
  auto* args = engine::as<engine::Dictionary>(object);
  if (!args) {
    engine::log("Warning: ShellCallRelay::handleSetMuteStatus: no arguments");
    return;
  }
  SettingDataManager::sharedManager()->setAndroidMuteStatus(integerAt(args, "mute") != 0);
}

void ShellCallRelay::handleLogout(engine::Ref* /*object*/) {
  // The network manager's exit call comes first, before the director is told to end.
  PomeloManager::ExitManager(false);
  engine::Director::getInstance()->end();
}

void ShellCallRelay::handleResourceComplete(engine::Ref* /*object*/) {
  // Kept as a stored flag, so code that asks after the notification has passed can still learn of
  // it.
  engine::UserDefault::getInstance()->setBoolForKey(kResourceCompleteKey, true);
}
