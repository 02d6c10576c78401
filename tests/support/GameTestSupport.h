#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/MahjongTile.h"
#include "game/PointTypeBase.h"

// Small builders for the game model's tests: tiles from codes, codes from
// tiles, and string dictionaries in the form the server's JSON arrives in.
namespace game_test {

inline engine::Array* tiles(std::initializer_list<int> codes) {
  auto* array = engine::Array::create();
  for (int code : codes) array->addObject(MahjongTile::creat(code));
  return array;
}

inline engine::Array* tiles(const std::vector<int>& codes) {
  auto* array = engine::Array::create();
  for (int code : codes) array->addObject(MahjongTile::creat(code));
  return array;
}

inline std::vector<int> codes(const engine::Array* array) {
  std::vector<int> result;
  if (!array) return result;
  for (engine::Ref* object : *array) result.push_back(MahjongTile::codeOf(object));
  return result;
}

// The type ids of a list of matched fan types, in order; none for no list.
inline std::vector<int> fanIds(const engine::Array* types) {
  std::vector<int> ids;
  if (!types) return ids;
  for (engine::Ref* object : *types) ids.push_back(engine::as<PointTypeBase>(object)->getTypeID());
  return ids;
}

inline engine::String* str(const std::string& text) {
  return engine::String::create(text);
}

inline engine::Array* strings(std::initializer_list<const char*> texts) {
  auto* array = engine::Array::create();
  for (const char* text : texts) array->addObject(engine::String::create(text));
  return array;
}

inline engine::Dictionary* dict(
    std::initializer_list<std::pair<const char*, engine::Ref*>> entries) {
  auto* dictionary = engine::Dictionary::create();
  for (const auto& [key, value] : entries) dictionary->setObject(value, key);
  return dictionary;
}

// Drops what a test autoreleased, as the frame loop would.
class PoolDrain {
 public:
  ~PoolDrain() { engine::AutoreleasePool::shared().drain(); }
};

}  // namespace game_test
