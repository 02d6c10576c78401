#pragma once

class AchievementTableCell;

// What an achievement row (`AchievementTableCell`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class AchievementTableCellDelegate {
 public:
  virtual void achievementTableCellDidClickedIcon(AchievementTableCell* /*cell*/) {}
  virtual void achievementTableCellDidToDo(AchievementTableCell* /*cell*/) {}
  virtual void achievementTableCellDidGetAward(AchievementTableCell* /*cell*/) {}

 protected:
  ~AchievementTableCellDelegate() = default;
};
