/*
 * Builds one day's sign-in record from a dictionary and works out its icon address on request.
 * Both create() calls pass the new object and its init result to finishCreate.
 */
#include "data/DailyAttendanceData.h"

#include "data/RecordIcon.h"

DailyAttendanceData* DailyAttendanceData::create() {
  auto* day = new DailyAttendanceData();
  return engine::finishCreate(day, day->init());
}

DailyAttendanceData* DailyAttendanceData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* day = new DailyAttendanceData();
  return engine::finishCreate(day, day->initWithDictionary(dictionary));
}

DailyAttendanceData::~DailyAttendanceData() {
  // Setting both strings to null lets go of the references they hold. Inside a destructor the
  // virtual call runs this class's init().
  init();
}

bool DailyAttendanceData::init() {
  day_ = 0;
  gold_ = 0;
  setIconName(nullptr);
  setIconURL(nullptr);
  return true;
}

bool DailyAttendanceData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  // A key that is absent leaves the 0 from init().
  if (dictionary->hasKey("days")) day_ = dictionary->intForKey("days");
  if (dictionary->hasKey("gold")) gold_ = dictionary->int64ForKey("gold");
  if (auto* name = engine::as<engine::String>(dictionary->objectForKey("iconName"))) {
    setIconName(name);
  }
  if (auto* url = engine::as<engine::String>(dictionary->objectForKey("iconUrl"))) setIconURL(url);
  return true;
}

engine::String* DailyAttendanceData::iconUrl() {
  // The resolved address replaces the stored one, so getIconURL() returns it too afterwards.
  setIconURL(RecordIcon::resolve(iconURL_, iconName_));
  return iconURL_;
}
