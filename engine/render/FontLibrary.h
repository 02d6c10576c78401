#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// The fonts of the process, main thread only.
//
// A font name is either the path of a font file or a family name that
// fontconfig resolves to an installed font covering Chinese ("Arial" among
// them: the game's texts mix Chinese and Latin, and one face must draw both).
// A family fontconfig cannot resolve to such a font, and a file that cannot
// be opened, fall back to the default family with a warning, so a label is
// never left without a font.
class FontLibrary {
 public:
  static FontLibrary& shared();
  ~FontLibrary();

  // The font of that name at that size (points, clamped to 1..512); null
  // only when no font at all is installed.
  Font* font(const std::string& name, float size, bool bold = false);

  // The file and face index a name resolves to, for diagnostics and tests.
  struct Location {
    std::string file;
    int index = 0;
  };
  Location resolve(const std::string& name);

  static constexpr const char* kDefaultFamily = "Arial";

 private:
  FontLibrary();
  FT_FaceRec_* face(const Location& location);
  bool locate(const std::string& name, Location& out) const;

  FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, Location> locations_;
  std::map<std::pair<std::string, int>, FT_FaceRec_*> faces_;
  std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
