// Property lists arrive in downloaded packs: the reader, the particle
// settings read from one, and a sprite sheet over a small texture.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/core/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Rewritten by each input, in the same folder as the texture.
constexpr const char* kSheet = "sheet.plist";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  // 64 x 64 pixels of four bytes make 16384 bytes, each 200. The texture is written once, before
  // the first input, so the inputs must not empty the scratch folder as other targets do.
  std::vector<std::uint8_t> rgba(64 * 64 * 4, 200);
  engine::Image::savePng(fuzz_support::scratch() + "t.png", 64, 64, rgba, false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto* root = engine::as<engine::Dictionary>(engine::PropertyList::readString(text))) {
    engine::ParticleConfig config;
    engine::ParticleSystem::readConfig(root, config);
  }
  const std::string sheet = fuzz_support::scratch() + kSheet;
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the cache reads it. Opening truncates, so a short input keeps no tail of a longer one.
  std::ofstream(sheet, std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  // Frames left in the cache would carry over into the next input.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::AutoreleasePool::shared().drain();
  return 0;
}
