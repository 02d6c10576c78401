/*
 * Looks up objects by text key, leaving storage to map_ and adding typed reads on top. The number
 * and text getters all go through objectForKey and a cast to String, so numbers are converted from
 * stored text at each read. Changes go straight to map_.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace engine {

Dictionary* Dictionary::create() { return finishCreate(new Dictionary(), true); }

Dictionary::~Dictionary() { removeAllObjects(); }

Ref* Dictionary::objectForKey(std::string_view key) const {
  return map_.find(key);
}

bool Dictionary::hasKey(std::string_view key) const {
  return map_.contains(key);
}

void Dictionary::setObject(Ref* object, std::string_view key) {
  map_.set(object, key);
}

void Dictionary::removeObjectForKey(std::string_view key) {
  map_.erase(key);
}

void Dictionary::removeAllObjects() {
  map_.clear();
}

Array* Dictionary::allKeys() const {
  Array* keys = Array::createWithCapacity(map_.size());
  // Each key becomes a new String, so the array is a snapshot that later changes to the dictionary
  // do not touch.
  for (const auto& entry : map_.entries()) keys->addObject(String::create(entry.first));
  return keys;
}

std::string Dictionary::stringForKey(std::string_view key, std::string_view fallback) const {
  const auto* text = as<String>(objectForKey(key));
  // Returns a copy, so the text outlives the entry's removal.
  return text ? text->getString() : std::string(fallback);
}

int Dictionary::intForKey(std::string_view key, int fallback) const {
  const auto* text = as<String>(objectForKey(key));
  // The fallback covers only a failed lookup or cast; a String that is present is always
  // converted, even if its text is no number.
  return text ? text->intValue() : fallback;
}

std::int64_t Dictionary::int64ForKey(std::string_view key, std::int64_t fallback) const {
  const auto* text = as<String>(objectForKey(key));
  return text ? text->int64Value() : fallback;
}

float Dictionary::floatForKey(std::string_view key, float fallback) const {
  const auto* text = as<String>(objectForKey(key));
  return text ? text->floatValue() : fallback;
}

double Dictionary::doubleForKey(std::string_view key, double fallback) const {
  const auto* text = as<String>(objectForKey(key));
  return text ? text->doubleValue() : fallback;
}

Dictionary* Dictionary::dictionaryForKey(std::string_view key) const {
  // There is no fallback here or in arrayForKey, so callers must be ready for null.
  return as<Dictionary>(objectForKey(key));
}

Array* Dictionary::arrayForKey(std::string_view key) const { return as<Array>(objectForKey(key)); }

}  // namespace engine
