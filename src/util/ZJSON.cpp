/*
 * Converts in both directions between jansson trees and the engine's containers, by recursion over
 * the nesting. Text from a reply or a configuration file must pass a budget check before jansson
 * parses it; a reply then goes on through objectWithJSON, while a configuration stays a json_t. In
 * both directions a value that does not convert yields null, and its container leaves it out
 * instead of failing. A round trip does not keep types: an engine Integer 5 becomes the JSON
 * number 5, which comes back as the String "5".
 */
#include "util/ZJSON.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "util/JsonBudget.h"
#include "util/Unpooled.h"

namespace {

engine::String* makeString(const std::string& text) {
  engine::String* string = Unpooled<engine::String>::make();
  string->setString(text);
  return string;
}

// snprintf returns the length without the closing NUL, so 511 characters still fit the buffer.
// From 512 on the value is formatted again into a string with one extra byte for the NUL, which is
// then cut off.
std::string formatted(const char* format, auto value) {
  char buffer[512];
  int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return {};
  if (static_cast<std::size_t>(length) < sizeof buffer)
    return {buffer, static_cast<std::size_t>(length)};
  // "%f" of a huge real runs to hundreds of digits.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The budget is checked on the raw bytes, so a refused reply never costs the memory of its tree.
// Without JSON_DECODE_ANY jansson accepts only an object or an array at the top: the text 42 gives
// null. The autorelease at the end ties this path to the main thread, unlike the converters below.
engine::Ref* parseReply(const char* bytes, std::size_t length) {
  if (!bytes || length == 0) return nullptr;
  if (!JsonBudget::fits(bytes, length)) {
    engine::log(
        "Warning: ZJSON::objectWithBuffer: the reply holds more than %zu values or "
        "nests deeper than %zu; refused",
        JsonBudget::kDefault.values, JsonBudget::kDefault.depth);
    return nullptr;
  }
  json_error_t error;
  // Texts holding "\u0000" are valid JSON and are kept whole.
  json_t* json = json_loadb(bytes, length, JSON_REJECT_DUPLICATES | JSON_ALLOW_NUL, &error);
  if (!json) return nullptr;
  engine::Ref* object = ZJSON::objectWithJSON(json);
  json_decref(json);
  if (object) object->autorelease();
  return object;
}

}  // namespace

// Null comes back for JSON null as well as for a null pointer, and the containers skip both alike.
engine::Ref* ZJSON::objectWithJSON(const json_t* json) {
  if (!json) return nullptr;
  switch (json_typeof(json)) {
    case JSON_OBJECT:
      return dictionaryWithJSON(json);
    case JSON_ARRAY:
      return arrayWithJSON(json);
    case JSON_STRING:
      return stringObjectWithJSON(json);
    case JSON_INTEGER:
      return integerWithJSON(json);
    case JSON_REAL:
      return doubleWithJSON(json);
    case JSON_TRUE:
    case JSON_FALSE:
      return boolWithJSON(json);
    case JSON_NULL:
      return nullptr;
  }
  return nullptr;
}

engine::Dictionary* ZJSON::dictionaryWithJSON(const json_t* json) {
  if (!json_is_object(json)) return nullptr;
  engine::Dictionary* dictionary = Unpooled<engine::Dictionary>::make();
  // jansson's iterators take a non-const value but do not change it.
  auto* object = const_cast<json_t*>(json);
  const char* key;
  json_t* value;
  json_object_foreach(object, key, value) {
    if (key[0] == '\0') continue;
    engine::Ref* converted = objectWithJSON(value);
    if (!converted) continue;
    dictionary->setObject(converted, key);
    // Gives up the reference that came with the conversion; without this the value would outlive
    // its dictionary.
    converted->release();
  }
  return dictionary;
}

// Elements that give null are skipped and leave no gap, so later ones move up: [1, null, 2]
// becomes "1", "2", with the "2" at index 1.
engine::Array* ZJSON::arrayWithJSON(const json_t* json) {
  if (!json_is_array(json)) return nullptr;
  engine::Array* array = Unpooled<engine::Array>::make();
  std::size_t index;
  json_t* element;
  json_array_foreach(json, index, element) {
    engine::Ref* converted = objectWithJSON(element);
    if (!converted) continue;
    array->addObject(converted);
    converted->release();
  }
  return array;
}

engine::String* ZJSON::stringObjectWithJSON(const json_t* json) {
  if (!json_is_string(json)) return nullptr;
  return makeString(std::string(json_string_value(json), json_string_length(json)));
}

engine::String* ZJSON::integerWithJSON(const json_t* json) {
  if (!json_is_integer(json)) return nullptr;
  return makeString(formatted("%lld", static_cast<long long>(json_integer_value(json))));
}

engine::String* ZJSON::doubleWithJSON(const json_t* json) {
  if (!json_is_real(json)) return nullptr;
  // "%f" of a real near the largest double writes over 300 digits, which
  // cost far more than the few the text held. Past any amount the game
  // shows, seventeen significant digits (which read back the same) instead.
  constexpr double kLargestPlainReal = 1e17;
  double value = json_real_value(json);
  // So 1.5 becomes "1.500000" and 0.0000001 becomes "0.000000", while 1e17 is no longer below the
  // limit and becomes "1e+17".
  return makeString(formatted(std::fabs(value) < kLargestPlainReal ? "%f" : "%.17g", value));
}

engine::String* ZJSON::boolWithJSON(const json_t* json) {
  if (!json_is_boolean(json)) return nullptr;
  return makeString(json_is_true(json) ? "1" : "0");
}

engine::Ref* ZJSON::objectWithBuffer(const std::vector<char>& bytes) {
  return parseReply(bytes.data(), bytes.size());
}

engine::Ref* ZJSON::objectWithBuffer(const std::vector<unsigned char>& bytes) {
  return parseReply(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

engine::Ref* ZJSON::objectWithBuffer(const char* bytes, std::size_t length) {
  return parseReply(bytes, length);
}

json_t* ZJSON::JSONWithPath(const char* path) {
  if (!path || std::strlen(path) == 0) {
    engine::log("Warning: ZJSON::JSONWithPath: path == NULL || strlen(path) == 0");
    return nullptr;
  }
  std::vector<unsigned char> text;
  if (!engine::FileUtils::getInstance()->getDataFromFile(path, text, kMaxConfigurationBytes)) {
    return nullptr;
  }
  const char* bytes = reinterpret_cast<const char*>(text.data());
  if (!JsonBudget::fits(bytes, text.size())) {
    engine::log(
        "Warning: ZJSON::JSONWithPath: %s holds more than %zu values or nests deeper "
        "than %zu; refused",
        path, JsonBudget::kDefault.values, JsonBudget::kDefault.depth);
    return nullptr;
  }
  json_error_t error;
  // With no flags a repeated key replaces the earlier value and an escaped NUL is an error, both
  // the opposite of parseReply.
  json_t* json = json_loadb(bytes, text.size(), 0, &error);
  if (!json) {
    engine::log("Warning: ZJSON::JSONWithPath: %s is not JSON (line %d)", path, error.line);
  }
  return json;
}

// The first matching type wins, and an object of another type gives null. The recursion ends only
// at scalars and empty containers, so no container may hold itself, directly or further down.
json_t* ZJSON::JSONWithObject(const engine::Ref* object) {
  if (auto* dictionary = engine::as<engine::Dictionary>(object))
    return JSONWithDictionary(dictionary);
  if (auto* array = engine::as<engine::Array>(object)) return JSONWithArray(array);
  if (auto* string = engine::as<engine::String>(object)) return JSONWithString(string);
  if (auto* integer = engine::as<engine::Integer>(object)) return JSONWithInteger(integer);
  if (auto* real = engine::as<engine::Double>(object)) return JSONWithDouble(real);
  if (auto* boolean = engine::as<engine::Bool>(object)) return JSONWithBool(boolean);
  return nullptr;
}

json_t* ZJSON::JSONWithDictionary(const engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  json_t* json = json_object();
  for (const auto& [key, value] : dictionary->entries()) {
    json_t* converted = JSONWithObject(value);
    // The _new call takes over the reference even when it fails, for example on a key that is not
    // UTF-8, so converted must not be released here.
    if (converted) json_object_setn_new(json, key.data(), key.size(), converted);
  }
  return json;
}

json_t* ZJSON::JSONWithArray(const engine::Array* array) {
  if (!array) return nullptr;
  json_t* json = json_array();
  for (const engine::Ref* element : *array) {
    json_t* converted = JSONWithObject(element);
    if (converted) json_array_append_new(json, converted);
  }
  return json;
}

json_t* ZJSON::JSONWithString(const engine::String* string) {
  if (!string) return nullptr;
  // Not UTF-8 text cannot be a JSON string; jansson then gives null and the
  // member is left out like any other value that does not convert.
  return json_stringn(string->getCString(), string->length());
}

json_t* ZJSON::JSONWithInteger(const engine::Integer* integer) {
  return integer ? json_integer(integer->getValue()) : nullptr;
}

// jansson has no real for NaN or infinity and returns null, so such a member is left out of its
// container.
json_t* ZJSON::JSONWithDouble(const engine::Double* value) {
  return value ? json_real(value->getValue()) : nullptr;
}

json_t* ZJSON::JSONWithBool(const engine::Bool* value) {
  return value ? json_boolean(value->getValue()) : nullptr;
}

engine::String* ZJSON::stringWithJSON(const json_t* json) {
  // JSON_ENCODE_ANY lets a bare scalar be dumped; without it only objects and arrays would give
  // text.
  char* text = json ? json_dumps(json, JSON_ENCODE_ANY) : nullptr;
  if (!text) return engine::String::create("<NULL>");
  engine::String* string = engine::String::create(text);
  std::free(text);
  return string;
}

// The json_t tree lives only for this call. An object that does not convert gives null, which
// stringWithJSON turns into "<NULL>" and json_release ignores.
engine::String* ZJSON::stringWithObject(const engine::Ref* object) {
  json_t* json = JSONWithObject(object);
  engine::String* string = stringWithJSON(json);
  json_release(json);
  return string;
}

void json_release(json_t* json) {
  if (json) json_decref(json);
}
