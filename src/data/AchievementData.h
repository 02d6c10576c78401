#pragma once

#include <string>

#include "data/ConditionRewardData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One achievement, from any of three sources of the same shape: an entry of
// "achievement_config.json" (texts, icons, the levels under "conditions"),
// an entry of the server's list (id, "status" the level worked on, "finish"
// the progress) or the body of a push or reward reply (id and reward keys).
// A server record merged with its configuration (`initWithConfig`) knows the
// condition of its current level and whether it can be claimed. Every
// scalar arrives as a string.
class AchievementData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static AchievementData* create(engine::Dictionary* dictionary);
  ~AchievementData() override;

  virtual engine::String* getID() const { return id_; }
  virtual void setID(engine::String* value) { engine::assignRetained(id_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* value) { engine::assignRetained(describe_, value); }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* value) { engine::assignRetained(iconName_, value); }
  virtual engine::String* getIconURL() const { return iconURL_; }
  virtual void setIconURL(engine::String* value) { engine::assignRetained(iconURL_, value); }
  virtual engine::Array* getSubDatas() const { return subDatas_; }
  virtual void setSubDatas(engine::Array* value) { engine::assignRetained(subDatas_, value); }
  virtual int getLevel() const { return level_; }
  virtual void setLevel(int value) { level_ = value; }
  virtual int getProgress() const { return progress_; }
  virtual void setProgress(int value) { progress_ = value; }
  virtual ConditionRewardData* getCondition() const { return condition_; }
  virtual void setCondition(ConditionRewardData* value) {
    engine::assignRetained(condition_, value);
  }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // Takes the configuration's texts and icons and the level record of
  // `level` (the last one for a level beyond the list or negative); the
  // description shows that level's condition. Nothing for null.
  virtual void initWithConfig(AchievementData* config);
  // 1 when this record goes first, 0 when equal, -1 otherwise (null: 1):
  // claimable first, then the higher level, then the lower numeric id.
  virtual int compare(AchievementData* other);

  // A level below 3 whose condition the progress has reached.
  bool enableGetAward() const;
  engine::String* iconUrl();

  // The configuration's description with the condition in place of its
  // first integer conversion ("%d", "%3d", "%ld" ...); "%%" gives "%",
  // anything else stays as written. The text is never used as a format.
  static std::string describeWithCondition(const std::string& format, long long condition);

 protected:
  AchievementData() = default;

 private:
  void readConditions(engine::Array* conditions);

  engine::String* id_ = nullptr;
  engine::String* name_ = nullptr;
  engine::String* describe_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* iconURL_ = nullptr;
  engine::Array* subDatas_ = nullptr;
  int level_ = 0;
  int progress_ = 0;
  ConditionRewardData* condition_ = nullptr;
};
