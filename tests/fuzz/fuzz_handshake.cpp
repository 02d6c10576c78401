// The server's handshake response against arbitrary bytes: heartbeat, route
// dictionary, protobuf tables (written to the schema files) and the user
// member. The client is not connected, so an accepted response ends at the
// acknowledgement's write, as a lost connection would.
#include <cstddef>
#include <cstdint>

#include "net/pc_client.h"
#include "net/pc_handshake.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pc_client_t* client = pc_client_new();
  client->schema_folder = fuzz_support::scratch();
  client->state = PC_ST_CONNECTED;
  pc__handshake_resp(client, reinterpret_cast<const char*>(data), size);
  pc_client_destroy(client);
  fuzz_support::emptyScratch();
  return 0;
}
