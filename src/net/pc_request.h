#pragma once

#include <jansson.h>

#include <cstdint>

#include "net/pc_tcp_req.h"

struct pc_request_t;

// Status 0 with the response body (borrowed: valid during the call only), or
// -1 with null. The callback runs on the client's worker, or on the thread
// that destroys the client for requests still pending then.
using pc_request_cb = void (*)(pc_request_t* req, int status, json_t* resp);

// One request. The caller owns it and releases it with pc_request_destroy,
// normally in its callback; a request handed over without a callback is
// released by the client once answered or failed.
struct pc_request_t : pc_tcp_req_t {
  pc_request_t() : pc_tcp_req_t(PC_REQUEST) {}

  std::uint32_t id = 0;
  pc_request_cb cb = nullptr;
};

pc_request_t* pc_request_new();
void pc_request_destroy(pc_request_t* req);

// Sends a copy of msg (the caller keeps its value) to route on a working
// client. -1 when the client is not working or the hand-over fails; the
// callback is then never called.
int pc_request(pc_client_t* client, pc_request_t* req, const char* route, json_t* msg,
               pc_request_cb cb);

// Settles a request: its callback, or, for a request sent without one, its
// release (nobody else would).
void pc__request_done(pc_request_t* req, int status, json_t* resp);

// The id the next request will take; ids are shared by every client of the
// process and never 0.
std::uint32_t pc__next_request_id();
