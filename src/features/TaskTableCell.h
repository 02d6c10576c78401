#pragma once

#include "data/TaskData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"
#include "ui/TaskTableCellDelegate.h"

// One task card of the tasks screen: the trophy icon, the task's name, a
// progress bar with its figures, the gold reward and one button. A card is
// in progress (progress below the condition: "%d/%d" and the challenge
// button "挑战任务") or done ("MAX" and the claim button "领取奖励"), by its
// record alone. A pressed button disables itself and reports to the
// delegate; it stays disabled until the card is given another record.
//
// The daily task popup's rows (`EverydayTaskCell`) derive from this card
// and build and fill themselves their own way.
class TaskTableCell : public engine::TableViewCell {
 public:
  static TaskTableCell* create(float width, float height);
  ~TaskTableCell() override;

  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* value) { engine::assignRetained(iconLayer_, value); }
  virtual engine::Label* getName() const { return name_; }
  virtual void setName(engine::Label* value) { engine::assignRetained(name_, value); }
  virtual engine::Label* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::Label* value) { engine::assignRetained(describe_, value); }
  virtual engine::Label* getProgress() const { return progress_; }
  virtual void setProgress(engine::Label* value) { engine::assignRetained(progress_, value); }
  virtual engine::Scale9Sprite* getProgressTimer() const { return progressTimer_; }
  virtual void setProgressTimer(engine::Scale9Sprite* value) {
    engine::assignRetained(progressTimer_, value);
  }
  virtual engine::RichLabel* getGoldAward() const { return goldAward_; }
  virtual void setGoldAward(engine::RichLabel* value) { engine::assignRetained(goldAward_, value); }
  virtual KyControlButton* getToDoBTN() const { return toDoBTN_; }
  virtual void setToDoBTN(KyControlButton* value) { engine::assignRetained(toDoBTN_, value); }
  virtual KyControlButton* getGetAwardBTN() const { return getAwardBTN_; }
  virtual void setGetAwardBTN(KyControlButton* value) {
    engine::assignRetained(getAwardBTN_, value);
  }
  virtual TaskData* getData() const { return data_; }
  virtual void setData(TaskData* value) { engine::assignRetained(data_, value); }
  virtual TaskTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(TaskTableCellDelegate* value) { delegate_ = value; }

  virtual bool initWithSize(float width, float height);
  virtual void resetData(TaskData* data);

  void toDoOnClick(engine::Ref* sender, engine::ControlEvent event);
  void getAwardOnClick(engine::Ref* sender, engine::ControlEvent event);

  static constexpr int kButtonTouchPriority = -1;
  static constexpr float kButtonWidth = 131;
  static constexpr float kBarHeight = 22;
  static constexpr float kMinBarLength = 28;
  static constexpr const char* kToDoTitle = "挑战任务";
  static constexpr const char* kGetAwardTitle = "领取奖励";
  // The filled length of a bar `full` long at progress of condition
  // (condition above 0): proportional, at least 28, at most full.
  static float barLength(float full, int progress, int condition);

 protected:
  TaskTableCell() = default;
  void clearProperties();
  // A standard button 131 wide at its own height, wired to the action.
  KyControlButton* makeButton(bool claim, const engine::Vec2& at, int priority);

 private:
  void showProgress(TaskData* data);
  void showReward(TaskData* data);

  KyImageLayer* iconLayer_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* describe_ = nullptr;
  engine::Label* progress_ = nullptr;
  engine::Scale9Sprite* progressTimer_ = nullptr;
  engine::RichLabel* goldAward_ = nullptr;
  KyControlButton* toDoBTN_ = nullptr;
  KyControlButton* getAwardBTN_ = nullptr;
  TaskData* data_ = nullptr;
  TaskTableCellDelegate* delegate_ = nullptr;
  float barFullLength_ = 0;
};
