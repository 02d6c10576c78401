/*
 * Frames a body by copying it behind a type byte and a three-byte big-endian length.
 */
#include "net/pc_package.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

char* pc_pkg_encode(pc_pkg_type type, const char* data, std::size_t length) {
  // The longest body accepted is 0xFFFFFF bytes; one more would need a fourth length byte.
  if (length >= PC_PKG_BODY_LIMIT) {
    engine::log("Data is to large for Pomelo package. Body limit: %d.",
                static_cast<int>(PC_PKG_BODY_LIMIT));
    return nullptr;
  }
  std::size_t size = length + PC_PKG_HEAD_BYTES;
  auto* package = static_cast<char*>(std::malloc(size));
  if (!package) {
    engine::log("Fail to malloc for Pomelo package, size: %lu.", static_cast<unsigned long>(size));
    return nullptr;
  }
  package[0] = static_cast<char>(type);
  package[1] = static_cast<char>((length >> 16) & 0xFF);
  package[2] = static_cast<char>((length >> 8) & 0xFF);
  package[3] = static_cast<char>(length & 0xFF);
  // Skipped for an empty body, so data may then be null.
  if (length > 0) std::memcpy(package + PC_PKG_HEAD_BYTES, data, length);
  return package;
}
