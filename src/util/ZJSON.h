#pragma once

#include <jansson.h>

#include <cstddef>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

// Conversions between jansson values and the engine's containers.
//
// JSON to engine: every scalar becomes an engine String (integers "%lld",
// reals "%f", from 1e17 in magnitude "%.17g", booleans "1"/"0"); JSON null
// and empty keys leave no entry.
// The results carry one reference the caller drops; they are not in the
// autorelease pool, so worker threads may call these too.
//
// Engine to JSON: by dynamic type (Dictionary, Array, String, Integer,
// Double, Bool); the json_t* returned is the caller's to release.
class ZJSON {
 public:
  static engine::Ref* objectWithJSON(const json_t* json);
  static engine::Dictionary* dictionaryWithJSON(const json_t* json);
  static engine::Array* arrayWithJSON(const json_t* json);
  static engine::String* stringObjectWithJSON(const json_t* json);
  static engine::String* integerWithJSON(const json_t* json);
  static engine::String* doubleWithJSON(const json_t* json);
  static engine::String* boolWithJSON(const json_t* json);

  // The body of an HTTP reply: duplicate keys are refused. The result is
  // autoreleased; null when the text does not parse or builds more than
  // JsonBudget::kDefault allows.
  static engine::Ref* objectWithBuffer(const std::vector<char>& bytes);
  static engine::Ref* objectWithBuffer(const std::vector<unsigned char>& bytes);
  static engine::Ref* objectWithBuffer(const char* bytes, std::size_t length);

  // A configuration file, packaged or absolute: duplicate keys allowed, the
  // last one wins. Null when missing, not JSON, larger than
  // kMaxConfigurationBytes or building more than JsonBudget::kDefault
  // allows.
  static constexpr std::size_t kMaxConfigurationBytes = 8 * 1024 * 1024;
  static json_t* JSONWithPath(const char* path);

  static json_t* JSONWithObject(const engine::Ref* object);
  static json_t* JSONWithDictionary(const engine::Dictionary* dictionary);
  static json_t* JSONWithArray(const engine::Array* array);
  static json_t* JSONWithString(const engine::String* string);
  static json_t* JSONWithInteger(const engine::Integer* integer);
  static json_t* JSONWithDouble(const engine::Double* value);
  static json_t* JSONWithBool(const engine::Bool* value);

  // One line in jansson's default layout (", " and ": "), autoreleased;
  // "<NULL>" for a value that cannot be dumped.
  static engine::String* stringWithJSON(const json_t* json);
  static engine::String* stringWithObject(const engine::Ref* object);
};

// Drops one reference of a JSON value; null is ignored.
void json_release(json_t* json);
