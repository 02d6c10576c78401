/*
 * Lays out a row once in init(width, height) and lets resetData fill it again when the table
 * reuses the row for another activity.
 */
#include "table/SeatActivityCell.h"

#include "engine/scene/LayerColor.h"

SeatActivityCell* SeatActivityCell::create(float width, float height) {
  auto* cell = new SeatActivityCell();
  return engine::finishCreate(cell, cell->init(width, height));
}

bool SeatActivityCell::init() {
  return engine::TableViewCell::init();
}

bool SeatActivityCell::init(float width, float height) {
  if (!init()) return false;
  setContentSize({width, height});
  if (engine::LayerColor* separator = engine::LayerColor::create({14, 63, 90, 150}, width, 2)) {
    separator->setPosition(5, -2);
    addChild(separator, 0);
  }
  engine::Label* name = engine::Label::create(" ", "Arial", 20);
  engine::Label* progress = engine::Label::create(" ", "Arial", 17);
  // Both labels are required because resetData writes to them without a null test.
  if (!name || !progress) return false;
  name->setAnchorPoint({0, 0.5f});
  // Heights are fractions of the row: in a row 60 high the name sits at 42 and the progress at 15.
  name->setPosition(5, 0.7f * height);
  name->setColor({255, 102, 0});
  addChild(name, 1);
  progress->setAnchorPoint({0, 0.5f});
  progress->setPosition(5, 0.25f * height);
  progress->setColor({187, 165, 90});
  addChild(progress, 4);
  setName(name);
  setProgress(progress);
  return true;
}

void SeatActivityCell::resetData(ActivityData* activity) {
  if (activity == data_.get()) return;
  // Compared by pointer above and stored before the null test, so after a null reset the former
  // activity counts as new again.
  setData(activity);
  if (!activity) return;
  if (activity->getName()) name_->setString(activity->getName()->getCString());
  if (activity->getProgress()) progress_->setString(activity->getProgress()->getCString());
}
