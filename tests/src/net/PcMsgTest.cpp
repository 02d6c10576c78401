#include <gtest/gtest.h>
#include <jansson.h>
#include <zlib.h>

#include <cstdlib>
#include <string>

#include "net/pc_client.h"

namespace {

std::string compressed(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size,
           reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()));
  out.resize(size);
  return out;
}

std::string push(const std::string& route, const std::string& body) {
  return std::string(1, '\x06') + static_cast<char>(route.size()) + route + body;
}

std::string codedPush(std::uint16_t code, const std::string& body) {
  return std::string(1, '\x07') + static_cast<char>(code >> 8) + static_cast<char>(code & 0xFF) +
         body;
}

std::string dump(json_t* value) {
  char* text = json_dumps(value, JSON_COMPACT | JSON_SORT_KEYS | JSON_ENCODE_ANY);
  std::string result = text ? text : "null";
  std::free(text);
  return result;
}

// The default codec of a client that has had its handshake: a route
// dictionary and one protobuf route in each direction.
class PcMsg : public testing::Test {
 protected:
  void SetUp() override {
    client_ = pc_client_new();
    json_error_t error;
    client_->route_to_code =
        json_loads(R"({"one.route": 1, "other.route": 257, "wide.route": 70000})", 0, &error);
    client_->code_to_route = pc__code_to_route(client_->route_to_code);
    const char* table = R"({"table.push": {"n": {"option": "required", "type": "uInt32", "tag": 1},
                                           "__tags": {"1": "n"}}})";
    client_->server_protos = json_loads(table, 0, &error);
    client_->client_protos = json_loads(R"({"pb.route": {"n": {"option": "required",
        "type": "uInt32", "tag": 1}, "__tags": {"1": "n"}}})",
                                        0, &error);
  }
  void TearDown() override { pc_client_destroy(client_); }

  // The parsed message as "route body", or "failed".
  std::string parse(const std::string& data) {
    pc_msg_t* message = pc__default_msg_parse_cb(client_, data.data(), data.size());
    if (!message) return "failed";
    std::string text = message->route + " " + dump(message->msg);
    pc__default_msg_parse_done_cb(client_, message);
    return text;
  }

  std::string encode(std::uint32_t id, const char* route, const char* body) {
    json_error_t error;
    json_t* msg = json_loads(body, 0, &error);
    pc_buf_t buffer = pc__default_msg_encode_cb(client_, id, route, msg);
    json_decref(msg);
    if (buffer.len < 0) return "failed";
    std::string bytes(buffer.base, static_cast<std::size_t>(buffer.len));
    pc__default_msg_encode_done_cb(client_, buffer);
    return bytes;
  }

  pc_client_t* client_ = nullptr;
};

}  // namespace

TEST_F(PcMsg, RouteCodesAreTheirWholeSixteenBits) {
  EXPECT_EQ(parse(compressed(codedPush(1, "{}"))), "one.route {}");
  EXPECT_EQ(parse(compressed(codedPush(257, "{}"))), "other.route {}");
  // 70000 cannot travel in 16 bits: 70000 - 65536 is no code of the server.
  EXPECT_EQ(parse(compressed(codedPush(70000 & 0xFFFF, "{}"))), "failed");
}

TEST_F(PcMsg, InflatedLimitIsExactly102400Bytes) {
  std::string head = push("big", "\"");
  std::string exact = head + std::string(PC_MSG_INFLATED_LIMIT - head.size() - 1, 'a') + "\"";
  ASSERT_EQ(exact.size(), PC_MSG_INFLATED_LIMIT);
  EXPECT_NE(parse(compressed(exact)), "failed");
  std::string over = head + std::string(PC_MSG_INFLATED_LIMIT - head.size(), 'a') + "\"";
  EXPECT_EQ(parse(compressed(over)), "failed");
}

TEST_F(PcMsg, BodiesThatCannotBeReadEndTheMessage) {
  const std::string cases[] = {
      push("a.b", "{}"),                         // not compressed
      std::string(),                             // empty package
      compressed(push("a.b", "{broken")),        // not JSON
      compressed(std::string("\x04\x09{}", 4)),  // response without a request
      compressed(push("table.push", "\x08")),    // protobuf cut short
      compressed(std::string("\x10", 1)),        // message type 8
  };
  for (const std::string& data : cases)
    EXPECT_EQ(parse(data), "failed") << testing::PrintToString(data);
}

TEST_F(PcMsg, InflationFailuresSayWhatFailed) {
  std::string damaged = compressed(push("a.b", "{}"));
  damaged[damaged.size() / 2] ^= 0x55;
  damaged.back() ^= 0x55;
  struct Case {
    std::string body;
    const char* line;
  } cases[] = {
      {"not compressed at all", "the compressed message is damaged (zlib -3)"},
      {damaged, "the compressed message is damaged"},
      {compressed(push("a.b", std::string(PC_MSG_INFLATED_LIMIT, ' '))),
       "the message inflates past 102400 bytes"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse(c.body), "failed");
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
    EXPECT_EQ(lines.find("malloc"), std::string::npos) << lines;
  }
}

TEST_F(PcMsg, PushBodiesAreJsonOrProtobufByRoute) {
  EXPECT_EQ(parse(compressed(push("a.b", R"({"x":[1,2]})"))), R"(a.b {"x":[1,2]})");
  EXPECT_EQ(parse(compressed(push("table.push", std::string("\x08\x96\x01", 3)))),
            R"(table.push {"n":150})");
  EXPECT_EQ(parse(compressed(push("a.b", ""))), "a.b null");
}

TEST_F(PcMsg, ResponseTakesTheRouteOfItsPendingRequest) {
  pc_request_t* req = pc_request_new();
  req->id = 9;
  req->route = "table.push";
  pc_map_set(client_->requests, "9", req);
  EXPECT_EQ(parse(compressed(std::string("\x04\x09\x08\x07", 4))), R"( {"n":7})");
  pc_request_destroy(static_cast<pc_request_t*>(pc_map_del(client_->requests, "9")));
}

TEST_F(PcMsg, EncoderUsesRouteCodesAndClientProtos) {
  EXPECT_EQ(encode(300, "one.route", R"({"a":1})"),
            std::string("\x01\xAC\x02\x00\x01{\"a\":1}", 12));
  EXPECT_EQ(encode(0, "no.code", "{}"), std::string("\x02\x07no.code{}", 11));
  EXPECT_EQ(encode(0, "wide.route", "{}"), std::string("\x02\x0Awide.route{}", 14));
  EXPECT_EQ(encode(1, "pb.route", R"({"n":150})"),
            std::string("\x00\x01\x08pb.route\x08\x96\x01", 14));
  EXPECT_EQ(encode(1, "pb.route", R"({"other":1})"), "failed");
}
