/*
 * Runs one server connection on a libuv loop that a worker thread drives once pc_client_connect2
 * has started it. Parsed packages reach onPackage, which passes them to the handshake, the
 * heartbeat or onData; onData completes a waiting request or emits an event. Other threads signal
 * the running loop through async wake-ups guarded by state_mutex, while listener_mutex guards the
 * listeners. Teardown has two stages: pc__client_stop_now closes the handles so that the loop can
 * end, and pc_client_destroy waits for the worker before it frees the client.
 */
#include "net/pc_client.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "net/pc_handshake.h"
#include "net/pc_heartbeat.h"
#include "net/pc_package.h"

namespace {

constexpr std::size_t kMapBuckets = 256;

using ListenerList = std::vector<pc_event_cb>;

// The client whose worker is the current thread, if any.
thread_local pc_client_t* workerClient = nullptr;

[[noreturn]] void fatal(const char* line) {
  engine::log("%s", line);
  std::abort();
}

void releaseListeners(pc_map_t*, const char*, void* value) {
  delete static_cast<ListenerList*>(value);
}

// Release callback of the requests map: a request still in it when the map lets it go completes
// with -1, so its owner hears of the end.
void failPendingRequest(pc_map_t*, const char*, void* value) {
  auto* req = static_cast<pc_request_t*>(value);
  pc__request_done(req, -1, nullptr);
}

// uv_close must not be called twice on one handle, so a closing one is left alone. The close
// completes when the loop next runs.
void closeHandle(uv_handle_t* handle) {
  if (!uv_is_closing(handle)) uv_close(handle, nullptr);
}

// Id 0 marks a push, which goes out under its route; another id names the request that the reply
// answers. A message that cannot be parsed ends the connection.
void onData(pc_client_t* client, const char* body, std::size_t length) {
  pc_msg_t* message = client->parse_msg(client, body, length);
  if (!message) {
    pc__client_stop_now(client);
    return;
  }
  if (message->id != 0) {
    // Deleting the map entry claims the request, so a repeated reply, or one after the time-out,
    // finds nothing and is logged and dropped.
    auto* req = static_cast<pc_request_t*>(
        pc_map_del(client->requests, std::to_string(message->id).c_str()));
    if (req) {
      pc__request_done(req, 0, message->msg);
    } else {
      engine::log("Fail to get pc_request_t for request id: %u.", message->id);
    }
  } else if (message->route.empty()) {
    engine::log("Warning: pc_client: push without a route dropped");
  } else {
    pc_emit_event(client, message->route.c_str(), message->msg);
  }
  client->parse_msg_done(client, message);
}

void onPackage(int type, const char* body, std::size_t length, void* data) {
  auto* client = static_cast<pc_client_t*>(data);
  switch (type) {
    case PC_PKG_HANDSHAKE:
      pc__handshake_resp(client, body, length);
      break;
    case PC_PKG_HEARTBEAT:
      pc__heartbeat_received(client);
      break;
    case PC_PKG_DATA:
      onData(client, body, length);
      break;
    case PC_PKG_KICK:
      // A kick is reported to the listeners; nothing here closes the connection for it.
      pc_emit_event(client, PC_EVENT_KICK, nullptr);
      break;
    default:
      engine::log("Unknown Pomelo package type: %d.", type);
      pc__client_stop_now(client);
      break;
  }
}

void onHandshakeTimeout(uv_timer_t* timer) {
  auto* client = static_cast<pc_client_t*>(timer->data);
  if (client->state == PC_ST_WORKING) return;
  engine::log("Warning: pc_client: no handshake within %lld ms; the attempt ends",
              static_cast<long long>(client->handshake_timeout));
  pc__client_stop_now(client);
}

void startHandshakeTimer(pc_client_t* client) {
  if (client->handshake_timeout <= 0) return;
  uv_timer_start(&client->handshake_timer, onHandshakeTimeout,
                 static_cast<std::uint64_t>(client->handshake_timeout), 0);
}

std::uint64_t requestTimeout(const pc_client_t* client) {
  return static_cast<std::uint64_t>(client->request_timeout);
}

// True when a package has been part-read for the whole request time-out: with 10000 ms and a start
// at 5000, from loop time 15000 on.
bool packageStalled(pc_client_t* client, std::uint64_t now) {
  return pc_pkg_parser_in_package(&client->pkg_parser) &&
         now - client->package_started >= requestTimeout(client);
}

void endStalledConnection(pc_client_t* client) {
  engine::log(
      "Warning: pc_client: a reply has not arrived whole within %lld ms; the connection "
      "ends",
      static_cast<long long>(client->request_timeout));
  pc__client_stop_now(client);
}

// Fails the requests that are due. A reply part-read meanwhile may be the
// one awaited: it stalls, and the connection ends.
void onRequestWatch(uv_timer_t* timer) {
  auto* client = static_cast<pc_client_t*>(timer->data);
  if (client->state != PC_ST_WORKING) return;
  std::uint64_t now = uv_now(&client->loop);
  // Tested before the deadlines, so a stalled package ends the connection even when no request is
  // due yet.
  if (packageStalled(client, now)) return endStalledConnection(client);
  auto& deadlines = client->request_deadlines;
  // Deadlines are appended as loop time advances, with the same time-out added, so the front is
  // the earliest and the loop can stop at the first one not yet due.
  while (!deadlines.empty() && deadlines.front().first <= now) {
    std::uint32_t id = deadlines.front().second;
    deadlines.pop_front();
    auto* req =
        static_cast<pc_request_t*>(pc_map_del(client->requests, std::to_string(id).c_str()));
    if (!req) continue;  // answered or failed already
    if (pc_pkg_parser_in_package(&client->pkg_parser)) {
      // Goes back into the map, so that the request is still pending and can be completed when the
      // connection is torn down.
      pc_map_set(client->requests, std::to_string(id).c_str(), req);
      return endStalledConnection(client);
    }
    engine::log("Warning: pc_client: no reply to request %u within %lld ms; it fails", id,
                static_cast<long long>(client->request_timeout));
    pc__request_done(req, -1, nullptr);
  }
}

void onCloseWakeup(uv_async_t* handle) {
  pc__client_stop_now(static_cast<pc_client_t*>(handle->data));
}

// The loop returns once its handles are closed. The disconnect event goes out while workerClient
// is still set, so a pc_client_destroy from a listener is refused instead of waiting for itself.
// worker_done comes last, because it releases waitForWorker.
void runWorker(void* arg) {
  auto* client = static_cast<pc_client_t*>(arg);
  workerClient = client;
  uv_run(&client->loop, UV_RUN_DEFAULT);
  client->state = PC_ST_CLOSED;
  pc_emit_event(client, PC_EVENT_DISCONNECT, nullptr);
  workerClient = nullptr;
  uv_mutex_lock(&client->state_mutex);
  client->worker_done = true;
  uv_cond_broadcast(&client->cond);
  uv_mutex_unlock(&client->state_mutex);
}

// Signals the close wake-up unless the worker has closed it already.
void signalClose(pc_client_t* client) {
  uv_mutex_lock(&client->state_mutex);
  // The lock keeps pc__client_stop_now from clearing the flag and closing the handle between this
  // test and the send.
  if (client->wakeups_open) uv_async_send(&client->close_async);
  uv_mutex_unlock(&client->state_mutex);
}

void waitForWorker(pc_client_t* client) {
  uv_mutex_lock(&client->state_mutex);
  while (!client->worker_done) uv_cond_wait(&client->cond, &client->state_mutex);
  uv_mutex_unlock(&client->state_mutex);
  uv_thread_join(&client->worker);
}

int failConnect(pc_client_t* client, pc_connect_t* req) {
  engine::log("Fail to connect server.");
  // The caller keeps the request and learns of the failure from the result.
  client->conn_req = nullptr;
  req->client = nullptr;
  req->transport = nullptr;
  // With conn_req cleared, pc__settle_connect finds no request in here, so the callback does not
  // report the same failure a second time.
  pc__client_stop_now(client);
  return -1;
}

void initHandles(pc_client_t* client) {
  if (uv_timer_init(&client->loop, &client->heartbeat_timer) != 0) {
    fatal("Fail to init client->heartbeat_timer.");
  }
  if (uv_timer_init(&client->loop, &client->timeout_timer) != 0) {
    fatal("Fail to init client->timeout_timer.");
  }
  if (uv_timer_init(&client->loop, &client->handshake_timer) != 0) {
    fatal("Fail to init client->handshake_timer.");
  }
  if (uv_timer_init(&client->loop, &client->request_timer) != 0) {
    fatal("Fail to init client->request_timer.");
  }
  client->heartbeat_timer.data = client->timeout_timer.data = client;
  client->handshake_timer.data = client->request_timer.data = client;
  if (uv_async_init(&client->loop, &client->close_async, onCloseWakeup) != 0 ||
      uv_async_init(&client->loop, &client->write_async, pc__write_pending) != 0) {
    fatal("Fail to init client wake-ups.");
  }
  client->close_async.data = client->write_async.data = client;
  if (uv_mutex_init(&client->listener_mutex) != 0 || uv_mutex_init(&client->state_mutex) != 0 ||
      uv_cond_init(&client->cond) != 0) {
    fatal("Fail to init client locks.");
  }
  client->wakeups_open = true;
}

// A server that closes while the client writes must end the connection,
// not the process: writes report EPIPE instead.
void ignoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

}  // namespace

pc_client_t* pc_client_new() {
  ignoreBrokenPipes();
  auto* client = new (std::nothrow) pc_client_t;
  if (!client) fatal("Fail to malloc for pc_client_t.");
  if (uv_loop_init(&client->loop) != 0) fatal("Fail to create uv_loop_t.");
  client->listeners = pc_map_new(kMapBuckets, releaseListeners);
  if (!client->listeners) fatal("Fail to init client->listeners.");
  client->requests = pc_map_new(kMapBuckets, failPendingRequest);
  if (!client->requests) fatal("Fail to init client->requests.");
  if (pc_pkg_parser_init(&client->pkg_parser, onPackage, client) != 0) {
    fatal("Fail to init client->pkg_parser.");
  }
  initHandles(client);
  client->schema_folder = engine::FileUtils::getInstance()->getWritablePath();
  client->parse_msg = pc__default_msg_parse_cb;
  client->parse_msg_done = pc__default_msg_parse_done_cb;
  client->encode_msg = pc__default_msg_encode_cb;
  client->encode_msg_done = pc__default_msg_encode_done_cb;
  return client;
}

// Result 0 means that the attempt has started; its outcome reaches cb through pc__settle_connect.
// A client serves one attempt, since the state must be PC_ST_INITED and leaves it below.
int pc_client_connect2(pc_client_t* client, pc_connect_t* req, pc_connect_cb cb) {
  if (!client || client->state != PC_ST_INITED) {
    engine::log("Invalid Pomelo client state: %d.", client ? client->state.load() : 0);
    return -1;
  }
  if (!req || !req->address) {
    engine::log("Invalid connect request.");
    return -1;
  }
  client->state = PC_ST_CONNECTING;
  // Made here, before the worker runs the loop, so that no other thread ever
  // touches the loop's handles.
  client->transport = pc_transport_new(client);
  if (!client->transport) return failConnect(client, req);
  req->client = client;
  req->transport = client->transport;
  req->cb = cb;
  client->conn_req = req;
  if (pc__transport_connect(client, client->transport) != 0) return failConnect(client, req);
  // Started before the thread exists, because a loop's timers may not be touched from another
  // thread while it runs.
  startHandshakeTimer(client);
  if (uv_thread_create(&client->worker, runWorker, client) != 0) {
    engine::log("Warning: pc_client_connect2: worker thread not started");
    return failConnect(client, req);
  }
  client->worker_started = true;
  return 0;
}

// Registers cb under event; the same cb added twice is called twice per event, and one
// pc_remove_listener takes away one of the two.
int pc_add_listener(pc_client_t* client, const char* event, pc_event_cb cb) {
  if (!client || !event || !cb) return -1;
  if (client->state == PC_ST_CLOSED) {
    engine::log("Pomelo client has closed.");
    return -1;
  }
  uv_mutex_lock(&client->listener_mutex);
  auto* listeners = static_cast<ListenerList*>(pc_map_get(client->listeners, event));
  if (!listeners) {
    listeners = new (std::nothrow) ListenerList;
    if (!listeners || pc_map_set(client->listeners, event, listeners) != 0) {
      uv_mutex_unlock(&client->listener_mutex);
      delete listeners;
      engine::log("Fail to create listener queue.");
      return -1;
    }
  }
  listeners->push_back(cb);
  uv_mutex_unlock(&client->listener_mutex);
  return 0;
}

void pc_remove_listener(pc_client_t* client, const char* event, pc_event_cb cb) {
  if (!client || !event) return;
  uv_mutex_lock(&client->listener_mutex);
  auto* listeners = static_cast<ListenerList*>(pc_map_get(client->listeners, event));
  if (listeners) {
    for (auto it = listeners->begin(); it != listeners->end(); ++it) {
      if (*it != cb) continue;
      listeners->erase(it);
      break;
    }
    if (listeners->empty()) delete static_cast<ListenerList*>(pc_map_del(client->listeners, event));
  }
  uv_mutex_unlock(&client->listener_mutex);
}

// Calls the listeners on the calling thread, in the order they were added, with listener_mutex
// held. A listener must therefore not add, remove or emit on the same client, because the lock is
// already taken.
void pc_emit_event(pc_client_t* client, const char* event, json_t* data) {
  if (!client || !event) return;
  uv_mutex_lock(&client->listener_mutex);
  if (auto* listeners = static_cast<ListenerList*>(pc_map_get(client->listeners, event))) {
    for (pc_event_cb cb : *listeners) cb(client, event, data);
  }
  uv_mutex_unlock(&client->listener_mutex);
}

// Returns without waiting for the worker. On the worker the stop is done at once; from another
// thread it is signalled, and the disconnect event follows when the loop has ended.
void pc_client_stop(pc_client_t* client) {
  if (!client) return;
  int state = client->state;
  if (state == PC_ST_CLOSED) return;
  if (state == PC_ST_INITED) {
    client->state = PC_ST_CLOSED;
    return;
  }
  if (workerClient == client) {
    pc__client_stop_now(client);
  } else {
    signalClose(client);
  }
}

void pc_client_destroy(pc_client_t* client) {
  if (!client) return;
  // The worker cannot wait for and join itself, so the client is left as it is.
  if (workerClient == client) {
    engine::log("Warning: pc_client_destroy: called on the client's own worker");
    return;
  }
  if (client->worker_started) {
    signalClose(client);
    waitForWorker(client);
  } else {
    pc__client_stop_now(client);
  }
  // Runs the close callbacks of a loop that no worker ran to its end.
  uv_run(&client->loop, UV_RUN_DEFAULT);
  if (uv_loop_close(&client->loop) != 0) engine::log("Warning: pc_client_destroy: loop busy");
  // Requests still waiting fail here, on the destroying thread, while the client they belong to
  // still exists.
  pc_map_destroy(client->requests);
  pc_map_destroy(client->listeners);
  pc_pkg_parser_destroy(&client->pkg_parser);
  json_decref(client->handshake_opts);
  json_decref(client->route_to_code);
  json_decref(client->code_to_route);
  json_decref(client->server_protos);
  json_decref(client->client_protos);
  pc_transport_destroy(client->transport);
  uv_cond_destroy(&client->cond);
  uv_mutex_destroy(&client->state_mutex);
  uv_mutex_destroy(&client->listener_mutex);
  delete client;
}

// Must run on the worker, or when no worker uses the loop, since it touches the loop's handles
// directly.
void pc__client_stop_now(pc_client_t* client) {
  // Closed already, or closing: but a client that was never started still
  // owns open handles, which a first stop must close.
  if (client->state == PC_ST_CLOSED && !client->wakeups_open) return;
  client->state = PC_ST_CLOSED;
  pc_pkg_parser_close(&client->pkg_parser);
  pc_transport_close(client->transport);
  uv_timer_stop(&client->heartbeat_timer);
  uv_timer_stop(&client->timeout_timer);
  uv_timer_stop(&client->handshake_timer);
  uv_timer_stop(&client->request_timer);
  closeHandle(reinterpret_cast<uv_handle_t*>(&client->heartbeat_timer));
  closeHandle(reinterpret_cast<uv_handle_t*>(&client->timeout_timer));
  closeHandle(reinterpret_cast<uv_handle_t*>(&client->handshake_timer));
  closeHandle(reinterpret_cast<uv_handle_t*>(&client->request_timer));

  std::vector<pc_tcp_req_t*> unwritten;
  // One locked step clears the flag and takes the queued writes, so signalClose cannot send to a
  // handle that is about to close.
  uv_mutex_lock(&client->state_mutex);
  client->wakeups_open = false;
  unwritten.swap(client->pending_writes);
  uv_mutex_unlock(&client->state_mutex);
  closeHandle(reinterpret_cast<uv_handle_t*>(&client->close_async));
  closeHandle(reinterpret_cast<uv_handle_t*>(&client->write_async));

  for (pc_tcp_req_t* req : unwritten) pc__fail_tcp_req(req);
  // A connect that is still waiting fails with -1; one settled earlier is not called again.
  pc__settle_connect(client, -1);
}

// Stores an absolute loop time: noted at 2000 with a time-out of 10000, the request is due at
// 12000. Answered requests keep their entry, which onRequestWatch skips when it comes due.
void pc__watch_request(pc_client_t* client, std::uint32_t id) {
  if (client->request_timeout <= 0) return;
  client->request_deadlines.emplace_back(uv_now(&client->loop) + requestTimeout(client), id);
}

// Checked a few times per time-out, at least every second.
void pc__start_request_watch(pc_client_t* client) {
  if (client->request_timeout <= 0) return;
  // With a time-out of 20000 the quarter, 5000, is cut to 1000; 2000 gives 500, and 20 is raised
  // from 5 to 10.
  std::uint64_t interval = std::clamp<std::uint64_t>(requestTimeout(client) / 4, 10, 1000);
  uv_timer_start(&client->request_timer, onRequestWatch, interval, interval);
}

void pc__settle_connect(pc_client_t* client, int status) {
  pc_connect_t* req = client->conn_req;
  // Cleared before the callback, so that a stop made from inside it does not call it again.
  client->conn_req = nullptr;
  if (req && req->cb) req->cb(req, status);
}
