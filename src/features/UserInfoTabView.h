#pragma once

#include "data/PlayerData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "features/MyGoodsView.h"
#include "features/MyPrivilegeView.h"
#include "features/PersonalInfoView.h"
#include "ui/KyMenuItemSprite.h"
#include "ui/UserInfoSceneDelegate.h"

// The user centre's frame and its three tabs, "个人信息" (tag 1),
// "我的特权" (2) and "我的道具" (3), standing on the frame's top edge at its
// right. Showing a tab remembers it in `UserDataManager` (−1 and 1 both mean
// the personal tab) and replaces the tab's view, so at most one of the three
// views exists; a tab whose view cannot be made stays empty. The layer's
// origin is the frame's top-left corner less 44 points; the frame is
// (W − 88) × (H − 170) and the views (W − 88) × (H − 180), below the origin.
class UserInfoTabView : public engine::Layer {
 public:
  static UserInfoTabView* create(PlayerData* data);
  ~UserInfoTabView() override;
  virtual bool initWithData(PlayerData* data);

  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* value) { engine::assignRetained(data_, value); }
  virtual KyMenuItemSprite* getInfoSprite() const { return infoSprite_; }
  virtual void setInfoSprite(KyMenuItemSprite* value) {
    engine::assignRetained(infoSprite_, value);
  }
  virtual KyMenuItemSprite* getPrivilegeSprite() const { return privilegeSprite_; }
  virtual void setPrivilegeSprite(KyMenuItemSprite* value) {
    engine::assignRetained(privilegeSprite_, value);
  }
  virtual KyMenuItemSprite* getMyGoodsSprite() const { return myGoodsSprite_; }
  virtual void setMyGoodsSprite(KyMenuItemSprite* value) {
    engine::assignRetained(myGoodsSprite_, value);
  }
  virtual engine::Label* getInfoLabel() const { return infoLabel_; }
  virtual void setInfoLabel(engine::Label* value) { engine::assignRetained(infoLabel_, value); }
  virtual engine::Label* getPrivilegeLabel() const { return privilegeLabel_; }
  virtual void setPrivilegeLabel(engine::Label* value) {
    engine::assignRetained(privilegeLabel_, value);
  }
  virtual engine::Label* getMyGoodsLabel() const { return myGoodsLabel_; }
  virtual void setMyGoodsLabel(engine::Label* value) {
    engine::assignRetained(myGoodsLabel_, value);
  }
  virtual UserInfoSceneDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(UserInfoSceneDelegate* value) { delegate_ = value; }
  virtual PersonalInfoView* getInfoView() const { return infoView_; }
  virtual void setInfoView(PersonalInfoView* value) { engine::assignRetained(infoView_, value); }
  virtual MyPrivilegeView* getPrivilegeView() const { return privilegeView_; }
  virtual void setPrivilegeView(MyPrivilegeView* value) {
    engine::assignRetained(privilegeView_, value);
  }
  virtual MyGoodsView* getMyGoodsView() const { return myGoodsView_; }
  virtual void setMyGoodsView(MyGoodsView* value) { engine::assignRetained(myGoodsView_, value); }

  virtual void resetData(PlayerData* data);
  virtual void showTabView(short tab);
  virtual void tabItemOnClick(engine::Ref* sender);
  virtual void setTabViewDelegate();
  virtual void showInfoView();
  virtual void showPrivilegeView();
  virtual void showMyGoodsView();

  static constexpr short kInfoTab = 1;
  static constexpr short kPrivilegeTab = 2;
  static constexpr short kGoodsTab = 3;
  static constexpr float kTabWidth = 110;

 protected:
  UserInfoTabView() = default;

 private:
  void buildTabs();
  KyMenuItemSprite* makeTab(const char* title, int tag, engine::Label** label);
  void removeViews();
  engine::Size viewSize() const;
  void addView(engine::Node* view);

  PlayerData* data_ = nullptr;
  KyMenuItemSprite* infoSprite_ = nullptr;
  KyMenuItemSprite* privilegeSprite_ = nullptr;
  KyMenuItemSprite* myGoodsSprite_ = nullptr;
  engine::Label* infoLabel_ = nullptr;
  engine::Label* privilegeLabel_ = nullptr;
  engine::Label* myGoodsLabel_ = nullptr;
  UserInfoSceneDelegate* delegate_ = nullptr;
  PersonalInfoView* infoView_ = nullptr;
  MyPrivilegeView* privilegeView_ = nullptr;
  MyGoodsView* myGoodsView_ = nullptr;
};
