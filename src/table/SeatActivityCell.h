#pragma once

#include "data/ActivityData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableViewCell.h"

// One row of the table activities panel: the activity's name over its
// progress, with a thin separator at the bottom.
class SeatActivityCell : public engine::TableViewCell {
 public:
  static SeatActivityCell* create(float width, float height);
  bool init() override;
  virtual engine::Label* getName() const { return name_; }
  virtual void setName(engine::Label* label) { name_ = label; }
  virtual engine::Label* getProgress() const { return progress_; }
  virtual void setProgress(engine::Label* label) { progress_ = label; }
  virtual ActivityData* getData() const { return data_; }
  virtual void setData(ActivityData* data) { data_ = data; }
  virtual bool init(float width, float height);

  // The activity already shown changes nothing; a missing name or progress
  // leaves that label as it was.
  void resetData(ActivityData* activity);

 protected:
  SeatActivityCell() = default;

 private:
  engine::RefPtr<engine::Label> name_;
  engine::RefPtr<engine::Label> progress_;
  engine::RefPtr<ActivityData> data_;
};
