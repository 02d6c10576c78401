#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

// Guards the pending entries of the queue below. A constant-initialised
// mutex: it is ready before any code of the system runs and needs no holder
// object to be destroyed at exit.
extern std::mutex sharedNotificationQueueLock;

// The one road from worker and Java threads to the main thread: any thread
// appends {name, object}; once a frame the main thread takes every pending
// entry out and posts it through the engine's notification centre, outside
// the lock, so observers may queue again (those entries wait for the next
// drain). Entries keep the order in which they took the lock.
class MTNotificationQueue : public engine::Ref {
 public:
  struct NotificationArgs {
    std::string name;
    // Retained from the append until its post is over; may be null.
    engine::Ref* object = nullptr;
  };

  // Created once, also when two threads ask first at the same time; never
  // destroyed.
  static MTNotificationQueue* sharedNotificationQueue();

  // Any thread. Copies the name and retains the object.
  void postNotification(const std::string& name, engine::Ref* object);

  // The drain, on the main thread (scheduled every frame); dt is ignored.
  // A drain started from inside a drain's observer does nothing: the outer
  // one keeps the order.
  void postNotifications(float dt);

 private:
  MTNotificationQueue() = default;
  ~MTNotificationQueue() override;

  static MTNotificationQueue* mInstance;

  std::vector<NotificationArgs> dispatchArgs;
  std::vector<NotificationArgs> pendingArgs;
  bool draining = false;
};
