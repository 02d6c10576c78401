#pragma once

#include <string>

// The sprite sheets of the screens, counted per sheet. Several screens
// share a sheet (the table's controls, the loading bar), and a screen is
// made before the screen it replaces goes: a sheet's frames are removed
// only when the last screen that added it lets it go. Main thread only.
class SharedSpriteSheets {
 public:
  // Loads the sheet's frames and counts one user more; false, counting
  // nothing, when the sheet cannot be read.
  static bool add(const std::string& plist);
  // One user less; the last one removes the sheet's frames. A sheet that
  // nobody added is left alone.
  static void remove(const std::string& plist);
  static int users(const std::string& plist);
};
