#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "net/pc_raw_msg.h"

namespace {

std::string bytesOf(pc_buf_t buffer) {
  std::string bytes(buffer.base, static_cast<std::size_t>(buffer.len));
  std::free(buffer.base);
  return bytes;
}

using RawMessage = std::unique_ptr<pc_raw_msg_t, void (*)(pc_raw_msg_t*)>;

RawMessage decoded(const std::string& bytes) {
  return RawMessage(pc_msg_decode(bytes.data(), bytes.size()), pc_raw_msg_destroy);
}

}  // namespace

TEST(PcRawMsg, RequestWithRouteCode) {
  std::string bytes = bytesOf(pc_msg_encode_code(300, PC_MSG_REQUEST, 12, "{}", 2));
  EXPECT_EQ(bytes, std::string("\x01\xAC\x02\x00\x0C{}", 7));
}

TEST(PcRawMsg, NotifyWithRouteText) {
  std::string bytes = bytesOf(pc_msg_encode_route(0, PC_MSG_NOTIFY, "a.b.c", "{}", 2));
  EXPECT_EQ(bytes, std::string("\x02\x05"
                               "a.b.c{}",
                               9));
}

TEST(PcRawMsg, RouteLongerThan255BytesIsRefused) {
  std::string route(256, 'r');
  EXPECT_EQ(pc_msg_encode_route(1, PC_MSG_REQUEST, route.c_str(), "", 0).len, -1);
}

TEST(PcRawMsg, DecodesWhatItEncodes) {
  RawMessage request =
      decoded(bytesOf(pc_msg_encode_route(70000, PC_MSG_REQUEST, "x.y.z", "[1]", 3)));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->id, 70000u);
  EXPECT_EQ(request->type, PC_MSG_REQUEST);
  EXPECT_FALSE(request->compress_route);
  EXPECT_EQ(request->route_str, "x.y.z");
  EXPECT_EQ(request->body, "[1]");

  RawMessage push = decoded(bytesOf(pc_msg_encode_code(0, PC_MSG_PUSH, 257, "{}", 2)));
  ASSERT_TRUE(push);
  EXPECT_EQ(push->id, 0u);
  EXPECT_TRUE(push->compress_route);
  EXPECT_EQ(push->route_code, 257);

  RawMessage response = decoded(bytesOf(pc_msg_encode_route(5, PC_MSG_RESPONSE, nullptr, "{}", 2)));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->id, 5u);
  EXPECT_EQ(response->body, "{}");
}

TEST(PcRawMsg, RefusesTruncatedAndUnknownMessages) {
  const std::string cases[] = {
      std::string("\x08", 1),                          // message type 4
      std::string("\x04\x80", 2),                      // response id cut short
      std::string("\x04\xFF\xFF\xFF\xFF\x7F", 6),      // id beyond 32 bits
      std::string("\x04\xFF\xFF\xFF\xFF\xFF\x01", 7),  // id of six groups
      std::string("\x07\x00", 2),                      // push route code cut short
      std::string("\x06\x05"
                  "abc",
                  5),          // route text cut short
      std::string("\x06", 1),  // push without a route length
      std::string(),
  };
  for (const std::string& bytes : cases)
    EXPECT_FALSE(decoded(bytes)) << testing::PrintToString(bytes);
}
