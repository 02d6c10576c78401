#pragma once

#include "data/RankingData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One tab of the leaderboard from "ranking_config.json": its id (sent as
// "rid"), kind, title and action button, and the entries the server sent for
// it, best first, with the player's own entry.
class RankingTypeData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static RankingTypeData* create(engine::Dictionary* dictionary);
  ~RankingTypeData() override;

  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* id) { engine::assignRetained(ID_, id); }
  virtual engine::String* getType() const { return type_; }
  virtual void setType(engine::String* type) { engine::assignRetained(type_, type); }
  virtual engine::String* getTitle() const { return title_; }
  virtual void setTitle(engine::String* title) { engine::assignRetained(title_, title); }
  virtual engine::String* getActionTip() const { return actionTip_; }
  virtual void setActionTip(engine::String* tip) { engine::assignRetained(actionTip_, tip); }
  // `TaskActionType` of the tab's button, for the scene base's action dispatch.
  virtual int getAction() const { return action_; }
  virtual void setAction(int action) { action_ = action; }
  // `RankingData` entries, best first; null until the server sent them.
  virtual engine::Array* getDatas() const { return datas_; }
  virtual void setDatas(engine::Array* datas) { engine::assignRetained(datas_, datas); }
  virtual RankingData* getSelfRanking() const { return selfRanking_; }
  virtual void setSelfRanking(RankingData* entry) { engine::assignRetained(selfRanking_, entry); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  RankingTypeData() = default;

 private:
  engine::String* ID_ = nullptr;
  engine::String* type_ = nullptr;
  engine::String* title_ = nullptr;
  engine::String* actionTip_ = nullptr;
  int action_ = 0;
  engine::Array* datas_ = nullptr;
  RankingData* selfRanking_ = nullptr;
};
