#pragma once

#include <cstddef>

// Types of the package that frames every unit on the byte stream.
enum pc_pkg_type {
  PC_PKG_HANDSHAKE = 1,
  PC_PKG_HANDSHAKE_ACK = 2,
  PC_PKG_HEARTBEAT = 3,
  PC_PKG_DATA = 4,
  PC_PKG_KICK = 5,
};

// One byte of type and three of body length, big-endian.
inline constexpr std::size_t PC_PKG_HEAD_BYTES = 4;
// The three length bytes cannot say more.
inline constexpr std::size_t PC_PKG_BODY_LIMIT = 0x1000000;

// A new buffer of length + 4 bytes holding the package, to be released with
// std::free; null for a body of PC_PKG_BODY_LIMIT bytes or more.
char* pc_pkg_encode(pc_pkg_type type, const char* data, std::size_t length);
