#pragma once

#include <cstddef>

struct pc_client_t;

// The handshake, on the worker. The schema files "protoVersion",
// "serverProtos" and "clientProtos" live in the client's schema_folder (the
// writable folder). The stored version is announced only while all three
// files read as JSON objects, so that a damaged file makes the server send
// the tables again, and they replace it.

// Sends the handshake request; -1 when it cannot be sent.
int pc__handshake_req(pc_client_t* client);
// Takes the server's handshake response and acknowledges it, or stops the
// client when it is refused or unreadable.
void pc__handshake_resp(pc_client_t* client, const char* data, std::size_t length);
// Completion of the acknowledgement's write: the client is working, or not.
void pc__handshake_ack_written(pc_client_t* client, int status);
