/*
 * Turns a font name, size and weight into a cached Font. A name is first resolved to a file and
 * face index, the file is opened as a FreeType face, and a size object on that face is wrapped in
 * a Font. Each of the three steps has its own map, so names that resolve to the same file share
 * one face, and equal sizes of it share one Font.
 */
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A Han character and a Latin letter: the resolved font must have both.
constexpr FcChar32 kHanProbe = 0x4e2d;
constexpr FcChar32 kLatinProbe = 'A';

// The extension is compared in lower case, so "Title.TTF" passes if the file exists. A path to a
// missing file returns false without throwing, and locate then tries it as a family name.
bool isFontFile(const std::string& name) {
  std::filesystem::path path(name);
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension != ".ttf" && extension != ".ttc" && extension != ".otf") return false;
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool coversChinese(FcPattern* font) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
  return FcCharSetHasChar(charset, kHanProbe) && FcCharSetHasChar(charset, kLatinProbe);
}

bool fontconfigLookup(const std::string& family, FontLibrary::Location& out) {
  FcConfig* config = FcConfigGetCurrent();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The list comes best match first, so the loop stops at the first font that covers both probe
  // characters.
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  bool found = false;
  for (int i = 0; sorted && i < sorted->nfont && !found; ++i) {
    FcPattern* candidate = sorted->fonts[i];
    FcChar8* file = nullptr;
    int index = 0;
    if (!coversChinese(candidate)) continue;
    if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    // The string belongs to the pattern, so it is copied before the set is destroyed.
    out.file = reinterpret_cast<const char*>(file);
    out.index = index;
    found = true;
  }
  if (sorted) FcFontSetDestroy(sorted);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary instance;
  return instance;
}

FontLibrary::FontLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    log("Warning: FontLibrary::FontLibrary: FreeType did not start");
    library = nullptr;
  }
  library_ = library;
  FcInit();
}

FontLibrary::~FontLibrary() {
  // Each Font releases its FT_Size, which needs a live face, and the faces need a live library:
  // hence this order.
  fonts_.clear();
  for (auto& entry : faces_) FT_Done_Face(entry.second);
  if (library_) FT_Done_FreeType(library_);
  // Nothing else in the process asks fontconfig; its caches go with us.
  FcFini();
}

bool FontLibrary::locate(const std::string& name, Location& out) const {
  if (isFontFile(name)) {
    out = {name, 0};
    return true;
  }
  return fontconfigLookup(name.empty() ? kDefaultFamily : name, out);
}

FontLibrary::Location FontLibrary::resolve(const std::string& name) {
  if (auto known = locations_.find(name); known != locations_.end()) return known->second;
  Location location;
  // The default family is excluded from the retry, which ends the recursion; if it too fails, an
  // empty location is stored. The fallback is stored under the requested name, so this warning
  // comes once a name.
  if (!locate(name, location) && name != kDefaultFamily) {
    log("Warning: FontLibrary::resolve: no font covering Chinese for \"%s\"", name.c_str());
    location = resolve(kDefaultFamily);
  }
  locations_[name] = location;
  return location;
}

FT_FaceRec_* FontLibrary::face(const Location& location) {
  auto key = std::make_pair(location.file, location.index);
  if (auto known = faces_.find(key); known != faces_.end()) return known->second;
  FT_Face face = nullptr;
  if (!library_ || location.file.empty() ||
      FT_New_Face(library_, location.file.c_str(), location.index, &face) != 0) {
    face = nullptr;
  }
  // Failures are stored as null as well, so a bad file is not opened again.
  faces_[key] = face;
  return face;
}

Font* FontLibrary::font(const std::string& name, float size, bool bold) {
  // A NaN would pass through clamp unchanged, so non-finite sizes become 12 first.
  float points = std::clamp(std::isfinite(size) ? size : 12.0f, 1.0f, 512.0f);
  Location location = resolve(name);
  FT_Face fontFace = face(location);
  if (!fontFace && name != kDefaultFamily) {
    log("Warning: FontLibrary::font: cannot open \"%s\"", name.c_str());
    location = resolve(kDefaultFamily);
    fontFace = face(location);
  }
  if (!fontFace) return nullptr;
  // Sizes are keyed in 64ths of a point: 12.3 and 12.301 both give 787 and share a Font of size
  // 12.296875.
  int fixedSize = int(std::lround(points * 64));
  auto key = std::make_tuple(location.file, location.index, fixedSize, bold);
  if (auto known = fonts_.find(key); known != fonts_.end()) return known->second.get();
  FT_Size ftSize = nullptr;
  if (FT_New_Size(fontFace, &ftSize) != 0) return nullptr;
  // FT_Set_Char_Size changes the face's active size; without this call it would resize another
  // Font.
  FT_Activate_Size(ftSize);
  if (FT_Set_Char_Size(fontFace, 0, fixedSize, 72, 72) != 0) {
    FT_Done_Size(ftSize);
    return nullptr;
  }
  auto made = std::make_unique<Font>(fontFace, ftSize, float(fixedSize) / 64.0f, bold);
  Font* result = made.get();
  fonts_.emplace(key, std::move(made));
  return result;
}

}  // namespace engine
