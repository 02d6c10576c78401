#pragma once

#include "engine/scene/Control.h"
#include "features/RankingBackgroundLayer.h"
#include "features/RankingTabLayer.h"
#include "ui/KyControlButton.h"
#include "ui/KyScene.h"
#include "ui/RankingTabDelegate.h"

// The leaderboards (scene id 16): the title "排行榜", the back button and
// the tab layer with the ranking types. "kDidGetRankingList" hides the
// scene's loading layer and reloads the tab layer; a type's action button
// performs its action type. Leaving reloads the ranking configuration, which
// drops every fetched list, so each visit asks the server again.
class RankingScene : public KyScene, public RankingTabDelegate {
 public:
  static RankingScene* create();
  ~RankingScene() override;
  bool init() override;

  virtual RankingBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(RankingBackgroundLayer* value) {
    engine::assignRetained(background_, value);
  }
  virtual RankingTabLayer* getTab() const { return tab_; }
  virtual void setTab(RankingTabLayer* value) { engine::assignRetained(tab_, value); }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* value) { engine::assignRetained(backBTN_, value); }

  virtual void handleRankingList(engine::Ref* object);
  void rankingTabDidClickToDo(RankingTabLayer* tab, TaskActionType action) override;

  void onEnter() override;
  void onExit() override;
  void backOnClick() override;

  static constexpr const char* kTitle = "[b]排行榜[/b]";

 protected:
  RankingScene() = default;

 private:
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  RankingBackgroundLayer* background_ = nullptr;
  RankingTabLayer* tab_ = nullptr;
  KyControlButton* backBTN_ = nullptr;
};
