/*
 * Creates boxed strings, formats printf-style text and reads numbers out of text. Both formatting
 * entry points share one two-pass helper, and the member readings go through the free read
 * functions, so boxed and plain text convert alike.
 */
#include "engine/base/String.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

String* String::create(std::string_view text) {
  auto* object = new String();
  object->text_ = text;
  return finishCreate(object, true);
}

namespace {

std::string formatted(const char* format, va_list args) {
  // The measuring pass uses up the list it is given, so it runs on a copy and args remains usable
  // for the writing pass.
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  // An error (negative) and an empty result (0) both give an empty string.
  if (needed > 0) {
    // vsnprintf also writes a terminator: "abc" needs 3, so the buffer gets 4 bytes and is trimmed
    // back to 3.
    text.resize(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(needed));
  }
  return text;
}

}  // namespace

String* String::createWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatted(format, args);
  va_end(args);
  return create(text);
}

std::string String::format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatted(format, args);
  va_end(args);
  return text;
}

std::int64_t readInt64(std::string_view text) {
  std::string copy(text);  // strtoll needs a terminated string
  errno = 0;
  long long value = std::strtoll(copy.c_str(), nullptr, 10);
  return static_cast<std::int64_t>(value);  // saturated by strtoll on overflow
}

int readInt(std::string_view text) {
  std::int64_t value = readInt64(text);
  // Clamped before the cast, which would otherwise wrap: "3000000000" reads as 2147483647.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double readDouble(std::string_view text) {
  std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

int String::intValue() const {
  return readInt(text_);
}
std::int64_t String::int64Value() const {
  return readInt64(text_);
}
float String::floatValue() const {
  return static_cast<float>(readDouble(text_));
}
double String::doubleValue() const {
  return readDouble(text_);
}

// Compares the exact text, without blanks skipped or case folded: "00", " 0" and "False" are all
// true.
bool String::boolValue() const {
  return !(text_.empty() || text_ == "0" || text_ == "false");
}

}  // namespace engine
