#pragma once

#include <jansson.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/pc_raw_msg.h"

struct pc_client_t;

// The largest body the server may send once inflated.
inline constexpr std::size_t PC_MSG_INFLATED_LIMIT = 102400;

// A message ready for delivery.
struct pc_msg_t {
  std::uint32_t id = 0;
  std::string route;      // empty for a response and for a push without a route
  json_t* msg = nullptr;  // owned; null when the body was empty
};

void pc_msg_destroy(pc_msg_t* message);

// The client's defaults. The encoder uses the client's route dictionary and
// its protos for sending; the parser inflates the server's zlib layer, then
// resolves the route and decodes the body with the protos for receiving.
pc_buf_t pc__default_msg_encode_cb(pc_client_t* client, std::uint32_t id, const char* route,
                                   json_t* msg);
void pc__default_msg_encode_done_cb(pc_client_t* client, pc_buf_t buffer);
pc_msg_t* pc__default_msg_parse_cb(pc_client_t* client, const char* data, std::size_t length);
void pc__default_msg_parse_done_cb(pc_client_t* client, pc_msg_t* message);

// Builds the code-to-route object from the server's route-to-code one. Its
// keys are the decimal text of each code's whole 16-bit value, so codes that
// share their low byte stay two routes; codes outside 1 to 65535 cannot be
// sent on the wire and are left out.
json_t* pc__code_to_route(json_t* route_to_code);

// A JSON parser's error without the fragment of input it quotes: bodies
// carry tokens and passwords, which must not reach the log.
std::string pc__json_error_text(const json_error_t& error);
