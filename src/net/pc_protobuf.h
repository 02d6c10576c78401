#pragma once

#include <jansson.h>

#include <cstddef>
#include <cstdint>

#include "net/pc_raw_msg.h"

// Nested messages deeper than this fail to convert: a peer's bytes (or its
// tables) must not be able to exhaust the worker's stack.
inline constexpr int PC_PB_DEPTH_LIMIT = 32;

// Protobuf bodies of the routes that the handshake's message tables list,
// converted to and from JSON values by those tables alone. A protos object
// maps a route (or "message " + a type name) to a message table.

// Encodes msg by table into buffer; false when a member has no definition or
// the wrong kind of value, a type is unknown, or the buffer is too short.
bool pc_pb_encode(std::uint8_t* buffer, std::size_t size, std::size_t* written, json_t* protos,
                  json_t* table, json_t* msg);
// Decodes the bytes by table into the result object's members.
bool pc_pb_decode(const std::uint8_t* data, std::size_t length, json_t* protos, json_t* table,
                  json_t* result);

// The client's wrappers: a buffer of exactly the encoded length (released
// with std::free), len -1 on failure; a new object (the caller's reference),
// null on failure.
pc_buf_t pc__pb_encode(json_t* msg, json_t* protos, json_t* table);
json_t* pc__pb_decode(const char* data, std::size_t length, json_t* protos, json_t* table);
