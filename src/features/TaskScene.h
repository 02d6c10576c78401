#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "features/TaskBackgroundLayer.h"
#include "features/TaskProfileLayer.h"
#include "features/TaskTableView.h"
#include "ui/KyControlButton.h"
#include "ui/KyScene.h"
#include "ui/TaskTableCellDelegate.h"

// The tasks screen (scene id 14): the player's daily tasks as cards in the
// feature-screen frame, with the player strip at the bottom. When entered it
// asks for the task list; "kDidGetTaskList" fills the list, "kDidReceiveTask"
// (a claim answered) plays the current pack's "add_gold.mp3" once and fills
// it again, "kDidGetProfile" refreshes the strip. A card's challenge button
// performs the task's action type (`KyScene::actionWithType`); its claim
// button asks for the reward behind the loading layer.
class TaskScene : public KyScene, public TaskTableCellDelegate {
 public:
  static TaskScene* create();
  ~TaskScene() override;
  bool init() override;

  virtual TaskBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(TaskBackgroundLayer* value) {
    engine::assignRetained(background_, value);
  }
  virtual TaskProfileLayer* getProfile() const { return profile_; }
  virtual void setProfile(TaskProfileLayer* value) { engine::assignRetained(profile_, value); }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* value) { engine::assignRetained(backBTN_, value); }
  virtual TaskTableView* getTableView() const { return tableView_; }
  virtual void setTableView(TaskTableView* value) { engine::assignRetained(tableView_, value); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* value) { engine::assignRetained(dataSource_, value); }

  void onEnter() override;
  void backOnClick() override;

  void taskTableCellDidToDo(TaskTableCell* cell) override;
  void taskTableCellDidGetAward(TaskTableCell* cell) override;

  virtual void handleTaskList(engine::Ref* object);
  virtual void handleGetTaskAward(engine::Ref* object);
  virtual void handleProfile(engine::Ref* object);

  static constexpr const char* kTitle = "[b]每日任务[/b]";
  static constexpr const char* kClaimSound = "add_gold.mp3";
  static constexpr const char* kClaimEvent = "task_fetch";
  static constexpr int kListTouchPriority = -2;

 protected:
  TaskScene() = default;

 private:
  void buildFrame();
  void reloadTasks();
  void reportClaim();
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  TaskBackgroundLayer* background_ = nullptr;
  TaskProfileLayer* profile_ = nullptr;
  KyControlButton* backBTN_ = nullptr;
  TaskTableView* tableView_ = nullptr;
  engine::Array* dataSource_ = nullptr;
};
