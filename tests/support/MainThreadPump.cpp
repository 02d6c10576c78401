/*
 * Drives the director from the test's own thread, either until a condition holds or for a span of
 * virtual time.
 */
#include "tests/support/MainThreadPump.h"

#include <thread>

#include "app/MTNotificationQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

void MainThreadPump::installQueueDrain() {
  engine::Director::getInstance()->getScheduler()->schedule(
      MTNotificationQueue::sharedNotificationQueue(), &MTNotificationQueue::postNotifications, 0);
}

bool MainThreadPump::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                               float dt) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the deadline, so one that already holds succeeds without a
  // step, even with a zero timeout.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    engine::Director::getInstance()->step(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void MainThreadPump::stepFor(float seconds, float dt) {
  // The half-frame margin absorbs float rounding: 1 second at 0.25 gives four frames, and a sum
  // just under 1 adds no fifth.
  for (float passed = 0; passed + dt / 2 < seconds; passed += dt) {
    engine::Director::getInstance()->step(dt);
  }
}
