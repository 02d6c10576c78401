// The protobuf decoder against arbitrary bytes, with a table that has every
// field type, repeated fields, a nested type of its own and a shared type
// that holds itself (for depth).
#include <jansson.h>

#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "net/pc_protobuf.h"

namespace {

// In each message description the field names lead to type and tag, and "__tags" leads from a tag
// back to the name, so the two must agree when a field is added. The bytes 08 05, for example,
// carry tag 1 as a varint: "1" gives "u", which is a uInt32, so u is 5. "Pair" is described inside
// "r" itself, "Node" at the top level under "message Node".
json_t* makeProtos() {
  json_error_t error;
  return json_loads(R"({
      "r": {"u": {"option": "optional", "type": "uInt32", "tag": 1},
            "i": {"option": "optional", "type": "int32", "tag": 2},
            "z": {"option": "repeated", "type": "sInt32", "tag": 3},
            "f": {"option": "optional", "type": "float", "tag": 4},
            "d": {"option": "repeated", "type": "double", "tag": 5},
            "s": {"option": "repeated", "type": "string", "tag": 6},
            "p": {"option": "optional", "type": "Pair", "tag": 7},
            "n": {"option": "repeated", "type": "Node", "tag": 8},
            "__tags": {"1": "u", "2": "i", "3": "z", "4": "f", "5": "d", "6": "s", "7": "p",
                       "8": "n"},
            "__messages": {"Pair": {"a": {"option": "required", "type": "string", "tag": 1},
                                    "__tags": {"1": "a"}}}},
      "message Node": {"next": {"option": "optional", "type": "Node", "tag": 1},
                       "v": {"option": "repeated", "type": "uInt32", "tag": 2},
                       "__tags": {"1": "next", "2": "v"}}})",
                    0, &error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static json_t* protos = makeProtos();
  // The entry for "r" is a borrowed reference owned by the static table, so only the decoded
  // result is released. json_decref accepts null, so a refused input needs no check of its own.
  json_t* result = pc__pb_decode(reinterpret_cast<const char*>(data), size, protos,
                                 json_object_get(protos, "r"));
  json_decref(result);
  return 0;
}
