#pragma once

#include <cstddef>

// Called once per complete package, in stream order. The body is valid only
// during the call.
using pc_pkg_cb = void (*)(int type, const char* body, std::size_t length, void* data);

enum pc_pkg_parser_state {
  PC_PKG_HEAD = 1,
  PC_PKG_BODY = 2,
  PC_PKG_CLOSED = 3,
};

// Reassembles packages from the chunks read off the socket, whatever their
// split; one per client. The body's buffer grows as its bytes arrive, so a
// header announcing a large body holds no more memory than what was sent.
struct pc_pkg_parser_t {
  int state = PC_PKG_CLOSED;
  unsigned char head[4] = {};
  std::size_t head_offset = 0;
  int type = 0;
  char* body = nullptr;
  std::size_t body_size = 0;      // announced by the header
  std::size_t body_offset = 0;    // received so far
  std::size_t body_capacity = 0;  // of the buffer
  std::size_t delivered = 0;      // packages handed to the callback
  pc_pkg_cb cb = nullptr;
  void* data = nullptr;
};

int pc_pkg_parser_init(pc_pkg_parser_t* parser, pc_pkg_cb cb, void* data);
// 0 when every byte was taken (or the parser is closed), -1 when the feed
// failed; the callback may close the parser, which drops the rest.
int pc_pkg_parser_feed(pc_pkg_parser_t* parser, const char* data, std::size_t length);
// True while a package is part-read (its first bytes arrived, not its last).
bool pc_pkg_parser_in_package(const pc_pkg_parser_t* parser);
// Stops delivering; safe from inside the callback.
void pc_pkg_parser_close(pc_pkg_parser_t* parser);
// Frees a partly read body.
void pc_pkg_parser_destroy(pc_pkg_parser_t* parser);
