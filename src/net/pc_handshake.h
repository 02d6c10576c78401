#pragma once

#include <cstddef>

struct pc_client_t;

// The handshake, on the worker. The schema files "protoVersion",
// "serverProtos" and "clientProtos" live in the client's schema_folder (the
// writable folder). The stored version is announced only while all three
// files read as JSON objects, so that a damaged file makes the server send
// the tables again, and they replace it.
//
// A handshake response is taken up to PC_MAX_HANDSHAKE_BYTES and
// JsonBudget::kDefault (a larger one refuses the connection); a schema file
// is read and written up to PC_MAX_SCHEMA_FILE_BYTES (the stored layout is
// wider than the server's compact text). A larger stored file is ignored,
// as a damaged one is, and a larger table is not stored.
inline constexpr std::size_t PC_MAX_HANDSHAKE_BYTES = 1024 * 1024;
inline constexpr std::size_t PC_MAX_SCHEMA_FILE_BYTES = 2 * PC_MAX_HANDSHAKE_BYTES;

// Sends the handshake request; -1 when it cannot be sent.
int pc__handshake_req(pc_client_t* client);
// Takes the server's handshake response and acknowledges it, or stops the
// client when it is refused or unreadable.
void pc__handshake_resp(pc_client_t* client, const char* data, std::size_t length);
// Completion of the acknowledgement's write: the client is working, or not.
void pc__handshake_ack_written(pc_client_t* client, int status);
