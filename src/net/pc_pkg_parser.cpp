/*
 * Turns arbitrary chunks of a byte stream into whole packages with a small state machine.
 * pc_pkg_parser_feed passes the unread rest of a chunk to readHead or readBody, as the state says,
 * and moves on by the bytes each took. The header gives type and size; the body then gathers in a
 * heap buffer until deliverBody hands it to the callback. A parser must be initialised before
 * feeding, because its default state is closed, and destroyed to release a partial body.
 */
#include "net/pc_pkg_parser.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "net/pc_package.h"

namespace {

// The first buffer of a body; it doubles as needed up to the announced size.
constexpr std::size_t kFirstBodyCapacity = 4 * 1024;

// Returns to the header state before the callback runs, so that a close made inside the callback
// is not overwritten afterwards.
void deliver(pc_pkg_parser_t* parser, const char* body, std::size_t length) {
  parser->state = PC_PKG_HEAD;
  parser->head_offset = 0;
  ++parser->delivered;
  if (parser->cb) parser->cb(parser->type, body, length, parser->data);
}

// Detaches the buffer from the parser first, so that destroying the parser inside the callback
// does not free the bytes being read; they are freed here once it returns.
void deliverBody(pc_pkg_parser_t* parser) {
  char* body = parser->body;
  std::size_t size = parser->body_size;
  parser->body = nullptr;
  parser->body_size = parser->body_offset = parser->body_capacity = 0;
  deliver(parser, body, size);
  std::free(body);
}

// Returns the bytes taken from data, or -1 when the body cannot be held.
long readHead(pc_pkg_parser_t* parser, const char* data, std::size_t length) {
  std::size_t wanted = PC_PKG_HEAD_BYTES - parser->head_offset;
  std::size_t taken = std::min(wanted, length);
  std::memcpy(parser->head + parser->head_offset, data, taken);
  parser->head_offset += taken;
  if (parser->head_offset < PC_PKG_HEAD_BYTES) return static_cast<long>(taken);

  parser->type = parser->head[0];
  // Header bytes 4, 0, 1, 2 announce type 4 and a body of 256 + 2 = 258 bytes.
  std::size_t size = (std::size_t{parser->head[1]} << 16) | (std::size_t{parser->head[2]} << 8) |
                     std::size_t{parser->head[3]};
  // Delivered at once: if the chunk ended here, the package would otherwise wait for later bytes.
  if (size == 0) {
    deliver(parser, nullptr, 0);
    return static_cast<long>(taken);
  }
  parser->body_size = size;
  parser->body_offset = 0;
  parser->body_capacity = 0;
  parser->state = PC_PKG_BODY;
  return static_cast<long>(taken);
}

// Makes room for wanted bytes of the body; false when it cannot be held.
bool reserveBody(pc_pkg_parser_t* parser, std::size_t wanted) {
  if (wanted <= parser->body_capacity) return true;
  std::size_t capacity = std::max(parser->body_capacity, kFirstBodyCapacity);
  while (capacity < wanted) capacity *= 2;
  // For a 10000-byte body the capacity goes 4096, 8192, then 16384 cut to 10000. It still covers
  // wanted, which never exceeds body_size.
  capacity = std::min(capacity, parser->body_size);
  // On failure realloc leaves the old buffer alone; the parser still owns it until destroyed.
  auto* grown = static_cast<char*>(std::realloc(parser->body, capacity));
  if (!grown) {
    engine::log("Fail to malloc buffer for package size: %lu",
                static_cast<unsigned long>(parser->body_size));
    return false;
  }
  parser->body = grown;
  parser->body_capacity = capacity;
  return true;
}

long readBody(pc_pkg_parser_t* parser, const char* data, std::size_t length) {
  std::size_t taken = std::min(parser->body_size - parser->body_offset, length);
  if (!reserveBody(parser, parser->body_offset + taken)) return -1;
  std::memcpy(parser->body + parser->body_offset, data, taken);
  parser->body_offset += taken;
  if (parser->body_offset == parser->body_size) deliverBody(parser);
  return static_cast<long>(taken);
}

}  // namespace

int pc_pkg_parser_init(pc_pkg_parser_t* parser, pc_pkg_cb cb, void* data) {
  if (!parser) return -1;
  *parser = pc_pkg_parser_t{};
  parser->state = PC_PKG_HEAD;
  parser->cb = cb;
  parser->data = data;
  return 0;
}

int pc_pkg_parser_feed(pc_pkg_parser_t* parser, const char* data, std::size_t length) {
  std::size_t offset = 0;
  while (offset < length) {
    long taken = 0;
    switch (parser->state) {
      case PC_PKG_HEAD:
        taken = readHead(parser, data + offset, length - offset);
        break;
      case PC_PKG_BODY:
        taken = readBody(parser, data + offset, length - offset);
        break;
      case PC_PKG_CLOSED:
        return 0;
      default:
        engine::log("Invalid package parser state: %d", parser->state);
        return -1;
    }
    if (taken < 0) return -1;
    offset += static_cast<std::size_t>(taken);
  }
  return 0;
}

bool pc_pkg_parser_in_package(const pc_pkg_parser_t* parser) {
  return parser->state == PC_PKG_BODY || (parser->state == PC_PKG_HEAD && parser->head_offset > 0);
}

void pc_pkg_parser_close(pc_pkg_parser_t* parser) {
  if (parser) parser->state = PC_PKG_CLOSED;
}

void pc_pkg_parser_destroy(pc_pkg_parser_t* parser) {
  if (!parser) return;
  std::free(parser->body);
  parser->body = nullptr;
  parser->body_size = parser->body_offset = parser->body_capacity = 0;
  parser->state = PC_PKG_CLOSED;
}
