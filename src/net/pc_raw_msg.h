#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Message types, bits 1 to 7 of a message's flag byte.
enum pc_msg_type {
  PC_MSG_REQUEST = 0,
  PC_MSG_NOTIFY = 1,
  PC_MSG_RESPONSE = 2,
  PC_MSG_PUSH = 3,
};

// Bytes handed between the codec's layers; len is -1 when there are none
// because encoding failed. base is released with std::free.
struct pc_buf_t {
  char* base = nullptr;
  ssize_t len = -1;
};

// A message as read off a data package, before its route and body are
// resolved.
struct pc_raw_msg_t {
  std::uint32_t id = 0;
  pc_msg_type type = PC_MSG_REQUEST;
  bool compress_route = false;
  std::string route_str;
  std::uint16_t route_code = 0;
  std::string body;
};

inline constexpr std::size_t PC_MSG_ROUTE_LIMIT = 255;

pc_buf_t pc_msg_encode_route(std::uint32_t id, pc_msg_type type, const char* route,
                             const char* body, std::size_t body_length);
pc_buf_t pc_msg_encode_code(std::uint32_t id, pc_msg_type type, std::uint16_t route_code,
                            const char* body, std::size_t body_length);
// A new record, or null when the bytes are not a message.
pc_raw_msg_t* pc_msg_decode(const char* data, std::size_t length);
void pc_raw_msg_destroy(pc_raw_msg_t* message);
