#pragma once

#include <jansson.h>
#include <uv.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "net/pc_connect.h"
#include "net/pc_map.h"
#include "net/pc_msg.h"
#include "net/pc_notify.h"
#include "net/pc_pkg_parser.h"
#include "net/pc_raw_msg.h"
#include "net/pc_request.h"
#include "net/pc_transport.h"

// The game-server protocol client: one TCP connection and one worker thread
// running the client's own libuv loop. Connect, handshake, heartbeat,
// reading and every callback happen on the worker. Other threads call only
// pc_request, pc_notify, pc_add_listener, pc_remove_listener,
// pc_client_stop and pc_client_destroy, and reach loop handles only through
// the two wake-ups, which are made with the client.

enum pc_client_state {
  PC_ST_INITED = 1,
  PC_ST_CONNECTING = 2,
  PC_ST_CONNECTED = 3,  // handshake under way
  PC_ST_WORKING = 4,
  PC_ST_CLOSED = 5,
};

// Listeners run on the worker, under the listener mutex: a listener must not
// add or remove listeners of the same client. data is borrowed.
using pc_event_cb = void (*)(pc_client_t* client, const char* event, json_t* data);
// Gets the handshake response's "user"; a result other than 0 refuses the
// connection.
using pc_handshake_cb = int (*)(pc_client_t* client, json_t* user);
using pc_msg_parse_cb = pc_msg_t* (*)(pc_client_t* client, const char* data, std::size_t length);
using pc_msg_parse_done_cb = void (*)(pc_client_t* client, pc_msg_t* message);
using pc_msg_encode_cb = pc_buf_t (*)(pc_client_t* client, std::uint32_t id, const char* route,
                                      json_t* msg);
using pc_msg_encode_done_cb = void (*)(pc_client_t* client, pc_buf_t buffer);

inline constexpr const char* PC_EVENT_DISCONNECT = "disconnect";
inline constexpr std::int64_t PC_DEFAULT_HANDSHAKE_TIMEOUT = 15000;  // ms
inline constexpr std::int64_t PC_DEFAULT_REQUEST_TIMEOUT = 30000;    // ms
inline constexpr const char* PC_EVENT_KICK = "onKick";

struct pc_client_t {
  std::atomic<int> state{PC_ST_INITED};
  uv_loop_t loop;
  pc_transport_t* transport = nullptr;
  pc_map_t* listeners = nullptr;
  pc_map_t* requests = nullptr;  // worker's own while the loop runs
  pc_pkg_parser_t pkg_parser;
  std::int64_t heartbeat = -1;  // ms
  std::int64_t timeout = -1;    // ms
  // An attempt whose handshake has not completed this long after connect
  // started ends as a refused one (-1); 0 or less waits for ever. Set before
  // connecting.
  std::int64_t handshake_timeout = PC_DEFAULT_HANDSHAKE_TIMEOUT;  // ms
  // After the handshake: a request without its whole reply this long after
  // it was written fails (-1), and a package that stays part-read this long
  // (a reply or push that stalls, or the reply of a request timing out
  // meanwhile) ends the connection as a lost one. 0 or less waits for ever.
  // Set before connecting.
  std::int64_t request_timeout = PC_DEFAULT_REQUEST_TIMEOUT;  // ms
  // Worker's own: {loop time due, id} of every written request in the order
  // written (answered ones are skipped when due), and when the package
  // part-read now began.
  std::deque<std::pair<std::uint64_t, std::uint32_t>> request_deadlines;
  std::uint64_t package_started = 0;
  // Where the handshake keeps its schema files: the writable folder, read
  // when the client is made; set before connecting to move them.
  std::string schema_folder;
  json_t* handshake_opts = nullptr;  // the client's reference; set before connecting
  pc_handshake_cb handshake_cb = nullptr;
  pc_connect_t* conn_req = nullptr;  // the connect whose callback is still owed
  json_t* route_to_code = nullptr;
  json_t* code_to_route = nullptr;
  json_t* server_protos = nullptr;
  json_t* client_protos = nullptr;
  pc_msg_parse_cb parse_msg = nullptr;
  pc_msg_parse_done_cb parse_msg_done = nullptr;
  pc_msg_encode_cb encode_msg = nullptr;
  pc_msg_encode_done_cb encode_msg_done = nullptr;
  uv_timer_t heartbeat_timer;
  uv_timer_t timeout_timer;
  uv_timer_t handshake_timer;
  uv_timer_t request_timer;
  uv_async_t close_async;
  uv_mutex_t listener_mutex;
  uv_cond_t cond;
  uv_mutex_t state_mutex;
  uv_thread_t worker;

  // Writes handed over by other threads, and whether the wake-ups may still
  // be signalled; both under state_mutex.
  uv_async_t write_async;
  std::vector<pc_tcp_req_t*> pending_writes;
  bool wakeups_open = false;
  bool worker_started = false;
  bool worker_done = false;

  void* data = nullptr;  // the owner's, never touched by the client
  std::array<char, 64 * 1024> read_buffer;
};

// Never null: a client that cannot be made aborts the process.
pc_client_t* pc_client_new();
// Starts the TCP connect and the worker. -1 (no worker, no callback; the
// caller still owns req) when the connect cannot be started.
int pc_client_connect2(pc_client_t* client, pc_connect_t* req, pc_connect_cb cb);
int pc_add_listener(pc_client_t* client, const char* event, pc_event_cb cb);
void pc_remove_listener(pc_client_t* client, const char* event, pc_event_cb cb);
void pc_emit_event(pc_client_t* client, const char* event, json_t* data);
// From any thread; from another thread than the worker it is carried out on
// the worker, shortly after.
void pc_client_stop(pc_client_t* client);
// Stops the client, waits for its worker to end, fails the requests still
// pending with -1 and frees it. Must not be called on the client's worker.
void pc_client_destroy(pc_client_t* client);

// Worker side (or, for a client whose worker never started, the owner's):
// closes the transport, the timers and the wake-ups so that the loop runs
// out of work, fails the writes not yet made and settles an owed connect
// callback with -1.
void pc__client_stop_now(pc_client_t* client);
// Worker side: the request was written and waits for its reply; the
// connection now works and its requests are watched.
void pc__watch_request(pc_client_t* client, std::uint32_t id);
void pc__start_request_watch(pc_client_t* client);
// Calls the owed connect callback, if any, once, with status.
void pc__settle_connect(pc_client_t* client, int status);
