// The leaderboard's tabs from "ranking_config.json" and their entries from
// the ranking route: replies applied directly, and every tab filled through
// the real request manager against the fake game server
// (tests/peers/game_routes_ranking.py).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RankingDataManager.h"
#include "tests/src/data/GameServerSession.h"

namespace {

// Serves both ways: replies are applied under this name, and the requests that reached the fake
// server are looked up by it.
constexpr const char* kRankingRoute = "user.commonHandler.get_one_rankings";

// Five elements, of which three are tabs. The string and the null test the skipping. Tab 8 has no
// button or action and tab 9 has no type either, so a tab needs no more than this to be kept.
constexpr const char* kTabs = R"([
  {"id": "7", "type": "gold", "title": "财富榜", "button": "快速开始", "action": "9"},
  "not a tab",
  {"id": "8", "type": "win", "title": "胜局榜"},
  null,
  {"id": "9", "title": "after the null"}
])";

// One ranked player as JSON. No "ranking" field is given, so a place seen later can come only from
// the position in the reply. The uid is pasted in unescaped and must not contain quotes.
std::string entry(const char* uid) {
  return std::string(R"({"uid": ")") + uid + R"(", "nickName": "n)" + uid + R"(", "score": "1"})";
}

class Rankings : public GameServerSession {
 protected:
  // The recorder is set up before any test sends a reply, so its counts start at zero.
  void SetUp() override {
    GameServerSession::SetUp();
    record({RankingDataManager::kDidGetRankingList});
    manager = RankingDataManager::sharedManager();
  }

  // Tabs from a downloaded copy of the file, which wins over the packaged one.
  void useTabs(const char* json) {
    folder.write("config_normal/ranking_config.json", json);
    // Without the reload, tabs read from an earlier file could stay in use.
    manager->reloadConfig();
  }

  // A reply of the ranking route as the server's JSON, applied as if it came.
  void reply(const std::string& json) { deliver(kRankingRoute, json); }

  // Tests that apply replies directly call this first, in place of a real connection;
  // EveryTabFillsFromTheServer uses connect() instead.
  void startListening() {
    engine::NotificationCenter::getInstance()->postNotification("kDidStartServer");
  }

  // Flattens a tab to "uid:place" strings in list order, such as "C:1", so one comparison checks
  // both the order and the numbering.
  static std::vector<std::string> placesOf(RankingTypeData* tab) {
    std::vector<std::string> places;
    // A tab without a list and a tab with an empty one both come out empty; tests that care about
    // the difference check getDatas() themselves.
    if (!tab->getDatas()) return places;
    for (engine::Ref* object : *tab->getDatas()) {
      auto* entry = engine::as<RankingData>(object);
      places.push_back(entry->getID()->getString() + ":" + std::to_string(entry->getRanking()));
    }
    return places;
  }

  // Looks the tab up anew on each call, so no test has to hold a tab pointer across a reload.
  // Gives null for an id that no tab has.
  RankingTypeData* tab(const char* id) {
    return manager->rankingTypeWithID(engine::String::create(id));
  }

  RankingDataManager* manager = nullptr;
};

// A JSON null leaves no element in the converted list, so the tabs after
// it are read too.
TEST_F(Rankings, TabsAreReadInFileOrderSkippingWhatIsNoTab) {
  useTabs(kTabs);
  engine::Array* list = manager->rankingTypeList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3u);
  RankingTypeData* gold = tab("7");
  // Compares pointers: the lookup returns the very object in the list, so entries added through
  // one are seen through the other.
  ASSERT_EQ(gold, list->objectAtIndex(0));
  EXPECT_EQ(gold->getType()->getString(), "gold");
  EXPECT_EQ(gold->getTitle()->getString(), "财富榜");
  EXPECT_EQ(gold->getActionTip()->getString(), "快速开始");
  EXPECT_EQ(gold->getAction(), 9);
  EXPECT_EQ(gold->getDatas(), nullptr);
  EXPECT_EQ(tab("8"), list->objectAtIndex(1));
  // A missing key is null, not an empty string, so callers must check before reading it.
  EXPECT_EQ(tab("8")->getActionTip(), nullptr);
  EXPECT_EQ(tab("9"), list->objectAtIndex(2));
  EXPECT_EQ(tab("10"), nullptr);
}

TEST_F(Rankings, WithoutAReadableFileThereAreNoTabs) {
  // Takes away the packaged copy as well; otherwise it would be read in place of the absent
  // download.
  engine::FileUtils::getInstance()->setSearchPaths({});
  EXPECT_EQ(manager->rankingTypeList(), nullptr);
  EXPECT_EQ(tab("1"), nullptr);

  useTabs("{broken");
  EXPECT_EQ(manager->rankingTypeList(), nullptr);
  // Valid JSON of the wrong shape differs from broken JSON: the list exists but is empty, where
  // the two cases above give null.
  useTabs(R"({"id": "1"})");
  ASSERT_NE(manager->rankingTypeList(), nullptr) << "a file that is no list gives no tabs";
  EXPECT_TRUE(manager->rankingTypeList()->empty());
}

TEST_F(Rankings, ThePackagedFileHasItsTabs) {
  engine::Array* list = manager->rankingTypeList();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->count(), 2u);
  for (engine::Ref* object : *list) {
    auto* each = engine::as<RankingTypeData>(object);
    // Fatal, because the messages of the checks below read the id.
    ASSERT_NE(each->getID(), nullptr);
    EXPECT_NE(each->getTitle(), nullptr) << each->getID()->getString();
    EXPECT_NE(each->getActionTip(), nullptr) << each->getID()->getString();
    EXPECT_GT(each->getAction(), 0) << each->getID()->getString();
  }
}

// The rows fit one rule: place = number of elements in the list minus the entry's index among the
// readable ones. For A, "junk", 7, B that is 4 - 0 = 4 for A and 4 - 1 = 3 for B. A null is
// dropped before counting, so A, B, null, C counts three and C gets 3 - 2 = 1. The player's own
// place is that of the entry with the same uid, or -1 if there is none.
TEST_F(Rankings, RepliesPlaceTheLastElementFirst) {
  useTabs(kTabs);
  startListening();
  const std::string a = entry("A"), b = entry("B"), c = entry("C");
  const struct {
    const char* name;
    std::string rankings;
    std::string self;
    std::vector<std::string> places;
    int ownPlace;
  } cases[] = {
      {"self among them", "[" + a + "," + b + "," + c + "]", b, {"C:1", "B:2", "A:3"}, 2},
      {"self not among them", "[" + a + "," + b + "]", entry("Z"), {"B:1", "A:2"}, -1},
      {"unreadable elements still count from the top",
       "[" + a + R"(, "junk", 7, )" + b + "]",
       a,
       {"B:3", "A:4"},
       4},
      {"an unreadable last element leaves the first place empty",
       "[" + a + "," + b + R"(, "junk"])",
       b,
       {"B:2", "A:3"},
       2},
      {"a null is no element",
       "[" + a + "," + b + ", null, " + c + "]",
       c,
       {"C:1", "B:2", "A:3"},
       1},
      {"no entries", "[]", a, {}, -1},
  };
  for (const auto& row : cases) {
    // The recorder adds up over the rows, so each row checks for one more notification than
    // before.
    const int before = recorder->count(RankingDataManager::kDidGetRankingList);
    reply(R"({"code": "200", "rid": "7", "rankings": )" + row.rankings + R"(, "self": )" +
          row.self + "}");
    EXPECT_EQ(recorder->count(RankingDataManager::kDidGetRankingList), before + 1) << row.name;
    EXPECT_EQ(placesOf(tab("7")), row.places) << row.name;
    ASSERT_NE(tab("7")->getSelfRanking(), nullptr) << row.name;
    EXPECT_EQ(tab("7")->getSelfRanking()->getRanking(), row.ownPlace) << row.name;
  }
}

TEST_F(Rankings, RepliesThatNameNoTabOrLackSelfChangeNothing) {
  useTabs(kTabs);
  startListening();
  const std::string list = "[" + entry("A") + "]";
  // LIST and SELF are filled in below. In order: an unknown tab id, no tab id, no self, rankings
  // that are no list, and a self that is no object.
  const char* const cases[] = {
      R"({"code": "200", "rid": "5", "rankings": LIST, "self": SELF})",
      R"({"code": "200", "rankings": LIST, "self": SELF})",
      R"({"code": "200", "rid": "7", "rankings": LIST})",
      R"({"code": "200", "rid": "7", "rankings": "none", "self": SELF})",
      R"({"code": "200", "rid": "7", "rankings": LIST, "self": "me"})",
  };
  for (const char* text : cases) {
    std::string json = text;
    // A row may lack a placeholder on purpose, and replace() at npos would throw.
    if (auto at = json.find("LIST"); at != std::string::npos) json.replace(at, 4, list);
    if (auto at = json.find("SELF"); at != std::string::npos) json.replace(at, 4, entry("A"));
    reply(json);
    // Stays at zero through the whole loop, so a rejected reply must not even notify listeners.
    EXPECT_EQ(recorder->count(RankingDataManager::kDidGetRankingList), 0) << text;
    EXPECT_EQ(tab("7")->getDatas(), nullptr) << text;
    EXPECT_EQ(tab("7")->getSelfRanking(), nullptr) << text;
  }
}

TEST_F(Rankings, AReloadGivesTabsWithoutEntries) {
  useTabs(kTabs);
  startListening();
  // This reply has no "code" and is applied all the same.
  reply(R"({"rid": "7", "rankings": [)" + entry("A") + R"(], "self": )" + entry("A") + "}");
  ASSERT_NE(tab("7")->getDatas(), nullptr);
  // The file has not changed, so it is the reload itself that drops the entries and the player's
  // own ranking.
  manager->reloadConfig();
  ASSERT_NE(tab("7"), nullptr);
  EXPECT_EQ(tab("7")->getDatas(), nullptr);
  EXPECT_EQ(tab("7")->getSelfRanking(), nullptr);
}

TEST_F(Rankings, EntriesKeepTheirFieldsAndThePlayerRecord) {
  RankingData* full = RankingData::create(dictionaryOf(
      R"({"uid": "42", "nickName": "雀圣", "iconName": "a.png", "desc": "90万金币", "sex": "1",
          "ranking": "5", "score": "9000000000", "gold": "77"})"));
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->getNickName()->getString(), "雀圣");
  EXPECT_EQ(full->getDescribe()->getString(), "90万金币");
  EXPECT_EQ(full->getRanking(), 5);
  // Nine billion does not fit in 32 bits, so the score must stay a 64-bit value from parsing to
  // getter.
  EXPECT_EQ(full->getScore(), 9000000000LL);
  EXPECT_STREQ(full->smallIconName(), "touxiang_nan_small.png");
  ASSERT_NE(full->getPlayer(), nullptr);
  EXPECT_EQ(full->getPlayer()->getGold(), 77);

  // A missing uid does not reject the entry; it only leaves it without a player record, so callers
  // must check getPlayer().
  RankingData* anonymous = RankingData::create(dictionaryOf(R"({"nickName": "x", "sex": "0"})"));
  ASSERT_NE(anonymous, nullptr);
  EXPECT_EQ(anonymous->getPlayer(), nullptr) << "no player record without a uid";
  EXPECT_STREQ(anonymous->smallIconName(), "touxiang_nv_small.png");
  EXPECT_EQ(RankingData::create(nullptr), nullptr);
}

TEST_F(Rankings, EveryTabFillsFromTheServer) {
  connect();
  engine::Array* list = manager->rankingTypeList();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->empty());
  // Refused without sending anything: the request count at the end equals the number of tabs.
  EXPECT_FALSE(manager->requestRankingListWithID(nullptr));
  int replies = 0;
  for (engine::Ref* object : *list) {
    auto* each = engine::as<RankingTypeData>(object);
    const std::string id = each->getID()->getString();
    ASSERT_TRUE(manager->requestRankingListWithID(each->getID()));
    // Waits for the running total, 1 for the first tab and 2 for the second, so each reply is in
    // before the next request goes out and cannot be credited to the wrong tab.
    ASSERT_TRUE(arrived(RankingDataManager::kDidGetRankingList, ++replies)) << id;
    // The fake server lists the player in the middle, so the own place of 2 has to be found by
    // uid.
    EXPECT_EQ(placesOf(each),
              (std::vector<std::string>{"30001:1", std::string(kOwnUid) + ":2", "30003:3"}))
        << id;
    ASSERT_NE(each->getSelfRanking(), nullptr) << id;
    EXPECT_EQ(each->getSelfRanking()->getID()->getString(), kOwnUid) << id;
    EXPECT_EQ(each->getSelfRanking()->getRanking(), 2) << id;
  }
  const auto sent = requestsOf(kRankingRoute);
  // One request per tab and no more, which also rules out repeats.
  ASSERT_EQ(sent.size(), list->count());
  for (const std::string& line : sent) {
    EXPECT_TRUE(holds(line, std::string(R"("player": ")") + kOwnUid + "\"")) << line;
  }
  // The tab id travels as a quoted string, not as a number.
  EXPECT_TRUE(
      holds(sent[0], std::string(R"("rid": ")") +
                         engine::as<RankingTypeData>(list->objectAtIndex(0))->getID()->getString() +
                         "\""));
}

}  // namespace
