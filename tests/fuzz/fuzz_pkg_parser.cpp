// The package parser against arbitrary bytes, fed in chunks whose sizes the
// input's first byte chooses, as TCP might split them.
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "net/pc_pkg_parser.h"

namespace {

void countPackage(int, const char* body, std::size_t length, void* data) {
  auto* total = static_cast<std::size_t*>(data);
  // Touch every byte so that the sanitizer checks the body's bounds.
  for (std::size_t i = 0; i < length; ++i) *total += static_cast<unsigned char>(body[i]);
  ++*total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t chunk = data[0] % 16 + 1;
  std::size_t total = 0;
  pc_pkg_parser_t parser;
  pc_pkg_parser_init(&parser, countPackage, &total);
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  for (std::size_t offset = 0; offset < size - 1; offset += chunk) {
    std::size_t length = offset + chunk <= size - 1 ? chunk : size - 1 - offset;
    if (pc_pkg_parser_feed(&parser, bytes + offset, length) != 0) break;
  }
  pc_pkg_parser_destroy(&parser);
  return 0;
}
