// An online hand on the screen, headless, through the real request manager
// over loopback TCP to the fake game server's robot table: the online room
// list is shown, a room card is tapped, the seat the server gives opens the
// online table, the robot opponent is made ready by the table itself (its
// moves go out with "bc" 1), the ready button is tapped, and a scripted
// player acts only through touches on what the screen shows (the win
// prompt, the claim bar, the ready-hand choice and a tile of the own hand)
// until the result screen, whose continue button is tapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/OnlineDataManager.h"
#include "data/UserDataManager.h"
#include "engine/scene/Menu.h"
#include "game/ActionData.h"
#include "game/PlayerTiles.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "game/SettlementData.h"
#include "lobby/OnlineDoubleCell.h"
#include "lobby/OnlineScene.h"
#include "lobby/RaceWaitScene.h"
#include "net/PomeloManager.h"
#include "table/ActionItem.h"
#include "table/FlowLayer.h"
#include "table/MahjongLayer.h"
#include "table/MeldMenu.h"
#include "table/OnlineSeatScene.h"
#include "table/PlayerTileLayer.h"
#include "table/RaceSeatScene.h"
#include "table/SeatActionMenuLayer.h"
#include "table/SeatTimeLayer.h"
#include "table/SettlementLayer.h"
#include "table/TileMenuItem.h"
#include "table/WinAlertLayer.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/LaunchedManagers.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"
#include "util/ZJSON.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kOwnUid = "10001";
constexpr float kFrame = 1.0f / 20;
constexpr float kLookEvery = 0.25f;
constexpr float kHandLimit = 900;
// The shuffle of the server's wall and the table's random source: a hand
// that ends in a win.
constexpr int kServerSeed = 3;
constexpr long kTableSeed = 3;

int count(engine::Array* array) {
  return array ? int(array->count()) : 0;
}

class OnlineHandOnScreen : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeatData::setLocalUidProvider([] { return std::string(kOwnUid); });
    RandomSource::shared().seed(kTableSeed);
    srand48(kTableSeed);
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidStartServer", SeatDataManager::kDidStartGame,
                       SeatDataManager::kDidChowWin, SeatDataManager::kDidDrawWin,
                       SeatDataManager::kDidFlow, SeatDataManager::kDidReadyBeginPlay,
                       SeatDataManager::kDidRestore});
  }

  void TearDown() override {
    recorder = nullptr;
    driver.reset();
    LaunchedManagers::exitAll();
    SeatData::setLocalUidProvider(nullptr);
    SceneTest::TearDown();
  }

  void connect() {
    std::string config =
        R"({"table": {"opponent": "robot", "seed": )" + std::to_string(kServerSeed) + "}}";
    ASSERT_TRUE(peer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                           {"--config", config}));
    // The managers that answer the seat's replies exist before the
    // connection, as after the launch.
    OnlineDataManager::sharedManager();
    SeatDataManager::sharedManager();
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken("10001.token");
    pomelo->setUid(kOwnUid);
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(peer.port()));
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer"); }));
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid(kOwnUid);
    user->setIsLogin(true);
    PlayerData* player = PlayerData::create();
    player->setUid(engine::String::create(kOwnUid));
    player->setName(engine::String::create("玩家"));
    player->setGold(100000);
    user->setData(player);
  }

  // The running table scene, online or tournament.
  SeatScene* table() const { return engine::as<SeatScene>(driver->runningScene()); }
  OnlineSeatScene* onlineTable() const { return engine::as<OnlineSeatScene>(table()); }
  SeatData* model() const { return SeatDataManager::sharedManager()->getData(); }

  // Frames of real traffic: the virtual clock steps and the workers get a
  // little real time.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      MainThreadPump::stepUntil([] { return false; }, 1ms, kFrame);
      clock += kFrame;
    }
    return done();
  }

  // ---------------------------------------------------------------- the player

  bool atRest(const engine::Node* node) const {
    const engine::Node* top = node;
    for (; node; node = node->getParent()) {
      if (node->getNumberOfRunningActions() > 0 || !node->isVisible()) return false;
      top = node;
    }
    return top == driver->runningScene();
  }

  bool tap(const engine::Node* node) {
    if (!node || !atRest(node)) return false;
    return driver->tapNode(node);
  }

  bool answerWinPrompt() {
    WinAlertLayer* prompt = table()->getWinAlert();
    if (!prompt || !prompt->getAlertView()) return false;
    for (engine::Ref* object : *prompt->getAlertView()->getButtons()) {
      auto* button = engine::as<engine::ControlButton>(object);
      const std::string title =
          button ? button->getTitleForState(engine::ControlState::kNormal) : "";
      if (title == "吃   胡" || title == "自   摸") return tap(button);
    }
    return false;
  }

  bool answerChooser(MahjongLayer* area) {
    MeldMenu* chooser = area->getSelfChowMenu() ? area->getSelfChowMenu() : area->getSelfKongMenu();
    if (!chooser || !chooser->getMenu() || chooser->getMenu()->getChildren().empty()) return false;
    return tap(chooser->getMenu()->getChildren().front());
  }

  // A ready hand declares itself with the first tile it may give up, tapped
  // twice (the choice and its confirmation).
  bool chooseTingTile(MahjongLayer* area) {
    if (!area->getChoosingTing()) return false;
    if (TileMenuItem* chosen = area->getChooseTingTile()) return tap(chosen);
    PlayerTileLayer* own = area->getSelfTileLayer();
    std::vector<TileMenuItem*> candidates;
    for (engine::Ref* object : *own->getHandTiles()) {
      auto* item = engine::as<TileMenuItem>(object);
      if (item && item->isEnabled()) candidates.push_back(item);
    }
    if (own->getDrawItem() && own->getDrawItem()->isEnabled()) {
      candidates.push_back(own->getDrawItem());
    }
    return !candidates.empty() && tap(candidates.front());
  }

  // Ting when offered; other claims are passed, so that the server's table
  // keeps following the hand.
  bool answerActionMenu(MahjongLayer* area) {
    SeatActionMenuLayer* menu = area->getActionMenu();
    if (!menu || menu->getPosition() != area->menuShownPlace()) return false;
    if (menu->getTingBTN() && menu->getTingBTN()->isVisible()) return tap(menu->getTingBTN());
    if (menu->getPassBTN() && menu->getPassBTN()->isVisible()) return tap(menu->getPassBTN());
    return false;
  }

  // The own discard: the tile the computer's judgement gives up, found among
  // the hand's items and tapped at its world centre.
  bool discard(MahjongLayer* area) {
    SeatData* seat = model();
    PlayerTiles* a = seat->getATiles();
    if (!a->getCanDiscard() || !a->getDrawTile() || a->getIsTing() || a->getCanWin()) return false;
    PlayerTileLayer* own = area->getSelfTileLayer();
    std::vector<TileMenuItem*> items;
    for (engine::Ref* object : *own->getHandTiles()) {
      if (auto* item = engine::as<TileMenuItem>(object)) items.push_back(item);
    }
    if (own->getDrawItem()) items.push_back(own->getDrawItem());
    int wanted = -1;
    ActionData* advice = seat->discardConfirmAIAction(a->getID(), true);
    if (advice && count(advice->getTiles()) > 0) {
      if (auto* tile = engine::as<MahjongTile>(advice->getTiles()->objectAtIndex(0))) {
        wanted = tile->getTile();
      }
    }
    for (TileMenuItem* item : items) {
      if (item->getData() && item->getData()->getTile() == wanted) return tap(item);
    }
    return !items.empty() && tap(items.back());
  }

  bool look() {
    SeatScene* scene = table();
    if (!scene || scene->isPaused() || scene->getSettlement()) return false;
    if (answerWinPrompt()) return true;
    SeatData* seat = model();
    MahjongLayer* area = scene->getMahjong();
    if (!seat || !area || !seat->getIsPlaying()) return false;
    if (count(seat->getActionList()) > 0 || area->getBusy()) return false;
    return answerChooser(area) || chooseTingTile(area) || answerActionMenu(area) || discard(area);
  }

  bool flowBannerUp() const {
    for (engine::Node* child : table()->getChildren()) {
      if (engine::as<FlowLayer>(child)) return true;
    }
    return false;
  }

  // Whether the server was sent a request holding both texts.
  bool serverSaw(const std::string& route, const std::string& text) {
    while (peer.readLine(50ms)) {
    }
    for (const std::string& line : peer.lines()) {
      if (line.find("\"event\": \"request\"") != std::string::npos &&
          line.find(route) != std::string::npos && line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // The room list: a tap on 新手场 asks for a seat; the seat opens the
  // table, the robot is made ready, the ready button is tapped and the hand
  // starts.
  void startHandFromTheRoomList() {
    auto* list = show(OnlineScene::create());
    auto* column = engine::as<OnlineDoubleCell>(list->getTableView()->cellAtIndex(0));
    ASSERT_NE(column, nullptr);
    driver->tapNode(column->getUpCell());
    EXPECT_EQ(loadingText(list), "正在进入新手场...");
    const bool entered =
        runUntil([&] { return onlineTable() && onlineTable()->isEnteredOnce(); }, 10);
    if (!entered) {
      serverSaw("", "");
      for (const std::string& line : peer.lines()) std::cerr << "peer: " << line << "\n";
      std::cerr << "running: " << typeid(*driver->runningScene()).name() << "\n";
    }
    ASSERT_TRUE(entered);
    EXPECT_TRUE(serverSaw("game.seatHandler.enterSeat", "\"roomId\""));

    // Waiting: the robot opponent is made ready by the table within 1 to 3 s.
    OnlineSeatScene* seat = onlineTable();
    ASSERT_TRUE(runUntil([&] { return seat->getStartBTN()->isVisible(); }, 5));
    EXPECT_TRUE(seat->getChangeSeatBTN()->isVisible());
    ASSERT_TRUE(
        runUntil([&] { return recorder->count(SeatDataManager::kDidReadyBeginPlay) >= 1; }, 4));
    EXPECT_TRUE(serverSaw("game.mahJongHandler.ready_game", "20002"));

    // The ready button: both ready, the server announces the hand and deals.
    ASSERT_TRUE(tap(seat->getStartBTN()));
    ASSERT_TRUE(runUntil([&] { return recorder->count(SeatDataManager::kDidStartGame) > 0; }, 10));
    EXPECT_FALSE(seat->getStartBTN()->isVisible());
    EXPECT_FALSE(seat->getChangeSeatBTN()->isVisible());
  }

  // The hand, by touches, to its result screen or the drawn-game banner;
  // false (with what was seen) when it does not end.
  bool playToTheEnd() {
    SeatScene* seat = table();
    float nextLook = clock;
    const bool ended = runUntil(
        [&] {
          if (seat->getSettlement() || flowBannerUp()) return true;
          if (clock >= nextLook) {
            look();
            nextLook = clock + kLookEvery;
          }
          return false;
        },
        kHandLimit);
    if (!ended) {
      SeatData* m = model();
      std::cerr << "model " << m << " playing " << (m && m->getIsPlaying()) << " log "
                << (m ? count(m->getActionList()) : -1) << " remain "
                << (m ? m->getRemainCount() : -1) << " paused " << seat->isPaused() << " dirty "
                << seat->isDirty() << " busy " << seat->getMahjong()->getBusy() << "\n";
      if (m && m->getATiles()) {
        PlayerTiles* a = m->getATiles();
        std::cerr << "A discard " << a->getCanDiscard() << " draw " << a->getCanDraw() << " drawn "
                  << a->getDrawTile() << " ting " << a->getIsTing() << " win " << a->getCanWin()
                  << " hand " << count(a->getHandTiles()) << "\n";
        PlayerTiles* b = m->getBTiles();
        std::cerr << "B discard " << b->getCanDiscard() << " draw " << b->getCanDraw() << " hand "
                  << count(b->getHandTiles()) << " last "
                  << (m->getLastAction() ? int(m->getLastAction()->getType()) : -1) << "\n";
      }
      serverSaw("", "");
      const auto& lines = peer.lines();
      for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
        std::cerr << "peer: " << lines[i].substr(0, 200) << "\n";
      }
    }
    return ended;
  }

  // The tiles of the table as the player sees them: each hand and each
  // discard row (codes, the hands sorted) and the wall's count.
  static std::vector<std::vector<int>> view(SeatData* seat) {
    std::vector<std::vector<int>> rows;
    auto codes = [](engine::Array* tiles, bool sorted) {
      std::vector<int> found;
      if (tiles) {
        for (engine::Ref* object : *tiles) {
          if (auto* tile = engine::as<MahjongTile>(object)) found.push_back(tile->getTile());
        }
      }
      if (sorted) std::sort(found.begin(), found.end());
      return found;
    };
    for (PlayerTiles* tiles : {seat->getATiles(), seat->getBTiles()}) {
      rows.push_back(codes(tiles ? tiles->getHandTiles() : nullptr, true));
      rows.push_back(codes(tiles ? tiles->getDiscardTiles() : nullptr, false));
    }
    rows.push_back({seat->getRemainCount()});
    return rows;
  }

  PeerProcess peer;
  engine::RefPtr<NotificationRecorder> recorder;
  float clock = 0;
};

TEST_F(OnlineHandOnScreen, FromTheRoomListToTheResultScreenAndContinue) {
  connect();
  if (HasFatalFailure()) return;

  startHandFromTheRoomList();
  if (HasFatalFailure()) return;
  OnlineSeatScene* seat = onlineTable();

  const bool ended = playToTheEnd();
  ASSERT_TRUE(ended) << "the hand did not end";
  ASSERT_EQ(recorder->count(SeatDataManager::kDidFlow), 0) << "a drawn game: choose other seeds";
  ASSERT_NE(seat->getSettlement(), nullptr);
  EXPECT_TRUE(serverSaw("game.mahJongExHandler.popcard", "\"bc\": 1"))
      << "the robot's discards go out with bc 1";

  // The result screen: a winning local player takes the gold; then continue.
  SettlementLayer* result = seat->getSettlement();
  const bool ownWin = result->getData() && result->getData()->getWinPlayerID() &&
                      result->getData()->getWinPlayerID()->getString() == kOwnUid;
  RecordProperty("winner", ownWin ? "the local player" : "the robot");
  ASSERT_TRUE(runUntil([&] { return atRest(result); }, 2));
  if (ownWin) {
    KyControlButton* money = result->getGetMoneyButton();
    ASSERT_TRUE(runUntil([&] { return money && atRest(money); }, 3));
    ASSERT_TRUE(tap(money));
    EXPECT_TRUE(
        runUntil([&] { return serverSaw("game.seatHandler.winner_settlement", "\"type\""); }, 5));
  }
  ASSERT_TRUE(runUntil(
      [&] { return result->getContinueButton() && atRest(result->getContinueButton()); }, 15));
  ASSERT_TRUE(tap(result->getContinueButton()));
  ASSERT_TRUE(runUntil([&] { return seat->getSettlement() == nullptr; }, 2));
  EXPECT_TRUE(serverSaw("game.mahJongHandler.restore_seat", ""));
  const auto* again = bridge.last("onEvent");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->arguments.at(0), "2player_again");
}

// A hand that has ended waits for no move: with the result screen up the
// table reports no network delay, even with the turn timer's countdown
// running (restarted here as a move shown late would) and 40 s passing.
TEST_F(OnlineHandOnScreen, AnEndedHandReportsNoNetworkDelay) {
  connect();
  if (HasFatalFailure()) return;
  startHandFromTheRoomList();
  if (HasFatalFailure()) return;
  OnlineSeatScene* seat = onlineTable();
  ASSERT_TRUE(playToTheEnd()) << "the hand did not end";
  ASSERT_NE(seat->getSettlement(), nullptr);
  recorder->observe({SeatTimeLayer::kNetworkDelay});
  seat->getTimeLayer()->setNumber(15);

  runUntil([&] { return guideOn(seat, OnlineSeatScene::kNetworkDelayGuide) != nullptr; }, 40);
  EXPECT_EQ(recorder->count(SeatTimeLayer::kNetworkDelay), 1) << "the countdown ran out";
  ASSERT_EQ(onlineTable(), seat);
  EXPECT_EQ(guideOn(seat, OnlineSeatScene::kNetworkDelayGuide), nullptr);
  EXPECT_FALSE(seat->getDelayLabel()->isVisible());
}

// The connection drops in the middle of the hand: the scene base logs in
// again with the saved session, the table asks for a seat again and the
// server gives back the table it holds; the hand plays on to its end.
TEST_F(OnlineHandOnScreen, ALostConnectionInTheHandComesBackToTheServersTableAndPlaysOn) {
  connect();
  if (HasFatalFailure()) return;
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUserID("guest");
  user->setToken("10001.token");
  user->setConnectorHost("127.0.0.1");
  user->setConnectorPort(std::to_string(peer.port()));
  user->saveUserInfo();
  recorder->observe({PomeloManager::kDidDisconnectServer, OnlineDataManager::kDidEnterSeat});
  startHandFromTheRoomList();
  if (HasFatalFailure()) return;
  OnlineSeatScene* seat = onlineTable();

  // Two own discards by touch, then the link drops while the player holds
  // the next draw.
  float nextLook = clock;
  ASSERT_TRUE(runUntil(
      [&] {
        SeatData* m = model();
        PlayerTiles* a = m ? m->getATiles() : nullptr;
        if (a && count(a->getDiscardTiles()) >= 2 && a->getCanDiscard() && a->getDrawTile() &&
            count(m->getActionList()) == 0 && !seat->getMahjong()->getBusy()) {
          return true;
        }
        if (clock >= nextLook) {
          look();
          nextLook = clock + kLookEvery;
        }
        return false;
      },
      120));
  const auto before = view(model());
  const int entries = recorder->count(OnlineDataManager::kDidEnterSeat);
  ASSERT_TRUE(peer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(
      runUntil([&] { return recorder->count(PomeloManager::kDidDisconnectServer) > 0; }, 5));

  ASSERT_TRUE(runUntil(
      [&] {
        return recorder->count("kDidStartServer") == 2 &&
               recorder->count(OnlineDataManager::kDidEnterSeat) > entries;
      },
      10));
  EXPECT_TRUE(serverSaw("game.seatHandler.quick_enter_seat", ""));
  ASSERT_EQ(onlineTable(), seat) << "the same table scene takes the seat";
  ASSERT_TRUE(runUntil([&] { return seat->getData() == model() && !seat->isDirty(); }, 2));
  ASSERT_NE(model(), nullptr);
  EXPECT_TRUE(model()->getIsPlaying());
  EXPECT_EQ(view(model()), before) << "exactly the server's table";
  EXPECT_EQ(loadingText(seat), "");

  ASSERT_TRUE(playToTheEnd()) << "the hand did not end after the reconnection";
  EXPECT_TRUE(seat->getSettlement() || flowBannerUp());
}

// A tournament table: it asks the server to start by itself, the hand is
// played by touches to its result screen, which counts down and goes on to
// the waiting room.
TEST_F(OnlineHandOnScreen, ATournamentHandFromTheIdleTableToTheResultAndTheWaitingRoom) {
  connect();
  if (HasFatalFailure()) return;
  const std::string idle = R"({"id": "1", "hallId": "1", "roomId": "1", "point": "1",
      "base": "100", "name": "新手场", "players": {
        "10001": {"uid": "10001", "nickName": "玩家", "gold": "100000", "robot": "0"},
        "20002": {"uid": "20002", "nickName": "机器人", "gold": "100000", "robot": "1"}}})";
  auto* record = engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(idle.data(), idle.size()));
  SeatDataManager* seats = SeatDataManager::sharedManager();
  seats->setType(kHallTypeRace);
  seats->setData(SeatData::create(record));
  seats->startOnEvent();
  show(RaceSeatScene::create());
  ASSERT_TRUE(runUntil([&] { return recorder->count(SeatDataManager::kDidStartGame) > 0; }, 10));
  EXPECT_TRUE(serverSaw("game.mahJongHandler.startGame", ""));
  SeatScene* seat = table();
  ASSERT_NE(engine::as<RaceSeatScene>(seat), nullptr);
  // The simple table deals without the tournament id a tournament's seat
  // carries; the dealt model gets it, as from a tournament server.
  ASSERT_NE(model(), nullptr);
  model()->setRaceID(engine::String::create("101"));
  model()->setType(kHallTypeRace);

  ASSERT_TRUE(playToTheEnd()) << "the hand did not end";
  ASSERT_EQ(recorder->count(SeatDataManager::kDidFlow), 0) << "a drawn game: choose other seeds";
  SettlementLayer* result = seat->getSettlement();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->getData(), nullptr);
  EXPECT_EQ(result->getData()->getCurSeatType(), kHallTypeRace);
  ASSERT_TRUE(runUntil([&] { return atRest(result); }, 2));
  // The tournament's result counts down from 3 and continues by itself.
  ASSERT_NE(result->getRaceCounting(), nullptr);
  EXPECT_EQ(result->getRaceCounting()->getString(), "3");
  ASSERT_TRUE(runUntil([&] { return engine::as<RaceWaitScene>(driver->runningScene()); }, 6))
      << "continuing goes to the waiting room";
}

}  // namespace
