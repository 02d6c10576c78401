#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "net/pc_protobuf.h"

namespace {

struct JsonDeleter {
  void operator()(json_t* value) const { json_decref(value); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

Json parse(const std::string& text) {
  json_error_t error;
  Json value(json_loads(text.c_str(), 0, &error));
  EXPECT_TRUE(value) << error.text << " in " << text;
  return value;
}

std::string dump(json_t* value) {
  char* text = json_dumps(value, JSON_COMPACT | JSON_SORT_KEYS);
  std::string result = text ? text : "";
  std::free(text);
  return result;
}

// The protos of a route "r" whose table is given, with a shared "message
// Item" type.
Json protosWith(const std::string& table) {
  return parse(R"({"r": )" + table + R"(, "message Item": {
      "id": {"option": "required", "type": "uInt32", "tag": 1},
      "__tags": {"1": "id"}}})");
}

std::string encode(json_t* protos, const std::string& message) {
  Json msg = parse(message);
  pc_buf_t buffer = pc__pb_encode(msg.get(), protos, json_object_get(protos, "r"));
  if (buffer.len < 0) return "<failed>";
  std::string bytes(buffer.base, static_cast<std::size_t>(buffer.len));
  std::free(buffer.base);
  return bytes;
}

std::string decode(json_t* protos, const std::string& bytes) {
  Json result(pc__pb_decode(bytes.data(), bytes.size(), protos, json_object_get(protos, "r")));
  return result ? dump(result.get()) : "<failed>";
}

}  // namespace

TEST(PcProtobuf, EncodesTheScalarsOfTheWireFormat) {
  struct Case {
    const char* type;
    const char* option;
    const char* value;
    std::string bytes;
  } cases[] = {
      {"uInt32", "required", "150", std::string("\x08\x96\x01", 3)},
      {"sInt32", "optional", "-1", std::string("\x08\x01", 2)},
      {"int32", "optional", "-1", std::string("\x08\x01", 2)},
      {"int32", "optional", "1", std::string("\x08\x02", 2)},
      {"uInt32", "repeated", "[1, 2, 3]", std::string("\x08\x03\x01\x02\x03", 5)},
      {"float", "required", "1.5", std::string("\x0D\x00\x00\xC0\x3F", 5)},
      {"double", "required", "0.5", std::string("\x09\x00\x00\x00\x00\x00\x00\xE0\x3F", 9)},
      {"string", "required", "\"hi\"", std::string("\x0A\x02hi", 4)},
  };
  for (const Case& c : cases) {
    Json protos = protosWith(std::string(R"({"f": {"option": ")") + c.option + R"(", "type": ")" +
                             c.type + R"(", "tag": 1}, "__tags": {"1": "f"}})");
    std::string message = std::string(R"({"f": )") + c.value + "}";
    EXPECT_EQ(encode(protos.get(), message), c.bytes) << c.type << " " << c.value;
    EXPECT_EQ(decode(protos.get(), c.bytes), dump(parse(message).get())) << c.type;
  }
}

TEST(PcProtobuf, RepeatedPackedFieldCarriesACountNotALength) {
  Json protos = protosWith(R"({"v": {"option": "repeated", "type": "uInt32", "tag": 2},
                                "__tags": {"2": "v"}})");
  EXPECT_EQ(encode(protos.get(), R"({"v": [1, 2, 3]})"), std::string("\x10\x03\x01\x02\x03", 5));
}

TEST(PcProtobuf, RepeatedStringsCarryOneKeyEach) {
  Json protos = protosWith(R"({"s": {"option": "repeated", "type": "string", "tag": 3},
                                "__tags": {"3": "s"}})");
  std::string bytes = encode(protos.get(), R"({"s": ["ab", "c"]})");
  EXPECT_EQ(bytes, std::string("\x1A\x02"
                               "ab"
                               "\x1A\x01"
                               "c",
                               7));
  EXPECT_EQ(decode(protos.get(), bytes), R"({"s":["ab","c"]})");
}

TEST(PcProtobuf, NestedTypesFromTheTableAndFromTheProtos) {
  Json protos = protosWith(R"({
      "own": {"option": "optional", "type": "Pair", "tag": 1},
      "shared": {"option": "repeated", "type": "Item", "tag": 2},
      "__tags": {"1": "own", "2": "shared"},
      "__messages": {"Pair": {"a": {"option": "required", "type": "sInt32", "tag": 1},
                               "__tags": {"1": "a"}}}})");
  const char* message = R"({"own": {"a": -3}, "shared": [{"id": 7}, {"id": 8}]})";
  std::string bytes = encode(protos.get(), message);
  EXPECT_EQ(bytes, std::string("\x0A\x02\x08\x05\x12\x02\x08\x07\x12\x02\x08\x08", 12));
  EXPECT_EQ(decode(protos.get(), bytes), dump(parse(message).get()));
}

TEST(PcProtobuf, EncodingFailsOnWhatTheTableDoesNotAllow) {
  Json protos = protosWith(R"({"n": {"option": "required", "type": "uInt32", "tag": 1},
                                "m": {"option": "required", "type": "Missing", "tag": 2},
                                "__tags": {"1": "n", "2": "m"}})");
  // Reals too large for any 64-bit integer have no varint to become.
  for (const char* message : {R"({"undefined": 1})", R"({"n": "text"})", R"({"m": {}})",
                              R"({"n": 1e19})", R"({"n": -1e300})"}) {
    EXPECT_EQ(encode(protos.get(), message), "<failed>") << message;
  }
  EXPECT_EQ(encode(protos.get(), R"({"n": 2.5})"), std::string("\x08\x02", 2));
}

TEST(PcProtobuf, LargeBodiesAreNeverDroppedForWantOfBuffer) {
  // Repeated numbers of one digit each encode to more bytes than their JSON
  // text is long twice over would allow with a fixed buffer: the output grows.
  Json protos = protosWith(R"({"v": {"option": "repeated", "type": "double", "tag": 1},
                                "__tags": {"1": "v"}})");
  std::string values;
  for (int i = 0; i < 1000; ++i) values += (i ? ",0" : "0");
  std::string bytes = encode(protos.get(), "{\"v\":[" + values + "]}");
  EXPECT_EQ(bytes.size(), 1u + 2u + 1000u * 8u);
}

TEST(PcProtobuf, DecodingFailsCleanlyOnBrokenBytes) {
  Json protos = protosWith(R"({"n": {"option": "required", "type": "uInt32", "tag": 1},
                                "s": {"option": "required", "type": "string", "tag": 2},
                                "i": {"option": "required", "type": "Item", "tag": 3},
                                "__tags": {"1": "n", "2": "s", "3": "i"}})");
  const std::string cases[] = {
      std::string("\x08", 1),                                               // value missing
      std::string("\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 12),  // varint overflow
      std::string("\x12\x05"
                  "ab",
                  4),                      // string beyond the end
      std::string("\x1A\x09\x08\x01", 4),  // nested length too long
      std::string("\x20\x01", 2),          // tag 4 unknown
      std::string("\x12\x02\xC3\x28", 4),  // invalid UTF-8
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(decode(protos.get(), bytes), "<failed>") << testing::PrintToString(bytes);
  }
  EXPECT_EQ(decode(protos.get(), std::string("\x08\x01\x00\x08\x02", 5)), R"({"n":1})");
}

TEST(PcProtobuf, NestingBeyondThirtyTwoLevelsFails) {
  // A type that holds itself: the peer decides how deep its bytes go.
  Json protos = parse(R"({"r": {"next": {"option": "optional", "type": "Node", "tag": 1},
                                "__tags": {"1": "next"}},
                          "message Node": {"next": {"option": "optional", "type": "Node", "tag": 1},
                                           "__tags": {"1": "next"}}})");
  auto nested = [](int levels) {
    std::string bytes;
    for (int i = 0; i < levels; ++i) {
      std::string inner = bytes;
      bytes = std::string("\x0A", 1) + static_cast<char>(inner.size()) + inner;
      if (inner.size() > 127) return std::string();
    }
    return bytes;
  };
  EXPECT_NE(decode(protos.get(), nested(31)), "<failed>");
  EXPECT_EQ(decode(protos.get(), nested(32)), "<failed>");

  // Far deeper than any stack would hold if each level recursed unchecked.
  std::string chain;
  for (int i = 0; i < 100000; ++i) chain += "\x0A\x7F";
  EXPECT_EQ(decode(protos.get(), chain), "<failed>");
}
