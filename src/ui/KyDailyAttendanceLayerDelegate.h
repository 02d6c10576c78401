#pragma once

class GiftPackage;
class KyDailyAttendanceLayer;

// What the daily sign-in dialog (`KyDailyAttendanceLayer`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the delegate; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation does nothing unless
// overridden.
class KyDailyAttendanceLayerDelegate {
 public:
  virtual void dailyAttendanceLayerDidClickAttendance(KyDailyAttendanceLayer* /*layer*/) {}
  virtual void dailyAttendanceLayerDidClickPayAD(KyDailyAttendanceLayer* /*layer*/,
                                                 GiftPackage* /*package*/) {}
  virtual void dailyAttendanceLayerDidClickCancelAD(KyDailyAttendanceLayer* /*layer*/,
                                                    GiftPackage* /*package*/) {}

 protected:
  ~KyDailyAttendanceLayerDelegate() = default;
};
