#include "net/pc_tcp_req.h"

#include "engine/base/Log.h"
#include "net/pc_client.h"

int pc__async_write(pc_client_t* client, pc_tcp_req_t* req, const char* route, json_t* msg) {
  pc_transport_t* transport = client->transport;
  int transportState = transport ? transport->state.load() : 0;
  if (transportState != PC_TP_ST_WORKING) {
    engine::log("Fail to asyn write for transport not working: %d.", transportState);
    return -1;
  }
  if (!route || !req) {
    engine::log("Invalid tcp request.");
    return -1;
  }
  req->route = route;
  req->client = client;
  req->transport = transport;
  // The worker gets a copy of its own: a value whose count two threads
  // change is not safe with the JSON library's reference counting.
  json_t* copy = msg ? json_deep_copy(msg) : nullptr;
  if (msg && !copy) {
    engine::log("Warning: pc__async_write: body not copied");
    return -1;
  }
  json_decref(req->msg);
  req->msg = copy;
  // The worker closes the wake-up under the same lock, so a signal is never
  // sent to a closed handle and a record is never left unwritten and unfailed.
  uv_mutex_lock(&client->state_mutex);
  if (!client->wakeups_open) {
    uv_mutex_unlock(&client->state_mutex);
    engine::log("Fail to send async write tcp request, type: %d.", static_cast<int>(req->type));
    return -1;
  }
  client->pending_writes.push_back(req);
  uv_async_send(&client->write_async);
  uv_mutex_unlock(&client->state_mutex);
  return 0;
}
