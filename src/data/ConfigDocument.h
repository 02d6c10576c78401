#pragma once

#include "engine/base/Ref.h"

// A configuration file of the managers ("config.json", "hall_config.json",
// ...), found through the configuration lookup (a downloaded copy wins) and
// converted to engine containers, every scalar a string. The readers share
// the lookup and the two warning lines of a missing or unreadable file.
class ConfigDocument {
 public:
  // False, after "Warning: <reader>: path == NULL || path->length() == 0" or
  // "Warning: <reader>: json == NULL", when there is no file or it does not
  // parse; otherwise true with the converted document, autoreleased (null
  // for a document that converts to nothing).
  static bool read(const char* fileName, const char* reader, engine::Ref*& document);
};
