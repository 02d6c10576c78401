/*
 * Runs a client's TCP connection on its libuv loop: connecting, reading, and writing packages. A
 * successful connect starts reading and sends the handshake; received bytes go to the client's
 * package parser. Requests and notifies from other threads arrive through pending_writes, are
 * encoded in pc__write_pending and queued, while handshake and heartbeat packages come in by
 * pc__write_binary. Both routes meet in queueWrite, and onWritten then settles the record
 * according to its kind. The transport's state gates all of this: outside PC_TP_ST_WORKING,
 * incoming bytes are dropped and new writes refused.
 */
#include "net/pc_transport.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "net/pc_client.h"
#include "net/pc_handshake.h"
#include "net/pc_heartbeat.h"
#include "net/pc_package.h"

namespace {

// One queued write and what its completion must settle.
struct pc_write_t {
  // Its data field points back to this record, which is how onWritten finds it.
  uv_write_t req;
  pc_client_t* client;
  pc_write_kind kind;
  char* package;
  // An id and not a pointer: the answer may arrive and the request be released before this write
  // completes, so the completion looks it up in the map.
  std::uint32_t request_id = 0;
  // Set for PC_WRITE_NOTIFY only, null for the other kinds.
  pc_notify_t* notify = nullptr;
};

bool transportWorking(pc_client_t* client) {
  pc_transport_t* transport = client->transport;
  return transport && transport->state == PC_TP_ST_WORKING;
}

// The request map has text keys, so id 42 is stored under "42".
std::string requestKey(std::uint32_t id) {
  return std::to_string(id);
}

void failRequestById(pc_client_t* client, std::uint32_t id) {
  // A request answered or failed already is no longer in the map: nothing
  // is owed then.
  auto* req = static_cast<pc_request_t*>(pc_map_del(client->requests, requestKey(id).c_str()));
  pc__request_done(req, -1, nullptr);
}

// A successful write settles nothing: the request stays in the map to wait for its answer. Only a
// failed write, or a transport that has stopped meanwhile, ends it here.
void onRequestWritten(pc_write_t* write, int status) {
  pc_client_t* client = write->client;
  if (!transportWorking(client)) {
    engine::log("Request error for transport not working.");
    failRequestById(client, write->request_id);
  } else if (status < 0) {
    engine::log("Request error %s", uv_err_name(status));
    failRequestById(client, write->request_id);
  }
}

// A notify gets no answer, so the end of its write is its end too: 0 when written, -1 otherwise.
void onNotifyWritten(pc_write_t* write, int status) {
  pc_notify_t* notify = write->notify;
  int result = 0;
  if (!transportWorking(write->client)) {
    engine::log("Notify error for transport not working.");
    result = -1;
  } else if (status < 0) {
    engine::log("Notify error %s", uv_err_name(status));
    result = -1;
  }
  pc__notify_done(notify, result);
}

// Runs once for each write that uv_write accepted. Closing the socket completes the outstanding
// writes with UV_ECANCELED; for the handshake and heartbeat that is no reason to stop the client,
// as the connection is being closed anyway.
void onWritten(uv_write_t* req, int status) {
  auto* write = static_cast<pc_write_t*>(req->data);
  pc_client_t* client = write->client;
  switch (write->kind) {
    case PC_WRITE_HANDSHAKE:
      if (status < 0 && status != UV_ECANCELED) {
        engine::log("Fail to write handshake request async, %s.", uv_err_name(status));
        pc__client_stop_now(client);
      }
      break;
    case PC_WRITE_HANDSHAKE_ACK:
      pc__handshake_ack_written(client, status);
      break;
    case PC_WRITE_HEARTBEAT:
      if (status < 0 && status != UV_ECANCELED) {
        engine::log("Fail to write heartbeat async, %s.", uv_err_name(status));
        pc__client_stop_now(client);
      }
      break;
    case PC_WRITE_REQUEST:
      onRequestWritten(write, status);
      break;
    case PC_WRITE_NOTIFY:
      onNotifyWritten(write, status);
      break;
  }
  // libuv does not copy the bytes it is given to write, so the package has to live until this
  // point.
  std::free(write->package);
  delete write;
}

// Queues the package; the write record owns it from here, even on failure.
int queueWrite(pc_write_t* write, std::size_t length) {
  write->req.data = write;
  uv_buf_t buffer = uv_buf_init(write->package, static_cast<unsigned>(length));
  int status =
      uv_write(&write->req, reinterpret_cast<uv_stream_t*>(&write->client->transport->socket),
               &buffer, 1, onWritten);
  // When uv_write refuses, onWritten is not called for this record, so it is released here.
  // Callers must not touch the write or its package after either result.
  if (status < 0) {
    if (write->kind == PC_WRITE_HANDSHAKE_ACK) {
      engine::log("Fail to write handshake ack pakcage, %s", uv_err_name(status));
    } else {
      engine::log("Send message error %s", uv_err_name(status));
    }
    std::free(write->package);
    delete write;
    return -1;
  }
  return 0;
}

// Each read lands in the client's one read_buffer, whatever size libuv suggests, so onRead has to
// use up the bytes before the next read overwrites them.
void onAlloc(uv_handle_t* handle, std::size_t, uv_buf_t* buffer) {
  auto* transport = static_cast<pc_transport_t*>(handle->data);
  auto& storage = transport->client->read_buffer;
  *buffer = uv_buf_init(storage.data(), static_cast<unsigned>(storage.size()));
}

void onRead(uv_stream_t* stream, ssize_t nread, const uv_buf_t* buffer) {
  auto* transport = static_cast<pc_transport_t*>(stream->data);
  pc_client_t* client = transport->client;
  if (nread < 0) {
    if (nread != UV_EOF) engine::log("Read error %s", uv_err_name(static_cast<int>(nread)));
    pc__client_stop_now(client);
    return;
  }
  // libuv reports 0 when there is nothing to read just now; it is neither an error nor the end of
  // the stream.
  if (nread == 0) return;
  if (transport->state != PC_TP_ST_WORKING) {
    engine::log("Discard read data for transport has stop work: %d", transport->state.load());
    return;
  }
  // Bytes count as activity before they are parsed, so part of a package is enough.
  pc__server_activity(client);
  pc_pkg_parser_t* parser = &client->pkg_parser;
  // Both values are taken before feeding, for comparison afterwards. If a read finishes one
  // package and starts another, the parser is inside a package before and after, and only the
  // change in delivered shows that a new one began. More bytes of the same package leave delivered
  // alone and keep its first start time.
  bool wasInPackage = pc_pkg_parser_in_package(parser);
  std::size_t delivered = parser->delivered;
  if (pc_pkg_parser_feed(parser, buffer->base, static_cast<std::size_t>(nread)) != 0) {
    engine::log("Fail to process data from server.");
    pc__client_stop_now(client);
    return;
  }
  // A package that began with these bytes is timed from now.
  if (pc_pkg_parser_in_package(parser) && (!wasInPackage || parser->delivered != delivered)) {
    client->package_started = uv_now(&client->loop);
  }
}

int startTransport(pc_client_t* client, pc_transport_t* transport) {
  int status = uv_read_start(reinterpret_cast<uv_stream_t*>(&transport->socket), onAlloc, onRead);
  if (status < 0) {
    engine::log("Fail to start reading server %s", uv_err_name(status));
    return -1;
  }
  // pc__write_binary accepts a package only when the client is connected or working and the
  // transport is working, so both states are set before the handshake is requested.
  client->state = PC_ST_CONNECTED;
  if (transport->state != PC_TP_ST_CONNECTING) {
    engine::log("Fail to start transport for invalid state: %d.", transport->state.load());
    return -1;
  }
  transport->state = PC_TP_ST_WORKING;
  return pc__handshake_req(client);
}

void onTcpConnected(uv_connect_t* req, int status) {
  auto* client = static_cast<pc_client_t*>(req->data);
  // The connect request is released first, so that each return below is free of it.
  delete req;
  if (client->state != PC_ST_CONNECTING) {
    // A connect cancelled by stopping the client has nothing left to settle.
    if (status != UV_ECANCELED) {
      engine::log("Invalid client state when tcp connected: %d.", client->state.load());
    }
    return;
  }
  if (status < 0) {
    engine::log("Connect failed error %s", uv_err_name(status));
    pc__client_stop_now(client);
    return;
  }
  if (startTransport(client, client->transport) != 0) pc__client_stop_now(client);
}

// Encodes and queues one handed-over record; false when it was failed.
bool writeTcpReq(pc_client_t* client, pc_tcp_req_t* req) {
  bool isRequest = req->type == PC_REQUEST;
  auto* request = isRequest ? static_cast<pc_request_t*>(req) : nullptr;
  // A notify goes out with id 0, a value pc__next_request_id never gives to a request.
  pc_buf_t message =
      client->encode_msg(client, isRequest ? request->id : 0, req->route.c_str(), req->msg);
  if (message.len < 0) {
    engine::log("Fail to encode request message.");
    return false;
  }
  char* package = pc_pkg_encode(PC_PKG_DATA, message.base, static_cast<std::size_t>(message.len));
  std::size_t length = static_cast<std::size_t>(message.len) + PC_PKG_HEAD_BYTES;
  // The encoded message is handed back before the package is checked, so this happens whether or
  // not packing succeeded.
  client->encode_msg_done(client, message);
  if (!package) return false;

  auto* write = new (std::nothrow) pc_write_t{};
  if (!write) {
    std::free(package);
    engine::log("Fail to malloc void** for pc__request.");
    return false;
  }
  write->client = client;
  write->package = package;
  write->kind = isRequest ? PC_WRITE_REQUEST : PC_WRITE_NOTIFY;
  if (isRequest) {
    write->request_id = request->id;
  } else {
    write->notify = static_cast<pc_notify_t*>(req);
  }
  // On failure queueWrite has already released the write and its package. The request is not in
  // the map yet, so the caller can fail the record without settling it twice.
  if (queueWrite(write, length) != 0) return false;
  if (isRequest) {
    // Registering after queueing is early enough: libuv does not call the write callback from
    // inside uv_write, and answers are read on this same loop.
    pc_map_set(client->requests, requestKey(request->id).c_str(), request);
    pc__watch_request(client, request->id);
  }
  return true;
}

void writeOrFail(pc_client_t* client, pc_tcp_req_t* req) {
  if (req->type != PC_REQUEST && req->type != PC_NOTIFY) {
    engine::log("Unknown tcp request type: %d", static_cast<int>(req->type));
    return;
  }
  // Checked again although pc__async_write did so, since the transport may have stopped between
  // the hand-over and this wake-up.
  if (!transportWorking(client)) {
    engine::log(req->type == PC_REQUEST ? "Fail to request for transport not working."
                                        : "Fail to notify for transport not working.");
    pc__fail_tcp_req(req);
    return;
  }
  if (!writeTcpReq(client, req)) pc__fail_tcp_req(req);
}

}  // namespace

pc_transport_t* pc_transport_new(pc_client_t* client) {
  auto* transport = new (std::nothrow) pc_transport_t;
  if (!transport) {
    engine::log("Fail to malloc for pc_transport_t.");
    return nullptr;
  }
  transport->client = client;
  if (uv_tcp_init(&client->loop, &transport->socket) != 0) {
    engine::log("Fail to uv_tcp_init.");
    delete transport;
    return nullptr;
  }
  // onAlloc and onRead get back to the transport through this pointer.
  transport->socket.data = transport;
  return transport;
}

// Null and repeated calls do nothing. The state changes before uv_close, so completions that run
// afterwards see a transport that is not working. The close finishes on a later turn of the loop,
// and until then the transport must stay allocated.
void pc_transport_close(pc_transport_t* transport) {
  if (!transport || transport->state == PC_TP_ST_CLOSING) return;
  transport->state = PC_TP_ST_CLOSING;
  auto* handle = reinterpret_cast<uv_handle_t*>(&transport->socket);
  if (!uv_is_closing(handle)) uv_close(handle, nullptr);
}

void pc_transport_destroy(pc_transport_t* transport) {
  delete transport;
}

int pc__transport_connect(pc_client_t* client, pc_transport_t* transport) {
  auto* req = new (std::nothrow) uv_connect_t;
  if (!req) {
    engine::log("Fail to malloc for uv_connect_t.");
    return -1;
  }
  req->data = client;
  // Once the connect is accepted, onTcpConnected releases req; when it is refused that callback
  // never runs, so req is released here.
  int status =
      uv_tcp_connect(req, &transport->socket,
                     reinterpret_cast<const sockaddr*>(client->conn_req->address), onTcpConnected);
  if (status != 0) {
    engine::log("Fail to connect to server.");
    delete req;
    return -1;
  }
  // startTransport insists on this state. Setting it after the call is in time, because the
  // callback comes from the loop and not from uv_tcp_connect itself.
  transport->state = PC_TP_ST_CONNECTING;
  return 0;
}

// Takes the package on every path: a refusal frees it here, otherwise queueWrite or onWritten
// does. The caller must not free it after -1.
int pc__write_binary(pc_client_t* client, pc_write_kind kind, char* package, std::size_t length) {
  int state = client->state;
  if ((state != PC_ST_CONNECTED && state != PC_ST_WORKING) || !transportWorking(client)) {
    engine::log("Fail to write binary for invalid client state: %d.", state);
    std::free(package);
    return -1;
  }
  auto* write = new (std::nothrow) pc_write_t{};
  if (!write) {
    engine::log("Fail to malloc for uv_write_t.");
    std::free(package);
    return -1;
  }
  write->client = client;
  write->kind = kind;
  write->package = package;
  return queueWrite(write, length);
}

void pc__write_pending(uv_async_t* handle) {
  auto* client = static_cast<pc_client_t*>(handle->data);
  // libuv may merge several signals into one wake-up, so the whole list is taken at once. Writing
  // happens outside the lock because failing a request runs its callback, which may send another
  // request and take the same mutex. Records added meanwhile bring their own signal.
  std::vector<pc_tcp_req_t*> writes;
  uv_mutex_lock(&client->state_mutex);
  writes.swap(client->pending_writes);
  uv_mutex_unlock(&client->state_mutex);
  for (pc_tcp_req_t* req : writes) writeOrFail(client, req);
}

// The record is cast to its real type first, because the shared base has a protected, non-virtual
// destructor and cannot be deleted through.
void pc__fail_tcp_req(pc_tcp_req_t* req) {
  if (req->type == PC_REQUEST) {
    auto* request = static_cast<pc_request_t*>(req);
    pc__request_done(request, -1, nullptr);
  } else if (req->type == PC_NOTIFY) {
    auto* notify = static_cast<pc_notify_t*>(req);
    pc__notify_done(notify, -1);
  }
}
