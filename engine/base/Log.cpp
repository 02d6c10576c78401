/*
 * Writes formatted lines to stderr behind a process-wide switch and a mutex. The switch is read
 * before the lock, so a disabled log costs one atomic load and no formatting.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::atomic<bool> enabled{true};
}  // namespace

void setLogEnabled(bool value) {
  enabled.store(value, std::memory_order_relaxed);
}

void log(const char* format, ...) {
  if (!enabled.load(std::memory_order_relaxed)) return;
  static std::mutex mutex;  // keeps lines of different threads whole
  std::lock_guard lock(mutex);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

}  // namespace engine
