#pragma once

class ActivityTableCell;

// What an activity row (`ActivityTableCell`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class ActivityTableCellDelegate {
 public:
  virtual void activityTableCellDidClickedButton(ActivityTableCell* /*cell*/) {}
  virtual void activityTableCellDidClickedShowMore(ActivityTableCell* /*cell*/) {}

 protected:
  ~ActivityTableCellDelegate() = default;
};
