#pragma once

#include <jansson.h>

#include <string>

struct pc_client_t;
struct pc_transport_t;

// Kinds of the records that other threads hand to the worker to write.
enum pc_tcp_req_type {
  PC_REQUEST = 1,
  PC_NOTIFY = 2,
};

// What requests and notifies share: the worker needs no more to write one.
struct pc_tcp_req_t {
  pc_client_t* client = nullptr;
  pc_transport_t* transport = nullptr;
  pc_tcp_req_type type;
  std::string route;
  json_t* msg = nullptr;  // the record's own copy of the body, dropped when it is destroyed

 protected:
  explicit pc_tcp_req_t(pc_tcp_req_type kind) : type(kind) {}
  ~pc_tcp_req_t() = default;
};

// Hands a request or notify to the client's worker, which encodes and
// writes it. 0 when handed over; -1 (and no callback will come) otherwise.
int pc__async_write(pc_client_t* client, pc_tcp_req_t* req, const char* route, json_t* msg);
