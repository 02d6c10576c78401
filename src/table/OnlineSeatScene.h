#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "table/SeatScene.h"
#include "table/SeatTaskLayer.h"
#include "ui/KyControlButton.h"

class KyGuideLayer;

// The two-player table of the online rooms (table type 1). Both players
// press ready and the server starts the hand.
//
// - Ready: the local player's gold is checked against the room first; a
//   shortfall offers the quick-charge goods for exactly the missing gold
//   (guide 217, or 218 without goods), gold above a maximum shows guide 5,
//   and no ready is sent in either case. Gold equal to a limit is inside.
// - After each hand ("continue") the gold is checked once more at the next
//   reload (guides 215/216 at no gold, 217/218, 5).
// - Blood milestones: the full bar (guide 6, once ever), then 25 and 45
//   points (guides 7 and 8, once a process run), at most one since the last
//   ready press.
// - The robot opponent is played by the client: without an opponent a robot
//   is asked for (a new account at once, others 1 to 3 s later, at most five
//   times, then guide 10); a robot that sits down gets ready 1 to 3 s later
//   and leaves after 5 to 14 s when no hand started. Changing table cancels
//   the three steps.
// - The winnings of a won hand are taken on the result screen as gold or
//   as blood (the bar never passes 50).
// - A network delay shows the banner and guide 129.
//
// Main thread only.
class OnlineSeatScene : public SeatScene {
 public:
  static constexpr float kButtonWidth = 200;
  static constexpr float kButtonOffset = 110;
  static constexpr float kRobotInterval = 5.0f;
  static constexpr int kRobotRequestLimit = 5;
  static constexpr float kStampFlight = 0.2f;
  static constexpr float kStripUpdate = 1.3f;
  static constexpr KyGuideType kGoldAboveGuide = 5;
  static constexpr KyGuideType kBloodFullGuide = 6;
  static constexpr KyGuideType kBlood25Guide = 7;
  static constexpr KyGuideType kBlood45Guide = 8;
  static constexpr KyGuideType kFirstGameGuide = 9;
  static constexpr KyGuideType kNoRobotGuide = 10;
  static constexpr KyGuideType kNetworkDelayGuide = 129;
  static constexpr KyGuideType kNoGoldOfferGuide = 215;
  static constexpr KyGuideType kNoGoldGuide = 216;
  static constexpr KyGuideType kGoldShortOfferGuide = 217;
  static constexpr KyGuideType kGoldShortGuide = 218;
  static constexpr KyGuideType kRoomGoldOfferGuide = 213;
  static constexpr const char* kBloodFullGuideKey = "kIsShowBloodFullGuide";

  // The milestone guides 7 and 8 show once for the life of the process.
  static bool didShowBloodGuide7;
  static bool didShowBloodGuide8;

  static OnlineSeatScene* create();
  bool init() override;
  ~OnlineSeatScene() override;

  void onEnter() override;

  virtual void changeSeatOnClick(engine::Ref* sender, engine::ControlEvent event);
  // "kNetworkDelay": the banner and guide 129.
  virtual void handleNetwordDelay(engine::Ref* object);
  virtual SeatTaskLayer* getTaskLayer() const { return taskLayer_; }
  virtual void setTaskLayer(SeatTaskLayer* v) { taskLayer_ = v; }
  virtual engine::Sprite* getSelfAchieveTask() const { return selfAchieveTask_; }
  virtual void setSelfAchieveTask(engine::Sprite* v) { selfAchieveTask_ = v; }
  virtual engine::Sprite* getOtherAchieveTask() const { return otherAchieveTask_; }
  virtual void setOtherAchieveTask(engine::Sprite* v) { otherAchieveTask_ = v; }
  virtual KyControlButton* getChangeSeatBTN() const { return changeSeatBTN_; }
  virtual void setChangeSeatBTN(KyControlButton* v) { changeSeatBTN_ = v; }

  void startOnClick(engine::Ref* sender, engine::ControlEvent event) override;
  void exitSeatScene() override;
  void clearUI() override;
  void reloadData(float dt = 0) override;
  void checkUserInfo() override;
  void showSettlementLayer() override;
  void didReadyBegin(engine::String* uid) override;
  void didChowWin(engine::String* uid, MahjongTile* tile) override;
  void didDrawWin(engine::String* uid, MahjongTile* tile) override;
  void settlementDidSelectedContinue(SettlementLayer* layer) override;
  void settlementDidSelectedGetMoney(SettlementLayer* layer) override;
  void settlementDidSelectedGetBlood(SettlementLayer* layer) override;
  void guideCancelOnClick(KyGuideLayer* guide) override;
  void guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) override;
  void handleLogin(engine::Ref* object) override;

  // "kDidAchieveTask": the stamp of the player who did the task flies in.
  void handleOnAchieveTask(engine::Ref* object);
  // "kDidSettlementGame": the server took the winnings; the player is
  // asked for again.
  void handleSettlementGame(engine::Ref* object);
  void didPlayerAchieveAnimate(engine::Node* stamp);
  void requestRobot();
  void scheduleNeedRobot(float dt);
  void requestLeaveRobot();
  void scheduleLeaveRobot(float dt);
  void requestReadyRobot();
  void scheduleReadyRobot(float dt);

  // State for the tests.
  int getRobotRequestCount() const { return robotRequestCount; }
  bool getCheckGoldOnReload() const { return checkGoldOnReload; }
  bool getBloodGuideShown() const { return bloodGuideShown; }
  bool isNeedRobotScheduled() const { return needRobotScheduled; }
  bool isReadyRobotScheduled() const { return readyRobotScheduled; }
  bool isLeaveRobotScheduled() const { return leaveRobotScheduled; }

 protected:
  OnlineSeatScene() = default;

 private:
  void buildTaskPieces();
  void buildStrips();
  void buildButtons();
  void buildReadyMarks();
  void buildSidePanels();
  void buildDelayBanner();
  // Shows the change-table button where it belongs while waiting.
  void placeChangeSeat(PlayerData* a);
  // The quick-charge offer (or the plain guide) for a gold shortfall.
  void offerGold(std::int64_t shortfall, KyGuideType offer, KyGuideType withoutGoods);
  void checkGoldLimits(PlayerData* a);
  void checkBloodMilestones(PlayerData* a);
  void handleOpponent(PlayerData* b, bool newAccount);
  void cancelRobotSteps();
  void requestLeaveTable();
  engine::Vec2 ownStripPoint(engine::Node* part) const;
  std::string roomName() const;

  bool readyRobotScheduled = false;
  bool leaveRobotScheduled = false;
  bool needRobotScheduled = false;
  bool selfStampIdle = true;
  bool otherStampIdle = true;
  bool checkGoldOnReload = false;
  bool bloodGuideShown = false;
  int robotRequestCount = 0;

  engine::RefPtr<SeatTaskLayer> taskLayer_;
  engine::RefPtr<engine::Sprite> selfAchieveTask_;
  engine::RefPtr<engine::Sprite> otherAchieveTask_;
  engine::RefPtr<KyControlButton> changeSeatBTN_;
};
