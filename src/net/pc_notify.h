#pragma once

#include <jansson.h>

#include "net/pc_tcp_req.h"

struct pc_notify_t;

// Status 0 once the bytes are written, -1 when they could not be.
using pc_notify_cb = void (*)(pc_notify_t* req, int status);

// One notify: a message that gets no answer. Owned by the caller, released
// with pc_notify_destroy, normally in its callback; a notify handed over
// without a callback is released by the client once written or failed.
struct pc_notify_t : pc_tcp_req_t {
  pc_notify_t() : pc_tcp_req_t(PC_NOTIFY) {}

  pc_notify_cb cb = nullptr;
};

pc_notify_t* pc_notify_new();
void pc_notify_destroy(pc_notify_t* req);

// Settles a notify: its callback, or its release when it has none.
void pc__notify_done(pc_notify_t* req, int status);

// As pc_request, without an id or an answer.
int pc_notify(pc_client_t* client, pc_notify_t* req, const char* route, json_t* msg,
              pc_notify_cb cb);
