#pragma once

#include "data/AchievementData.h"
#include "engine/base/Array.h"
#include "features/AchievementBackgroundLayer.h"
#include "features/AchievementProfileLayer.h"
#include "features/AchievementTableView.h"
#include "ui/AchievementTableCellDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyScene.h"

// The achievements screen: the feature-screen frame with the title
// "成   就", the list of achievement cards and the player strip. It asks for
// the list when entered while logged in (guide 4 once on the first visit),
// claims a level's gold from a card's button and, on a tap on the icon of
// an achievement of one star or more, offers it as the player's title.
class AchievementScene : public KyScene, public AchievementTableCellDelegate {
 public:
  static constexpr const char* kShowGuideKey = "kIsShowAchievementGuide";
  static constexpr const char* kFirstClaimKey = "kIsFristGetAchievement";
  static constexpr KyGuideType kGuide = 4;

  static AchievementScene* create();
  ~AchievementScene() override;

  virtual AchievementBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(AchievementBackgroundLayer* layer) { background_ = layer; }
  virtual AchievementProfileLayer* getProfile() const { return profile_; }
  virtual void setProfile(AchievementProfileLayer* layer) { profile_ = layer; }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* button) { backBTN_ = button; }
  virtual AchievementTableView* getTableView() const { return tableView_; }
  virtual void setTableView(AchievementTableView* view) { tableView_ = view; }
  virtual AchievementData* getSettingData() const { return settingData_; }
  virtual void setSettingData(AchievementData* data) { settingData_ = data; }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* list) { dataSource_ = list; }

  bool init() override;
  void onEnter() override;
  void backOnClick() override;

  void achievementTableCellDidClickedIcon(AchievementTableCell* cell) override;
  void achievementTableCellDidToDo(AchievementTableCell* cell) override;
  void achievementTableCellDidGetAward(AchievementTableCell* cell) override;
  void alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) override;

  void handleAchievementList(engine::Ref* object);
  void handleGetAchievement(engine::Ref* object);
  void handleProfile(engine::Ref* object);

  // The analytics label of a claim with this much gold.
  static std::string claimLabel(std::int64_t gold);

 protected:
  AchievementScene() = default;

 private:
  void buildFrame();
  void buildList();
  void reloadList();
  void checkGuide();
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<AchievementBackgroundLayer> background_;
  engine::RefPtr<AchievementProfileLayer> profile_;
  engine::RefPtr<KyControlButton> backBTN_;
  engine::RefPtr<AchievementTableView> tableView_;
  engine::RefPtr<AchievementData> settingData_;
  engine::RefPtr<engine::Array> dataSource_;
  engine::Vec2 claimOffset_;
};
