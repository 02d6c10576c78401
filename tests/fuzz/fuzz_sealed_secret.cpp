// A stored secret as read back from the user-default store or its mirror:
// opening must refuse anything that is not a whole seal under the key.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "util/SecretBox.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SecretBox::Key key = [] {
    SecretBox::Key made{};
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return made;
  }();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  SecretBox::looksSealed(text);
  if (auto opened = SecretBox::open(text, key)) {
    // Whatever opens must seal and open again to the same text.
    auto again = SecretBox::open(SecretBox::seal(*opened, key), key);
    if (!again || *again != *opened) __builtin_trap();
  }
  return 0;
}
