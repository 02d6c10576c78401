#pragma once

#include <string>
#include <string_view>

namespace engine {

class Ref;

// Reads XML property lists (no DTD, no entities) into the engine containers:
// dict -> Dictionary, array -> Array, every scalar -> String (integer and
// real as written, true/false as "1"/"0", date and data as their text).
// The root is the plist element's first dict or array.
class PropertyList {
 public:
  // An autoreleased Dictionary or Array, or null with a warning line.
  static Ref* readFile(const std::string& path);
  static Ref* readString(std::string_view text);

  // Deeper nesting is refused (hostile files would exhaust the stack).
  static constexpr int kMaxDepth = 128;
};

}  // namespace engine
