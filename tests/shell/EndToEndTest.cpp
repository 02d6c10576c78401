// The desktop program end to end, headless: the real launch against the
// fakes started as the players' script starts them, played by touches only,
// from the launch screen through the login and the lobby to a whole hand at
// a table and back to the lobby. Any popup the script does not expect fails
// the test.
#include <gtest/gtest.h>

#include "LaunchedGame.h"
#include "TablePlayer.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/TreeDump.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "lobby/RoomScene.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatScene.h"
#include "table/SeatSettingLayer.h"
#include "table/SettlementLayer.h"
#include "tests/support/FakeWorld.h"
#include "tests/support/TempFolder.h"
#include "ui/KyControlButton.h"

namespace {

bool playing() {
  SeatData* seat = SeatDataManager::sharedManager()->getData();
  return seat && seat->getIsPlaying();
}

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.start(MAHJONG_SOURCE_DIR)); }

  // The launch screen, the login of a new account (a quick registration)
  // and the lobby with its first visit's popups.
  void reachTheLobby() {
    ASSERT_TRUE(game.launch(world.deploymentPath(), folder.path() + "writable"));
    // The same deals and decisions in every run (the fake's wall is seeded too).
    RandomSource::shared().seed(7);
    game.step();
    EXPECT_EQ(game.sceneName(), "LoadingScene");
    game.expectANewAccountsFirstVisit();
    ASSERT_TRUE(game.waitForScene("HallScene"));
    EXPECT_GE(world.requestsOf("connector.entryHandler.entry"), 1);
    ASSERT_TRUE(game.stepUntil([&] { return game.popupsOnScreen().empty(); }, 30));
    // The world's 12000 and the first day's sign-in reward, 800.
    EXPECT_NE(game.findButton("12800"), nullptr) << "the lobby shows the profile's gold";
    // The web API of the same world answers the lobby's signed queries.
    ASSERT_TRUE(game.stepUntil(
        [&] {
          for (const std::string& line : world.eventsOf("web_api")) {
            if (line.find(R"("sign_ok": true)") != std::string::npos) return true;
          }
          return false;
        },
        20));
  }

  // Leaves the table through its menu, then the room list through its back
  // button, to the lobby.
  void leaveToTheLobby(const std::string& roomList) {
    auto* table = engine::as<SeatScene>(game.runningScene());
    ASSERT_NE(table, nullptr);
    SeatSettingLayer* menu = table->getSettingMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(game.stepUntil([&] { return game.tap(menu->getSwitchBTN()); }, 10));
    ASSERT_TRUE(game.stepUntil([&] { return game.tap(menu->getExitBTN()); }, 10));
    ASSERT_TRUE(game.waitForScene(roomList))
        << engine::TreeDump::dump(game.runningScene()).substr(0, 1500);
    auto* rooms = engine::as<RoomScene>(game.runningScene());
    ASSERT_NE(rooms, nullptr);
    ASSERT_TRUE(game.stepUntil([&] { return game.tap(rooms->getBackBTN()); }, 10));
    ASSERT_TRUE(game.waitForScene("HallScene"));
  }

  FakeWorld world;
  TempFolder folder;
  LaunchedGame game;
};

TEST_F(EndToEndTest, AnOnlineHandFromTheLaunchToItsResultAndBackToTheLobby) {
  reachTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(game.tapPicture("liansai_icon_01.png"));  // the online card, in the middle
  ASSERT_TRUE(game.waitForScene("OnlineScene"));
  ASSERT_TRUE(game.stepUntil([&] { return game.tapText("[b]新手场[/b]"); }, 10));
  game.expectPopup("the first game's tip", LaunchedGame::guide(9), LaunchedGame::button("确   定"));
  ASSERT_TRUE(game.waitForScene("OnlineSeatScene"));

  // Both ready: the server starts the hand and the robot plays its moves.
  ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("准      备"); }, 10));
  ASSERT_TRUE(game.stepUntil(playing, 30)) << "no hand was dealt";
  game.step(20);
  // The own strip shows the logged-in profile: its name, gold and picture.
  auto* strip = engine::as<SeatScene>(game.runningScene())->getSelfInfo();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisibleOnScreen());
  EXPECT_NE(engine::NodeFinder::findByText(strip, "本机玩家"), nullptr)
      << engine::TreeDump::dump(strip);
  EXPECT_NE(engine::NodeFinder::findByText(strip, "12800"), nullptr)
      << engine::TreeDump::dump(strip);
  EXPECT_NE(engine::NodeFinder::find(strip,
                                     [](const engine::Node* n) {
                                       return n->describe() == "\"touxiang_nan_small.png\"";
                                     }),
            nullptr)
      << "the profile's picture, as in the lobby: " << engine::TreeDump::dump(strip);
  EXPECT_EQ(world.requestsOf("game.mahJongHandler.ready_game"), 2);
  EXPECT_EQ(world.requestsOf("game.mahJongHandler.startGame"), 1);
  TablePlayer player(game);
  ASSERT_TRUE(player.playToTheEnd()) << "the hand did not end";
  EXPECT_NE(player.settlement(), nullptr) << "the hand ends on its result screen";
  EXPECT_GT(world.requestsOf("game.mahJongExHandler.popcard"), 2) << "both sides discarded";

  // Continue: the next waiting table, the robot ready again; change table.
  if (SettlementLayer* result = player.settlement()) {
    ASSERT_TRUE(game.stepUntil([&] { return game.tap(result->getContinueButton()); }, 20));
  }
  ASSERT_TRUE(game.stepUntil([&] { return game.findButton("准      备") != nullptr; }, 30))
      << "the table did not come back to its waiting state";
  EXPECT_FALSE(playing());
  ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("换      桌"); }, 10));
  ASSERT_TRUE(game.stepUntil(
      [&] { return world.requestsOf("game.seatHandler.quick_enter_seat") == 1; }, 10));
  ASSERT_TRUE(game.stepUntil([&] { return game.findButton("准      备") != nullptr; }, 30));
  leaveToTheLobby("OnlineScene");
  EXPECT_EQ(world.requestsOf("game.seatHandler.leaveSeat"), 1);
  EXPECT_TRUE(game.unexpectedPopups().empty());
}

TEST_F(EndToEndTest, ASinglePlayerHandFromTheLobbysRoomListToItsResultAndBack) {
  reachTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  // The single-player card turns to the middle at the first touch and opens
  // at the next.
  ASSERT_TRUE(game.stepUntil(
      [&] {
        game.tapPicture("danji_icon_01.png");
        game.step(10);
        return game.sceneName() != "HallScene";
      },
      20));
  ASSERT_TRUE(game.waitForScene("AloneScene", 20));
  ASSERT_TRUE(game.stepUntil([&] { return game.tapText("[b]练习场[/b]"); }, 10));
  game.expectPopup("the single-player currency notice", LaunchedGame::containing("禾风豆"),
                   LaunchedGame::button("确   定"));
  ASSERT_TRUE(game.waitForScene("AloneSeatScene"));
  auto* table = engine::as<SeatScene>(game.runningScene());
  ASSERT_TRUE(game.stepUntil([&] { return game.tap(table->getStartBTN()); }, 20));
  ASSERT_TRUE(game.stepUntil(playing, 20)) << "no hand was dealt";
  TablePlayer player(game);
  ASSERT_TRUE(player.playToTheEnd()) << "the hand did not end";
  EXPECT_NE(player.settlement(), nullptr) << "the hand ends on its result screen";
  // Continue would deal the next hand at once: the result screen's back
  // button leaves the table instead (after a drawn game, the table's menu).
  if (SettlementLayer* result = player.settlement()) {
    ASSERT_TRUE(game.stepUntil([&] { return game.tap(result->getBackButton()); }, 20));
    ASSERT_TRUE(game.waitForScene("AloneScene"));
    auto* rooms = engine::as<RoomScene>(game.runningScene());
    ASSERT_TRUE(game.stepUntil([&] { return game.tap(rooms->getBackBTN()); }, 10));
    ASSERT_TRUE(game.waitForScene("HallScene"));
  } else {
    ASSERT_TRUE(game.stepUntil([&] { return !player.flowBannerUp(); }, 20));
    leaveToTheLobby("AloneScene");
  }
  EXPECT_TRUE(game.unexpectedPopups().empty());
}

}  // namespace
