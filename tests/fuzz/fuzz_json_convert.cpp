// A reply body through the JSON-to-engine conversion and back to JSON, as
// the back office's and the game server's replies are read and logged.
#include <cstddef>
#include <cstdint>

#include "engine/base/AutoreleasePool.h"
#include "tests/fuzz/FuzzSupport.h"
#include "util/ZJSON.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Ref* object = ZJSON::objectWithBuffer(reinterpret_cast<const char*>(data), size);
  if (object) ZJSON::stringWithObject(object);
  engine::AutoreleasePool::shared().drain();
  return 0;
}
