#pragma once

#include "data/RewardData.h"
#include "data/TaskActionType.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One task: a configuration entry of "task_config.json" or
// "attendance_config.json" (texts, action, condition, reward), or an entry
// of the server's list (id and progress "finish"), merged over its
// configuration by `initWithConfig`. Every scalar arrives as a string.
class TaskData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static TaskData* create(engine::Dictionary* dictionary);
  ~TaskData() override;

  virtual engine::String* getID() const { return id_; }
  virtual void setID(engine::String* value) { engine::assignRetained(id_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* value) { engine::assignRetained(describe_, value); }
  virtual engine::String* getTips() const { return tips_; }
  virtual void setTips(engine::String* value) { engine::assignRetained(tips_, value); }
  virtual engine::String* getActionStr() const { return actionStr_; }
  virtual void setActionStr(engine::String* value) { engine::assignRetained(actionStr_, value); }
  virtual int getBTNType() const { return btnType_; }
  virtual void setBTNType(int value) { btnType_ = value; }
  virtual int getCondition() const { return condition_; }
  virtual void setCondition(int value) { condition_ = value; }
  virtual TaskActionType getType() const { return type_; }
  virtual void setType(TaskActionType value) { type_ = value; }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* value) { engine::assignRetained(iconName_, value); }
  virtual engine::String* getIconURL() const { return iconURL_; }
  virtual void setIconURL(engine::String* value) { engine::assignRetained(iconURL_, value); }
  virtual RewardData* getReward() const { return reward_; }
  virtual void setReward(RewardData* value) { engine::assignRetained(reward_, value); }
  virtual int getProgress() const { return progress_; }
  virtual void setProgress(int value) { progress_ = value; }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // Takes every field of the configuration but the id and the progress.
  // Nothing for null.
  virtual void initWithConfig(TaskData* config);
  // 1 when this task goes first, 0 when equal, -1 otherwise (null: 1):
  // claimable first, then the lower numeric id.
  virtual int compare(TaskData* other);

  // The progress has reached the condition.
  bool enableGetAward() const { return progress_ >= condition_; }
  engine::String* iconUrl();

 protected:
  TaskData() = default;

 private:
  engine::String* id_ = nullptr;
  engine::String* name_ = nullptr;
  engine::String* describe_ = nullptr;
  engine::String* tips_ = nullptr;
  engine::String* actionStr_ = nullptr;
  int btnType_ = 0;
  int condition_ = 0;
  TaskActionType type_ = 0;
  engine::String* iconName_ = nullptr;
  engine::String* iconURL_ = nullptr;
  RewardData* reward_ = nullptr;
  int progress_ = 0;
};
