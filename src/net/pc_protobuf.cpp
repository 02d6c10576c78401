/*
 * Converts JSON objects to protobuf-style bytes and back, driven at run time by JSON message
 * tables. Encoder walks the members of a message, looks up each definition by name with fieldOf
 * and appends to a Writer. Decoder takes keys from a Reader, turns the tag into a name through the
 * table's "__tags" and uses the same definitions. Both recurse into nested types through
 * nestedTable, passing the depth along. A change to how one side writes a type must be matched on
 * the other, and a failure at any level fails the whole conversion.
 */
#include "net/pc_protobuf.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace {

constexpr int kWireVarint = 0;
constexpr int kWireFixed64 = 1;
constexpr int kWireLengthDelimited = 2;
constexpr int kWireFixed32 = 5;
// Ten groups of 7 bits are needed for 64 bits, as nine hold only 63.
constexpr int kVarintBytesLimit = 10;

enum class FieldType { UInt32, Int32, SInt32, Float, Double, String, Message };

// A name not listed here counts as a message type, so a misspelt scalar fails only later, when
// nestedTable finds no table by that name.
FieldType fieldTypeOf(std::string_view name) {
  if (name == "uInt32") return FieldType::UInt32;
  if (name == "int32") return FieldType::Int32;
  if (name == "sInt32") return FieldType::SInt32;
  if (name == "float") return FieldType::Float;
  if (name == "double") return FieldType::Double;
  if (name == "string") return FieldType::String;
  return FieldType::Message;
}

bool isNumeric(FieldType type) {
  return type != FieldType::String && type != FieldType::Message;
}

int wireTypeOf(FieldType type) {
  switch (type) {
    case FieldType::Float:
      return kWireFixed32;
    case FieldType::Double:
      return kWireFixed64;
    case FieldType::String:
    case FieldType::Message:
      return kWireLengthDelimited;
    default:
      return kWireVarint;
  }
}

// Gives numbers near zero short varints: 0, -1, 1, -2 become 0, 1, 2, 3. For a negative n, n >> 63
// is all ones and flips the doubled value: -2 doubles to -4, whose flipped bits are 3.
std::uint64_t zigzag(std::int64_t n) {
  return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
}

// The low bit tells the sign. For 3, n >> 1 is 1 and the negated low bit is all ones, so the
// result is 1 with its bits flipped, -2.
std::int64_t unzigzag(std::uint64_t n) {
  return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
}

// A field's definition as its table gives it.
struct Field {
  std::string option;
  std::string typeName;
  FieldType type = FieldType::Message;
  std::uint32_t tag = 0;
};

// Jansson's getters return null for a missing key or a null argument, so an absent or malformed
// part of the definition ends as nullopt without a check at each step.
std::optional<Field> fieldOf(json_t* table, const char* name) {
  json_t* definition = json_object_get(table, name);
  if (!json_is_object(definition)) return std::nullopt;
  const char* option = json_string_value(json_object_get(definition, "option"));
  const char* type = json_string_value(json_object_get(definition, "type"));
  json_t* tag = json_object_get(definition, "tag");
  if (!option || !type || !json_is_integer(tag)) return std::nullopt;
  json_int_t tagValue = json_integer_value(tag);
  // With 29 bits of tag, the key (tag << 3 plus the wire type) fits in 32 bits. Tag 0 is refused
  // because its varint key would be 0, which Decoder takes as the end of a message.
  if (tagValue < 1 || tagValue > (json_int_t{1} << 29) - 1) return std::nullopt;
  return Field{option, type, fieldTypeOf(type), static_cast<std::uint32_t>(tagValue)};
}

// The table of a nested type: the enclosing table's own first, then the
// protos object's shared ones.
json_t* nestedTable(json_t* protos, json_t* table, const std::string& typeName) {
  json_t* nested = json_object_get(json_object_get(table, "__messages"), typeName.c_str());
  if (json_is_object(nested)) return nested;
  nested = json_object_get(protos, ("message " + typeName).c_str());
  return json_is_object(nested) ? nested : nullptr;
}

class Writer {
 public:
  // Writes 7 bits per byte, lowest group first, the high bit meaning that more follow. 300 becomes
  // 0xAC 0x02: its low seven bits are 0x2C, and 2 is left after the shift.
  void varint(std::uint64_t value) {
    while (value >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
      value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  // Shifting puts the lowest byte first whatever the host's byte order; Reader::fixed mirrors it.
  void fixed(std::uint64_t bits, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  void raw(const void* data, std::size_t length) {
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + length);
  }

  std::vector<std::uint8_t> bytes;
};

class Encoder {
 public:
  explicit Encoder(json_t* protos) : protos_(protos) {}

  // Fields go out in the iteration order of msg, and a member without a definition fails the
  // message instead of being skipped. Bytes written before a failure stay in out, so the caller
  // must discard it.
  bool message(Writer& out, json_t* table, json_t* msg, int depth) {
    if (depth > PC_PB_DEPTH_LIMIT || !json_is_object(table) || !json_is_object(msg)) return false;
    const char* name;
    json_t* value;
    json_object_foreach(msg, name, value) {
      std::optional<Field> field = fieldOf(table, name);
      if (!field || !member(out, table, *field, value, depth)) return false;
    }
    return true;
  }

 private:
  // An option other than "repeated" means a single value. Members that the table defines but msg
  // lacks are not noticed, since only msg is walked.
  bool member(Writer& out, json_t* table, const Field& field, json_t* value, int depth) {
    if (field.option != "repeated") {
      key(out, field);
      return this->value(out, table, field, value, depth);
    }
    if (!json_is_array(value)) return false;
    std::size_t index;
    json_t* element;
    if (isNumeric(field.type)) {
      // This protocol packs numbers behind one key and a count of elements.
      key(out, field);
      out.varint(json_array_size(value));
      json_array_foreach(value, index, element) {
        if (!this->value(out, table, field, element, depth)) return false;
      }
      return true;
    }
    // Strings and messages repeat the key for each element, so an empty array writes nothing and
    // is absent after decoding. An empty numeric array still writes its key and a count of 0.
    json_array_foreach(value, index, element) {
      key(out, field);
      if (!this->value(out, table, field, element, depth)) return false;
    }
    return true;
  }

  // A string field with tag 1 gives (1 << 3) | 2, the single byte 0x0A.
  static void key(Writer& out, const Field& field) {
    out.varint((std::uint64_t{field.tag} << 3) |
               static_cast<std::uint64_t>(wireTypeOf(field.type)));
  }

  bool value(Writer& out, json_t* table, const Field& field, json_t* value, int depth) {
    if (field.type == FieldType::String) {
      if (!json_is_string(value)) return false;
      out.varint(json_string_length(value));
      out.raw(json_string_value(value), json_string_length(value));
      return true;
    }
    if (field.type == FieldType::Message) {
      json_t* nested = nestedTable(protos_, table, field.typeName);
      // The length precedes the contents and its own width depends on it, so the nested message is
      // built apart and then copied.
      Writer inner;
      if (!nested || !message(inner, nested, value, depth + 1)) return false;
      out.varint(inner.bytes.size());
      out.raw(inner.bytes.data(), inner.bytes.size());
      return true;
    }
    if (!json_is_number(value)) return false;
    return number(out, field.type, value);
  }

  // False for a real that no 64-bit integer holds, given to a varint type:
  // converting it is undefined and would put an arbitrary number on the wire.
  static bool number(Writer& out, FieldType type, json_t* value) {
    double real = json_number_value(value);
    bool varint = wireTypeOf(type) == kWireVarint;
    // The upper bound is exclusive because 2^63 is one more than the largest 64-bit integer. NaN
    // fails both comparisons and is refused as well.
    if (varint && !json_is_integer(value) && !(real >= -0x1p63 && real < 0x1p63)) return false;
    std::int64_t integer =
        json_is_integer(value) ? json_integer_value(value) : static_cast<std::int64_t>(real);
    switch (type) {
      case FieldType::UInt32:
        // A negative integer becomes a value with its top bit set and takes ten bytes; Decoder's
        // cast back to a signed integer restores it.
        out.varint(static_cast<std::uint64_t>(integer));
        break;
      case FieldType::Int32:
      case FieldType::SInt32:
        // Both signed types are zigzagged, unlike int32 in standard protobuf, and Decoder reverses
        // it for both.
        out.varint(zigzag(integer));
        break;
      case FieldType::Float:
        out.fixed(std::bit_cast<std::uint32_t>(static_cast<float>(real)), 4);
        break;
      default:
        out.fixed(std::bit_cast<std::uint64_t>(real), 8);
        break;
    }
    return true;
  }

  // Borrowed, so the protos object must outlive the encoder.
  json_t* protos_;
};

// A cursor over bytes it does not own, which must outlive it. offset_ must never pass end_,
// because the length checks subtract the two as unsigned numbers.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t length) : data_(data), end_(length) {}

  bool atEnd() const { return offset_ >= end_; }

  bool varint(std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < kVarintBytesLimit; ++i) {
      if (atEnd()) return fail("end-of-stream");
      std::uint8_t byte = data_[offset_++];
      // The tenth group is shifted by 63, so only its lowest bit lands in the value.
      value |= std::uint64_t{byte & 0x7Fu} << (7 * i);
      if (!(byte & 0x80)) return true;
    }
    return fail("varint overflow");
  }

  bool fixed(std::uint64_t& bits, int count) {
    if (end_ - offset_ < static_cast<std::size_t>(count)) return fail("end-of-stream");
    bits = 0;
    for (int i = 0; i < count; ++i) bits |= std::uint64_t{data_[offset_++]} << (8 * i);
    return true;
  }

  // A reader of the next length bytes, which this one skips.
  std::optional<Reader> sub(std::uint64_t length) {
    // Compared with what remains, because adding a huge length from the input to offset_ could
    // wrap round.
    if (length > end_ - offset_) {
      fail("parent stream too short");
      return std::nullopt;
    }
    Reader inner(data_ + offset_, static_cast<std::size_t>(length));
    offset_ += static_cast<std::size_t>(length);
    return inner;
  }

  // Makes no check of its own: string calls it on a sub-reader of exactly this length.
  const char* take(std::size_t length) {
    const char* bytes = reinterpret_cast<const char*>(data_ + offset_);
    offset_ += length;
    return bytes;
  }

  bool fail(const char* reason) {
    error = reason;
    return false;
  }

  const char* error = nullptr;

 private:
  const std::uint8_t* data_;
  std::size_t offset_ = 0;
  std::size_t end_;
};

class Decoder {
 public:
  explicit Decoder(json_t* protos) : protos_(protos) {}

  bool message(Reader& in, json_t* table, json_t* result, int depth) {
    if (depth > PC_PB_DEPTH_LIMIT) return in.fail("nesting too deep");
    while (!in.atEnd()) {
      std::uint64_t key;
      if (!in.varint(key)) return false;
      // A zero key ends the message successfully and leaves the rest unread. For a nested message,
      // sub has already moved the parent past those bytes.
      if (key == 0) return true;
      // The shift drops the wire type; the table's type alone decides how the value is read.
      if (!member(in, table, key >> 3, result, depth)) return false;
    }
    return true;
  }

 private:
  bool member(Reader& in, json_t* table, std::uint64_t tag, json_t* result, int depth) {
    std::string tagText = std::to_string(tag);
    const char* name =
        json_string_value(json_object_get(json_object_get(table, "__tags"), tagText.c_str()));
    std::optional<Field> field = name ? fieldOf(table, name) : std::nullopt;
    if (!field) return in.fail("unknown tag");
    if (field->option != "repeated") {
      json_t* value = this->value(in, table, *field, depth);
      // Setting a key replaces its value, so a single field that occurs twice keeps the last one.
      // json_object_set_new takes over the reference even when it fails.
      return value && json_object_set_new(result, name, value) == 0;
    }
    // A repeated field may arrive in several runs, so an array begun by an earlier one is
    // extended. The result owns the array and this pointer only borrows it.
    json_t* array = json_object_get(result, name);
    if (!json_is_array(array)) {
      array = json_array();
      // Also catches a failed json_array, since setting a null value is an error.
      if (json_object_set_new(result, name, array) != 0) return false;
    }
    std::uint64_t count = 1;
    // Numbers share one key and state their count, while a string or message has a key of its own
    // and leaves count at 1. A count larger than the input holds fails once the bytes run out, as
    // each number takes at least one.
    if (isNumeric(field->type) && !in.varint(count)) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      json_t* value = this->value(in, table, *field, depth);
      if (!value || json_array_append_new(array, value) != 0) return false;
    }
    return true;
  }

  // A new value (the caller's reference) or null.
  json_t* value(Reader& in, json_t* table, const Field& field, int depth) {
    std::uint64_t bits = 0;
    switch (field.type) {
      case FieldType::UInt32:
        return in.varint(bits) ? json_integer(static_cast<json_int_t>(bits)) : nullptr;
      case FieldType::Int32:
      case FieldType::SInt32:
        return in.varint(bits) ? json_integer(unzigzag(bits)) : nullptr;
      case FieldType::Float:
        return in.fixed(bits, 4) ? json_real(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))
                                 : nullptr;
      case FieldType::Double:
        return in.fixed(bits, 8) ? json_real(std::bit_cast<double>(bits)) : nullptr;
      case FieldType::String:
        return string(in);
      default:
        return nested(in, table, field, depth);
    }
  }

  static json_t* string(Reader& in) {
    std::uint64_t length;
    if (!in.varint(length)) return nullptr;
    std::optional<Reader> bytes = in.sub(length);
    if (!bytes) return nullptr;
    auto size = static_cast<std::size_t>(length);
    // Jansson returns null for bytes that are not valid UTF-8, which fails the decode.
    return json_stringn(bytes->take(size), size);
  }

  json_t* nested(Reader& in, json_t* table, const Field& field, int depth) {
    // The :: is needed because the variable being declared hides the function of the same name.
    json_t* nestedTable = ::nestedTable(protos_, table, field.typeName);
    std::uint64_t length;
    if (!nestedTable || !in.varint(length)) return nullptr;
    std::optional<Reader> inner = in.sub(length);
    if (!inner) return nullptr;
    json_t* object = json_object();
    if (!message(*inner, nestedTable, object, depth + 1)) {
      json_decref(object);
      return nullptr;
    }
    return object;
  }

  json_t* protos_;
};

std::optional<std::vector<std::uint8_t>> encodeToBytes(json_t* protos, json_t* table, json_t* msg) {
  Writer out;
  // The outermost message is level 1, so PC_PB_DEPTH_LIMIT counts it too.
  if (!Encoder(protos).message(out, table, msg, 1)) return std::nullopt;
  // The vector is a member of out, not a local variable, so it would be copied without the move.
  return std::move(out.bytes);
}

}  // namespace

// Encodes into a temporary first, so a failure leaves both buffer and written as they were. A null
// buffer is accepted only when the encoding is empty.
bool pc_pb_encode(std::uint8_t* buffer, std::size_t size, std::size_t* written, json_t* protos,
                  json_t* table, json_t* msg) {
  std::optional<std::vector<std::uint8_t>> bytes = encodeToBytes(protos, table, msg);
  if (!bytes || bytes->size() > size || (!buffer && !bytes->empty())) {
    engine::log("pb_encode error");
    return false;
  }
  if (!bytes->empty()) std::memcpy(buffer, bytes->data(), bytes->size());
  if (written) *written = bytes->size();
  return true;
}

// Members decoded before a failure stay in result, so the caller should drop it, as pc__pb_decode
// does.
bool pc_pb_decode(const std::uint8_t* data, std::size_t length, json_t* protos, json_t* table,
                  json_t* result) {
  Reader in(data, length);
  if (!json_is_object(table) || !json_is_object(result) ||
      !Decoder(protos).message(in, table, result, 1)) {
    engine::log("decode error");
    return false;
  }
  return true;
}

pc_buf_t pc__pb_encode(json_t* msg, json_t* protos, json_t* table) {
  pc_buf_t buffer;
  // Sized by the encoding itself: a body never fails for want of room.
  std::optional<std::vector<std::uint8_t>> bytes = encodeToBytes(protos, table, msg);
  if (!bytes) {
    engine::log("pb_encode error");
    engine::log("Fail to do protobuf encode.");
    return buffer;
  }
  // malloc(0) may return null, which would look like a failure; an empty encoding therefore asks
  // for one byte and reports a length of 0.
  buffer.base = static_cast<char*>(std::malloc(bytes->empty() ? 1 : bytes->size()));
  if (!buffer.base) {
    engine::log("Fail to malloc for protobuf encode.");
    return buffer;
  }
  if (!bytes->empty()) std::memcpy(buffer.base, bytes->data(), bytes->size());
  buffer.len = static_cast<ssize_t>(bytes->size());
  return buffer;
}

json_t* pc__pb_decode(const char* data, std::size_t length, json_t* protos, json_t* table) {
  json_t* result = json_object();
  if (!result) {
    engine::log("Fail to create json_t for protobuf decode.");
    return nullptr;
  }
  if (!pc_pb_decode(reinterpret_cast<const std::uint8_t*>(data), length, protos, table, result)) {
    engine::log("Fail to do protobuf decode.");
    json_decref(result);
    return nullptr;
  }
  return result;
}
