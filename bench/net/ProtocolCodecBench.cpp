// Encoding a table move request and decoding a table push and a reply, with
// JSON and with protobuf bodies, as the client's worker does for each
// message.
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <zlib.h>

#include <cstdlib>
#include <string>

#include "net/pc_client.h"
#include "net/pc_package.h"
#include "net/pc_protobuf.h"

namespace {

constexpr const char* kMoveRoute = "game.mahJongExHandler.popcard";
constexpr const char* kPushRoute = "onPop";

// Each message lists its fields by name and again under "__tags" from tag to name, so a changed
// tag must be changed in both places. The type "Seat" is described in the "__messages" of the
// message that uses it.
constexpr const char* kProtos = R"({
  "game.mahJongExHandler.popcard": {
    "player": {"option": "required", "type": "string", "tag": 1},
    "card": {"option": "required", "type": "uInt32", "tag": 2},
    "type": {"option": "required", "type": "uInt32", "tag": 3},
    "bc": {"option": "optional", "type": "uInt32", "tag": 4},
    "__tags": {"1": "player", "2": "card", "3": "type", "4": "bc"}},
  "onPop": {
    "code": {"option": "required", "type": "uInt32", "tag": 1},
    "player": {"option": "required", "type": "string", "tag": 2},
    "card": {"option": "required", "type": "uInt32", "tag": 3},
    "seats": {"option": "repeated", "type": "Seat", "tag": 4},
    "__tags": {"1": "code", "2": "player", "3": "card", "4": "seats"},
    "__messages": {"Seat": {
      "uid": {"option": "required", "type": "string", "tag": 1},
      "gold": {"option": "required", "type": "double", "tag": 2},
      "hand": {"option": "repeated", "type": "uInt32", "tag": 3},
      "discards": {"option": "repeated", "type": "uInt32", "tag": 4},
      "__tags": {"1": "uid", "2": "gold", "3": "hand", "4": "discards"}}}}})";

constexpr const char* kMove = R"({"player": "10086", "card": 7, "type": 1, "bc": 0})";
constexpr const char* kPush = R"({"code": 200, "player": "10086", "card": 7, "seats": [
  {"uid": "10086", "gold": 125000, "hand": [1,1,2,3,4,5,6,7,8,9,10,10,14],
   "discards": [11,12,13,15,16,9]},
  {"uid": "20010", "gold": 98000, "hand": [2,2,3,3,4,4,5,5,6,6,7,7,16],
   "discards": [10,11,12,1,2]}]})";

// Gives a new reference that the caller must drop or hand on, or null when the text does not
// parse. The error details are not looked at.
json_t* load(const char* text) {
  json_error_t error;
  return json_loads(text, 0, &error);
}

std::string compressed(const std::string& bytes) {
  // compressBound gives the largest size the result can need. compress then sets size to the bytes
  // really written, and the resize below cuts the rest off.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size,
           reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()));
  out.resize(size);
  return out;
}

// Without tables the body is compact JSON; with them it is encoded by the route's own entry, while
// the whole table goes along as well. Either way the encoder's buffer is copied into the string
// and freed here.
std::string bodyOf(json_t* protos, const char* route, json_t* value) {
  if (protos) {
    pc_buf_t buffer = pc__pb_encode(value, protos, json_object_get(protos, route));
    // The length is passed explicitly, because protobuf bytes may contain zeros that would end a C
    // string.
    std::string bytes(buffer.base, static_cast<std::size_t>(buffer.len));
    std::free(buffer.base);
    return bytes;
  }
  char* text = json_dumps(value, JSON_COMPACT);
  std::string bytes(text);
  std::free(text);
  return bytes;
}

// A client after its handshake, with or without protobuf tables.
class Codec {
 public:
  explicit Codec(bool protobuf) : client_(pc_client_new()) {
    client_->route_to_code = load(R"({"game.mahJongExHandler.popcard": 40, "onPop": 41})");
    // Derived from the other map, so the two directions cannot disagree.
    client_->code_to_route = pc__code_to_route(client_->route_to_code);
    if (protobuf) {
      // Parsed twice, so that each of the two pointers has a tree of its own.
      client_->server_protos = load(kProtos);
      client_->client_protos = load(kProtos);
    }
    // The id must agree with the key "1" below and with the id byte in the head of serverMessage's
    // reply. The route stored with it tells which message the reply's body is.
    pending_.id = 1;
    pending_.route = kPushRoute;  // a reply shaped like the push
    // The map holds the address of a member, so a Codec must stay where it was made: a copy or a
    // move would leave the map pointing at the old object.
    pc_map_set(client_->requests, "1", &pending_);
  }
  ~Codec() {
    // Taken out first, because the request is part of this object and not the client's to clean
    // up.
    pc_map_del(client_->requests, "1");
    pc_client_destroy(client_);
  }

  pc_client_t* client() const { return client_; }

  // A data package body as the server sends it: compressed message bytes.
  std::string serverMessage(bool reply) const {
    json_t* push = load(kPush);
    std::string body = bodyOf(client_->server_protos, kPushRoute, push);
    json_decref(push);
    // A reply has its flag byte and then id 1. A push has its flag byte and then the route code in
    // two bytes, 0x0029 = 41, which is "onPop" in the constructor's map. The lengths are given
    // because the push's zero byte would otherwise end the text.
    std::string head = reply ? std::string("\x04\x01", 2) : std::string("\x07\x00\x29", 3);
    return compressed(head + body);
  }

 private:
  pc_client_t* client_;
  pc_request_t pending_;
};

void encodeMove(benchmark::State& state) {
  Codec codec(state.range(0) != 0);
  json_t* move = load(kMove);
  for (auto _ : state) {
    pc_buf_t message = pc__default_msg_encode_cb(codec.client(), 300, kMoveRoute, move);
    char* package = pc_pkg_encode(PC_PKG_DATA, message.base, static_cast<std::size_t>(message.len));
    benchmark::DoNotOptimize(package);
    std::free(package);
    // The message goes back through the callback that pairs with the encoder, and only after the
    // package has been built from its bytes.
    pc__default_msg_encode_done_cb(codec.client(), message);
  }
  json_decref(move);
}

void decodeServerMessage(benchmark::State& state, bool reply) {
  Codec codec(state.range(0) != 0);
  // Built and compressed once before the loop, so the timing covers only the client's side:
  // parsing the message and giving it back.
  std::string data = codec.serverMessage(reply);
  for (auto _ : state) {
    pc_msg_t* message = pc__default_msg_parse_cb(codec.client(), data.data(), data.size());
    benchmark::DoNotOptimize(message);
    pc__default_msg_parse_done_cb(codec.client(), message);
  }
}

void decodePush(benchmark::State& state) {
  decodeServerMessage(state, false);
}
void decodeReply(benchmark::State& state) {
  decodeServerMessage(state, true);
}

}  // namespace

// Argument 0: JSON bodies; 1: protobuf bodies.
BENCHMARK(encodeMove)->Arg(0)->Arg(1);
BENCHMARK(decodePush)->Arg(0)->Arg(1);
BENCHMARK(decodeReply)->Arg(0)->Arg(1);
