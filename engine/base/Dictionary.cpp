#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace engine {

namespace {
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
}

Dictionary* Dictionary::create() { return finishCreate(new Dictionary(), true); }

Dictionary::~Dictionary() { removeAllObjects(); }

std::size_t Dictionary::indexOf(std::string_view key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].first == key) return i;
  }
  return kMissing;
}

Ref* Dictionary::objectForKey(std::string_view key) const {
  std::size_t index = indexOf(key);
  return index == kMissing ? nullptr : entries_[index].second;
}

bool Dictionary::hasKey(std::string_view key) const { return indexOf(key) != kMissing; }

void Dictionary::setObject(Ref* object, std::string_view key) {
  if (!object) {
    removeObjectForKey(key);
    return;
  }
  object->retain();
  std::size_t index = indexOf(key);
  if (index == kMissing) {
    entries_.emplace_back(std::string(key), object);
    return;
  }
  Ref* old = entries_[index].second;
  entries_[index].second = object;
  old->release();
}

void Dictionary::removeObjectForKey(std::string_view key) {
  std::size_t index = indexOf(key);
  if (index == kMissing) return;
  Ref* old = entries_[index].second;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  old->release();
}

void Dictionary::removeAllObjects() {
  std::vector<std::pair<std::string, Ref*>> removed;
  removed.swap(entries_);
  for (auto& entry : removed) entry.second->release();
}

Array* Dictionary::allKeys() const {
  Array* keys = Array::createWithCapacity(entries_.size());
  for (const auto& entry : entries_) keys->addObject(String::create(entry.first));
  return keys;
}

std::string Dictionary::stringForKey(std::string_view key, std::string_view fallback) const {
  const auto* text = as<String>(objectForKey(key));
  return text ? text->getString() : std::string(fallback);
}

int Dictionary::intForKey(std::string_view key, int fallback) const {
  const auto* text = as<String>(objectForKey(key));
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
  return as<Dictionary>(objectForKey(key));
}

Array* Dictionary::arrayForKey(std::string_view key) const { return as<Array>(objectForKey(key)); }

}  // namespace engine
