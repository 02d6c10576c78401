// Textures of the table's animation packs may arrive in downloaded packs:
// the PVR reader, bare or wrapped, must hold for any bytes and never read
// past them. The seeds are the built packs and small bare textures of both
// header versions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/Image.h"
#include "engine/render/PVRDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto header = engine::PVRDecoder::readSize(data, size);
  for (bool declared : {false, true}) {
    engine::PVRDecoder::Picture picture;
    std::string problem;
    if (engine::PVRDecoder::decode(data, size, declared, picture, problem)) {
      if (picture.rgba.size() != std::size_t(picture.width) * picture.height * 4) __builtin_trap();
      if (!header || header->width != picture.width || header->height != picture.height) {
        __builtin_trap();
      }
    } else if (problem.empty()) {
      __builtin_trap();
    }
  }
  engine::Image image;
  if (image.initWithData(data, size)) image.premultiply();
  return 0;
}
