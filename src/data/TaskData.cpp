/*
 * Builds a task from a dictionary of texts, fills it up from a configuration entry and ranks it
 * against another task. A server entry is first parsed and then given its configuration, because
 * both the claimable state and the ranking compare its own progress with the configured condition.
 */
#include "data/TaskData.h"

#include <cstdlib>

#include "data/RecordIcon.h"

namespace {

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

int numericID(const engine::String* id) {
  // The leading digits count: "12" gives 12, while a null or non-numeric id gives 0.
  return id ? std::atoi(id->getCString()) : 0;
}

}  // namespace

TaskData* TaskData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* task = new TaskData();
  return engine::finishCreate(task, task->initWithDictionary(dictionary));
}

TaskData::~TaskData() {
  init();
}

bool TaskData::init() {
  setID(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setTips(nullptr);
  setActionStr(nullptr);
  setIconName(nullptr);
  setIconURL(nullptr);
  setReward(nullptr);
  btnType_ = condition_ = type_ = progress_ = 0;
  return true;
}

bool TaskData::initWithDictionary(engine::Dictionary* dictionary) {
  // The reset comes first, so a null dictionary returns false but still leaves the task cleared.
  // Below, an absent key keeps the reset value, null or 0.
  if (!init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "id")) setID(value);
  if (auto* value = textAt(dictionary, "name")) setName(value);
  if (auto* value = textAt(dictionary, "desc")) setDescribe(value);
  if (auto* value = textAt(dictionary, "tips")) setTips(value);
  if (auto* value = textAt(dictionary, "action_str")) setActionStr(value);
  if (auto* value = textAt(dictionary, "btn_type")) btnType_ = value->intValue();
  if (auto* value = textAt(dictionary, "condition")) condition_ = value->intValue();
  if (auto* value = textAt(dictionary, "action")) type_ = value->intValue();
  if (auto* value = textAt(dictionary, "iconName")) setIconName(value);
  if (auto* value = textAt(dictionary, "iconUrl")) setIconURL(value);
  if (auto* reward = dictionary->dictionaryForKey("reward")) setReward(RewardData::create(reward));
  if (auto* value = textAt(dictionary, "finish")) progress_ = value->intValue();
  return true;
}

// Config values replace the task's own even when they are null. Strings and the reward are shared
// with the config, not copied.
void TaskData::initWithConfig(TaskData* config) {
  if (!config) return;
  setName(config->getName());
  setDescribe(config->getDescribe());
  setTips(config->getTips());
  setActionStr(config->getActionStr());
  btnType_ = config->getBTNType();
  type_ = config->getType();
  condition_ = config->getCondition();
  setIconName(config->getIconName());
  setIconURL(config->getIconURL());
  setReward(config->getReward());
}

int TaskData::compare(TaskData* other) {
  if (!other) return 1;
  bool mine = enableGetAward();
  bool theirs = other->enableGetAward();
  if (mine != theirs) return mine ? 1 : -1;
  // Ids compare as numbers: of two claimable tasks "3" and "12", task "3" gets 1 and goes first,
  // although "12" sorts lower as text.
  int id = numericID(id_);
  int otherID = numericID(other->id_);
  if (id == otherID) return 0;
  return id < otherID ? 1 : -1;
}

engine::String* TaskData::iconUrl() {
  // The resolved address replaces the stored one, so later calls start from it.
  setIconURL(RecordIcon::resolve(iconURL_, iconName_));
  return iconURL_;
}
