/*
 * Drives ChatDataManager with property lists written to a temporary folder: emoticon families
 * under image/emo and phrases in the packaged search path. SetUp stores them before a test first
 * asks for the manager, and seatOpponent sets up the table that decides whether a chat stays local
 * or goes to the server. A chat that is to be displayed comes out as a kDidOnChat notification
 * carrying its record, which shown() returns. Comparing that record with the one from catalogue()
 * tells a copy from the original.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/ChatDataManager.h"
#include "data/ExpressionData.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/src/data/PeripherySession.h"

namespace {

// Values are pasted into the XML without escaping, so a name such as &boom; reaches the parser as
// an entity reference and items may hold any markup.
std::string family(int type, const std::string& name, const std::string& items) {
  return "<plist version=\"1.0\"><dict><key>type</key><integer>" + std::to_string(type) +
         "</integer><key>family</key><string>" + name +
         "</string><key>prefix</key><string>p_</string><key>datas</key><array>" + items +
         "</array></dict></plist>";
}

// The type 9 and the family "other" contradict the enclosing family on purpose: the loaded record
// must show the family's values instead.
std::string face(const std::string& name) {
  return "<dict><key>name</key><string>" + name +
         "</string><key>type</key><integer>9</integer><key>family</key><string>other</string>"
         "<key>frameList</key><array><string>a.png</string></array></dict>";
}

// The type written here is the phrase's category. After loading it is read with getCommonType,
// while getType gives kChatTypeCommon: hurry.mp3 is written with 1 and read back as
// kCommonTypeUrge.
std::string phrase(const std::string& name, int category, const std::string& content) {
  return "<dict><key>name</key><string>" + name + "</string><key>type</key><integer>" +
         std::to_string(category) + "</integer><key>content</key><string>" + content +
         "</string></dict>";
}

class ChatDataManagerTest : public PeripherySession {
 protected:
  void SetUp() override {
    // The folder and the recorder used below come from the base class, so its set-up has to run
    // first.
    PeripherySession::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "packaged/"});
    folder.write("image/emo/biaoqing_01_config.plist", family(1, "face", face("smile")));
    folder.write("image/emo/biaoqing_02_config.plist",
                 family(1, "pig", face("run") + face("sleep")));
    // The categories 1, 2 and 4 hold one phrase each, so a random pick within one of them has a
    // single possible result.
    folder.write("packaged/commonlanguage_01_config.plist",
                 family(2, "common",
                        phrase("hurry.mp3", 1, "快点吧") + phrase("ready.mp3", 2, "我听牌了") +
                            phrase("hello.mp3", 4, "你好")));
    recorder->observe({ChatDataManager::kDidOnChat});
    // A fixed seed makes the drand48 family of generators give the same sequence in each test.
    srand48(7);
  }

  // An online table whose opponent has the uid 20002.
  static void seatOpponent(bool robot, int hallType = 1) {
    SeatData* table = SeatData::create();
    PlayerData* opponent = PlayerData::create();
    opponent->setUid(engine::String::create("20002"));
    opponent->setRobot(robot);
    table->setB(opponent);
    SeatDataManager::sharedManager()->setData(table);
    // The type is set apart from the opponent because either can keep a chat local: a robot at a
    // table of type 1, or a person at a table of type 3.
    SeatDataManager::sharedManager()->setType(hallType);
  }

  // This is the latest notification's record, which may stem from an earlier step of the test
  // unless the recorder was cleared.
  ChatData* shown() { return engine::as<ChatData>(recorder->last(ChatDataManager::kDidOnChat)); }

  // Both indexes count from zero in loading order: family 1, item 0 is "run" of the family "pig".
  static ChatData* catalogue(engine::Array* families, std::size_t family, std::size_t item) {
    auto* list = engine::as<ChatTypeData>(families->objectAtIndex(family));
    return engine::as<ChatData>(list->getDatas()->objectAtIndex(item));
  }
};

TEST_F(ChatDataManagerTest, EmoticonFamiliesLoadUpToTheFirstMissingNumber) {
  // Number 03 does not exist, so loading stops after 02 and this file is not reached; the count
  // stays at 2.
  folder.write("image/emo/biaoqing_04_config.plist", family(1, "late", face("x")));
  ChatDataManager* manager = ChatDataManager::sharedManager();
  ASSERT_EQ(manager->getExpressionTypes()->count(), 2u);
  ExpressionData* run = engine::as<ExpressionData>(catalogue(manager->getExpressionTypes(), 1, 0));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->getFamily()->getString(), "pig") << "the family's keys win";
  EXPECT_EQ(run->getType(), kChatTypeExpression);
  EXPECT_EQ(run->getPrefix()->getString(), "p_");
  ASSERT_EQ(manager->getCommonTypes()->count(), 1u);
  auto* hurry = engine::as<CommonData>(catalogue(manager->getCommonTypes(), 0, 0));
  EXPECT_EQ(hurry->getType(), kChatTypeCommon);
  EXPECT_EQ(hurry->getCommonType(), kCommonTypeUrge);
}

// A file that exists but cannot be used is passed over, unlike a missing number, which ends the
// loading. Files 2, 4 and 5 are dropped here, and 1, 3 and 6 remain.
TEST_F(ChatDataManagerTest, UnusableFilesAreSkippedAndTheNumberingGoesOn) {
  folder.write("image/emo/biaoqing_02_config.plist", "<plist><dict><key>x</key>");
  // This file still counts as a family, but its item's name must not contain the text that the
  // document type declaration gives the entity.
  folder.write(
      "image/emo/biaoqing_03_config.plist",
      "<!DOCTYPE plist [<!ENTITY boom \"exploded\">]>" + family(1, "entity", face("&boom;")));
  // The name alone is kMaxListBytes long, so with the markup around it the file is over that size.
  folder.write("image/emo/biaoqing_04_config.plist",
               family(1, "huge", face(std::string(ChatDataManager::kMaxListBytes, 'x'))));
  // The document is well formed, so it is the 300 nested arrays that make the file unusable.
  std::string deep;
  for (int level = 0; level < 300; ++level) deep += "<array>";
  for (int level = 0; level < 300; ++level) deep += "</array>";
  folder.write("image/emo/biaoqing_05_config.plist",
               family(1, "deep", "<dict><key>name</key>" + deep + "</dict>"));
  folder.write("image/emo/biaoqing_06_config.plist", family(1, "last", face("ok")));
  ChatDataManager* manager = ChatDataManager::sharedManager();
  engine::Array* families = manager->getExpressionTypes();
  ASSERT_EQ(families->count(), 3u) << "1, 3 and 6";
  // Index 1 is file 03, because file 02 did not make it into the list.
  std::string name = catalogue(families, 1, 0)->getName()->getString();
  EXPECT_EQ(name.find("exploded"), std::string::npos) << "entities are never defined";
  EXPECT_EQ(engine::as<ChatTypeData>(families->lastObject())->getFamily()->getString(), "last");
}

// The expected values equal the whole part of the square root of r modulo the square of the number
// of families. With 3 families, 0 gives family 0, 1 to 3 give family 1, 4 to 8 give family 2, and
// 9 wraps round to 0. Family k thus gets 2k + 1 of the nine values.
TEST_F(ChatDataManagerTest, LaterFamiliesAreDrawnMoreOften) {
  struct Case {
    unsigned long r;
    std::size_t families;
    std::size_t chosen;
  };
  const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {4, 2, 0},
                        {3, 3, 1}, {4, 3, 2}, {8, 3, 2}, {9, 3, 0}, {24, 5, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChatDataManager::familyForDraw(c.r, c.families), c.chosen) << c.r;
  }
}

TEST_F(ChatDataManagerTest, ChatAgainstARobotIsShownOnlyHere) {
  ChatDataManager* manager = ChatDataManager::sharedManager();
  seatOpponent(true);
  ChatData* smile = catalogue(manager->getExpressionTypes(), 0, 0);
  ASSERT_TRUE(manager->requestChatWithData(smile));
  // A chat shown locally passes on the catalogue's own record, whereas random and pushed chats are
  // copies.
  EXPECT_EQ(shown(), smile);
  seatOpponent(false, 3);
  ASSERT_TRUE(manager->requestChatWithData(smile));
  EXPECT_EQ(recorder->count(ChatDataManager::kDidOnChat), 2) << "a single-player table";
  EXPECT_FALSE(manager->requestChatWithData(nullptr));
}

TEST_F(ChatDataManagerTest, ComputerPicksACopyOfAPhraseOfTheCategory) {
  ChatDataManager* manager = ChatDataManager::sharedManager();
  // None of the loaded phrases has this category, so the request must report failure and post
  // nothing.
  EXPECT_FALSE(manager->requestRandomCommon(kCommonTypeRivalTing));
  EXPECT_EQ(recorder->count(ChatDataManager::kDidOnChat), 0);
  ASSERT_TRUE(manager->requestRandomCommon(kCommonTypeOwnTing));
  auto* phrase = engine::as<CommonData>(shown());
  ASSERT_NE(phrase, nullptr);
  EXPECT_EQ(phrase->getContent()->getString(), "我听牌了");
  // The computer's chats carry a single space as the uid. A pushed chat whose player is that same
  // space is refused in the next test.
  EXPECT_EQ(phrase->getUid()->getString(), " ");
  EXPECT_EQ(catalogue(manager->getCommonTypes(), 0, 1)->getUid(), nullptr)
      << "the catalogue's record is not changed";
  ASSERT_TRUE(manager->requestRandomExpression());
  EXPECT_EQ(shown()->getType(), kChatTypeExpression);
  EXPECT_EQ(shown()->getUid()->getString(), " ");
}

TEST_F(ChatDataManagerTest, PushedChatIsACopyOfTheLocalItemFromAPlayerAtTheTable) {
  ChatDataManager* manager = ChatDataManager::sharedManager();
  UserDataManager::sharedManager()->setUid(kUid);
  seatOpponent(false);
  struct Case {
    const char* push;
    bool shown;
  };
  // An item is found by type, family and name together, and the sender must be the user or the
  // opponent. The refused rows have an outsider as sender, a name that no item has, a type that
  // does not fit the family, a type of 3, no chat at all, and a blank player.
  const Case cases[] = {
      {R"({"player": "20002", "chat": {"type": "2", "family": "common", "name": "hello.mp3",
           "content": "访问 http://bad.example", "prefix": "../../"}})",
       true},
      {R"({"player": "10001", "chat": {"type": "1", "family": "pig", "name": "sleep"}})", true},
      {R"({"player": "30003", "chat": {"type": "2", "family": "common", "name": "hello.mp3"}})",
       false},
      {R"({"player": "20002", "chat": {"type": "2", "family": "common", "name": "nope.mp3"}})",
       false},
      {R"({"player": "20002", "chat": {"type": "1", "family": "common", "name": "hello.mp3"}})",
       false},
      {R"({"player": "20002", "chat": {"type": "3", "family": "common", "name": "hello.mp3"}})",
       false},
      {R"({"player": "20002"})", false},
      {R"({"player": " ", "chat": {"type": "2", "family": "common", "name": "hello.mp3"}})", false},
  };
  for (const Case& c : cases) {
    // Clearing before each push makes the expected count 0 or 1 for the row alone.
    recorder->clear();
    deliver("onChat", c.push);
    EXPECT_EQ(recorder->count(ChatDataManager::kDidOnChat), c.shown ? 1 : 0) << c.push;
  }
  // The loop's last clear removed the first row's chat, so it is delivered once more to look at
  // its record.
  deliver("onChat", cases[0].push);
  auto* hello = engine::as<CommonData>(shown());
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->getContent()->getString(), "你好") << "the local text, not the peer's";
  EXPECT_EQ(hello->getPrefix()->getString(), "p_");
  EXPECT_EQ(hello->getUid()->getString(), "20002");
  EXPECT_EQ(hello->getCommonType(), kCommonTypeIdle);
  ChatData* record = catalogue(manager->getCommonTypes(), 0, 2);
  EXPECT_NE(static_cast<ChatData*>(hello), record);
  // The sender's uid is set on the copy; on the shared record it would stick to the item for later
  // chats.
  EXPECT_EQ(record->getUid(), nullptr);
}

TEST_F(ChatDataManagerTest, EmoticonPackReloadsTheFamilies) {
  ChatDataManager* manager = ChatDataManager::sharedManager();
  // The manager has already loaded its families, so the new file has no effect until a reload. The
  // configuration pack must not cause one; the emoticon pack must.
  folder.write("image/emo/biaoqing_03_config.plist", family(1, "new", face("y")));
  manager->didUnzipSuccess("config_normal/");
  EXPECT_EQ(manager->getExpressionTypes()->count(), 2u);
  manager->didUnzipSuccess("image/emo/");
  EXPECT_EQ(manager->getExpressionTypes()->count(), 3u);
}

TEST_F(ChatDataManagerTest, ChatWithAPersonGoesThroughTheFakeServer) {
  ChatDataManager* manager = ChatDataManager::sharedManager();  // made at launch
  connect();
  seatOpponent(false);
  ChatData* hurry = catalogue(manager->getCommonTypes(), 0, 0);
  ASSERT_TRUE(manager->requestChatWithData(hurry));
  EXPECT_EQ(recorder->count(ChatDataManager::kDidOnChat), 0) << "shown when relayed";
  // The request names the sender and the item, which is what the other side needs to find its own
  // local copy.
  std::string sent = serverSaw("game.chatHandler.chat");
  EXPECT_NE(sent.find(R"("player": "10001")"), std::string::npos) << sent;
  EXPECT_NE(sent.find(R"("name": "hurry.mp3")"), std::string::npos) << sent;
  // The reply comes over the connection at some later time, so the test has to wait for the
  // notification instead of checking at once.
  ASSERT_TRUE(waitFor(ChatDataManager::kDidOnChat));
  auto* relayed = engine::as<CommonData>(shown());
  ASSERT_NE(relayed, nullptr);
  EXPECT_EQ(relayed->getName()->getString(), "hurry.mp3");
  // The relayed chat comes back to its sender as well, so the uid on the displayed copy is the
  // user's own.
  EXPECT_EQ(relayed->getUid()->getString(), kUid);
}

}  // namespace
