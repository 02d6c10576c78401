#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

void log(const char* format, ...) {
  static std::mutex mutex;  // keeps lines of different threads whole
  std::lock_guard lock(mutex);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

}  // namespace engine
