/*
 * Keeps one process-wide table of function pointers that the setters fill and the make functions
 * call, giving null for an empty slot.
 */
#include "ui/SceneMakers.h"

#include <array>

namespace {

struct Table {
  // Indexed directly by id, so 17 as the highest id needs 18 slots; slot 0 stays unused.
  std::array<SceneMakers::Maker, kSceneIDProtocol + 1> screens{};
  SceneMakers::Maker voucherRace = nullptr;
  SceneMakers::PageMaker protocol = nullptr;
};

Table& table() {
  static Table makers;
  return makers;
}

// Guards the array index: 0, negatives and 18 upwards are refused, so set ignores them and make
// returns null.
bool isListed(SceneID id) {
  return id > 0 && id < static_cast<int>(table().screens.size());
}

}  // namespace

void SceneMakers::set(SceneID id, Maker maker) {
  if (isListed(id)) table().screens[id] = maker;
}

void SceneMakers::setVoucherRace(Maker maker) {
  table().voucherRace = maker;
}

void SceneMakers::setProtocol(PageMaker maker) {
  table().protocol = maker;
}

void SceneMakers::clear() {
  table() = Table{};
}

engine::Scene* SceneMakers::make(SceneID id) {
  Maker maker = isListed(id) ? table().screens[id] : nullptr;
  return maker ? maker() : nullptr;
}

engine::Scene* SceneMakers::makeVoucherRace() {
  return table().voucherRace ? table().voucherRace() : nullptr;
}

engine::Scene* SceneMakers::makeProtocol(const char* title, const char* url) {
  return table().protocol ? table().protocol(title, url) : nullptr;
}
