#pragma once

#include "data/PlayerData.h"
#include "data/RoomData.h"
#include "engine/scene/Sprite.h"
#include "features/AchievementProfileLayer.h"
#include "lobby/RaceResultLayer.h"
#include "lobby/RaceWaitNextLayer.h"
#include "lobby/RaceWaitStartLayer.h"
#include "table/SeatPlayerDetailLayer.h"
#include "ui/KyProfileDelegate.h"
#include "ui/KyScene.h"
#include "ui/RaceResultDelegate.h"
#include "ui/RaceRoomInfoDelegate.h"
#include "ui/RaceWaitNextDelegate.h"
#include "ui/RaceWaitStartDelegate.h"

// The tournament waiting room. It shows one of three panels by the
// tournament's state (the own record's race status and the manager's):
// waiting for the start (statuses 1, 2), waiting for the next round (7, 8)
// or the result (5, 6); status 4, a pending seat entry or the 5-s poll
// finding one enter the tournament table. Once the entry has started
// ("entering") every reload and poll does nothing. Only a record of the own
// player is taken from "kDidGetPlayerInfo" (the name also carries other
// players' records).
class RaceWaitScene : public KyScene,
                      public RaceWaitStartDelegate,
                      public RaceWaitNextDelegate,
                      public RaceResultDelegate,
                      public RaceRoomInfoDelegate,
                      public KyProfileDelegate {
 public:
  static constexpr float kPollInterval = 5.0f;
  static constexpr float kPromotedDelay = 1.0f;
  static constexpr float kEnterDelay = 0.1f;

  static RaceWaitScene* create();
  ~RaceWaitScene() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* sprite) { background_ = sprite; }
  virtual RaceWaitStartLayer* getWaitStart() const { return waitStart_; }
  virtual void setWaitStart(RaceWaitStartLayer* layer) { waitStart_ = layer; }
  virtual RaceWaitNextLayer* getWaitNext() const { return waitNext_; }
  virtual void setWaitNext(RaceWaitNextLayer* layer) { waitNext_ = layer; }
  virtual RaceResultLayer* getResult() const { return result_; }
  virtual void setResult(RaceResultLayer* layer) { result_ = layer; }
  virtual AchievementProfileLayer* getSelfInfo() const { return selfInfo_; }
  virtual void setSelfInfo(AchievementProfileLayer* layer) { selfInfo_ = layer; }
  virtual SeatPlayerDetailLayer* getSelfDetail() const { return selfDetail_; }
  virtual void setSelfDetail(SeatPlayerDetailLayer* layer) { selfDetail_ = layer; }
  virtual RoomData* getData() const { return data_; }
  virtual void setData(RoomData* data) { data_ = data; }
  virtual PlayerData* getPlayer() const { return player_; }
  virtual void setPlayer(PlayerData* player) { player_ = player; }

  virtual void handleExitRace(engine::Ref* object);
  virtual void handleRacePlayerTotal(engine::Ref* object);
  virtual void handlePlayerInfo(engine::Ref* object);
  virtual void handleOnStart(engine::Ref* object);
  virtual void handleOnFinishRound(engine::Ref* object);
  virtual void handleOnFinishRace(engine::Ref* object);
  virtual void handleOnEliminate(engine::Ref* object);

  void raceWaitStartDidClickCancel(RaceWaitStartLayer* layer) override;
  void raceWaitStartDidClickInfo(RaceWaitStartLayer* layer) override;
  void raceWaitNextDidClickInfo(RaceWaitNextLayer* layer) override;
  void raceWaitNextDidClickRank(RaceWaitNextLayer* layer) override;
  void raceResultDidClickBack(RaceResultLayer* layer) override;
  void raceResultDidClickSignUp(RaceResultLayer* layer) override;
  void raceRoomInfoDidClickCancel(RaceRoomInfoLayer* layer) override;
  void profileDidClickedEdit(KyProfileLayer* layer) override;

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void backOnClick() override;
  void handleEnterSeat(engine::Ref* object) override;

  void reloadData();
  void enterRaceSeat();
  void updateEnterSeat(float dt);

  int getPlayerCount() const { return playerCount_; }
  bool isEntering() const { return entering_; }
  bool isPlayerInfoRequested() const { return playerInfoRequested_; }

 protected:
  RaceWaitScene() = default;

 private:
  void addObservers();
  void removeEntryObservers();
  void resetPlayer(PlayerData* player);
  void requestOwnRecord();
  bool showResultIfOver(int status);
  void showPanels(int status);
  bool showsNothing() const;
  void enterRaceSeatLater(float dt);
  void sendEnterRace(float dt);
  void showRaceTableLater(float dt);
  void showInfo();

  engine::RefPtr<engine::Sprite> background_;
  engine::RefPtr<RaceWaitStartLayer> waitStart_;
  engine::RefPtr<RaceWaitNextLayer> waitNext_;
  engine::RefPtr<RaceResultLayer> result_;
  engine::RefPtr<AchievementProfileLayer> selfInfo_;
  engine::RefPtr<SeatPlayerDetailLayer> selfDetail_;
  engine::RefPtr<RoomData> data_;
  engine::RefPtr<PlayerData> player_;
  int playerCount_ = -1;
  bool entering_ = false;
  bool playerInfoRequested_ = false;
  // Set while a count reply reloads, which never asks for the count again.
  bool countReplyReload_ = false;
};
