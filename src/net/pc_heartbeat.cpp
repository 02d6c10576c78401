#include "net/pc_heartbeat.h"

#include "engine/base/Log.h"
#include "net/pc_client.h"
#include "net/pc_package.h"

void pc__heartbeat_received(pc_client_t* client) {
  // A server that asked for no heartbeat may still send some: they start no
  // cycle then.
  if (client->heartbeat <= 0 || client->state == PC_ST_CLOSED) return;
  uv_timer_stop(&client->timeout_timer);
  auto interval = static_cast<std::uint64_t>(client->heartbeat);
  uv_timer_start(&client->heartbeat_timer, pc__heartbeat_cb, interval, interval);
}

void pc__server_activity(pc_client_t* client) {
  if (client->timeout <= 0 || client->state == PC_ST_CLOSED) return;
  if (!uv_is_active(reinterpret_cast<uv_handle_t*>(&client->timeout_timer))) return;
  auto timeout = static_cast<std::uint64_t>(client->timeout);
  uv_timer_start(&client->timeout_timer, pc__timeout_cb, timeout, timeout);
}

void pc__heartbeat_cb(uv_timer_t* timer) {
  auto* client = static_cast<pc_client_t*>(timer->data);
  uv_timer_stop(timer);
  if (client->state != PC_ST_WORKING) return;
  char* package = pc_pkg_encode(PC_PKG_HEARTBEAT, nullptr, 0);
  if (!package) {
    engine::log("Fail to encode heartbeat package.");
    pc__client_stop_now(client);
    return;
  }
  if (pc__write_binary(client, PC_WRITE_HEARTBEAT, package, PC_PKG_HEAD_BYTES) != 0) {
    engine::log("Fail to send heartbeat request.");
    pc__client_stop_now(client);
    return;
  }
  auto timeout = static_cast<std::uint64_t>(client->timeout);
  uv_timer_start(&client->timeout_timer, pc__timeout_cb, timeout, timeout);
}

void pc__timeout_cb(uv_timer_t* timer) {
  auto* client = static_cast<pc_client_t*>(timer->data);
  engine::log("Pomelo client heartbeat timeout.");
  pc__client_stop_now(client);
}
