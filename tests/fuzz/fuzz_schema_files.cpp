// The stored schema files ("protoVersion", "serverProtos", "clientProtos"),
// cut from the input at each 0x1e, as the next handshake reads them: the
// request announcing the stored version, a response that sends no tables
// (so the stored ones are taken), then a decode and an encode with them.
#include <jansson.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "net/pc_client.h"
#include "net/pc_handshake.h"
#include "net/pc_protobuf.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void writeFile(const char* name, std::string_view text) {
  std::ofstream(fuzz_support::scratch() + name, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Every route of the tables, used on fixed bytes and a fixed message.
void useTables(pc_client_t* client) {
  static const char kBytes[] = "\x08\x96\x01\x12\x02hi\x1a\x03\x08\x01\x10\x02\x25\x00\x00\x80\x3f";
  const char* route;
  json_t* table;
  if (json_is_object(client->server_protos)) {
    json_object_foreach(client->server_protos, route, table) {
      json_decref(pc__pb_decode(kBytes, sizeof kBytes - 1, client->server_protos, table));
    }
  }
  if (json_is_object(client->client_protos)) {
    json_error_t error;
    json_t* message = json_loads(R"({"n": 150, "s": "hi", "m": [{"t": -1}], "f": 1.5})", 0, &error);
    json_object_foreach(client->client_protos, route, table) {
      pc_buf_t encoded = pc__pb_encode(message, client->client_protos, table);
      if (encoded.base) std::free(encoded.base);
    }
    json_decref(message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto files = fuzz_support::pieces(data, size, 3);
  writeFile("protoVersion", files[0]);
  writeFile("serverProtos", files[1]);
  writeFile("clientProtos", files[2]);
  pc_client_t* client = pc_client_new();
  client->schema_folder = fuzz_support::scratch();
  client->state = PC_ST_CONNECTED;
  pc__handshake_req(client);
  client->state = PC_ST_CONNECTED;
  const std::string response = R"({"code": 200, "sys": {}})";
  pc__handshake_resp(client, response.data(), response.size());
  useTables(client);
  pc_client_destroy(client);
  fuzz_support::emptyScratch();
  return 0;
}
