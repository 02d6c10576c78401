// Tournaments: the requests, replies and pushes of the tournament manager,
// applied directly and through the real request manager against the fake
// game server's tournament (tests/peers/game_routes_race.py).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/RaceDataManager.h"
#include "tests/src/data/GameServerSession.h"

namespace {

constexpr const char* kSignUpRoute = "game.competitionHandler.sign_up_score";
constexpr const char* kQuickSignUpRoute = "game.competitionHandler.quick_sign_up_score";
constexpr const char* kWithdrawalRoute = "game.competitionHandler.withdrawal";
constexpr const char* kEnterSeatRoute = "game.competitionHandler.enter_seat";
constexpr const char* kPlayerTotalRoute = "game.competitionHandler.get_competition_total";
constexpr const char* kSeatTotalRoute = "game.competitionHandler.get_competition_seat_total";
constexpr const char* kRankingsRoute = "game.competitionHandler.get_competition_rankings";

const std::vector<std::string> kRaceNames = {RaceDataManager::kDidSignUpRace,
                                             RaceDataManager::kDidWithdrawal,
                                             RaceDataManager::kDidEnterRaceSeat,
                                             RaceDataManager::kDidGetRaceSeatTotal,
                                             RaceDataManager::kDidGetRaceRankingList,
                                             RaceDataManager::kDidStartRace,
                                             RaceDataManager::kDidOnFinishRound,
                                             RaceDataManager::kDidOnEliminate,
                                             RaceDataManager::kDidOnFinishRace,
                                             "kRequestCompetitionNoAllow",
                                             "kRequestCompetitionExists",
                                             "kRequestCompetitionLeaveInvalid",
                                             "kRequestCompetitionGoldNoEnough",
                                             "kRequestCompetitionVoucherNoEnough",
                                             kPlayerTotalRoute,
                                             kSeatTotalRoute,
                                             kEnterSeatRoute,
                                             kRankingsRoute};

std::string textOf(engine::Ref* object) {
  auto* text = engine::as<engine::String>(object);
  return text ? text->getString() : std::string("<none>");
}

std::string textOf(const engine::String* text) {
  return text ? text->getString() : std::string("<none>");
}

class Race : public GameServerSession {
 protected:
  void SetUp() override {
    GameServerSession::SetUp();
    record(kRaceNames);
    manager = RaceDataManager::sharedManager();
    seats = SeatDataManager::sharedManager();
  }

  void TearDown() override {
    kept.clear();
    GameServerSession::TearDown();
  }

  // A position kept for the length of the test (frames drain the pool).
  TablePosition* position(const std::string& json) {
    return kept.emplace_back(TablePosition::create(dictionaryOf(json))).get();
  }

  // The manager listens as after a connection, without a server.
  void startListening() {
    engine::NotificationCenter::getInstance()->postNotification("kDidStartServer");
  }

  int count(const std::string& name) const { return recorder->count(name); }

  RaceDataManager* manager = nullptr;
  SeatDataManager* seats = nullptr;
  std::vector<engine::RefPtr<TablePosition>> kept;
};

// ---- the whole road against the fake server ---------------------------------

constexpr const char* kTournament = R"({"race": {"script": {
  "game.competitionHandler.sign_up_score": [[
    {"route": "onReport", "body": {"len": "16"}},
    {"route": "onStart", "body": {"raceId": "101"}}]],
  "game.competitionHandler.enter_seat": [[
    {"route": "onSituation", "body": {"seat_total": "4"}},
    {"route": "onFinishRound",
     "body": {"position": {"hallId": "2", "roomId": "1", "raceId": "101", "seatId": "5"}}}]]}}})";

TEST_F(Race, ATournamentGoesFromSignUpThroughARoundAnEliminationToTheEnd) {
  connect(kTournament);

  // Sign-up; the server reports the entrants and starts.
  manager->setStatus(kRaceStatusWaitCount);
  ASSERT_TRUE(manager->requestSignUpRace(position(R"({"hallId": "2", "roomId": "1"})")));
  ASSERT_TRUE(arrived(RaceDataManager::kDidSignUpRace));
  ASSERT_TRUE(arrived(RaceDataManager::kDidStartRace));
  EXPECT_EQ(manager->getPlayerCount(), 16);
  EXPECT_EQ(textOf(recorder->last(RaceDataManager::kDidGetRaceSeatTotal)), "16");
  EXPECT_TRUE(manager->getNeedEnterSeat());
  auto* started = engine::as<engine::Dictionary>(recorder->last(RaceDataManager::kDidStartRace));
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->stringForKey("raceId"), "101");
  const auto signUps = requestsOf(kSignUpRoute);
  ASSERT_EQ(signUps.size(), 1u);
  EXPECT_TRUE(holds(signUps[0], R"("hallId": "2")"));
  EXPECT_TRUE(holds(signUps[0], R"("player": "10001")"));
  EXPECT_TRUE(holds(signUps[0], R"("apn": 2)"));

  // The counts.
  ASSERT_TRUE(manager->requestRacePlayerTotal(position(R"({"raceId": "101"})")));
  ASSERT_TRUE(manager->requestRaceSeatTotal(nullptr));
  ASSERT_TRUE(arrived(RaceDataManager::kDidGetRaceSeatTotal, 3));
  EXPECT_EQ(manager->getPlayerCount(), 16);
  EXPECT_EQ(manager->getSeatCount(), 8);
  ASSERT_EQ(requestsOf(kSeatTotalRoute).size(), 1u);
  EXPECT_TRUE(holds(requestsOf(kSeatTotalRoute)[0], R"("body": {})"));

  // The first round's table; the round ends and the player goes on.
  ASSERT_TRUE(
      manager->requestEnterRace(position(R"({"hallId": "2", "roomId": "1", "raceId": "101"})")));
  EXPECT_EQ(seats->getType(), 2);
  EXPECT_EQ(seats->getData(), nullptr);
  ASSERT_TRUE(arrived(RaceDataManager::kDidEnterRaceSeat));
  ASSERT_NE(seats->getData(), nullptr);
  EXPECT_EQ(textOf(seats->getData()->getRaceID()), "101");
  EXPECT_EQ(seats->getData()->getType(), 2);
  EXPECT_TRUE(seats->getEventsOn());
  ASSERT_TRUE(arrived(RaceDataManager::kDidOnFinishRound));
  EXPECT_EQ(manager->getSeatCount(), 4);
  EXPECT_EQ(manager->getStatus(), kRaceStatusPromoted);
  EXPECT_TRUE(manager->getNeedEnterSeat());
  auto* next = engine::as<TablePosition>(recorder->last(RaceDataManager::kDidOnFinishRound));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(textOf(next->getSeatID()), "5");

  // The next round's table and the standings.
  ASSERT_TRUE(manager->requestEnterRace(next));
  ASSERT_TRUE(arrived(RaceDataManager::kDidEnterRaceSeat, 2));
  ASSERT_TRUE(manager->requestRaceRankingList());
  ASSERT_TRUE(arrived(RaceDataManager::kDidGetRaceRankingList));
  ASSERT_NE(manager->getRankings(), nullptr);
  EXPECT_EQ(manager->getRankings()->count(), 3u);
  ASSERT_NE(manager->getSelfRank(), nullptr);
  EXPECT_EQ(textOf(manager->getSelfRank()->getID()), kOwnUid);
  EXPECT_EQ(manager->getSelfRank()->getRanking(), 2);

  // Eliminated, with a doubled award.
  ASSERT_TRUE(push("onEliminate", R"({"player": {"uid": "10001", "nickName": "玩家",
      "startRaceDouble": "1", "scoreRanking": "3"}, "award": {"gold": "1000", "voucher": "5"}})"));
  EXPECT_EQ(count(RaceDataManager::kDidOnEliminate), 1);
  EXPECT_EQ(manager->getStatus(), kRaceStatusEliminated);
  EXPECT_EQ(textOf(manager->getAward()), "1000金币 5元话费券 x 2");
  ASSERT_NE(manager->getResultPlayer(), nullptr);
  EXPECT_EQ(manager->getResultPlayer()->getRaceRanking(), 3);
  EXPECT_EQ(manager->getPlayerCount(), -1);
  EXPECT_FALSE(manager->getNeedEnterSeat());

  // The end, announced without a player: the eliminated player's record stays.
  PlayerData* eliminated = manager->getResultPlayer();
  ASSERT_TRUE(push("onFinishRace", R"({"award": {"gold": "20000", "voucher": "3"}})"));
  EXPECT_EQ(count(RaceDataManager::kDidOnFinishRace), 1);
  EXPECT_EQ(manager->getStatus(), kRaceStatusFinished);
  EXPECT_EQ(manager->getResultPlayer(), eliminated);
  EXPECT_EQ(textOf(manager->getAward()), "20000金币 3元话费券  x 2");
  EXPECT_EQ(manager->getPlayerCount(), -1);
}

TEST_F(Race, SignUpIsPaidInGoldOrVouchersAndWithdrawalGivesTheFeeBack) {
  connect(R"({"race": {"gold": "3000", "voucher": "1",
      "rooms": {"2/2": {"gold": 1000}, "2/1": {"gold": 5000}, "4/1": {"voucher": 2}}}})");
  manager->setStatus(kRaceStatusWaitDate);
  const struct {
    const char* room;
    const char* refusal;
  } refused[] = {
      {R"({"hallId": "2", "roomId": "1"})", "kRequestCompetitionGoldNoEnough"},
      {R"({"hallId": "4", "roomId": "1"})", "kRequestCompetitionVoucherNoEnough"},
      {R"({"hallId": "1", "roomId": "1"})", "kRequestCompetitionNoAllow"},
  };
  for (const auto& row : refused) {
    ASSERT_TRUE(manager->requestSignUpRace(position(row.room)));
    ASSERT_TRUE(arrived(row.refusal)) << row.room;
  }
  EXPECT_EQ(count(RaceDataManager::kDidSignUpRace), 0);
  EXPECT_EQ(manager->getStatus(), kRaceStatusWaitDate) << "a refusal leaves the state untouched";

  ASSERT_TRUE(manager->requestQuickSignUpRace());
  ASSERT_TRUE(arrived(RaceDataManager::kDidSignUpRace));
  EXPECT_EQ(manager->getStatus(), kRaceStatusNone);
  const auto quick = requestsOf(kQuickSignUpRoute);
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_TRUE(holds(quick[0], R"("player": "10001")"));
  EXPECT_TRUE(holds(quick[0], R"("apn": 2)"));
  ASSERT_TRUE(manager->requestSignUpRace(position(R"({"hallId": "2", "roomId": "2"})")));
  ASSERT_TRUE(arrived("kRequestCompetitionExists"));

  manager->setPlayerCount(12);
  ASSERT_TRUE(manager->requestCancelRace(position(R"({"hallId": "2", "roomId": "2"})")));
  ASSERT_TRUE(arrived(RaceDataManager::kDidWithdrawal));
  EXPECT_EQ(manager->getPlayerCount(), -1);
  ASSERT_TRUE(manager->requestCancelRace(position(R"({"hallId": "2", "roomId": "2"})")));
  ASSERT_TRUE(arrived("kRequestCompetitionLeaveInvalid"));

  // The 1000 gold came back: 3000 pays for the same room again.
  ASSERT_TRUE(manager->requestSignUpRace(position(R"({"hallId": "2", "roomId": "2"})")));
  ASSERT_TRUE(arrived(RaceDataManager::kDidSignUpRace, 2));
}

TEST_F(Race, RequestsWithoutAPositionSendNothing) {
  connect();
  EXPECT_FALSE(manager->requestSignUpRace(nullptr));
  EXPECT_FALSE(manager->requestCancelRace(nullptr));
  EXPECT_FALSE(manager->requestRacePlayerTotal(nullptr));
  engine::RefPtr<SeatData> current = SeatData::create();
  seats->setData(current.get());
  seats->setType(1);
  EXPECT_FALSE(manager->requestEnterRace(nullptr));
  EXPECT_EQ(seats->getData(), current.get());
  EXPECT_EQ(seats->getType(), 1);
}

TEST_F(Race, ACountIsAskedForOnceUntilItsReplyCame) {
  connect(R"({"routes": {"game.competitionHandler.get_competition_total": {"delay": 0.3,
      "body": {"code": 200, "len": "9"}}}})");
  TablePosition* at = position(R"({"raceId": "101"})");
  ASSERT_TRUE(manager->requestRacePlayerTotal(at));
  EXPECT_FALSE(manager->requestRacePlayerTotal(at));
  ASSERT_TRUE(arrived(RaceDataManager::kDidGetRaceSeatTotal));
  EXPECT_EQ(manager->getPlayerCount(), 9);
  ASSERT_TRUE(manager->requestRacePlayerTotal(at));
  ASSERT_TRUE(arrived(RaceDataManager::kDidGetRaceSeatTotal, 2));
  const auto sent = requestsOf(kPlayerTotalRoute);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(holds(sent[0], R"("body": {"raceId": "101"})"));
}

// The server never answers the count routes here, so each guard is cleared
// only by what the row does; the requests behind the first wait in the queue.
TEST_F(Race, CountGuardsAreClearedByTheirReplyTheEliminationTheEndAndADisconnect) {
  connect(R"({"routes": {
      "game.competitionHandler.get_competition_total": {"mode": "none"},
      "game.competitionHandler.get_competition_seat_total": {"mode": "none"}}})");
  TablePosition* at = position(R"({"raceId": "101"})");
  const std::function<bool()> askPlayers = [&] { return manager->requestRacePlayerTotal(at); };
  const std::function<bool()> askSeats = [&] { return manager->requestRaceSeatTotal(at); };
  auto clearBoth = [&] {
    deliver(kPlayerTotalRoute, "{}");
    deliver(kSeatTotalRoute, "{}");
  };
  const struct {
    const char* name;
    const std::function<bool()>& ask;
    std::function<void()> between;
    bool asksAgain;
  } cases[] = {
      {"players, waiting", askPlayers, [] {}, false},
      {"seats, waiting", askSeats, [] {}, false},
      {"players, after its reply", askPlayers,
       [&] { deliver(kPlayerTotalRoute, R"({"len": "3"})"); }, true},
      {"seats, after its reply", askSeats, [&] { deliver(kSeatTotalRoute, R"({"total": "2"})"); },
       true},
      {"players, after a reply without a count", askPlayers,
       [&] { deliver(kPlayerTotalRoute, R"({"code": "200"})"); }, true},
      {"players, after the other count's reply", askPlayers,
       [&] { deliver(kSeatTotalRoute, R"({"total": "2"})"); }, false},
      {"players, refused", askPlayers,
       [&] { deliver("kRequestCompetitionNoAllow", R"({"code": "7003"})"); }, false},
      {"players, after an elimination", askPlayers, [&] { deliver("onEliminate", "{}"); }, true},
      {"seats, after an elimination", askSeats, [&] { deliver("onEliminate", "{}"); }, true},
      {"players, after the end", askPlayers, [&] { deliver("onFinishRace", "{}"); }, true},
      {"seats, after the end", askSeats, [&] { deliver("onFinishRace", "{}"); }, true},
      {"players, after a sign-up", askPlayers, [&] { deliver(kSignUpRoute, "{}"); }, true},
      {"seats, after a sign-up", askSeats, [&] { deliver(kSignUpRoute, "{}"); }, false},
      {"players, after a disconnect", askPlayers,
       [&] { engine::NotificationCenter::getInstance()->postNotification("kDidDisconnectServer"); },
       true},
  };
  for (const auto& row : cases) {
    clearBoth();
    ASSERT_TRUE(row.ask()) << row.name;
    row.between();
    EXPECT_EQ(row.ask(), row.asksAgain) << row.name;
  }
}

TEST_F(Race, ACountRequestWithoutAConnectionLeavesItsGuardClear) {
  TablePosition* at = position(R"({"raceId": "101"})");
  EXPECT_FALSE(manager->requestRacePlayerTotal(at));
  EXPECT_FALSE(manager->requestRaceSeatTotal(at));
  connect();
  EXPECT_TRUE(manager->requestRacePlayerTotal(at));
  EXPECT_TRUE(manager->requestRaceSeatTotal(at));
}

// ---- replies and pushes applied directly ------------------------------------

TEST_F(Race, AwardTexts) {
  const struct {
    const char* award;
    bool doubled;
    bool atTheEnd;
    const char* text;
  } cases[] = {
      {R"({"gold": "1000", "voucher": "5"})", true, false, "1000金币 5元话费券 x 2"},
      {R"({"gold": "1000", "voucher": "5"})", true, true, "1000金币 5元话费券  x 2"},
      {R"({"gold": "1000", "voucher": "5"})", false, false, "1000金币 5元话费券"},
      {R"({"gold": "5000000000"})", false, true, "5000000000金币 "},
      {R"({"voucher": "3"})", false, true, "3元话费券 "},
      {R"({"rmb": "50"})", true, false, "50元充值卡 x 2"},
      {R"({"gold": "10", "voucher": "2", "rmb": "30"})", false, true,
       "10金币 2元话费券 30元充值卡"},
      {R"({"gold": "0", "voucher": "-1", "rmb": "0"})", true, true, ""},
      {"{}", true, false, ""},
  };
  PlayerData* doubling =
      PlayerData::create(dictionaryOf(R"({"uid": "1", "startRaceDouble": "1"})"));
  for (const auto& row : cases) {
    manager->setResultPlayer(row.doubled ? doubling : nullptr);
    EXPECT_EQ(manager->awardText(dictionaryOf(row.award), row.atTheEnd), row.text) << row.award;
  }
}

TEST_F(Race, AnAwardWithoutAmountsIsAnEmptyTextAndNoAwardIsNone) {
  startListening();
  deliver("onEliminate", R"({"award": {"gold": "0"}})");
  ASSERT_NE(manager->getAward(), nullptr);
  EXPECT_EQ(manager->getAward()->getString(), "");
  EXPECT_EQ(manager->getResultPlayer(), nullptr);
  deliver("onFinishRace", R"({"award": "none"})");
  EXPECT_EQ(manager->getAward(), nullptr);
}

TEST_F(Race, TheEndWithoutAPlayerKeepsTheResultPlayerOfTheElimination) {
  startListening();
  deliver("onEliminate", R"({"player": {"uid": "10001"}, "award": {"gold": "100"}})");
  PlayerData* eliminated = manager->getResultPlayer();
  ASSERT_NE(eliminated, nullptr);
  deliver("onFinishRace", "{}");
  EXPECT_EQ(manager->getResultPlayer(), eliminated);
  EXPECT_EQ(manager->getAward(), nullptr);
  deliver("onFinishRace", R"({"player": {"uid": "10002"}})");
  EXPECT_EQ(textOf(manager->getResultPlayer()->getUid()), "10002");
  deliver("onEliminate", "{}");
  EXPECT_EQ(manager->getResultPlayer(), nullptr) << "an elimination always replaces it";
}

TEST_F(Race, StandingsArePlacedAmongTheEntriesRead) {
  startListening();
  deliver(kRankingsRoute,
          R"({"rankings": [{"uid": "7"}, "junk", {"uid": "10001"}, {"uid": "9"}]})");
  ASSERT_EQ(count(RaceDataManager::kDidGetRaceRankingList), 1);
  ASSERT_NE(manager->getRankings(), nullptr);
  std::vector<std::string> places;
  for (engine::Ref* object : *manager->getRankings()) {
    auto* entry = engine::as<RankingData>(object);
    places.push_back(textOf(entry->getID()) + ":" + std::to_string(entry->getRanking()));
  }
  EXPECT_EQ(places, (std::vector<std::string>{"7:1", "10001:2", "9:3"}));
  RankingData* own = manager->getSelfRank();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getRanking(), 2);

  deliver(kRankingsRoute, R"({"rankings": [{"uid": "7"}]})");
  EXPECT_EQ(manager->getRankings()->count(), 1u);
  EXPECT_EQ(manager->getSelfRank(), own) << "a list without the player keeps the own entry";
  deliver(kRankingsRoute, R"({"rankings": "none"})");
  EXPECT_EQ(count(RaceDataManager::kDidGetRaceRankingList), 2);
}

TEST_F(Race, PushesAndRepliesWithoutTheirKeysChangeNothing) {
  startListening();
  manager->setStatus(kRaceStatusEnterSeat);
  deliver("onFinishRound", R"({"position": "here"})");
  deliver("onReport", R"({"count": "3"})");
  deliver("onSituation", R"({"seat_total": {"n": "3"}})");
  deliver(kEnterSeatRoute, R"({"code": "200"})");
  deliver(kEnterSeatRoute, R"({"seat": "junk"})");
  EXPECT_EQ(manager->getStatus(), kRaceStatusEnterSeat);
  EXPECT_FALSE(manager->getNeedEnterSeat());
  EXPECT_EQ(manager->getPlayerCount(), -1);
  EXPECT_EQ(manager->getSeatCount(), -1);
  EXPECT_EQ(seats->getData(), nullptr);
  for (const char* name :
       {RaceDataManager::kDidOnFinishRound, RaceDataManager::kDidGetRaceSeatTotal,
        RaceDataManager::kDidEnterRaceSeat}) {
    EXPECT_EQ(count(name), 0) << name;
  }

  engine::NotificationCenter::getInstance()->postNotification("onStart");
  EXPECT_TRUE(manager->getNeedEnterSeat()) << "a start needs no body";
  EXPECT_EQ(count(RaceDataManager::kDidStartRace), 1);
  deliver("onReport", R"({"len": "5"})");
  deliver("onSituation", R"({"seat_total": "2"})");
  EXPECT_EQ(manager->getPlayerCount(), 5);
  EXPECT_EQ(manager->getSeatCount(), 2);
  EXPECT_EQ(textOf(recorder->last(RaceDataManager::kDidGetRaceSeatTotal)), "2");
}

TEST_F(Race, ADisconnectForgetsTheTournament) {
  startListening();
  deliver("onFinishRound", R"({"position": {"raceId": "101"}})");
  deliver("onReport", R"({"len": "5"})");
  deliver("onSituation", R"({"seat_total": "2"})");
  deliver("onFinishRace", R"({"player": {"uid": "10001"}, "award": {"gold": "5"}})");
  deliver(kRankingsRoute, R"({"rankings": [{"uid": "10001"}]})");
  manager->setNeedEnterSeat(true);

  engine::NotificationCenter::getInstance()->postNotification("kDidDisconnectServer");
  EXPECT_EQ(manager->getStatus(), kRaceStatusNone);
  EXPECT_EQ(manager->getAward(), nullptr);
  EXPECT_EQ(manager->getResultPlayer(), nullptr);
  EXPECT_EQ(manager->getRankings(), nullptr);
  EXPECT_EQ(manager->getSelfRank(), nullptr);
  EXPECT_EQ(manager->getPlayerCount(), -1);
  EXPECT_EQ(manager->getSeatCount(), -1);
  EXPECT_FALSE(manager->getNeedEnterSeat());

  deliver("onReport", R"({"len": "5"})");
  EXPECT_EQ(manager->getPlayerCount(), -1) << "no longer listening";
}

}  // namespace
