/*
 * Reads a task from a dictionary of decimal strings and can write it back to one. create runs
 * initWithDictionary, which resets the fields, takes over the entries that are present and then
 * lets readValue turn the value string into a tile, a title or a count, depending on the type.
 * These resolved forms are derived, so dictionary() leaves them out.
 */
#include "game/SeatTaskData.h"

#include "game/PointTypeBase.h"

namespace {

engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

SeatTaskData* SeatTaskData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* task = new SeatTaskData();
  return engine::finishCreate(task, task->initWithDictionary(dictionary));
}

SeatTaskData::~SeatTaskData() {
  // Null goes through the same setters that retain, so the held objects are let go by one path.
  setValue(nullptr);
  setTile(nullptr);
  setPointName(nullptr);
}

bool SeatTaskData::init() {
  setAction(static_cast<SeatTaskAction>(0));
  setType(static_cast<TaskValueType>(0));
  setValue(nullptr);
  setTile(nullptr);
  setPointName(nullptr);
  setRedoubleAward(0);
  setRedouble(0);
  return true;
}

bool SeatTaskData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  if (auto* action = stringAt(dictionary, "action")) {
    setAction(static_cast<SeatTaskAction>(action->intValue()));
  }
  if (auto* type = stringAt(dictionary, "type")) {
    setType(static_cast<TaskValueType>(type->intValue()));
  }
  // The key "redouble" fills the award; redouble_ comes from "value" instead.
  if (auto* award = stringAt(dictionary, "redouble")) setRedoubleAward(award->intValue());
  if (auto* value = stringAt(dictionary, "value")) setValue(value);
  // Has to follow the type, which selects the meaning: type 3 with value "2" sets redouble_ to 2.
  if (value_) readValue();
  return true;
}

void SeatTaskData::readValue() {
  const int value = value_->intValue();
  switch (type_) {
    case kTaskValueTypeTile:
      setTile(MahjongTile::creat(value));
      break;
    case kTaskValueTypePoint: {
      PointTypeBase* point = PointTypeBase::getPointTypeByTypeId(value);
      if (point && point->getTitle()) {
        setPointName(engine::String::create(point->getTitle()->getString()));
      } else {
        // An id without a title still gets a text, such as "Error id:99".
        setPointName(engine::String::createWithFormat("Error id:%d", value));
      }
      break;
    }
    case kTaskValueTypeRedouble:
      setRedouble(value);
      break;
    default:
      break;
  }
}

engine::Dictionary* SeatTaskData::dictionary() const {
  auto* result = engine::Dictionary::create();
  result->setObject(engine::String::createWithFormat("%d", static_cast<int>(action_)), "action");
  result->setObject(engine::String::createWithFormat("%d", static_cast<int>(type_)), "type");
  if (value_) result->setObject(value_, "value");
  result->setObject(engine::String::createWithFormat("%d", redoubleAward_), "redouble");
  return result;
}
