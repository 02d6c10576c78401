#pragma once

#include <netinet/in.h>

struct pc_client_t;
struct pc_transport_t;
struct pc_connect_t;

// 0 when the connection is working, -1 when it failed before that.
using pc_connect_cb = void (*)(pc_connect_t* req, int status);

// A connect attempt; owned by the caller, who releases it with
// pc_connect_req_destroy (in its callback, or when pc_client_connect2 fails).
struct pc_connect_t {
  pc_client_t* client = nullptr;
  pc_transport_t* transport = nullptr;
  sockaddr_in* address = nullptr;
  pc_connect_cb cb = nullptr;
};

// Copies the address; null without one.
pc_connect_t* pc_connect_req_new(const sockaddr_in* address);
void pc_connect_req_destroy(pc_connect_t* req);
