// The deployment file's text: every field read, a bad one or a bad file
// giving the defaults.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/DeploymentSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  DeploymentSettings settings = DeploymentSettings::fromText(text, "fuzz");
  return settings.webApiPort >= 1 && settings.webApiPort <= 65535 ? 0 : (__builtin_trap(), 0);
}
