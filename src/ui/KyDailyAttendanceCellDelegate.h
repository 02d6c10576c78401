#pragma once

class KyDailyAttendanceCell;

// What a day of the daily sign-in dialog reports to the dialog. The dialog
// keeps the cell's plain pointer to it (never retained). Does nothing unless
// overridden.
class KyDailyAttendanceCellDelegate {
 public:
  virtual void dailyAttendanceCellOnClick(KyDailyAttendanceCell* /*cell*/) {}

 protected:
  ~KyDailyAttendanceCellDelegate() = default;
};
