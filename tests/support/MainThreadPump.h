#pragma once

#include <chrono>
#include <functional>

// Runs the main thread's frames for tests that wait on other threads: each
// frame steps the director's virtual clock (timers, the notification
// queue's drain, the HTTP client's delivery) and then yields a little real
// time to the workers. Every wait is bounded in wall-clock time.
class MainThreadPump {
 public:
  // Schedules the cross-thread notification queue's drain on the current
  // director, as the launch does.
  static void installQueueDrain();
  // Steps frames of `dt` until `done` holds or `timeout` of real time has
  // passed; whether it holds.
  static bool stepUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10),
                        float dt = 1.0f / 60);
  // Steps `seconds` of virtual time in frames of `dt`.
  static void stepFor(float seconds, float dt = 1.0f / 60);
};
