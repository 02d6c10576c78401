#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "net/pc_package.h"
#include "net/pc_pkg_parser.h"

namespace {

std::string encoded(pc_pkg_type type, const std::string& body) {
  char* package = pc_pkg_encode(type, body.data(), body.size());
  std::string bytes(package, body.size() + PC_PKG_HEAD_BYTES);
  std::free(package);
  return bytes;
}

struct Collected {
  std::vector<std::pair<int, std::string>> packages;
};

void collect(int type, const char* body, std::size_t length, void* data) {
  auto* collected = static_cast<Collected*>(data);
  collected->packages.emplace_back(type, std::string(body ? body : "", length));
}

}  // namespace

TEST(PcPackage, EmptyHeartbeatIsFourBytes) {
  EXPECT_EQ(encoded(PC_PKG_HEARTBEAT, ""), std::string("\x03\x00\x00\x00", 4));
}

TEST(PcPackage, LengthIsThreeBytesBigEndian) {
  std::string body(0x012345, 'x');
  std::string bytes = encoded(PC_PKG_DATA, body);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\x01\x23\x45", 4));
  EXPECT_EQ(bytes.substr(4), body);
}

TEST(PcPackage, BodyOfSixteenMebibytesIsRefused) {
  std::string body(PC_PKG_BODY_LIMIT, 'x');
  EXPECT_EQ(pc_pkg_encode(PC_PKG_DATA, body.data(), body.size()), nullptr);
}

TEST(PcPkgParser, ReassemblesPackagesSplitAtEveryByte) {
  std::string stream =
      encoded(PC_PKG_DATA, "hello") + encoded(PC_PKG_HEARTBEAT, "") + encoded(PC_PKG_KICK, "bye");
  Collected collected;
  pc_pkg_parser_t parser;
  pc_pkg_parser_init(&parser, collect, &collected);
  for (char byte : stream) ASSERT_EQ(pc_pkg_parser_feed(&parser, &byte, 1), 0);
  ASSERT_EQ(collected.packages.size(), 3u);
  EXPECT_EQ(collected.packages[0], std::make_pair(4, std::string("hello")));
  EXPECT_EQ(collected.packages[1], std::make_pair(3, std::string()));
  EXPECT_EQ(collected.packages[2], std::make_pair(5, std::string("bye")));
  pc_pkg_parser_destroy(&parser);
}

TEST(PcPkgParser, BodyBufferGrowsOnlyAsItsBytesArrive) {
  // A header announcing the largest body, then a few bytes of it: the parser
  // holds room for what came, not for what was announced.
  std::string body(300 * 1000, 'b');
  std::string stream = encoded(PC_PKG_DATA, body);
  std::string bigHead("\x04\xff\xff\xff", 4);
  Collected collected;
  pc_pkg_parser_t parser;
  pc_pkg_parser_init(&parser, collect, &collected);
  ASSERT_EQ(pc_pkg_parser_feed(&parser, bigHead.data(), bigHead.size()), 0);
  ASSERT_EQ(pc_pkg_parser_feed(&parser, "abc", 3), 0);
  EXPECT_EQ(parser.body_size, 0xffffffu);
  EXPECT_LE(parser.body_capacity, 64u * 1024);
  pc_pkg_parser_destroy(&parser);

  // A body fed in uneven chunks comes out whole.
  pc_pkg_parser_init(&parser, collect, &collected);
  for (std::size_t offset = 0; offset < stream.size(); offset += 7777) {
    std::size_t length = std::min<std::size_t>(7777, stream.size() - offset);
    ASSERT_EQ(pc_pkg_parser_feed(&parser, stream.data() + offset, length), 0);
  }
  ASSERT_EQ(collected.packages.size(), 1u);
  EXPECT_EQ(collected.packages[0].second, body);
  pc_pkg_parser_destroy(&parser);
}

TEST(PcPkgParser, DeliversSeveralPackagesOfOneChunkInOrder) {
  std::string stream = encoded(PC_PKG_DATA, "one") + encoded(PC_PKG_DATA, "two");
  Collected collected;
  pc_pkg_parser_t parser;
  pc_pkg_parser_init(&parser, collect, &collected);
  ASSERT_EQ(pc_pkg_parser_feed(&parser, stream.data(), stream.size()), 0);
  ASSERT_EQ(collected.packages.size(), 2u);
  EXPECT_EQ(collected.packages[0].second, "one");
  EXPECT_EQ(collected.packages[1].second, "two");
  pc_pkg_parser_destroy(&parser);
}

TEST(PcPkgParser, ClosingInsideTheCallbackDropsTheRest) {
  std::string stream = encoded(PC_PKG_DATA, "one") + encoded(PC_PKG_DATA, "two");
  struct Closing {
    pc_pkg_parser_t parser;
    int delivered = 0;
  } closing;
  pc_pkg_parser_init(
      &closing.parser,
      [](int, const char*, std::size_t, void* data) {
        auto* self = static_cast<Closing*>(data);
        ++self->delivered;
        pc_pkg_parser_close(&self->parser);
      },
      &closing);
  EXPECT_EQ(pc_pkg_parser_feed(&closing.parser, stream.data(), stream.size()), 0);
  EXPECT_EQ(closing.delivered, 1);
  EXPECT_EQ(pc_pkg_parser_feed(&closing.parser, stream.data(), stream.size()), 0);
  EXPECT_EQ(closing.delivered, 1);
  pc_pkg_parser_destroy(&closing.parser);
}
