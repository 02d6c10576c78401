#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "features/ActivityBackgroundLayer.h"
#include "features/ActivityTableView.h"
#include "features/TaskProfileLayer.h"
#include "ui/ActivityTableCellDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyScene.h"

// The activities screen (scene id 15): the activities of the web API in
// the feature-screen frame, with the player strip at the bottom and
// "当前暂无新活动" while the list is empty. Entered while logged in (or on
// "kDidStartServer" later) it clears the activities' unread count and asks
// for the list behind the loading layer. A row's button performs the
// record's action type with the record's button data; the rows that claim,
// check or download keep a disabled button with their waiting text.
class ActivityScene : public KyScene, public ActivityTableCellDelegate {
 public:
  static ActivityScene* create();
  ~ActivityScene() override;
  bool init() override;

  virtual ActivityBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(ActivityBackgroundLayer* value) {
    engine::assignRetained(background_, value);
  }
  virtual ActivityProfileLayer* getProfile() const { return profile_; }
  virtual void setProfile(ActivityProfileLayer* value) { engine::assignRetained(profile_, value); }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* value) { engine::assignRetained(backBTN_, value); }
  virtual ActivityTableView* getTableView() const { return tableView_; }
  virtual void setTableView(ActivityTableView* value) { engine::assignRetained(tableView_, value); }
  virtual engine::Label* getTipsLabel() const { return tipsLabel_; }
  virtual void setTipsLabel(engine::Label* value) { engine::assignRetained(tipsLabel_, value); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* value) { engine::assignRetained(dataSource_, value); }

  void onEnter() override;
  void backOnClick() override;
  void handleLogin(engine::Ref* object) override;
  void activityTableCellDidClickedButton(ActivityTableCell* cell) override;

  virtual void handleActivityList(engine::Ref* object);
  // The list could not be had: the waiting ends with the failure guide.
  virtual void handleActivityListFailed(engine::Ref* object);
  virtual void handleReceiveActivity(engine::Ref* object);
  virtual void handleProfile(engine::Ref* object);
  virtual void handleReceiveAcitivityFailed(engine::Ref* object);
  virtual void handleDidChangeDownloadStatus(engine::Ref* object);

  static constexpr const char* kTitle = "[b]活动中心[/b]";
  static constexpr const char* kEmptyTips = "当前暂无新活动";
  static constexpr const char* kListFailed = "主人，您获取活动列表失败了！";
  static constexpr const char* kClaimFailed = "主人，您领取奖励失败了哦！";
  static constexpr const char* kClaimSound = "add_gold.mp3";
  static constexpr int kListTouchPriority = -2;

 protected:
  ActivityScene() = default;

 private:
  void buildFrame();
  void load();
  void reloadList();
  void showFailure(const char* text);
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  ActivityBackgroundLayer* background_ = nullptr;
  ActivityProfileLayer* profile_ = nullptr;
  KyControlButton* backBTN_ = nullptr;
  ActivityTableView* tableView_ = nullptr;
  engine::Label* tipsLabel_ = nullptr;
  engine::Array* dataSource_ = nullptr;
};
