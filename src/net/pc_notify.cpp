/*
 * Creates, sends and settles notifies: sending stores the callback on the request, then passes it
 * to the client's asynchronous writer.
 */
#include "net/pc_notify.h"

#include <new>

#include "engine/base/Log.h"
#include "net/pc_client.h"

void pc__notify_done(pc_notify_t* req, int status) {
  if (!req) return;
  if (req->cb) {
    // The request is not touched after this call, as the callback may destroy it.
    req->cb(req, status);
  } else {
    pc_notify_destroy(req);
  }
}

pc_notify_t* pc_notify_new() {
  return new (std::nothrow) pc_notify_t;
}

void pc_notify_destroy(pc_notify_t* req) {
  if (!req) return;
  json_decref(req->msg);
  delete req;
}

int pc_notify(pc_client_t* client, pc_notify_t* req, const char* route, json_t* msg,
              pc_notify_cb cb) {
  if (!client || client->state != PC_ST_WORKING) {
    engine::log("Invalid client state to send notify: %d", client ? client->state.load() : 0);
    return -1;
  }
  if (!req) {
    engine::log("Invalid tcp request.");
    return -1;
  }
  // Set before the write, so that settling finds it.
  req->cb = cb;
  return pc__async_write(client, req, route, msg);
}
