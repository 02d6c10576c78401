#include "util/JsonBudget.h"

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where a scalar (number, true, false, null) may start: at the top or after
// an opening bracket, a colon or a comma.
bool startsValue(char previous) {
  return previous == '\0' || previous == '[' || previous == ':' || previous == ',';
}

}  // namespace

bool JsonBudget::fits(const char* text, std::size_t length, Limits limits) {
  if (!text) return true;
  std::size_t values = 0;
  std::size_t depth = 0;
  char previous = '\0';  // the last byte outside strings and blanks
  bool inString = false;
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
        previous = '"';
      }
      continue;
    }
    if (isBlank(c)) continue;
    switch (c) {
      case '"':
        inString = true;
        ++values;
        break;
      case '{':
      case '[':
        ++values;
        if (++depth > limits.depth) return false;
        break;
      case '}':
      case ']':
        if (depth > 0) --depth;
        break;
      case ':':
      case ',':
        break;
      default:
        // Only the first byte of a scalar counts.
        if (startsValue(previous)) ++values;
        break;
    }
    if (values > limits.values) return false;
    previous = c;
  }
  return true;
}
