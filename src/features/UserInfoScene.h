#pragma once

#include "data/PlayerData.h"
#include "engine/scene/Control.h"
#include "features/UserInfoBgLayer.h"
#include "features/UserInfoTabView.h"
#include "ui/KyScene.h"
#include "ui/UserInfoSceneDelegate.h"

// The user centre (scene id 11): the own player in three tabs, opening on
// the tab `UserDataManager` remembers (so a trip to the store from the
// privileges or props tab comes back to it). When entered it shows the
// stored profile at once and asks the server for a fresh one; every
// profile rebuilds the tab shown.
//
// Leaving with unsaved personal edits asks with guide 12: "保   存" sends
// them and stays; "取   消" drops them and leaves, asking the server for the
// own profile first, so the shared record gets the server's nickname and
// sex back. A password change's answer is reported in an alert; the saved
// password changes only for a successful answer that carries a new one.
class UserInfoScene : public KyScene, public UserInfoSceneDelegate {
 public:
  static UserInfoScene* create();
  ~UserInfoScene() override;
  bool init() override;

  virtual UserInfoTabView* getTabView() const { return tabView_; }
  virtual void setTabView(UserInfoTabView* value) { engine::assignRetained(tabView_, value); }
  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* value) { engine::assignRetained(data_, value); }

  void onEnter() override;
  void onExit() override;
  void backOnClick() override;

  virtual void reloadData();
  virtual void handleProfile(engine::Ref* object);
  virtual void handleEditPassWord(engine::Ref* object);
  void handleLogin(engine::Ref* object) override;
  void guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) override;
  virtual void accountBtnOnClick();

  void userInfoSceneDidClickedBuyWithKyItemType(KyItemType type, short tab) override;
  void userInfoSceneDidClickedCharge() override;

  // Kept loaded: the table loads it too.
  static constexpr const char* kControlSheet = "seat_pack.plist";
  static constexpr const char* kTitle = "[b]用户中心[/b]";
  static constexpr const char* kSaveTitle = "保   存";
  static constexpr const char* kCancelTitle = "取   消";
  static constexpr const char* kPasswordSaved = "保存密码成功";
  static constexpr const char* kPasswordFailed = "保存密码失败";
  static constexpr KyGuideType kUnsavedGuide = 12;
  static constexpr KyGuideType kQuickVIPGuide = 202;
  static constexpr KyGuideType kQuickChargeGuide = 201;

 protected:
  UserInfoScene() = default;

 private:
  void saveEdits();
  void showPasswordAlert(const char* text);
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void accountButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  UserInfoTabView* tabView_ = nullptr;
  PlayerData* data_ = nullptr;
};
