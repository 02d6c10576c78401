// The user-default store's file ("UserDefault.xml") as it is loaded at the
// next start: every kind of read, then a write and a flush.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  engine::FileUtils::getInstance()->setWritablePath(fuzz_support::scratch());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(fuzz_support::scratch() + engine::UserDefault::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::UserDefault::destroyInstance();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  for (const char* key : {"kTokenKey", "default_IP", "a", ""}) {
    store->getStringForKey(key);
    store->getIntegerForKey(key);
    store->getDoubleForKey(key);
    store->getBoolForKey(key);
  }
  store->setStringForKey("written", std::string("\x01<&>\"", 5));
  store->flush();
  engine::UserDefault::destroyInstance();
  fuzz_support::emptyScratch();
  return 0;
}
