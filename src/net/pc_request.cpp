/*
 * Numbers requests, hands them to the client's worker and settles each by its callback or, when it
 * has none, by releasing it.
 */
#include "net/pc_request.h"

#include <atomic>
#include <new>

#include "engine/base/Log.h"
#include "net/pc_client.h"

namespace {

// Atomic, so threads sending at the same time get different ids; the first id given out is 1.
std::atomic<std::uint32_t> requestCounter{0};

}  // namespace

std::uint32_t pc__next_request_id() {
  std::uint32_t id = ++requestCounter;
  // Id 0 marks a notify on the wire; after a wrap the counter skips it.
  while (id == 0) id = ++requestCounter;
  return id;
}

void pc__request_done(pc_request_t* req, int status, json_t* resp) {
  if (!req) return;
  if (req->cb) {
    req->cb(req, status, resp);
  } else {
    pc_request_destroy(req);
  }
}

pc_request_t* pc_request_new() {
  return new (std::nothrow) pc_request_t;
}

void pc_request_destroy(pc_request_t* req) {
  if (!req) return;
  json_decref(req->msg);
  delete req;
}

int pc_request(pc_client_t* client, pc_request_t* req, const char* route, json_t* msg,
               pc_request_cb cb) {
  if (!client || client->state != PC_ST_WORKING) {
    engine::log("Invalid client state to send request: %d", client ? client->state.load() : 0);
    return -1;
  }
  if (!req) {
    engine::log("Invalid tcp request.");
    return -1;
  }
  // Id and callback are set before the hand-over, because the worker may use the record as soon as
  // it is queued.
  req->id = pc__next_request_id();
  req->cb = cb;
  return pc__async_write(client, req, route, msg);
}
