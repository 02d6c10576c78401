/*
 * Holds one position as four retained strings and converts it from and to a dictionary. Loading
 * overwrites all four, with null where a key is absent, and writing skips the nulls, so {"hallId",
 * "seatId"} comes back as those two keys.
 */
#include "data/TablePosition.h"

namespace {

constexpr const char* kHallKey = "hallId";
constexpr const char* kRoomKey = "roomId";
constexpr const char* kRaceKey = "raceId";
constexpr const char* kSeatKey = "seatId";

engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

TablePosition* TablePosition::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* position = new TablePosition();
  return engine::finishCreate(position, position->initWithDictionary(dictionary));
}

TablePosition::~TablePosition() {
  // Setting every property to null gives up the references this object holds.
  init();
}

bool TablePosition::init() {
  setHallID(nullptr);
  setRoomID(nullptr);
  setRaceID(nullptr);
  setSeatID(nullptr);
  return true;
}

bool TablePosition::initWithDictionary(engine::Dictionary* dictionary) {
  // A null dictionary is refused before the reset, so a failed call leaves the earlier values in
  // place.
  if (!dictionary || !init()) return false;
  setHallID(stringAt(dictionary, kHallKey));
  setRoomID(stringAt(dictionary, kRoomKey));
  setRaceID(stringAt(dictionary, kRaceKey));
  setSeatID(stringAt(dictionary, kSeatKey));
  return true;
}

engine::Dictionary* TablePosition::dictionary() const {
  auto* result = engine::Dictionary::create();
  if (hallID_) result->setObject(hallID_, kHallKey);
  if (roomID_) result->setObject(roomID_, kRoomKey);
  if (raceID_) result->setObject(raceID_, kRaceKey);
  if (seatID_) result->setObject(seatID_, kSeatKey);
  return result;
}
