/*
 * Counts warnings against a limit, passes those within it to the log and reports the number of the
 * rest on destruction.
 */
#include "engine/base/LogBudget.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

LogBudget::LogBudget(std::string origin, int limit) : origin_(std::move(origin)), limit_(limit) {}

LogBudget::~LogBudget() {
  if (leftOut_ > 0) log("Warning: %s: %d more warnings left out", origin_.c_str(), leftOut_);
}

void LogBudget::warn(const char* format, ...) {
  if (written_ >= limit_) {
    ++leftOut_;
    return;
  }
  ++written_;
  // vsnprintf cuts longer text to 1023 characters and the terminator.
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // Passed as an argument, so percent signs in the finished text are not read as a format again.
  log("%s", line);
}

}  // namespace engine
