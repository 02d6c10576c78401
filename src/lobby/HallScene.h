#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "features/EverydayTaskLayer.h"
#include "lobby/HallBackgroundLayer.h"
#include "lobby/HallMenuLayer.h"
#include "lobby/HallProfileLayer.h"
#include "ui/HallMenuDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyCoverFlowTableView.h"
#include "ui/KyCoverFlowTableViewDataSource.h"
#include "ui/KyCoverFlowTableViewDelegate.h"
#include "ui/KyDailyAttendanceLayer.h"
#include "ui/KyDailyAttendanceLayerDelegate.h"
#include "ui/KyImageLayer.h"
#include "ui/KyProfileDelegate.h"
#include "ui/KyScene.h"
#include "ui/TaskTableCellDelegate.h"

class GiftPackage;
class KyADLayer;

// The lobby, scene id 1: the backdrop, the player card, the carousel of the
// three play modes with the customer-service button, and the menus. It owns
// what happens when the player arrives (a new login when the connection is
// gone, the welcome guides of a quick registration, the daily sign-in or the
// daily-task popup, relief gold for 99 gold or less, the badges), the three
// offer popups (gift 221, the offer after the sign-in 222, first charge
// 223), the gift button, and the way from every button to its screen.
//
// Declines: the " 取   消 " of the offer 222, its close button and the
// cancel of the sign-in dialog's offer each add 1 to the user-default
// integer "kDidBuyTimes_" + item id, which the store reads to stop offering
// a package; declines of 221 and 223 are not counted. The first-charge offer
// comes at most once a process run, and never in a run that opened the
// sign-in dialog.
//
// A sign-in claim that is refused or cannot be sent gives the dialog its
// claim button back, so that the player can try again.
class HallScene : public KyScene,
                  public HallMenuDelegate,
                  public KyProfileDelegate,
                  public TaskTableCellDelegate,
                  public KyCoverFlowTableViewDelegate,
                  public KyCoverFlowTableViewDataSource,
                  public KyDailyAttendanceLayerDelegate {
 public:
  static constexpr const char* kPackSheet = "hall_pack.plist";
  static constexpr const char* kDeclineKeyPrefix = "kDidBuyTimes_";
  static constexpr int kGiftTag = 221;
  static constexpr int kADTag = 222;
  static constexpr int kFirstChargeTag = 223;
  static constexpr int kWelcomeGuide = 1;
  static constexpr int kWelcomeGiftGuide = 2;
  static constexpr int kAloneClosedGuide = 51;
  static constexpr int kQuickVIPGuide = 202;
  static constexpr int kOfferZOrder = 20;
  static constexpr int kAttendanceZOrder = 14;
  static constexpr int kTaskPopupZOrder = 8;
  static constexpr float kOfferDelay = 1.2f;
  static constexpr int kServicePriority = -131;
  static constexpr int kGiftPriority = -5;
  static constexpr unsigned kModeCount = 3;

  // The next lobby entry is the first since the launch.
  static bool s_isFirstHallEnter;
  // The first-charge offer was shown, or ruled out, in this run.
  static bool s_didShowFirstCharge;

  static HallScene* create();
  bool init() override;
  ~HallScene() override;

  // The user-default key of an item's decline counter, and the counter.
  static std::string declineKey(int itemID);
  static int declineCount(int itemID);

  virtual HallBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(HallBackgroundLayer* v) { engine::assignRetained(background_, v); }
  virtual HallProfileLayer* getProfileLayer() const { return profileLayer_; }
  virtual void setProfileLayer(HallProfileLayer* v) { engine::assignRetained(profileLayer_, v); }
  virtual HallMenuLayer* getBTNMenu() const { return btnMenu_; }
  virtual void setBTNMenu(HallMenuLayer* v) { engine::assignRetained(btnMenu_, v); }
  virtual EverydayTaskLayer* getTaskLayer() const { return taskLayer_; }
  virtual void setTaskLayer(EverydayTaskLayer* v) { engine::assignRetained(taskLayer_, v); }
  virtual KyImageLayer* getPackageImage() const { return packageImage_; }
  virtual void setPackageImage(KyImageLayer* v) { engine::assignRetained(packageImage_, v); }
  virtual KyControlButton* getPackageBTN() const { return packageBTN_; }
  virtual void setPackageBTN(KyControlButton* v) { engine::assignRetained(packageBTN_, v); }
  virtual KyDailyAttendanceLayer* getDailyAttendanceLayer() const { return attendanceLayer_; }
  virtual void setDailyAttendanceLayer(KyDailyAttendanceLayer* v) {
    engine::assignRetained(attendanceLayer_, v);
  }

  virtual void setUnreadActivity(int count);
  virtual void setUnreadMessage(int count);
  virtual void setUnreadAchievement(int count);
  virtual void setUnreadTask(int count);

  virtual void handleAchievementList(engine::Ref* object);
  virtual void handleTaskList(engine::Ref* object);
  virtual void handleProfile(engine::Ref* object);
  virtual void handleDailyAttendanceInfo(engine::Ref* object);
  virtual void handleGetDailyAttendanceReward(engine::Ref* object);
  virtual void handleDidMessageUpdateUnread(engine::Ref* object);
  virtual void handleGoodsConfig(engine::Ref* object);

  void hallMenuDidClickedStore(HallMenuLayer* menu) override;
  void hallMenuDidClickedAchievement(HallMenuLayer* menu) override;
  void hallMenuDidClickedTask(HallMenuLayer* menu) override;
  void hallMenuDidClickedExchange(HallMenuLayer* menu) override;
  void hallMenuDidClickedRanking(HallMenuLayer* menu) override;
  void hallMenuDidClickedSetting(HallMenuLayer* menu) override;
  void hallMenuDidClickedHelp(HallMenuLayer* menu) override;
  void hallMenuDidClickedStart(HallMenuLayer* menu) override;
  void hallMenuDidClickedMessage(HallMenuLayer* menu) override;
  void hallMenuDidClickedActivity(HallMenuLayer* menu) override;

  void profileDidClickedEdit(KyProfileLayer* layer) override;
  void profileDidClickedGold(KyProfileLayer* layer) override;
  void profileDidClickedVoucher(KyProfileLayer* layer) override;

  void taskTableCellDidToDo(TaskTableCell* cell) override;
  void taskTableCellDidGetAward(TaskTableCell* cell) override;

  void dailyAttendanceLayerDidClickAttendance(KyDailyAttendanceLayer* layer) override;
  void dailyAttendanceLayerDidClickPayAD(KyDailyAttendanceLayer* layer,
                                         GiftPackage* package) override;
  void dailyAttendanceLayerDidClickCancelAD(KyDailyAttendanceLayer* layer,
                                            GiftPackage* package) override;

  void coverFlowTableDidSelectedCell(KyCoverFlowTableView* view, unsigned index) override;
  void coverFlowTableDidChangeCenterCell(KyCoverFlowTableView* view, unsigned index) override;
  engine::Node* coverFlowTableCellAtIndex(KyCoverFlowTableView* view, unsigned index) override;
  unsigned numberOfCellsInCoverFlowTableView(KyCoverFlowTableView* view) override;
  engine::Size coverFlowTableCellSize(KyCoverFlowTableView* view) override;

  void showGift();
  void giftOnClick(engine::Ref* sender, engine::ControlEvent event);
  void showAD();
  void showFristCharge();
  void showAttendanceLayer();
  void hideAttendanceLayer();
  void showEverydayTaskLayer();

  void backOnClick() override;
  void handleLogin(engine::Ref* object) override;
  void handleOrderSuccess(engine::Ref* object) override;
  void alertViewDidCancel(KyAlertView* view) override;
  void alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) override;
  void guideCancelOnClick(KyGuideLayer* guide) override;
  void guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  int getCenterIndex() const { return centerIndex; }
  bool getIsShowRegisterGuide() const { return isShowRegisterGuide; }
  KyCoverFlowTableView* getCoverFlow() const { return coverFlow_; }

 protected:
  HallScene() = default;

 private:
  void clearProperties();
  void addCarousel(const engine::Size& visible);
  void addServiceButton(const engine::Size& visible);
  void serviceOnClick(engine::Ref* sender, engine::ControlEvent event);
  void addObservers();
  void enterLoggedIn();
  void showADLater(float dt);
  // Opens an offer popup of this tag for the goods; null goods open nothing.
  KyADLayer* showOffer(int tag, GiftPackage* goods, bool twoButtons, const engine::Size& size);
  void countDecline(engine::Ref* goods);
  void closeAttendanceLayer();
  void removeGiftButton();
  std::string modeLabel(const char* mode) const;

  int centerIndex = 2;
  bool isShowRegisterGuide = false;
  HallBackgroundLayer* background_ = nullptr;
  HallProfileLayer* profileLayer_ = nullptr;
  HallMenuLayer* btnMenu_ = nullptr;
  EverydayTaskLayer* taskLayer_ = nullptr;
  KyImageLayer* packageImage_ = nullptr;
  KyControlButton* packageBTN_ = nullptr;
  KyDailyAttendanceLayer* attendanceLayer_ = nullptr;
  // Owned by the scene graph; the lobby lives as long as it.
  KyCoverFlowTableView* coverFlow_ = nullptr;
};
