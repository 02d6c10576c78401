/*
 * Builds and splits messages laid out as a flag byte, an optional id, an optional route (text or
 * two-byte code) and the body. Both encoders start with headOf, add the route and end in finish,
 * which copies everything into a malloc'd buffer. pc_msg_decode reads the same order back, with
 * readId and readRoute advancing one shared offset. carriesId and carriesRoute decide for both
 * directions which parts a type has, so changing them changes the wire format.
 */
#include "net/pc_raw_msg.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "engine/base/Log.h"

namespace {

// The longest id the protocol allows: 32 bits in groups of 7.
constexpr std::size_t kIdBytesLimit = 5;

bool carriesId(pc_msg_type type) {
  return type == PC_MSG_REQUEST || type == PC_MSG_RESPONSE;
}
bool carriesRoute(pc_msg_type type) {
  return type != PC_MSG_RESPONSE;
}

// Runs at least once, so id 0 still takes a byte. Id 300 becomes 0xAC 0x02, lowest seven bits
// first.
void appendId(std::vector<char>& out, std::uint32_t id) {
  do {
    auto group = static_cast<unsigned char>(id & 0x7F);
    id >>= 7;
    if (id) group |= 0x80;
    out.push_back(static_cast<char>(group));
  } while (id);
}

pc_buf_t toBuffer(const std::vector<char>& bytes) {
  pc_buf_t buffer;
  buffer.base = static_cast<char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (!buffer.base) return buffer;
  if (!bytes.empty()) std::memcpy(buffer.base, bytes.data(), bytes.size());
  buffer.len = static_cast<ssize_t>(bytes.size());
  return buffer;
}

std::vector<char> headOf(std::uint32_t id, pc_msg_type type, bool compressRoute) {
  std::vector<char> out;
  // The lowest bit marks a route code and the type sits above it; pc_msg_decode splits them the
  // same way.
  out.push_back(static_cast<char>((type << 1) | (compressRoute ? 1 : 0)));
  if (carriesId(type)) appendId(out, id);
  return out;
}

pc_buf_t finish(std::vector<char>& out, const char* body, std::size_t bodyLength) {
  if (bodyLength > 0) out.insert(out.end(), body, body + bodyLength);
  return toBuffer(out);
}

// Reads the id's groups; false when the bytes end first or the id is longer
// than 32 bits.
bool readId(const unsigned char* data, std::size_t length, std::size_t& offset, std::uint32_t& id) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < kIdBytesLimit; ++i) {
    if (offset >= length) return false;
    unsigned char byte = data[offset++];
    value |= std::uint64_t{byte & 0x7Fu} << (7 * i);
    if (!(byte & 0x80)) {
      // Five groups hold 35 bits, so a fifth byte above 0x0F exceeds 32 bits. The 64-bit sum keeps
      // the excess visible here.
      if (value > UINT32_MAX) return false;
      id = static_cast<std::uint32_t>(value);
      return true;
    }
  }
  return false;
}

bool readRoute(const unsigned char* data, std::size_t length, std::size_t& offset,
               pc_raw_msg_t& message) {
  if (message.compress_route) {
    // The subtraction cannot wrap, as offset never passes length.
    if (length - offset < 2) return false;
    // High byte first: bytes 1 and 2 give code 258.
    message.route_code = static_cast<std::uint16_t>((data[offset] << 8) | data[offset + 1]);
    offset += 2;
    return true;
  }
  if (offset >= length) return false;
  std::size_t routeLength = data[offset++];
  if (length - offset < routeLength) return false;
  message.route_str.assign(reinterpret_cast<const char*>(data + offset), routeLength);
  offset += routeLength;
  return true;
}

}  // namespace

pc_buf_t pc_msg_encode_route(std::uint32_t id, pc_msg_type type, const char* route,
                             const char* body, std::size_t body_length) {
  // A null route is encoded like an empty one, as a length byte of 0.
  std::size_t routeLength = route ? std::strlen(route) : 0;
  // The limit must not exceed 255, because the length is written as one byte.
  if (routeLength > PC_MSG_ROUTE_LIMIT) {
    engine::log("Fail to encode message with route string: %s", route);
    return {};
  }
  std::vector<char> out = headOf(id, type, false);
  if (carriesRoute(type)) {
    out.push_back(static_cast<char>(routeLength));
    out.insert(out.end(), route, route + routeLength);
  }
  pc_buf_t buffer = finish(out, body, body_length);
  if (buffer.len < 0) engine::log("Fail to encode message with route string: %s", route);
  return buffer;
}

pc_buf_t pc_msg_encode_code(std::uint32_t id, pc_msg_type type, std::uint16_t route_code,
                            const char* body, std::size_t body_length) {
  std::vector<char> out = headOf(id, type, true);
  // A response gets no code although its flag bit is set; decoding skips the route for that type
  // too.
  if (carriesRoute(type)) {
    out.push_back(static_cast<char>(route_code >> 8));
    out.push_back(static_cast<char>(route_code & 0xFF));
  }
  pc_buf_t buffer = finish(out, body, body_length);
  if (buffer.len < 0) engine::log("Fail to encode message with route code: %d", route_code);
  return buffer;
}

pc_raw_msg_t* pc_msg_decode(const char* data, std::size_t length) {
  if (!data || length == 0) return nullptr;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  unsigned flag = bytes[0];
  // Two bits of type and one route bit make 7 the highest valid flag.
  if (flag >= 8) {
    engine::log("Unknown Pomleo message type: %d.", static_cast<int>(flag >> 1));
    return nullptr;
  }
  auto* message = new (std::nothrow) pc_raw_msg_t;
  if (!message) return nullptr;
  message->type = static_cast<pc_msg_type>(flag >> 1);
  message->compress_route = flag & 1;
  std::size_t offset = 1;
  // The id must be read first, since it leaves offset at the start of the route.
  bool complete = (!carriesId(message->type) || readId(bytes, length, offset, message->id)) &&
                  (!carriesRoute(message->type) || readRoute(bytes, length, offset, *message));
  if (!complete) {
    delete message;
    return nullptr;
  }
  // Whatever follows the header is the body, which may be empty.
  message->body.assign(data + offset, length - offset);
  return message;
}

void pc_raw_msg_destroy(pc_raw_msg_t* message) {
  delete message;
}
