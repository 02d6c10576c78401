#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace engine {

// Reference-counted byte string. Records built from JSON hold every scalar as
// a String and convert it on read with the readings below.
class String : public Ref {
 public:
  static String* create(std::string_view text = {});
  static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // The printf-style text itself, of any length.
  static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

  const std::string& getString() const { return text_; }
  const char* getCString() const { return text_.c_str(); }
  std::size_t length() const { return text_.size(); }
  void setString(std::string_view text) { text_ = text; }

  // Readings in the manner of the C library: leading blanks skipped, the
  // longest valid prefix read, 0 when there is none. Values beyond the range
  // saturate instead of wrapping.
  int intValue() const;
  std::int64_t int64Value() const;
  float floatValue() const;
  double doubleValue() const;
  // False for "", "0" and "false"; true otherwise.
  bool boolValue() const;

  bool isEqual(const String* other) const { return other && other->text_ == text_; }
  int compare(std::string_view other) const { return std::string_view(text_).compare(other); }

 protected:
  String() = default;

 private:
  std::string text_;
};

// Reads an integer the way String::intValue does, for plain text.
int readInt(std::string_view text);
std::int64_t readInt64(std::string_view text);
double readDouble(std::string_view text);

}  // namespace engine
