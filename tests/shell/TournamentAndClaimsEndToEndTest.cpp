// The desktop program end to end with the fakes as the players' script
// starts them, played by touches only: a tournament from the sign-up on its
// room card through the waiting room and its hands at the tournament table
// to the standings, and the claims of a task and of an achievement with the
// balance moving. Any popup the script does not expect fails the test.
#include <gtest/gtest.h>

#include <string>

#include "LaunchedGame.h"
#include "TablePlayer.h"
#include "data/PlayerData.h"
#include "data/RaceDataManager.h"
#include "data/UserDataManager.h"
#include "engine/testing/NodeFinder.h"
#include "features/TaskScene.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "lobby/HallMenuLayer.h"
#include "lobby/HallScene.h"
#include "lobby/RaceResultLayer.h"
#include "lobby/RaceWaitScene.h"
#include "table/RaceSeatScene.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatRankingLayer.h"
#include "table/SettlementLayer.h"
#include "tests/support/FakeWorld.h"
#include "tests/support/TempFolder.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"

namespace {

std::int64_t ownGold() {
  PlayerData* own = UserDataManager::sharedManager()->getData();
  return own ? own->getGold() : -1;
}

class TournamentAndClaimsEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.start(MAHJONG_SOURCE_DIR)); }

  // The launch, the quick registration and the lobby's first visit.
  void reachTheLobby() {
    ASSERT_TRUE(game.launch(world.deploymentPath(), folder.path() + "writable"));
    game.expectANewAccountsFirstVisit();
    ASSERT_TRUE(game.waitForScene("HallScene"));
    ASSERT_TRUE(game.stepUntil([&] { return game.popupsOnScreen().empty(); }, 30))
        << world.fakesLog();
    ASSERT_TRUE(game.stepUntil([] { return ownGold() > 0; }, 10));
  }

  HallMenuLayer* lobbyMenu() const {
    auto* hall = engine::as<HallScene>(game.runningScene());
    return hall ? hall->getBTNMenu() : nullptr;
  }

  FakeWorld world;
  TempFolder folder;
  LaunchedGame game;
};

TEST_F(TournamentAndClaimsEndToEndTest, ATournamentFromItsSignUpToTheStandings) {
  // A room of four: one robot entrant still to come, two rounds at most.
  // (one command a line)
  ASSERT_TRUE(world.send(
      "game",
      R"({"cmd": "set", "race": {"rooms": {"2/1": {"gold": 5000, "head": 4, "name": "每日金币赛", )"
      R"("awards": [{"gold": 500000}, {"gold": 200000}, {"voucher": 5}]}}, )"
      R"("schedule": {"join_every": 0.4, "entrants": 3, "round_gap": 1}}})"));
  reachTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  const std::int64_t before = ownGold();

  // The tournament card turns to the middle at the first touch and opens at
  // the next.
  ASSERT_TRUE(game.stepUntil(
      [&] {
        game.tapPicture("bisai_icon_21.png");
        game.step(10);
        return game.sceneName() != "HallScene";
      },
      20));
  ASSERT_TRUE(game.waitForScene("RaceScene", 20));
  ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("5000金币\n报名参赛"); }, 10));
  ASSERT_TRUE(game.waitForScene("RaceWaitScene"));
  // Held: each visit's screen is let go by the next.
  engine::RefPtr<RaceWaitScene> waiting(engine::as<RaceWaitScene>(game.runningScene()));
  ASSERT_TRUE(game.stepUntil([&] { return waiting->getWaitStart()->isVisible(); }, 20))
      << "the waiting room opened empty";
  EXPECT_EQ(world.requestsOf("game.competitionHandler.sign_up_score"), 1);
  ASSERT_TRUE(game.stepUntil([&] { return ownGold() == before - 5000; }, 10))
      << "the fee comes off the profile's balance";

  // The room fills and the tournament starts: each round is one hand.
  // The promotion's alert; when the next table comes at once, the alert may
  // be met before its texts are on screen.
  game.expectPopup(
      "the promotion",
      [](engine::Node* popup) {
        return engine::as<KyAlertView>(popup) &&
               (LaunchedGame::containing("您晋级了")(popup) ||
                LaunchedGame::describe(popup).find('"') == std::string::npos);
      },
      LaunchedGame::closeButton());
  TablePlayer player(game);
  int hands = 0;
  while (game.stepUntil([&] { return game.sceneName() == "RaceSeatScene"; }, 600) && hands < 3) {
    engine::RefPtr<RaceSeatScene> table(engine::as<RaceSeatScene>(game.runningScene()));
    ASSERT_TRUE(game.stepUntil(
        [] {
          SeatData* seat = SeatDataManager::sharedManager()->getData();
          return seat && seat->getIsPlaying();
        },
        30))
        << "no hand was dealt at the tournament table";
    ++hands;
    // The table of the tournament, once its dice have rolled: its room, the
    // own profile and place.
    EXPECT_TRUE(game.stepUntil([&] { return table->getRanking()->isVisible(); }, 10));
    EXPECT_EQ(table->getSeatName()->getString(), "每日金币赛");
    EXPECT_NE(engine::NodeFinder::findByText(table->getSelfInfo(), "本机玩家"), nullptr)
        << "the own strip shows the profile";
    const std::string rank = table->getRanking()->getLabel()->getString();
    EXPECT_EQ(rank.find("[b]0/"), std::string::npos) << rank;
    ASSERT_TRUE(player.playToTheEnd()) << "hand " << hands << " did not end";
    if (engine::RefPtr<SettlementLayer> result{table->getSettlement()}) {
      game.stepUntil(
          [&] {
            return game.sceneName() != "RaceSeatScene" || game.tap(result->getContinueButton());
          },
          20);
    }
    ASSERT_TRUE(game.waitForScene("RaceWaitScene", 30)) << "hand " << hands;
    waiting = engine::RefPtr<RaceWaitScene>(engine::as<RaceWaitScene>(game.runningScene()));
    if (game.stepUntil([&] { return waiting->getResult()->isVisible(); }, 5)) break;
  }
  ASSERT_GE(hands, 1) << world.fakesLog();
  EXPECT_EQ(world.requestsOf("game.competitionHandler.enter_seat"), hands);

  // The standings: the place and what it won.
  ASSERT_TRUE(game.stepUntil([&] { return waiting->getResult()->isVisible(); }, 30));
  const std::string title = waiting->getResult()->getTitle()->getString();
  const int place = RaceDataManager::sharedManager()->getResultPlayer()
                        ? RaceDataManager::sharedManager()->getResultPlayer()->getRaceRanking()
                        : 0;
  ASSERT_TRUE(place == 1 || place == 2 || place == 3) << title;
  const std::int64_t award = place == 1 ? 500000 : place == 2 ? 200000 : 0;
  ASSERT_TRUE(game.stepUntil([&] { return ownGold() == before - 5000 + award; }, 20))
      << "place " << place << ": " << ownGold();
  ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("返回大厅"); }, 10));
  ASSERT_TRUE(game.waitForScene("RaceScene"));
  EXPECT_TRUE(game.unexpectedPopups().empty());
}

TEST_F(TournamentAndClaimsEndToEndTest, ATaskAndAnAchievementClaimedMoveTheBalance) {
  reachTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  const std::int64_t before = ownGold();

  ASSERT_TRUE(game.stepUntil([&] { return game.tap(lobbyMenu()->getTaskBTN()); }, 10));
  ASSERT_TRUE(game.waitForScene("TaskScene"));
  ASSERT_TRUE(game.stepUntil([&] { return game.popupsOnScreen().empty(); }, 10));
  ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("领取奖励"); }, 20));
  // The world's first claimable task gives 200 gold.
  ASSERT_TRUE(game.stepUntil([&] { return ownGold() == before + 200; }, 20)) << ownGold();
  EXPECT_EQ(world.requestsOf("game.taskHandler.get_task_reward"), 1);
  auto* tasks = engine::as<TaskScene>(game.runningScene());
  ASSERT_TRUE(game.stepUntil([&] { return game.tap(tasks->getBackBTN()); }, 10));
  ASSERT_TRUE(game.waitForScene("HallScene"));

  game.expectPopup("the achievements' first-visit tip",
                   LaunchedGame::containing("完成成就可以领取奖励"),
                   LaunchedGame::button("确   定"));
  ASSERT_TRUE(game.stepUntil([&] { return game.tap(lobbyMenu()->getAchievementBTN()); }, 10));
  ASSERT_TRUE(game.waitForScene("AchievementScene"));
  ASSERT_TRUE(game.stepUntil([&] { return game.popupsOnScreen().empty(); }, 10));
  ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("领取奖励"); }, 20));
  ASSERT_TRUE(game.stepUntil([&] { return ownGold() > before + 200; }, 20))
      << ownGold() << " claims " << world.requestsOf("game.taskHandler.get_achievement_reward")
      << " lists " << world.requestsOf("game.taskHandler.get_achievement_list_simple");
  EXPECT_EQ(world.requestsOf("game.taskHandler.get_achievement_reward"), 1);
  EXPECT_TRUE(game.unexpectedPopups().empty());
}

}  // namespace
