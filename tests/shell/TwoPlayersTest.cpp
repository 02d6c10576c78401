// Two processes of the game, each the desktop program's own launch with its
// writable folder and its account, at one table of the fake game server:
// they play one hand against each other by touches, each to its result, and
// at every quiet moment when a side is to discard its table is the server's.
#include <gtest/gtest.h>
#include <jansson.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LaunchedGame.h"
#include "TablePlayer.h"
#include "data/PlayerData.h"
#include "game/MahjongTile.h"
#include "game/PlayerTiles.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/MahjongLayer.h"
#include "table/SeatScene.h"
#include "tests/support/FakeWorld.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

constexpr const char* kSide = "MAHJONG_TWO_PLAYERS_SIDE";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<int> codes(engine::Array* tiles) {
  std::vector<int> result;
  if (tiles) {
    for (engine::Ref* object : *tiles) {
      if (auto* tile = engine::as<MahjongTile>(object)) result.push_back(tile->getTile());
    }
  }
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<int> codesOf(json_t* array, const char* member = nullptr) {
  std::vector<int> result;
  std::size_t index;
  json_t* value;
  json_array_foreach(array, index, value) {
    json_t* code = member ? json_object_get(value, member) : value;
    if (json_is_string(code)) result.push_back(std::atoi(json_string_value(code)));
  }
  std::sort(result.begin(), result.end());
  return result;
}

// The table as the server printed it last ({"event": "table"} of its lines).
json_t* serverTable(const std::string& fakesDir) {
  std::ifstream in(fakesDir + "/game.out");
  std::string line, last;
  while (std::getline(in, line)) {
    if (line.find(R"("event": "table")") != std::string::npos) last = line;
  }
  json_t* root = json_loads(last.c_str(), 0, nullptr);
  json_t* seat = json_incref(json_object_get(root, "seat"));
  json_decref(root);
  return seat;
}

// One side of the table: the program launched in this process, played to
// the result screen of one hand.
class OneSide {
 public:
  void play() {
    ASSERT_TRUE(
        game.launch(environment("MAHJONG_DEPLOYMENT"), environment("MAHJONG_WRITABLE_DIR")));
    game.expectANewAccountsFirstVisit();
    game.expectPopup("the first game's tip", LaunchedGame::guide(9),
                     LaunchedGame::button("确   定"));
    ASSERT_TRUE(game.waitForScene("HallScene"));
    ASSERT_TRUE(game.stepUntil([&] { return game.popupsOnScreen().empty(); }, 30));
    ASSERT_TRUE(game.tapPicture("liansai_icon_01.png"));
    ASSERT_TRUE(game.waitForScene("OnlineScene"));
    ASSERT_TRUE(game.stepUntil([&] { return game.tapText("[b]新手场[/b]"); }, 10));
    ASSERT_TRUE(game.waitForScene("OnlineSeatScene"));

    // The other side sits down: a person, no robot. Waiting lets real time
    // pass with little virtual time, so that the table's robot requests do
    // not run out meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!opponent() && std::chrono::steady_clock::now() < deadline) game.step(1, 0.005f);
    ASSERT_NE(opponent(), nullptr) << "nobody joined";
    EXPECT_FALSE(opponent()->getRobot());
    ASSERT_TRUE(game.stepUntil([&] { return game.tapButton("准      备"); }, 20));
    ASSERT_TRUE(game.stepUntil(playing, 60, std::chrono::seconds(60))) << "no hand was dealt";

    TablePlayer player(game);
    float nextLook = game.clock();
    ASSERT_TRUE(game.stepUntil(
        [&] {
          if (player.settlement() || player.flowBannerUp()) return true;
          if (game.clock() >= nextLook) {
            nextLook = game.clock() + 0.25f;
            if (toDiscard()) compareWithTheServer();
            player.look();
          }
          return false;
        },
        900, std::chrono::seconds(120)))
        << "the hand did not end";
    EXPECT_GT(comparisons, 0);
    EXPECT_TRUE(game.unexpectedPopups().empty());
  }

 private:
  static SeatData* model() { return SeatDataManager::sharedManager()->getData(); }
  static PlayerData* opponent() { return model() ? model()->getB() : nullptr; }
  static bool playing() { return model() && model()->getIsPlaying(); }

  // Quiet and this side's discard is due: the other side waits for it, so
  // the server's table stands still.
  bool toDiscard() const {
    SeatData* seat = model();
    auto* table = engine::as<SeatScene>(game.runningScene());
    if (!seat || !table || !seat->getIsPlaying() || !seat->getATiles()) return false;
    if (seat->getActionList() && seat->getActionList()->count() > 0) return false;
    if (!table->getMahjong() || table->getMahjong()->getBusy()) return false;
    PlayerTiles* own = seat->getATiles();
    return own->getCanDiscard() && own->getDrawTile() && !own->getCanWin();
  }

  void compareWithTheServer() {
    // The server prints its table after each move it relays; the last
    // move's line may still be on its way.
    json_t* server = nullptr;
    SeatData* seat = model();
    const std::string own = seat->getA()->getUid()->getString();
    const std::string other = seat->getB()->getUid()->getString();
    for (int attempt = 0; attempt < 50; ++attempt) {
      json_decref(server);
      server = serverTable(environment("MAHJONG_FAKES_DIR"));
      json_t* cards = json_object_get(server, "playerCards");
      if (codesOf(json_object_get(json_object_get(cards, own.c_str()), "handCards")) ==
          codes(seat->getATiles()->getHandTiles())) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(server, nullptr);
    json_t* cards = json_object_get(server, "playerCards");
    json_t* mine = json_object_get(cards, own.c_str());
    json_t* theirs = json_object_get(cards, other.c_str());
    EXPECT_EQ(codesOf(json_object_get(mine, "handCards")), codes(seat->getATiles()->getHandTiles()))
        << "own hand";
    EXPECT_EQ(codesOf(json_object_get(mine, "holdCards"), "index"),
              codes(seat->getATiles()->getDiscardTiles()))
        << "own discards";
    EXPECT_EQ(codesOf(json_object_get(theirs, "holdCards"), "index"),
              codes(seat->getBTiles()->getDiscardTiles()))
        << "the other's discards";
    EXPECT_EQ(json_array_size(json_object_get(theirs, "handCards")),
              seat->getBTiles()->getHandTiles()->count())
        << "the other's hand";
    EXPECT_EQ(int(json_array_size(json_object_get(server, "cardPool"))), seat->getRemainCount())
        << "the wall";
    json_decref(server);
    ++comparisons;
  }

  LaunchedGame game;
  int comparisons = 0;
};

// A child process: this program again, running only the side's test.
pid_t startSide(const std::string& side, const std::string& writable, const FakeWorld& world) {
  std::vector<std::string> words{"/proc/self/exe", "--gtest_filter=TwoPlayersAtOneTable.OneSide"};
  std::vector<std::string> settings{
      std::string(kSide) + "=" + side, "MAHJONG_DEPLOYMENT=" + world.deploymentPath(),
      "MAHJONG_WRITABLE_DIR=" + writable, "MAHJONG_FAKES_DIR=" + world.fakesDir(),
      "SDL_AUDIODRIVER=dummy"};
  for (char** entry = environ; *entry; ++entry) {
    std::string text = *entry;
    if (text.rfind("MAHJONG_", 0) != 0 && text.rfind("SDL_AUDIODRIVER=", 0) != 0) {
      settings.push_back(text);
    }
  }
  std::vector<char*> argv, envp;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  for (auto& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// The child's exit status, or -1 when it did not end in time (it is then
// killed).
int waitForSide(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TwoPlayersAtOneTable, OneSide) {
  if (environment(kSide).empty()) GTEST_SKIP() << "one side of TwoPlayersAtOneTable";
  OneSide().play();
}

TEST(TwoPlayersAtOneTable, TwoProgramsPlayOneHandAgainstEachOther) {
  FakeWorld world;
  ASSERT_TRUE(world.start(MAHJONG_SOURCE_DIR));
  ASSERT_TRUE(world.send("game", R"({"cmd": "set", "players": 2})"));
  TempFolder folder;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  pid_t first = startSide("1", folder.path() + "first", world);
  ASSERT_GT(first, 0);
  // The second sits down once the first is seated.
  while (world.requestsOf("game.seatHandler.enterSeat") < 1 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  pid_t second = startSide("2", folder.path() + "second", world);
  ASSERT_GT(second, 0);
  EXPECT_EQ(waitForSide(first, deadline), 0);
  EXPECT_EQ(waitForSide(second, deadline), 0);
  EXPECT_EQ(world.requestsOf("game.mahJongHandler.startGame"), 2);
  EXPECT_GE(world.requestsOf("game.mahJongExHandler.popcard"), 2);
}

}  // namespace
