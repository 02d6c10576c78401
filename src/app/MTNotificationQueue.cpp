/*
 * Carries notifications to the main thread through two vectors: posting threads append to one
 * under the lock, and the drain moves its entries to the other and posts them with the lock
 * released. The queue holds its own reference to an object from the append until the post has
 * returned.
 */
#include "app/MTNotificationQueue.h"

#include <utility>

#include "engine/core/NotificationCenter.h"

std::mutex sharedNotificationQueueLock;

MTNotificationQueue* MTNotificationQueue::mInstance = nullptr;

MTNotificationQueue* MTNotificationQueue::sharedNotificationQueue() {
  static std::once_flag created;
  std::call_once(created, [] { mInstance = new MTNotificationQueue(); });
  return mInstance;
}

MTNotificationQueue::~MTNotificationQueue() {
  for (NotificationArgs& args : pendingArgs) {
    if (args.object) args.object->release();
  }
}

void MTNotificationQueue::postNotification(const std::string& name, engine::Ref* object) {
  NotificationArgs args{name, object};
  // Retained before the entry becomes visible, since a drain could otherwise post and release the
  // object first.
  if (object) object->retain();
  std::lock_guard lock(sharedNotificationQueueLock);
  pendingArgs.push_back(std::move(args));
}

void MTNotificationQueue::postNotifications(float /*dt*/) {
  // A nested drain would append to dispatchArgs while the outer loop walks it, which can
  // invalidate the loop's iterators.
  if (draining) return;
  {
    std::lock_guard lock(sharedNotificationQueueLock);
    if (pendingArgs.empty()) return;
    for (NotificationArgs& args : pendingArgs) dispatchArgs.push_back(std::move(args));
    // Moving an entry copies its raw object pointer, so the old entries must go or the object
    // would be released twice.
    pendingArgs.clear();
  }
  draining = true;
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  for (NotificationArgs& args : dispatchArgs) {
    center->postNotification(args.name, args.object);
    if (args.object) args.object->release();
    args.object = nullptr;
  }
  dispatchArgs.clear();
  draining = false;
}
