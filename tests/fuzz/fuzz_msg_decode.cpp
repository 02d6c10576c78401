// The client's message decoder (raw message, route dictionary, pending
// requests, JSON and protobuf bodies) against arbitrary messages. The first
// byte chooses whether the rest is zlib-compressed first, as the server
// sends it, or handed over as it is.
#include <jansson.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "net/pc_client.h"

namespace {

// Builds the one client that the target keeps for all inputs. The dictionary must exist before its
// reverse is derived: code 1 leads back to "onPush" and 257, which does not fit in one byte, to
// "game.handler.move". Both routes also have a protobuf table.
pc_client_t* makeClient() {
  pc_client_t* client = pc_client_new();
  json_error_t error;
  client->route_to_code = json_loads(R"({"onPush": 1, "game.handler.move": 257})", 0, &error);
  client->code_to_route = pc__code_to_route(client->route_to_code);
  client->server_protos = json_loads(R"({
      "onPush": {"n": {"option": "optional", "type": "uInt32", "tag": 1},
                 "s": {"option": "repeated", "type": "string", "tag": 2},
                 "__tags": {"1": "n", "2": "s"}},
      "game.handler.move": {"m": {"option": "repeated", "type": "Move", "tag": 1},
                            "__tags": {"1": "m"},
                            "__messages": {"Move": {"t": {"option": "required", "type": "sInt32",
                                                          "tag": 1}, "__tags": {"1": "t"}}}}})",
                                     0, &error);
  // Static because the request map is given its address, which must still be valid after this
  // function returns.
  static pc_request_t pending;
  pending.id = 1;
  pending.route = "game.handler.move";
  pc_map_set(client->requests, "1", &pending);
  return client;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static pc_client_t* client = makeClient();
  if (size == 0) return 0;
  const auto* body = reinterpret_cast<const char*>(data + 1);
  std::size_t length = size - 1;
  std::vector<Bytef> packed;
  // Only the lowest bit decides: a first byte of 3 compresses the rest, 2 hands it over unchanged.
  if (data[0] & 1) {
    // The bound is the worst case for this length; compress then overwrites packedSize with the
    // length really used, and the second resize cuts the unused tail so that the parser does not
    // see it.
    uLongf packedSize = compressBound(static_cast<uLong>(length));
    packed.resize(packedSize);
    compress(packed.data(), &packedSize, data + 1, static_cast<uLong>(length));
    packed.resize(packedSize);
    body = reinterpret_cast<const char*>(packed.data());
    length = packed.size();
  }
  if (pc_msg_t* message = pc__default_msg_parse_cb(client, body, length)) {
    pc__default_msg_parse_done_cb(client, message);
  }
  // Here the choice byte counts as message data, and nothing is compressed whatever its value.
  if (pc_raw_msg_t* raw = pc_msg_decode(reinterpret_cast<const char*>(data), size)) {
    pc_raw_msg_destroy(raw);
  }
  return 0;
}
