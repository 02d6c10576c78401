#pragma once

#include <cstddef>

// What a JSON text may build once parsed, checked on the text before the
// parser builds anything: the number of values (object keys, every string
// and scalar, every object and array) and how deep objects and arrays nest.
// A text of a few bytes a value, within a byte limit, would otherwise build
// hundreds of bytes of containers for each.
//
// The check is one pass over the bytes with no allocation. It counts what
// the text would make if it parsed; a text that is not JSON may pass, and
// the parser refuses it then.
class JsonBudget {
 public:
  struct Limits {
    std::size_t values;
    std::size_t depth;
  };
  // Replies of the back office and the web API, configuration files, the
  // handshake and its stored tables: a hundred times what the largest of
  // them holds today, and at most a few tens of MB once converted.
  static constexpr Limits kDefault{100000, 64};

  static bool fits(const char* text, std::size_t length, Limits limits = kDefault);
};
