#include "net/pc_handshake.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "net/pc_client.h"
#include "net/pc_package.h"
#include "util/JsonBudget.h"

namespace {

constexpr int kHandshakeSuccess = 200;
constexpr const char* kProtoVersionFile = "protoVersion";
constexpr const char* kServerProtosFile = "serverProtos";
constexpr const char* kClientProtosFile = "clientProtos";

std::string schemaPath(const pc_client_t* client, const char* name) {
  return client->schema_folder + name;
}

bool withinBudget(const char* text, std::size_t length) {
  return length <= PC_MAX_HANDSHAKE_BYTES && JsonBudget::fits(text, length);
}

// The file's text, or false when it is missing or larger than a schema
// file may be (read no further than that).
bool readSchemaText(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.resize(PC_MAX_SCHEMA_FILE_BYTES + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text.size() <= PC_MAX_SCHEMA_FILE_BYTES;
}

// A stored table, or null when it is missing, damaged or too large: the
// handshake then announces no version and the server sends its tables.
json_t* loadObjectFile(const std::string& path) {
  std::string text;
  if (!readSchemaText(path, text)) {
    if (!text.empty()) {
      engine::log("Warning: pc__handshake_req: %s is larger than %zu bytes; ignored", path.c_str(),
                  PC_MAX_SCHEMA_FILE_BYTES);
    }
    return nullptr;
  }
  if (!JsonBudget::fits(text.data(), text.size())) {
    engine::log("Warning: pc__handshake_req: %s holds too many values; ignored", path.c_str());
    return nullptr;
  }
  json_error_t error;
  json_t* value = json_loadb(text.data(), text.size(), 0, &error);
  if (json_is_object(value)) return value;
  json_decref(value);
  return nullptr;
}

bool writeText(const std::string& path, const char* text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text, static_cast<std::streamsize>(std::strlen(text)));
  file.close();
  return static_cast<bool>(file);
}

// Written beside and renamed over the old file, so that a failed write never
// leaves a half file for the next handshake to read. A table too large to
// be read back is not kept, and neither is an older one.
void saveFile(const std::string& path, json_t* value) {
  char* text = json_dumps(value, 0);
  std::string temporary = path + ".tmp";
  bool fits = text && std::strlen(text) <= PC_MAX_SCHEMA_FILE_BYTES;
  if (!fits) {
    std::remove(path.c_str());
    engine::log("Warning: pc__handshake_resp: %s not stored: larger than %zu bytes", path.c_str(),
                PC_MAX_SCHEMA_FILE_BYTES);
  } else if (!writeText(temporary, text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    engine::log("Warning: pc__handshake_resp: cannot write %s", path.c_str());
  }
  std::free(text);
}

// The stored tables' version, when all three files are whole; else null.
json_t* storedProtoVersion(const pc_client_t* client) {
  json_t* stored = loadObjectFile(schemaPath(client, kProtoVersionFile));
  json_t* server = loadObjectFile(schemaPath(client, kServerProtosFile));
  json_t* local = loadObjectFile(schemaPath(client, kClientProtosFile));
  json_t* version = stored && server && local ? json_object_get(stored, "protoVersion") : nullptr;
  json_incref(version);
  json_decref(stored);
  json_decref(server);
  json_decref(local);
  return version;
}

json_t* handshakeRequest(pc_client_t* client) {
  json_t* sys = json_pack("{s:s, s:s}", "type", "c", "version", "0.0.1");
  json_t* body = json_object();
  if (!sys || !body) {
    json_decref(sys);
    json_decref(body);
    return nullptr;
  }
  if (json_t* version = storedProtoVersion(client))
    json_object_set_new(sys, "protoVersion", version);
  json_object_set_new(body, "sys", sys);
  if (json_t* user = json_object_get(client->handshake_opts, "user")) {
    json_object_set(body, "user", user);
  }
  return body;
}

void setHeartbeat(pc_client_t* client, json_t* sys) {
  json_t* heartbeat = json_object_get(sys, "heartbeat");
  json_int_t seconds = json_is_integer(heartbeat) ? json_integer_value(heartbeat) : 0;
  // Beyond a day the interval would only overflow the timer arithmetic.
  constexpr json_int_t kLongestHeartbeat = 24 * 60 * 60;
  if (seconds > kLongestHeartbeat) {
    engine::log("Warning: pc__handshake_resp: heartbeat %lld s taken as %lld s",
                static_cast<long long>(seconds), static_cast<long long>(kLongestHeartbeat));
    seconds = kLongestHeartbeat;
  }
  if (seconds > 0) {
    client->heartbeat = seconds * 1000;
    client->timeout = client->heartbeat * 2;
  } else {
    client->heartbeat = client->timeout = -1;
  }
}

void setRouteDictionary(pc_client_t* client, json_t* sys) {
  json_t* dict = json_object_get(sys, "dict");
  if (!json_is_object(dict)) return;
  json_decref(client->route_to_code);
  json_decref(client->code_to_route);
  client->route_to_code = json_incref(dict);
  client->code_to_route = pc__code_to_route(dict);
}

void replaceTable(json_t*& field, json_t* table) {
  json_decref(field);
  field = table;
}

void setProtos(pc_client_t* client, json_t* sys) {
  json_t* protos = json_object_get(sys, "protos");
  if (!json_is_object(protos)) {
    json_t* server = loadObjectFile(schemaPath(client, kServerProtosFile));
    json_t* local = loadObjectFile(schemaPath(client, kClientProtosFile));
    if (server && local) {
      replaceTable(client->server_protos, server);
      replaceTable(client->client_protos, local);
    } else {
      json_decref(server);
      json_decref(local);
    }
    return;
  }
  json_t* server = json_object_get(protos, "server");
  json_t* local = json_object_get(protos, "client");
  // A missing table means no protobuf routes in that direction.
  replaceTable(client->server_protos, json_is_object(server) ? json_incref(server) : json_object());
  replaceTable(client->client_protos, json_is_object(local) ? json_incref(local) : json_object());

  json_t* versionFile = json_object();
  if (json_t* version = json_object_get(protos, "version")) {
    json_object_set(versionFile, "protoVersion", version);
  }
  saveFile(schemaPath(client, kProtoVersionFile), versionFile);
  json_decref(versionFile);
  saveFile(schemaPath(client, kServerProtosFile), client->server_protos);
  saveFile(schemaPath(client, kClientProtosFile), client->client_protos);
}

int sendAck(pc_client_t* client) {
  char* package = pc_pkg_encode(PC_PKG_HANDSHAKE_ACK, nullptr, 0);
  if (!package) {
    engine::log("Fail to encode handshake ack package.");
    return -1;
  }
  if (pc__write_binary(client, PC_WRITE_HANDSHAKE_ACK, package, PC_PKG_HEAD_BYTES) != 0) {
    engine::log("Fail to send handshake ack.");
    return -1;
  }
  return 0;
}

// True when the response lets the connection go on.
bool acceptResponse(pc_client_t* client, json_t* response) {
  json_t* code = json_object_get(response, "code");
  if (!json_is_integer(code) || json_integer_value(code) != kHandshakeSuccess) {
    engine::log("Handshake fail, code: %d.",
                json_is_integer(code) ? static_cast<int>(json_integer_value(code)) : -1);
    return false;
  }
  json_t* sys = json_object_get(response, "sys");
  setHeartbeat(client, sys);
  setRouteDictionary(client, sys);
  setProtos(client, sys);
  json_t* user = json_object_get(response, "user");
  if (client->handshake_cb && client->handshake_cb(client, user) != 0) {
    engine::log("Warning: pc__handshake_resp: handshake refused by its callback");
    return false;
  }
  return true;
}

}  // namespace

int pc__handshake_req(pc_client_t* client) {
  json_t* body = handshakeRequest(client);
  if (!body) {
    engine::log("Fail to create json_t for handshake request.");
    return -1;
  }
  char* text = json_dumps(body, JSON_COMPACT);
  json_decref(body);
  char* package = text ? pc_pkg_encode(PC_PKG_HANDSHAKE, text, std::strlen(text)) : nullptr;
  std::size_t length = text ? std::strlen(text) + PC_PKG_HEAD_BYTES : 0;
  std::free(text);
  if (!package) {
    engine::log("Fail to compose Pomelo handshake package.");
    return -1;
  }
  if (pc__write_binary(client, PC_WRITE_HANDSHAKE, package, length) != 0) {
    engine::log("Fail to send handshake request.");
    return -1;
  }
  return 0;
}

void pc__handshake_resp(pc_client_t* client, const char* data, std::size_t length) {
  if (client->state != PC_ST_CONNECTED) {
    engine::log("Warning: pc__handshake_resp: handshake package ignored in client state %d",
                client->state.load());
    return;
  }
  if (!withinBudget(data, length)) {
    engine::log(
        "Warning: pc__handshake_resp: the handshake package is larger than %zu bytes or "
        "holds too many values",
        PC_MAX_HANDSHAKE_BYTES);
    pc__client_stop_now(client);
    return;
  }
  json_error_t error;
  json_t* response = json_loadb(data, length, JSON_ALLOW_NUL, &error);
  if (!response) {
    engine::log("Fail to parse handshake package. %s", pc__json_error_text(error).c_str());
    pc__client_stop_now(client);
    return;
  }
  bool accepted = acceptResponse(client, response);
  json_decref(response);
  if (!accepted || sendAck(client) != 0) pc__client_stop_now(client);
}

void pc__handshake_ack_written(pc_client_t* client, int status) {
  pc_transport_t* transport = client->transport;
  if (!transport || transport->state != PC_TP_ST_WORKING) {
    // The stop that ended the transport has settled the connect already.
    engine::log("Invalid transport state for handshake ack cb: %d.",
                transport ? transport->state.load() : 0);
    return;
  }
  if (status < 0) {
    engine::log("Fail to write handshake ack async, %s.", uv_err_name(status));
    pc__client_stop_now(client);
    return;
  }
  client->state = PC_ST_WORKING;
  uv_timer_stop(&client->handshake_timer);
  pc__start_request_watch(client);
  pc__settle_connect(client, 0);
}
