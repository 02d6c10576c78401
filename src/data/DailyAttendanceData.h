#pragma once

#include <cstdint>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One day of the sign-in table ("daily_attendance_config.json"): the day
// number ("days", shown as "第%d天"), its gold and its icon.
class DailyAttendanceData : public engine::Ref {
 public:
  static DailyAttendanceData* create();
  // Null for a null dictionary.
  static DailyAttendanceData* create(engine::Dictionary* dictionary);
  ~DailyAttendanceData() override;

  virtual int getDay() const { return day_; }
  virtual void setDay(int value) { day_ = value; }
  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(long long value) { gold_ = value; }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* value) { engine::assignRetained(iconName_, value); }
  virtual engine::String* getIconURL() const { return iconURL_; }
  virtual void setIconURL(engine::String* value) { engine::assignRetained(iconURL_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  engine::String* iconUrl();

 protected:
  DailyAttendanceData() = default;

 private:
  int day_ = 0;
  std::int64_t gold_ = 0;
  engine::String* iconName_ = nullptr;
  engine::String* iconURL_ = nullptr;
};
