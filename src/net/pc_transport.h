#pragma once

#include <uv.h>

#include <atomic>
#include <cstddef>

struct pc_client_t;
struct pc_tcp_req_t;

enum pc_transport_state {
  PC_TP_ST_INITED = 1,
  PC_TP_ST_CONNECTING = 2,
  PC_TP_ST_WORKING = 3,
  PC_TP_ST_CLOSING = 4,
};

// The TCP connection of a client, on the client's loop. The client frees it
// once its loop has ended.
struct pc_transport_t {
  pc_client_t* client = nullptr;
  uv_tcp_t socket;
  std::atomic<int> state{PC_TP_ST_INITED};
};

pc_transport_t* pc_transport_new(pc_client_t* client);
// Worker side: closes the socket; further reads and writes fail.
void pc_transport_close(pc_transport_t* transport);
void pc_transport_destroy(pc_transport_t* transport);

// Starts the TCP connect of the client's connect request; -1 when it cannot.
int pc__transport_connect(pc_client_t* client, pc_transport_t* transport);

// What a low-level write carries, so its completion knows what to do next.
enum pc_write_kind {
  PC_WRITE_HANDSHAKE,
  PC_WRITE_HANDSHAKE_ACK,
  PC_WRITE_HEARTBEAT,
  PC_WRITE_REQUEST,
  PC_WRITE_NOTIFY,
};

// Writes a whole package (taken over, released with std::free) of the
// handshake, its acknowledgement or a heartbeat; needs the client connected
// or working. -1 when it cannot be queued.
int pc__write_binary(pc_client_t* client, pc_write_kind kind, char* package, std::size_t length);

// Wake-up handler of the client's write list: encodes and writes every
// request and notify handed over since the last wake-up.
void pc__write_pending(uv_async_t* handle);
// Fails a handed-over record that will never be written.
void pc__fail_tcp_req(pc_tcp_req_t* req);
