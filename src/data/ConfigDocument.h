#pragma once

#include "engine/base/Ref.h"

// A configuration file of the managers ("config.json", "hall_config.json",
// ...), found through the configuration lookup (a downloaded copy wins) and
// converted to engine containers, every scalar a string. The readers share
// the lookup and the warning lines of a missing or unreadable file.
//
// A downloaded copy that does not read (damaged, or past the size and value
// limits of ZJSON::JSONWithPath) gives way to the packaged file. Its
// warnings are written once for as long as the file stays as it is (same
// size and time): later reads go to the packaged file without reading it
// again. A downloaded value whose JSON type differs from the packaged
// file's at the same place (an array's elements compared with the packaged
// array's first) is taken, with a warning, once per file.
class ConfigDocument {
 public:
  // False, after "Warning: <reader>: path == NULL || path->length() == 0" or
  // "Warning: <reader>: json == NULL", when there is no file or neither copy
  // parses; otherwise true with the converted document, autoreleased (null
  // for a document that converts to nothing).
  static bool read(const char* fileName, const char* reader, engine::Ref*& document);
  // Forgets which files were warned about (tests; a new process does too).
  static void forgetWarnings();
};
