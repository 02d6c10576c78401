#pragma once

#include <string>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "data/PlayerRaceStatus.h"
#include "data/RankingData.h"
#include "data/TablePosition.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// The player's tournaments: sign-up (paid in gold or vouchers), withdrawal,
// the table of a round, the entrant and table counts, the ranking list, and
// the six pushes of a tournament's course (start, entrant report, table
// situation, finished round, elimination, end) with the result player and
// award text they leave for the waiting room, the tournament table and the
// result screen.
//
// `PlayerCount` and `SeatCount` are -1 while unknown: until a count arrives,
// and `PlayerCount` again after a withdrawal, an elimination and the end.
// A count request is not sent again while one is waiting for its reply (a
// guard each); the guards are cleared by their reply, an elimination, the
// end and a disconnect, and a refused count request keeps its guard set.
// Refusals (sign-up not allowed, already signed up, too little gold or
// vouchers, a withdrawal that is not possible) arrive as the request
// manager's kRequestCompetition notifications and change nothing here.
// Main thread only.
class RaceDataManager : public DataManager {
 public:
  // A sign-up reply arrived and the state was reset; no object.
  static constexpr const char* kDidSignUpRace = "kDidSignUpRace";
  // A withdrawal reply arrived; no object.
  static constexpr const char* kDidWithdrawal = "kDidWithdrawal";
  // A table from a seat reply is installed in the table manager; no object.
  static constexpr const char* kDidEnterRaceSeat = "kDidEnterRaceSeat";
  // An entrant or table count arrived; the count as the String that came.
  static constexpr const char* kDidGetRaceSeatTotal = "kDidGetRaceSeatTotal";
  // `Rankings` was replaced; no object.
  static constexpr const char* kDidGetRaceRankingList = "kDidGetRaceRankingList";
  // The tournament started; the push body (a Dictionary, or null).
  static constexpr const char* kDidStartRace = "kDidStartRace";
  // A round finished and the player goes on; the next TablePosition.
  static constexpr const char* kDidOnFinishRound = "kDidOnFinishRound";
  // The player was eliminated; no object.
  static constexpr const char* kDidOnEliminate = "kDidOnEliminate";
  // The tournament ended; no object.
  static constexpr const char* kDidOnFinishRace = "kDidOnFinishRace";

  static RaceDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  // `PlayerRaceStatus`.
  virtual int getStatus() const { return status_; }
  virtual void setStatus(int status) { status_ = status; }
  // The award text of the last result; empty when it held no amount.
  virtual engine::String* getAward() const { return award_; }
  virtual void setAward(engine::String* award) { engine::assignRetained(award_, award); }
  virtual PlayerData* getResultPlayer() const { return resultPlayer_; }
  virtual void setResultPlayer(PlayerData* player) {
    engine::assignRetained(resultPlayer_, player);
  }
  virtual int getPlayerCount() const { return playerCount_; }
  virtual void setPlayerCount(int count) { playerCount_ = count; }
  virtual int getSeatCount() const { return seatCount_; }
  virtual void setSeatCount(int count) { seatCount_ = count; }
  // `RankingData` entries, first place first.
  virtual engine::Array* getRankings() const { return rankings_; }
  virtual void setRankings(engine::Array* rankings) { engine::assignRetained(rankings_, rankings); }
  virtual RankingData* getSelfRank() const { return selfRank_; }
  virtual void setSelfRank(RankingData* entry) { engine::assignRetained(selfRank_, entry); }
  // A table is waiting for the player (after a start or a finished round).
  virtual bool getNeedEnterSeat() const { return needEnterSeat_; }
  virtual void setNeedEnterSeat(bool need) { needEnterSeat_ = need; }

  // Requests; each false when nothing was sent.
  bool requestSignUpRace(TablePosition* position);
  bool requestQuickSignUpRace();
  bool requestCancelRace(TablePosition* position);
  // Makes the table manager a tournament table without a table first.
  bool requestEnterRace(TablePosition* position);
  bool requestRacePlayerTotal(TablePosition* position);
  // The body is empty: the server counts the tables of the player's round.
  bool requestRaceSeatTotal(TablePosition* position);
  bool requestRaceRankingList();

  // Back to no tournament (the seat-total guard is left as it is).
  void reset();

  // The award text of an award dictionary {"gold", "voucher", "rmb"}: at the
  // tournament's end the voucher part is followed by a space, after an
  // elimination it is not; " x 2" is added for a result player whose awards
  // are doubled.
  std::string awardText(engine::Dictionary* award, bool atTheEnd) const;

  ~RaceDataManager() override;

 protected:
  friend class DataManager;
  RaceDataManager() = default;

 private:
  using Handler = void (RaceDataManager::*)(engine::Dictionary*);
  void observe(bool on);
  bool send(const char* route, engine::Dictionary* body);
  bool sendCount(const char* route, engine::Dictionary* body, bool& guard);

  void didSignUp(engine::Dictionary* reply);
  void didWithdraw(engine::Dictionary* reply);
  void didEnterSeat(engine::Dictionary* reply);
  void didGetPlayerTotal(engine::Dictionary* reply);
  void didGetSeatTotal(engine::Dictionary* reply);
  void didGetRankings(engine::Dictionary* reply);

  void onStart(engine::Dictionary* body);
  void onReport(engine::Dictionary* body);
  void onSituation(engine::Dictionary* body);
  void onFinishRound(engine::Dictionary* body);
  void onEliminate(engine::Dictionary* body);
  void onFinishRace(engine::Dictionary* body);
  void takeAward(engine::Dictionary* body, bool atTheEnd);
  void takeCount(engine::Dictionary* body, const char* key, int& count);

  bool seatTotalGuard_ = false;
  bool playerTotalGuard_ = false;
  int status_ = kRaceStatusNone;
  engine::String* award_ = nullptr;
  PlayerData* resultPlayer_ = nullptr;
  int playerCount_ = -1;
  int seatCount_ = -1;
  engine::Array* rankings_ = nullptr;
  RankingData* selfRank_ = nullptr;
  bool needEnterSeat_ = false;
};
