// Pictures arrive in downloaded packs: size reading and decoding must hold
// for any bytes.
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto header = engine::Image::readSizeFromData(data, size);
  engine::Image image;
  if (image.initWithData(data, size)) {
    image.premultiply();
    if (image.getPixels().size() != std::size_t(image.getWidth()) * image.getHeight() * 4) return 1;
  }
  return header && header->width <= 0 ? 1 : 0;
}
