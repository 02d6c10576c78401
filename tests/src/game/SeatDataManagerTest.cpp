/*
 * Drives SeatDataManager without a network: single-player hands run through its request methods,
 * and server traffic is imitated by posting the push or reply under its own name to the
 * NotificationCenter. Each test then compares two results, the state of the SeatData and the
 * notifications caught by the recorder. Two helpers prepare the table: aloneHand() deals a seeded
 * hand, and onlineTable() installs one laid out by a TableBuilder. The manager acts on whatever
 * table and type were set last, so both have to be in place before a request or event.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/AloneDataManager.h"
#include "data/RoomData.h"
#include "data/RoomDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/RandomSource.h"
#include "game/SeatDataManager.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TableBuilder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

using game_test::codes;
using game_test::dict;
using game_test::str;
using game_test::strings;

class TableManager : public testing::Test {
 protected:
  // The temporary folder replaces the writable path before the store is reopened, and the room
  // list is written before aloneHand() looks up hall "3", room "1". Its base of 100 is the figure
  // behind the gold checks.
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    folder.write("config_normal/room_config.json",
                 R"([{"hallId": "3", "id": "1", "name": "练习场", "base": "100"}])");
    folder.write("config_normal/config.json", "{}");
    manager = SeatDataManager::sharedManager();
    recorder = NotificationRecorder::create();
    // Only names listed here are recorded. The pushes that the tests post are left out on purpose
    // of the list, so names() shows just what the manager sent in answer.
    recorder->observe({"kRequestLeaveInvalid",
                       "kDidExitSeat",
                       "kDidForceExitSeat",
                       "kDidFlow",
                       "kDidRestore",
                       "kDidTing",
                       "kDidDiscard",
                       "kDidChow",
                       "kDidLeavePlayer",
                       "kDidAchieveTask",
                       "kDidPong",
                       "kDidStartGame",
                       "kDidAddPlayer",
                       "kDidOnStartGame",
                       "kDidReadyBegin",
                       "kDidReadyBeginPlay",
                       "kDidPass",
                       "kDidHosting",
                       "kDidCancelHost",
                       "kDidDraw",
                       "kDidKongDraw"});
  }
  void TearDown() override {
    // Drop the recorder before the singletons it was registered with are released.
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // The fixed seed makes the deal repeatable. Who deals still depends on the dice, so tests that
  // need the player with 14 tiles ask getDealerID(). In single-player the start deals at once, and
  // the returned table is already playing.
  SeatData* aloneHand() {
    RandomSource::shared().seed(7);
    RoomData* room = RoomDataManager::sharedManager()->roomDataWithID("3", "1");
    manager->setData(AloneDataManager::sharedManager()->createAloneSeat(room));
    manager->setType(kHallTypeAlone);
    manager->requestStartGame(nullptr);
    return manager->getData();
  }

  // An online table against a person, as a start or restore leaves it.
  SeatData* onlineTable(const TableBuilder& table) {
    manager->setData(table.build());
    manager->setType(kHallTypeOnline);
    return manager->getData();
  }

  // The body may be null, as it is for a push that carries no data.
  static void post(const char* name, engine::Ref* body) {
    engine::NotificationCenter::getInstance()->postNotification(name, body);
  }

  TempFolder folder;
  SeatDataManager* manager = nullptr;
  engine::RefPtr<NotificationRecorder> recorder;
};

// A discarded a 3; B, a person, holds 2 and 4.
TableBuilder bMayChowOnThree() {
  // B completes 2-3-4 with the claimed 3. B is marked as a person, and the builder is returned by
  // value, so a test can change the hand, the robot flag or the last action before building.
  TableBuilder table;
  table.a.hand = {1, 1, 1, 5, 6, 7, 9, 9, 9, 13, 13, 14, 14};
  table.a.discards = {3};
  table.b.hand = {2, 4, 6, 7, 8, 10, 10, 10, 11, 11, 11, 12, 12};
  table.b.robot = false;
  table.wall = {15, 16, 15, 16};
  table.lastUid = "0";
  table.lastType = kActionTypeDiscard;
  table.lastCards = {3};
  return table;
}

TEST_F(TableManager, LeavingASinglePlayerHand) {
  SeatData* seat = aloneHand();
  const std::int64_t gold = seat->getA()->getGold();
  // True means that the request was handled, not that A left: a running hand answers with
  // "kRequestLeaveInvalid" and costs nothing.
  EXPECT_TRUE(manager->requestExitSeat(nullptr));
  EXPECT_EQ(recorder->count("kRequestLeaveInvalid"), 1);
  EXPECT_TRUE(seat->getIsPlaying());
  EXPECT_EQ(seat->getA()->getGold(), gold);
  // Forcing the exit does leave, at a price of 600 gold, six times the room's base of 100.
  EXPECT_TRUE(manager->requestForceExitSeat(nullptr));
  EXPECT_EQ(recorder->count("kDidForceExitSeat"), 1);
  EXPECT_EQ(seat->getA()->getGold(), gold - 600);
  // With the hand ended as drawn, the ordinary exit goes through.
  seat->flow();
  manager->requestExitSeat(nullptr);
  EXPECT_EQ(recorder->count("kDidExitSeat"), 1);
}

TEST_F(TableManager, AKongDrawOnAnEmptyWallEndsTheHandDrawn) {
  SeatData* seat = aloneHand();
  // Emptying the wall leaves nothing for the extra tile. The request still succeeds, but it ends
  // the hand and books a drawn game for both players.
  seat->getRemainTiles()->removeAllObjects();
  EXPECT_TRUE(manager->requestKongDraw(seat->getA()->getUid()));
  EXPECT_FALSE(seat->getIsPlaying());
  EXPECT_EQ(seat->getA()->getDrawGamesCount(), 1);
  EXPECT_EQ(seat->getB()->getDrawGamesCount(), 1);
  EXPECT_EQ(recorder->count("kDidFlow"), 1);
}

TEST_F(TableManager, ARestoreKeepsAPlayingTableAndRenewsAFinishedOne) {
  SeatData* seat = aloneHand();
  EXPECT_TRUE(manager->requestRestore());
  EXPECT_EQ(manager->getData(), seat);
  EXPECT_EQ(recorder->count("kDidRestore"), 1);
  // After the hand has ended, a restore gives a different table of the same room, not yet started,
  // instead of bringing the old one back.
  seat->flow();
  manager->requestRestore();
  EXPECT_NE(manager->getData(), seat);
  EXPECT_FALSE(manager->getData()->getIsPlaying());
  EXPECT_EQ(manager->getData()->getRoomID()->getString(), "1");
  EXPECT_EQ(recorder->count("kDidRestore"), 2);
}

TEST_F(TableManager, ALocalWinTheHandDoesNotHoldIsRefusedUntouched) {
  SeatData* seat = aloneHand();
  // Play on until B has discarded a tile A cannot win on.
  for (int moves = 0; moves < 8; ++moves) {
    ActionData* last = seat->getLastAction();
    if (last->getType() == kActionTypeDiscard && last->isBy(seat->getB()->getUid()) &&
        !seat->getATiles()->getCanWin()) {
      break;
    }
    // B's moves come from nextAIAction(). When it is A's turn, A draws if it may and otherwise
    // decides about its 14 tiles. A proposal changes nothing until requestWithAction() applies it.
    ActionData* move = seat->isNeedNextAI() ? seat->nextAIAction()
                       : seat->getATiles()->getCanDraw()
                           ? seat->drawAIAction(seat->getA()->getUid(), true)
                           : seat->discardConfirmAIAction(seat->getA()->getUid(), true);
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(manager->requestWithAction(move));
  }
  MahjongTile* discard = seat->getBTiles()->getDiscardTile();
  ASSERT_NE(discard, nullptr);
  ASSERT_FALSE(seat->getATiles()->getCanWin());
  const std::size_t logged = seat->getActionList()->count();
  // The claim is checked against the hand before anything is recorded, so the log, the playing
  // flag and the win count stay as they were.
  EXPECT_FALSE(manager->requestChowWin(seat->getA()->getUid(), discard, 0, 0, nullptr));
  EXPECT_TRUE(seat->getIsPlaying());
  EXPECT_EQ(seat->getActionList()->count(), logged);
  EXPECT_EQ(seat->getA()->getWinGamesCount(), 0);
}

TEST_F(TableManager, AReadyDeclarationDiscardsItsTileMarked) {
  SeatData* seat = aloneHand();
  // The dealer holds 14 tiles at the start and can declare at once, without a draw.
  PlayerTiles* dealer = seat->getPlayerTilesWithPlayerID(seat->getDealerID());
  auto* tile = engine::as<MahjongTile>(dealer->getHandTiles()->lastObject());
  // Starting the hand has already posted notifications; they are cleared so that names() holds
  // just those of the declaration.
  recorder->clear();
  ASSERT_TRUE(manager->requestTing(seat->getDealerID(), tile));
  EXPECT_TRUE(dealer->getIsTing());
  // One request makes two notifications, and the declaration has to come before its discard.
  ASSERT_EQ(recorder->names(), (std::vector<std::string>{"kDidTing", "kDidDiscard"}));
  auto* posted = engine::as<MahjongTile>(recorder->last("kDidDiscard"));
  ASSERT_NE(posted, nullptr);
  EXPECT_EQ(posted->getStatus(), kTileStatusTingDiscard);
  EXPECT_EQ(dealer->getDiscardTile()->getStatus(), kTileStatusTingDiscard);
}

TEST_F(TableManager, AReadyDeclarationOnATileNotHeldIsRefusedUntouched) {
  SeatData* seat = aloneHand();
  engine::String* dealerID = seat->getDealerID();
  PlayerTiles* dealer = seat->getPlayerTilesWithPlayerID(dealerID);
  // The player who did not deal has 13 tiles, so a declaration from that side is out of turn even
  // with a tile it really holds.
  PlayerTiles* other = dealer == seat->getATiles() ? seat->getBTiles() : seat->getATiles();
  MahjongTile* missing = nullptr;
  // Finds the lowest code that the dealer does not hold.
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode && !missing; ++code) {
    if (dealer->handCount(code) == 0) missing = MahjongTile::creat(code);
  }
  ASSERT_NE(missing, nullptr);
  auto* held = engine::as<MahjongTile>(other->getHandTiles()->firstObject());
  const std::size_t logged = seat->getActionList()->count();
  recorder->clear();
  // A tile the dealer lacks, and the other player declaring with 13 tiles.
  EXPECT_FALSE(manager->requestTing(dealerID, missing));
  EXPECT_FALSE(manager->requestTing(other->getID(), held));
  // A successful declaration marks the caller's tile, so a refusal has to be decided before the
  // marking; otherwise the tile would keep a status it never earned.
  EXPECT_EQ(missing->getStatus(), kTileStatusNormal);
  EXPECT_FALSE(dealer->getIsTing());
  EXPECT_FALSE(other->getIsTing());
  EXPECT_EQ(seat->getActionList()->count(), logged);
  EXPECT_TRUE(recorder->names().empty());
}

TEST_F(TableManager, APushedChowNeedsThreeCodes) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // Two codes do not make a run, so this push is dropped whole. The full one lists the claimed 3
  // first and then the 2 and 4 from B's hand.
  post("onChow", dict({{"player", str("1")}, {"cards", strings({"3", "2"})}}));
  EXPECT_EQ(recorder->count("kDidChow"), 0);
  post("onChow",
       dict({{"player", str("1")}, {"cards", strings({"3", "2", "4"})}, {"achieve", str("1")}}));
  ASSERT_EQ(recorder->count("kDidChow"), 1);
  auto* meld = engine::as<Meld>(seat->getBTiles()->getMeldDatas()->lastObject());
  ASSERT_NE(meld, nullptr);
  // The key is 3, the claimed tile, and not 2, the lowest tile of the run.
  EXPECT_EQ(meld->keyCode(), 3);
  EXPECT_EQ(meld->getChowTile()->getTile(), 3);
  // The claimed tile stays A's discard but changes status, so it can be told from one that nobody
  // took.
  EXPECT_EQ(seat->getATiles()->getDiscardTile()->getStatus(), kTileStatusClaimed);
  // The "achieve" value in the same push reports the task and sets B's task status.
  EXPECT_EQ(recorder->count("kDidAchieveTask"), 1);
  EXPECT_TRUE(seat->getBTiles()->getTaskStatus());
}

TEST_F(TableManager, ARefusedPushChangesNothing) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  const std::size_t logged = seat->getActionList()->count();
  // A pong needs two more 3s from B's hand. The push is refused as a whole: no notification and no
  // new entry in the log.
  post("onPong", dict({{"player", str("1")}, {"card", str("3")}}));  // B holds one 3 at most
  EXPECT_EQ(recorder->count("kDidPong"), 0);
  EXPECT_EQ(seat->getActionList()->count(), logged);
  post("onPop", dict({{"player", str("1")}}));  // no card: ignored
  EXPECT_EQ(recorder->count("kDidDiscard"), 0);
}

TEST_F(TableManager, OnlyARobotEchoIsAppliedAsTheMove) {
  // The table is moved on to B's turn: B has just drawn a 12 and holds 14 tiles, so a discard of
  // 12 is legal. Hand, push tile and last action must all agree on it.
  TableBuilder table = bMayChowOnThree();
  table.lastUid = "1";
  table.lastType = kActionTypeDraw;
  table.lastCards = {12};
  table.b.push = 12;
  table.b.hand.push_back(12);
  SeatData* seat = onlineTable(table);
  auto reply = [](const char* bc) {
    auto* body =
        dict({{"code", str("200")}, {"player", str("1")}, {"card", str("12")}, {"type", str("0")}});
    if (bc) body->setObject(str(bc), "bc");
    return body;
  };
  // The two replies differ only in "bc". Without it the reply is just an answer to the request and
  // leaves the table alone; with "1" it stands for the robot's move and is applied.
  post("game.mahJongExHandler.popcard", reply(nullptr));
  EXPECT_EQ(recorder->count("kDidDiscard"), 0);
  post("game.mahJongExHandler.popcard", reply("1"));
  EXPECT_EQ(recorder->count("kDidDiscard"), 1);
  EXPECT_EQ(seat->getBTiles()->getDiscardTile()->getTile(), 12);
}

TEST_F(TableManager, AReadyDeclarationEchoMarksItsDiscardWithoutAType) {
  TableBuilder table = bMayChowOnThree();
  table.lastUid = "1";
  table.lastType = kActionTypeDraw;
  table.lastCards = {12};
  table.b.push = 12;
  table.b.hand.push_back(12);
  table.b.robot = true;
  SeatData* seat = onlineTable(table);
  // The reply has no "type", yet its discard is still marked as a ready discard: the route alone
  // decides it. The same reply yields the declaration first and then the discard.
  post("game.mahJongExHandler.ting_card",
       dict({{"code", str("200")}, {"bc", str("1")}, {"player", str("1")}, {"card", str("12")}}));
  ASSERT_EQ(recorder->names(), (std::vector<std::string>{"kDidTing", "kDidDiscard"}));
  EXPECT_TRUE(seat->getBTiles()->getIsTing());
  ASSERT_NE(seat->getBTiles()->getDiscardTile(), nullptr);
  EXPECT_EQ(seat->getBTiles()->getDiscardTile()->getTile(), 12);
  EXPECT_EQ(seat->getBTiles()->getDiscardTile()->getStatus(), kTileStatusTingDiscard);
}

TEST_F(TableManager, ADrawEchoWithoutTileEndsTheHand) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // Card "0" with a length of "0" is how the reply says that the wall is empty. The hand ends as
  // drawn, and no tile is added to B.
  post("game.mahJongExHandler.drawCard", dict({{"code", str("200")},
                                               {"bc", str("1")},
                                               {"player", str("1")},
                                               {"len", str("0")},
                                               {"card", str("0")}}));
  EXPECT_EQ(recorder->count("kDidFlow"), 1);
  EXPECT_FALSE(seat->getIsPlaying());
}

TEST_F(TableManager, TheOpponentsLeavingWaitsForAnAwaitedWin) {
  onlineTable(bMayChowOnThree());
  post("onLeave", dict({{"player", str("1")}}));
  EXPECT_EQ(recorder->count("kDidLeavePlayer"), 1);
  // Online, the claim is not settled here; the manager waits for the server's result.
  manager->requestChowWin(str("0"), MahjongTile::creat(3), 8, 800, nullptr);
  EXPECT_TRUE(manager->getWaitingWinResult());
  // The same push as before, but while the win result is awaited it must not report the opponent
  // as gone, so the count stays at 1.
  post("onLeave", dict({{"player", str("1")}}));
  EXPECT_EQ(recorder->count("kDidLeavePlayer"), 1);
}

TEST_F(TableManager, AStartReplyOfCode5001KeepsTheTable) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // The reply as a whole has code 200; the refusal is the 5001 inside the seat. Both codes have to
  // be looked at, or the running table would be replaced by the refused one.
  auto* refused = bMayChowOnThree().json();
  refused->setObject(str("5001"), "code");
  post("game.mahJongHandler.startGame", dict({{"code", str("200")}, {"seat", refused}}));
  EXPECT_EQ(manager->getData(), seat);
  post("game.mahJongHandler.startGame",
       dict({{"code", str("200")}, {"seat", bMayChowOnThree().json()}}));
  EXPECT_NE(manager->getData(), seat);
  // One notification for two replies: the refused start was not announced.
  EXPECT_EQ(recorder->count("kDidStartGame"), 1);
}

TEST_F(TableManager, PushesWithoutBodiesAndJoins) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // A start push may come with no body at all and is still announced.
  post("onStartGame", nullptr);
  EXPECT_EQ(recorder->count("kDidOnStartGame"), 1);
  // An empty uid names nobody and is ignored, so only the second join is counted. The guest takes
  // B's place on the table already in use.
  post("onJoin", dict({{"player", dict({{"uid", str("")}})}}));
  post("onJoin", dict({{"player", dict({{"uid", str("77")}, {"nickName", str("客人")}})}}));
  ASSERT_EQ(recorder->count("kDidAddPlayer"), 1);
  EXPECT_EQ(seat->getB()->getUid()->getString(), "77");
}

TEST_F(TableManager, ARobotFromTheServerJoinsAsTheOpponent) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // Both replies carry the same robot, so "result" alone decides: "0" means that none was found,
  // and the player data is then ignored.
  auto* robot = dict({{"uid", str("30003")}, {"robot", str("1")}});
  post("game.robotHandler.need_robot",
       dict({{"code", str("200")}, {"result", str("0")}, {"bc", str("1")}, {"player", robot}}));
  EXPECT_EQ(recorder->count("kDidAddPlayer"), 0);
  post("game.robotHandler.need_robot",
       dict({{"code", str("200")}, {"result", str("1")}, {"bc", str("1")}, {"player", robot}}));
  ASSERT_EQ(recorder->count("kDidAddPlayer"), 1);
  EXPECT_TRUE(seat->getB()->getRobot());
  EXPECT_EQ(seat->getB()->getUid()->getString(), "30003");
}

TEST_F(TableManager, OnlineRequestsThatAreNotSent) {
  onlineTable(bMayChowOnThree());
  // A redouble of 0 and a chow without its meld are turned down before anything is sent, which the
  // caller sees as false.
  EXPECT_FALSE(manager->requestRedouble(str("0"), 0));
  EXPECT_FALSE(manager->requestChow(str("1"), nullptr));
  // Another player's leave is not asked for during a hand.
  EXPECT_FALSE(manager->requestExitSeat(str("1")));
  EXPECT_TRUE(manager->requestExitSeat(nullptr));
  // Asking to leave oneself is remembered in a flag.
  EXPECT_TRUE(manager->getIsSelfLeave());
}

TEST_F(TableManager, AProposedChowIsItsMeld) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // The table is built as for online play and only then switched to single-player, so the request
  // changes it here instead of going to a server.
  manager->setType(kHallTypeAlone);  // applied at once
  auto* move = ActionData::create(str("1"), kActionTypeChow, game_test::tiles({3, 2, 4}));
  ASSERT_TRUE(manager->requestWithAction(move));
  auto* meld = engine::as<Meld>(seat->getBTiles()->getMeldDatas()->lastObject());
  // The meld keeps the order of the action, claimed tile first, and is not sorted to 2, 3, 4.
  EXPECT_EQ(codes(meld->array()), (std::vector<int>{3, 2, 4}));
}

// The declaration marks the tile the caller handed over, not a copy of it:
// the play area's own tile shows as the ready discard.
TEST_F(TableManager, AReadyDeclarationMarksTheCallersTile) {
  SeatData* seat = aloneHand();
  PlayerTiles* dealer = seat->getPlayerTilesWithPlayerID(seat->getDealerID());
  // A new tile with the same code as one in the hand, but a different object. The request has to
  // match by code and still mark this very object.
  MahjongTile* tile = MahjongTile::creat(
      MahjongTile::codeOf(engine::as<MahjongTile>(dealer->getHandTiles()->firstObject())));
  ASSERT_EQ(tile->getStatus(), kTileStatusNormal);
  ASSERT_TRUE(manager->requestTing(seat->getDealerID(), tile));
  EXPECT_EQ(tile->getStatus(), kTileStatusTingDiscard);
  auto* posted = engine::as<MahjongTile>(recorder->last("kDidDiscard"));
  ASSERT_NE(posted, nullptr);
  // The tile posted is a different object from the caller's but carries the same mark, so
  // listeners see the ready status too.
  EXPECT_NE(posted, tile) << "the notification carries a copy";
  EXPECT_EQ(posted->getStatus(), kTileStatusTingDiscard);
}

// Every event that comes without a table is ignored, whatever its body.
TEST_F(TableManager, EventsWithoutATableAreIgnored) {
  // The type is online and most bodies are well formed, so the absent table is the reason that
  // nothing happens.
  manager->setType(kHallTypeOnline);
  manager->setData(nullptr);
  const struct {
    const char* event;
    engine::Dictionary* body;
  } cases[] = {
      {"onStartGame", dict({})},
      {"onReady", dict({{"player", str("1")}})},
      {"onJoin", dict({{"player", dict({{"uid", str("77")}})}})},
      {"onLeave", dict({{"player", str("1")}})},
      {"onDraw", dict({{"player", str("1")}, {"card", str("15")}, {"len", str("3")}})},
      {"onPop", dict({{"player", str("1")}, {"card", str("3")}})},
      {"onDiscard", dict({{"player", str("1")}})},
      {"onFlow", dict({})},
      {"onHost", dict({{"player", str("1")}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    post(c.event, c.body);
    // The recorder is never cleared in the loop, so a notification from any earlier event would
    // show up here as well.
    EXPECT_TRUE(recorder->names().empty());
    EXPECT_EQ(manager->getData(), nullptr);
  }
}

// "len" comes with its draw: a draw ignored for want of a card leaves the
// wall count alone; an applied one takes it.
TEST_F(TableManager, AnIgnoredDrawKeepsTheWallCount) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  const int wall = seat->getRemainCount();
  for (const char* event : {"onDraw", "onKongDraw"}) {
    SCOPED_TRACE(event);
    // Three incomplete draws: no card, card "0" and no player. Each has a "len" of 1 that would
    // lower the wall count if it were read before the draw is accepted. In a push, card "0" is
    // ignored; in the robot's draw reply it ends the hand.
    post(event, dict({{"player", str("1")}, {"len", str("1")}}));
    post(event, dict({{"player", str("1")}, {"card", str("0")}, {"len", str("1")}}));
    post(event, dict({{"card", str("15")}, {"len", str("1")}}));
    EXPECT_EQ(seat->getRemainCount(), wall);
  }
  EXPECT_TRUE(recorder->names().empty());
  // The wall was laid out with 4 tiles; this complete draw sets the count to the pushed 3.
  post("onDraw", dict({{"player", str("1")}, {"card", str("15")}, {"len", str("3")}}));
  EXPECT_EQ(recorder->count("kDidDraw"), 1);
  EXPECT_EQ(seat->getRemainCount(), 3);
}

TEST_F(TableManager, ALocalReadyDealsTheHand) {
  RoomData* room = RoomDataManager::sharedManager()->roomDataWithID("3", "1");
  SeatData* seat = AloneDataManager::sharedManager()->createAloneSeat(room);
  manager->setType(kHallTypeAlone);
  // The type is set but the table is not, so the request is refused without a notification.
  EXPECT_FALSE(manager->requestReadyBegin(nullptr)) << "no table yet";
  EXPECT_TRUE(recorder->names().empty());
  manager->setData(seat);
  ASSERT_FALSE(seat->getA()->getIsReady());
  ASSERT_TRUE(manager->requestReadyBegin(seat->getA()->getUid()));
  // Locally nobody else has to be waited for: A's readiness is announced first and the deal
  // follows in the same call.
  EXPECT_EQ(recorder->names(), (std::vector<std::string>{"kDidReadyBegin", "kDidStartGame"}));
  EXPECT_TRUE(seat->getA()->getIsReady());
  EXPECT_TRUE(seat->getIsPlaying());
  // The sum is 14 + 13, whichever of the two deals.
  EXPECT_EQ(seat->getATiles()->handSize() + seat->getBTiles()->handSize(), 27);
}

// Locally and online with "send" false the pass is applied at once.
TEST_F(TableManager, APassIsAppliedLocally) {
  for (int type : {kHallTypeAlone, kHallTypeOnline}) {
    SCOPED_TRACE(type);
    recorder->clear();
    SeatData* seat = onlineTable(bMayChowOnThree());
    // onlineTable() always sets the online type, so the type under test is set after it.
    manager->setType(type);
    // The send flag is true only for the single-player round, which shows that it is ignored
    // there; online it has to be false for the pass to be applied here.
    ASSERT_TRUE(manager->requestPass(str("1"), type == kHallTypeAlone));
    ASSERT_EQ(recorder->count("kDidPass"), 1);
    auto* move = engine::as<ActionData>(recorder->last("kDidPass"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getType(), kActionTypePass);
    EXPECT_TRUE(move->isBy(str("1")));
    // The notification carries the very object that is now the table's last action, not a copy.
    EXPECT_EQ(seat->getLastAction(), move);
    EXPECT_FALSE(manager->requestPass(str("9"), false)) << "nobody of this table";
    EXPECT_EQ(recorder->count("kDidPass"), 1);
  }
}

// Locally, hosting is always A's, whatever uid is given.
TEST_F(TableManager, LocalHostingTurnsAsHostOnAndOff) {
  manager->setType(kHallTypeAlone);
  // Both requests are refused while there is no table, even though A could be the only one meant.
  EXPECT_FALSE(manager->requestHosting(nullptr));
  EXPECT_FALSE(manager->requestCancelHost(nullptr));
  SeatData* seat = aloneHand();
  PlayerData* a = seat->getA();
  // B's uid is passed on purpose. A is hosted all the same, and the notification names A, not the
  // uid that was given.
  ASSERT_TRUE(manager->requestHosting(seat->getB()->getUid()));
  EXPECT_TRUE(a->getIsHost());
  EXPECT_FALSE(seat->getB()->getIsHost());
  auto* hosted = engine::as<engine::String>(recorder->last("kDidHosting"));
  ASSERT_NE(hosted, nullptr);
  EXPECT_EQ(hosted->getString(), a->getUid()->getString());
  ASSERT_TRUE(manager->requestCancelHost(nullptr));
  EXPECT_FALSE(a->getIsHost());
  auto* cancelled = engine::as<engine::String>(recorder->last("kDidCancelHost"));
  ASSERT_NE(cancelled, nullptr);
  EXPECT_EQ(cancelled->getString(), a->getUid()->getString());
}

}  // namespace

// A pushed move replaces the table's last action; the notification carries
// the move just applied, never the action it replaced (which is gone).
TEST_F(TableManager, APushedMoveCarriesTheActionJustApplied) {
  SeatData* seat = onlineTable(bMayChowOnThree());
  // The reference keeps the old action alive after the table drops it. Without it the new action
  // could be created at the freed address, and comparing the two pointers would prove nothing.
  engine::RefPtr<ActionData> before = seat->getLastAction();
  post("onDraw", dict({{"player", str("1")}, {"card", str("15")}, {"len", str("3")}}));
  ASSERT_EQ(recorder->count("kDidDraw"), 1);
  auto* posted = engine::as<ActionData>(recorder->last("kDidDraw"));
  ASSERT_NE(posted, nullptr);
  EXPECT_EQ(posted, seat->getLastAction());
  EXPECT_NE(posted, before.get());
  EXPECT_EQ(posted->getType(), 1);
}
