#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// PVR textures, bare (".pvr", header version 2 or 3) or inside the zlib
// "CCZ" wrapper (".pvr.ccz"), of the uncompressed pixel formats: any packing
// of red, green, blue, alpha and luminance channels of at most 8 bits each in
// 8, 16, 24 or 32 bits a pixel (RGBA8888, BGRA8888, RGBA4444, RGBA5551,
// RGB565, RGB888, A8, L8, LA88 among them). Only the first surface's top
// level is read; rows run top to bottom.
//
// Everything else is refused with a reason that names it: compressed pixel
// formats (PVRTC, ETC, DXT, ASTC...), float or signed channels, volume and
// twiddled textures, an enciphered or non-zlib wrapper, and damage (a bad
// magic, a header or inflated size that does not match, a truncated zlib
// stream, more pixels announced than the data holds). Nothing is read past
// the end of the bytes given, and sizes are bounded like Image's before
// anything is allocated.
class PVRDecoder {
 public:
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    // The colours are already multiplied by alpha: the file's own flag
    // (version 3) or the engine's declaration for PVR files (see Texture2D).
    bool premultiplied = false;
  };

  // The first bytes are those of a CCZ wrapper or a PVR header.
  static bool recognises(const std::uint8_t* data, std::size_t length);
  // The size from the header, inflating only the wrapper's first bytes;
  // empty when the header cannot be read or the size is refused.
  static std::optional<PixelSize> readSize(const std::uint8_t* data, std::size_t length);
  // False with `problem` set (one phrase, e.g. "PVRTC 4 bpp RGBA is a
  // compressed pixel format, not decoded") when the texture is refused.
  static bool decode(const std::uint8_t* data, std::size_t length, bool declaredPremultiplied,
                     Picture& out, std::string& problem);
};

}  // namespace engine
