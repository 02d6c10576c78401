#pragma once

#include "table/SeatScene.h"

class KyGuideLayer;

// The table on which the local player plays the computer opponent for the
// single-player currency. Every move is applied locally by the table
// manager at once, and the computer's moves are paced by the table scene;
// so there is no watchdog, no delay banner and no ready handshake: the
// start button deals the next hand at once when the single-player balance
// allows it. Reached from the single-player room list, and goes back there.
class AloneSeatScene : public SeatScene {
 public:
  static constexpr const char* kShownAlertKey = "kDidShowAloneAlert";
  // The start button's width; its height is the button's own.
  static constexpr float kStartButtonWidth = 211;
  static constexpr int kOwnStripZOrder = 11;
  static constexpr int kOtherStripZOrder = 3;
  static constexpr int kStartButtonZOrder = 3;
  // The guides of the single-player balance offers.
  static constexpr int kAloneGoldGuide = 203;
  static constexpr int kAloneGoldChargeGuide = 204;

  // The local player's wins since the table was last made.
  static int winCount;

  static AloneSeatScene* create();
  bool init() override;
  ~AloneSeatScene() override;

  void onEnter() override;

  // Deals the next hand when the balance allows it (topping it up when the
  // settings allow); otherwise the scene base's guides and the start button.
  virtual void startAlone();
  // "kDidUpdateAloneGold": the table and the own strip take the new record.
  virtual void handleDidAddAloneGold(engine::Ref* object);

  void startOnClick(engine::Ref* sender, engine::ControlEvent event) override;
  void exitSeatScene() override;
  void didChowWin(engine::String* uid, MahjongTile* tile) override;
  void didDrawWin(engine::String* uid, MahjongTile* tile) override;
  void didFlow() override;
  void seatSettingDidSelectedRob(SeatSettingLayer* layer) override;
  void settlementDidSelectedContinue(SettlementLayer* layer) override;
  void guideCancelOnClick(KyGuideLayer* guide) override;
  void guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) override;
  void handleEnterSeat(engine::Ref* object) override;

 protected:
  AloneSeatScene() = default;

 private:
  void buildStrips();
  void buildStartButton();
  void showCurrencyAlertOnce();
  void startButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
};
