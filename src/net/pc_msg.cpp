#include "net/pc_msg.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/base/Log.h"
#include "net/pc_client.h"
#include "net/pc_protobuf.h"

namespace {

constexpr json_int_t kLargestRouteCode = 0xFFFF;

// The route's code when the dictionary has one the wire can carry, else 0.
std::uint16_t routeCodeOf(pc_client_t* client, const char* route) {
  json_t* code = json_object_get(client->route_to_code, route);
  if (!json_is_integer(code)) return 0;
  json_int_t value = json_integer_value(code);
  return value >= 1 && value <= kLargestRouteCode ? static_cast<std::uint16_t>(value) : 0;
}

// The protobuf table for route in protos, or null when the route travels as JSON.
json_t* protoTableOf(json_t* protos, const std::string& route) {
  if (route.empty()) return nullptr;
  json_t* table = json_object_get(protos, route.c_str());
  return json_is_object(table) ? table : nullptr;
}

bool encodeBody(pc_client_t* client, const char* route, json_t* msg, pc_buf_t& body) {
  if (json_t* table = protoTableOf(client->client_protos, route)) {
    body = pc__pb_encode(msg, client->client_protos, table);
    if (body.len < 0) engine::log("Fail to encode message with protobuf: %s", route);
    return body.len >= 0;
  }
  if (!msg) {
    body.base = nullptr;
    body.len = 0;
    return true;
  }
  char* text = json_dumps(msg, JSON_COMPACT | JSON_ENCODE_ANY);
  if (!text) {
    engine::log("Fail to encode message with json: %s", route);
    return false;
  }
  body.base = text;
  body.len = static_cast<ssize_t>(std::strlen(text));
  return true;
}

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};

// The inflated body, or an empty string with ok false.
std::string inflateBody(const char* data, std::size_t length, bool& ok) {
  std::unique_ptr<Bytef, FreeDeleter> buffer(
      static_cast<Bytef*>(std::malloc(PC_MSG_INFLATED_LIMIT)));
  uLongf inflated = PC_MSG_INFLATED_LIMIT;
  int status = buffer ? uncompress(buffer.get(), &inflated, reinterpret_cast<const Bytef*>(data),
                                   static_cast<uLong>(length))
                      : Z_MEM_ERROR;
  ok = status == Z_OK;
  if (status == Z_MEM_ERROR) {
    engine::log("Fail to malloc for zip uncompress data.code = %d", status);
  } else if (status == Z_BUF_ERROR) {
    engine::log("Warning: pc__default_msg_parse_cb: the message inflates past %zu bytes",
                static_cast<std::size_t>(PC_MSG_INFLATED_LIMIT));
  } else if (!ok) {
    engine::log("Warning: pc__default_msg_parse_cb: the compressed message is damaged (zlib %d)",
                status);
  }
  if (!ok) return {};
  return std::string(reinterpret_cast<const char*>(buffer.get()), inflated);
}

// The route of the message, or false when it cannot be told.
bool resolveRoute(pc_client_t* client, const pc_raw_msg_t& raw, std::string& route) {
  if (raw.type == PC_MSG_RESPONSE) {
    auto* req =
        static_cast<pc_request_t*>(pc_map_get(client->requests, std::to_string(raw.id).c_str()));
    if (!req) {
      engine::log("Fail to get correlative request for the response: %u", raw.id);
      return false;
    }
    route = req->route;
    return true;
  }
  if (raw.compress_route) {
    const char* text = json_string_value(
        json_object_get(client->code_to_route, std::to_string(raw.route_code).c_str()));
    if (!text) {
      engine::log("Fail to uncompress route dictionary: %d.", raw.route_code);
      return false;
    }
    route = text;
    return true;
  }
  route = raw.route_str;
  return true;
}

bool decodeBody(pc_client_t* client, const std::string& route, const std::string& body,
                json_t*& value) {
  value = nullptr;
  if (body.empty()) return true;
  if (json_t* table = protoTableOf(client->server_protos, route)) {
    value = pc__pb_decode(body.data(), body.size(), client->server_protos, table);
    return value != nullptr;
  }
  json_error_t error;
  // Texts holding "\u0000" are valid JSON and are kept whole.
  value = json_loadb(body.data(), body.size(), JSON_DECODE_ANY | JSON_ALLOW_NUL, &error);
  if (!value) {
    std::string detail = route + " (" + pc__json_error_text(error) + ")";
    engine::log("Fail to decode json: %s", detail.c_str());
    return false;
  }
  return true;
}

}  // namespace

void pc_msg_destroy(pc_msg_t* message) {
  if (!message) return;
  json_decref(message->msg);
  delete message;
}

pc_buf_t pc__default_msg_encode_cb(pc_client_t* client, std::uint32_t id, const char* route,
                                   json_t* msg) {
  pc_buf_t body;
  if (!route || !encodeBody(client, route, msg, body)) return {};
  pc_msg_type type = id ? PC_MSG_REQUEST : PC_MSG_NOTIFY;
  std::size_t bodyLength = static_cast<std::size_t>(body.len);
  std::uint16_t code = routeCodeOf(client, route);
  pc_buf_t message = code ? pc_msg_encode_code(id, type, code, body.base, bodyLength)
                          : pc_msg_encode_route(id, type, route, body.base, bodyLength);
  std::free(body.base);
  return message;
}

void pc__default_msg_encode_done_cb(pc_client_t*, pc_buf_t buffer) {
  std::free(buffer.base);
}

pc_msg_t* pc__default_msg_parse_cb(pc_client_t* client, const char* data, std::size_t length) {
  bool inflated = false;
  std::string bytes = inflateBody(data, length, inflated);
  if (!inflated) return nullptr;
  std::unique_ptr<pc_raw_msg_t, void (*)(pc_raw_msg_t*)> raw(
      pc_msg_decode(bytes.data(), bytes.size()), pc_raw_msg_destroy);
  if (!raw) return nullptr;
  std::string route;
  json_t* value = nullptr;
  if (!resolveRoute(client, *raw, route) || !decodeBody(client, route, raw->body, value)) {
    return nullptr;
  }
  auto* message = new (std::nothrow) pc_msg_t;
  if (!message) {
    engine::log("Fail to malloc for pc_msg_t while parsing raw message.");
    json_decref(value);
    return nullptr;
  }
  message->id = raw->id;
  if (raw->type != PC_MSG_RESPONSE) message->route = std::move(route);
  message->msg = value;
  return message;
}

void pc__default_msg_parse_done_cb(pc_client_t*, pc_msg_t* message) {
  pc_msg_destroy(message);
}

json_t* pc__code_to_route(json_t* route_to_code) {
  json_t* codeToRoute = json_object();
  const char* route;
  json_t* code;
  json_object_foreach(route_to_code, route, code) {
    if (!json_is_integer(code)) continue;
    json_int_t value = json_integer_value(code);
    if (value < 1 || value > kLargestRouteCode) continue;
    json_object_set_new(codeToRoute, std::to_string(value).c_str(), json_string(route));
  }
  return codeToRoute;
}

std::string pc__json_error_text(const json_error_t& error) {
  std::string text = error.text;
  std::size_t quote = text.find(" near ");
  if (quote != std::string::npos) text.erase(quote);
  return text + " at line " + std::to_string(error.line) + ", column " +
         std::to_string(error.column);
}
