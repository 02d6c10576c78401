#pragma once

#include <cstdint>

#include "data/RoomData.h"
#include "data/TablePosition.h"
#include "table/RaceGoldPackageLayer.h"
#include "table/SeatRankingLayer.h"
#include "table/SeatScene.h"
#include "ui/RaceGoldPackageDelegate.h"

// The table of a tournament. Nobody presses ready: whenever the seat is
// idle the scene asks to start; the player cannot leave (every way out
// answers "比赛不能退出，加油哦！"). A duel (a room for two entrants) shows
// the gold package the winner takes whole, max(0, entry gold) × 2; larger
// tournaments show the place among all entrants. The end of the round, of
// the tournament or the player's elimination (`raceOver`) sends the player
// to the waiting room 8, 10 or 8 s later, at once when the result screen is
// continued earlier.
class RaceSeatScene : public SeatScene, public RaceGoldPackageDelegate {
 public:
  static constexpr float kRoundOverDelay = 8.0f;
  static constexpr float kRaceOverDelay = 10.0f;
  static constexpr float kEliminatedDelay = 8.0f;
  static constexpr float kStripRefreshDelay = 2.0f;
  static constexpr KyGuideType kNetworkDelayGuide = 129;
  static constexpr KyGuideType kBlueBloodGuide = 6;
  static constexpr int kBlueBloodMilestone = 50;

  static RaceSeatScene* create();
  ~RaceSeatScene() override;

  virtual SeatRankingLayer* getRanking() const { return ranking_; }
  virtual void setRanking(SeatRankingLayer* layer) { ranking_ = layer; }
  virtual RaceGoldPackageLayer* getPackage() const { return package_; }
  virtual void setPackage(RaceGoldPackageLayer* layer) { package_ = layer; }
  virtual RoomData* getRoom() const { return room_; }
  virtual void setRoom(RoomData* room) { room_ = room; }
  virtual void handleNetwordDelay(engine::Ref* object);
  void raceGoldPackageDidPlayStartAnimate(RaceGoldPackageLayer* layer) override;
  void raceGoldPackageDidPlayEndAnimate(RaceGoldPackageLayer* layer) override;
  void raceGoldPackageDidClickPackage(RaceGoldPackageLayer* layer) override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void backOnClick() override;
  void handleLogin(engine::Ref* object) override;
  void handleEnterRaceSeat(engine::Ref* object) override;
  void exitSeatScene() override;
  void reloadData(float dt = 0) override;
  void checkUserInfo() override;
  void leavePlayer(engine::String* uid) override;
  void didChowWin(engine::String* uid, MahjongTile* tile) override;
  void didDrawWin(engine::String* uid, MahjongTile* tile) override;
  void didFlow() override;
  void handleStartGame(engine::Ref* object) override;
  void handleGetPlayerInfo(engine::Ref* object) override;
  void handleOnStartGame(engine::Ref* object) override;
  void flowLayerWillRemove(FlowLayer* banner) override;
  void seatSettingDidSelectedExit(SeatSettingLayer* layer) override;
  void settlementDidSelectedContinue(SettlementLayer* layer) override;
  void mahjongLayerDidPlayedAnimate(MahjongLayer* layer, SeatAnimateType type,
                                    bool isSelf) override;

  void updateSelfInfo(float dt = 0);
  void updateOtherInfo(float dt = 0);
  void showGoldPackage(std::int64_t gold, bool isStart);
  void settlementGoldPackage(bool isSelf);
  void didFinishRound();
  void didFinishRace();
  void didEliminate();
  void handleOnFinishRound(engine::Ref* object);
  void handleOnFinishRace(engine::Ref* object);
  void handleOnEliminate(engine::Ref* object);
  void handleRacePlayerTotal(engine::Ref* object);
  void handleRaceLeaveInvalid(engine::Ref* object);

  // The duel's package: both entry fees, a negative fee (no gold sign-up)
  // counting as 0.
  static std::int64_t duelPackageGold(std::int64_t entryGold);

  bool isRaceOver() const { return raceOver; }
  bool isPackageShown() const { return packageShown; }

 protected:
  RaceSeatScene() = default;

  bool raceOver = false;
  bool packageShown = false;
  bool packageIsStart = false;

 private:
  void buildStrips();
  void buildDelayBanner();
  void lookUpRoom();
  bool isDuel() const;
  TablePosition* positionOfA() const;
  void showRefusal();
  void endWithDelay(float delay);
  void showWaitSceneLater(float dt);
  void startAfterDice();
  void requestRecord(engine::String* uid);

  engine::RefPtr<SeatRankingLayer> ranking_;
  engine::RefPtr<RaceGoldPackageLayer> package_;
  engine::RefPtr<RoomData> room_;
};
