#pragma once

#include <string>

#include "data/PlayerData.h"
#include "engine/scene/Control.h"
#include "engine/scene/ControlSwitch.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/EditBoxDelegate.h"
#include "engine/scene/Layer.h"
#include "ui/KyControlButton.h"
#include "ui/KyEditPasswordLayer.h"
#include "ui/KyEditPasswordLayerDelegate.h"
#include "ui/KyImageLayer.h"
#include "ui/UserInfoSceneDelegate.h"

// The user centre's "个人信息" tab: the portrait, then five lines beside it
// (account, nickname with its edit box and the sex switch, title, vouchers
// with the gold box and the charge button, win rate) and the two buttons
// "保存信息" and "修改密码" under them. The view draws below its origin
// (the frame's top-left corner), w × h.
//
// Edits write into the shared `PlayerData` at once and mark it edited; the
// save button is enabled exactly while there are unsaved edits, driven by
// "save_userinfo" (a boolean object), which this view posts and observes
// while it is on the screen. An empty nickname or one holding a sensitive
// word is refused with an alert and changes nothing.
class PersonalInfoView : public engine::Layer,
                         public engine::EditBoxDelegate,
                         public KyEditPasswordLayerDelegate {
 public:
  // The edited flag changed (engine::Bool: the save button's new state).
  static constexpr const char* kSaveUserInfo = "save_userinfo";
  // The device's last chosen sex (bool), used when the profile's is not 0 or 1.
  static constexpr const char* kUserSexKey = "user_sex";
  static constexpr const char* kSaveTitle = "保存信息";
  static constexpr const char* kPasswordTitle = "修改密码";
  static constexpr const char* kAlertTitle = "警   告";
  static constexpr const char* kEmptyNickName = "昵称不能设置为空字符串，请重新修改";
  static constexpr const char* kBadNickName = "昵称不合法，请重新修改";
  static constexpr std::size_t kNickNameBytes = 10;
  static constexpr float kLineStep = 40;

  static PersonalInfoView* create(int width, int height, PlayerData* data);
  ~PersonalInfoView() override;
  virtual bool initWithSize(int width, int height, PlayerData* data);
  virtual void initView();

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  virtual UserInfoSceneDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(UserInfoSceneDelegate* value) { delegate_ = value; }
  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* value) { engine::assignRetained(data_, value); }
  virtual KyImageLayer* getPicture() const { return picture_; }
  virtual void setPicture(KyImageLayer* value) { engine::assignRetained(picture_, value); }
  virtual engine::ControlSwitch* getSexSwitch() const { return sexSwitch_; }
  virtual void setSexSwitch(engine::ControlSwitch* value) {
    engine::assignRetained(sexSwitch_, value);
  }
  virtual KyControlButton* getSaveButton() const { return saveButton_; }
  virtual void setSaveButton(KyControlButton* value) { engine::assignRetained(saveButton_, value); }
  virtual KyControlButton* getChargeButton() const { return chargeButton_; }
  virtual void setChargeButton(KyControlButton* value) {
    engine::assignRetained(chargeButton_, value);
  }
  engine::EditBox* getNickNameBox() const { return nickNameBox_; }

  void onEnter() override;
  void onExit() override;

  virtual void handleSaveInfo(engine::Ref* object);
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  virtual void sexOnSwitch();
  virtual void saveBtnOnClick();
  virtual void chargeGoldOnClick();
  virtual void editPswBtnOnClick();
  void editPasswordLayerDidChangePassword(KyEditPasswordLayer* layer, engine::String* oldPassword,
                                          engine::String* newPassword) override;
  void editPasswordLayerDidClickClose(KyEditPasswordLayer* layer) override;

  // The nickname as the edit box shows it: at most 10 bytes whole, a longer
  // one cut at the last whole UTF-8 character within its first 10 bytes and
  // followed by "...".
  static std::string getSubEditTextString(const std::string& text);
  // "胜率:%.1f%%(%d胜%d负)", or "胜率:--(%d胜%d负)" without any game.
  static std::string winRateText(int wins, int losses, int draws);

 protected:
  PersonalInfoView() = default;

 private:
  engine::Label* addLine(const std::string& text, float x, float y);
  void addNickNameLine(float x, float y);
  void addSexSwitch(float y);
  void addGoldLine(float x, float y);
  void addButtons(float x0, float pictureWidth, float pictureHeight);
  void showAlert(const char* message);
  engine::Node* userCentre() const;
  void markEdited();
  void switchChanged(engine::Ref* sender, engine::ControlEvent event);
  void saveButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void passwordButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void chargeButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  int width_ = 0;
  int height_ = 0;
  UserInfoSceneDelegate* delegate_ = nullptr;
  PlayerData* data_ = nullptr;
  KyImageLayer* picture_ = nullptr;
  engine::ControlSwitch* sexSwitch_ = nullptr;
  KyControlButton* saveButton_ = nullptr;
  KyControlButton* chargeButton_ = nullptr;
  engine::EditBox* nickNameBox_ = nullptr;
};
