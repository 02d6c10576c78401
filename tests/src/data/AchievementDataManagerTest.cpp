/*
 * Checks how achievement records are built from server state plus local configuration, and what
 * the manager does with replies and pushes. Most tests hand JSON to deliver() and look at the
 * list, the unread count, the newest system message and the recorded bridge calls. The rules of a
 * single record, such as its level, description and icon, are tested on records made directly from
 * JSON. One longer test runs the same path against a fake server, from asking for the list through
 * claiming and wearing a title to the closed connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AchievementDataManager.h"
#include "tests/src/data/PeripherySession.h"

using namespace std::chrono_literals;

namespace {

// Id 1 has three levels with gold. Ids 9 and 10 tell numeric order from text order, which would
// put "10" before "9", and their levels carry no gold. Id 10 appears twice and one entry has no
// id, to show how the loader treats both.
const char* const kConfig = R"([
  {"id": "1", "name": "初出茅庐", "desc": "累计赢得%d局",
   "conditions": [{"condition": "10", "gold": "500"}, {"condition": "50", "gold": "2000"},
                  {"condition": "200", "gold": "8000"}]},
  {"id": "9", "name": "九", "desc": "胜率%d%%", "conditions": [{"condition": "5"}, {"condition": "6"}]},
  {"id": "10", "name": "十", "desc": "x", "conditions": [{"condition": "5"}, {"condition": "6"}]},
  {"name": "no id"},
  {"id": "10", "name": "十", "desc": "达到%d", "conditions": [{"condition": "5"}, {"condition": "6"}]}
])";

class AchievementDataManagerTest : public PeripherySession {
 protected:
  // The base set-up comes first, since it provides the recorder used here. The configuration is
  // written before the manager is fetched, so it is in place when the manager looks for it.
  void SetUp() override {
    PeripherySession::SetUp();
    writeConfig("achievement_config.json", kConfig);
    recorder->observe({AchievementDataManager::kDidGetAchievementList,
                       AchievementDataManager::kDidReceiveAchievement});
    manager = AchievementDataManager::sharedManager();
  }

  // Joins state and configuration: the JSON gives id, status and progress, the configured entry of
  // the same id adds name, text and conditions. The JSON must hold an id, because it is
  // dereferenced for the lookup.
  AchievementData* merged(const std::string& json) {
    AchievementData* record = AchievementData::create(dictionaryOf(json));
    record->initWithConfig(manager->achievementDataWithID(record->getID()->getCString()));
    return record;
  }

  // Ids in list order. Call it only while a list exists: getAchievements() is null before the
  // first request or reply and again after a disconnect.
  std::vector<std::string> listedIDs() {
    std::vector<std::string> ids;
    for (engine::Ref* record : *manager->getAchievements()) {
      ids.push_back(engine::as<AchievementData>(record)->getID()->getString());
    }
    return ids;
  }

  AchievementDataManager* manager = nullptr;
};

TEST_F(AchievementDataManagerTest, ClaimableUpToTheThirdLevelOnly) {
  // The status says how many levels are already claimed and so picks the next condition. Status 2
  // means the third one, 200: a progress of 200 reaches it and 199 misses it by one. Status 3
  // leaves nothing to claim, whatever the progress.
  EXPECT_FALSE(merged(R"({"id": "1", "status": "3", "finish": "99999"})")->enableGetAward());
  EXPECT_TRUE(merged(R"({"id": "1", "status": "2", "finish": "200"})")->enableGetAward());
  EXPECT_FALSE(merged(R"({"id": "1", "status": "2", "finish": "199"})")->enableGetAward());
  EXPECT_FALSE(
      AchievementData::create(dictionaryOf(R"({"id": "77", "finish": "9"})"))->enableGetAward())
      << "no configuration, no condition";
}

TEST_F(AchievementDataManagerTest, LevelBeyondTheListTakesTheLastLevel) {
  // Status 7 lies past the three conditions and takes the last, 200. A negative status does the
  // same, while 0 takes the first: 5 for id 9, shown as "胜率5%".
  AchievementData* record = merged(R"({"id": "1", "status": "7", "finish": "0"})");
  ASSERT_NE(record->getCondition(), nullptr);
  EXPECT_EQ(record->getCondition()->getCondition(), 200);
  EXPECT_EQ(record->getDescribe()->getString(), "累计赢得200局");
  EXPECT_EQ(merged(R"({"id": "1", "status": "-1"})")->getCondition()->getCondition(), 200);
  EXPECT_EQ(merged(R"({"id": "9", "status": "0"})")->getDescribe()->getString(), "胜率5%");
}

// The text comes from configuration, so it must not reach a printf-style function. The first
// integer conversion takes the number, "%%" becomes "%", and anything else stays as written: in
// "%s赢%d局%n" only "%d" changes. Width and zero padding count, so "%03d" gives "007", but a second
// conversion is left alone.
TEST_F(AchievementDataManagerTest, DescriptionIsNeverUsedAsAFormat) {
  struct Case {
    const char* format;
    const char* shown;
  };
  const Case cases[] = {
      {"赢%d局", "赢7局"},
      {"%s赢%d局%n", "%s赢7局%n"},
      {"%d and %d", "7 and %d"},
      {"100%% %i", "100% 7"},
      {"%03d|%-3d|", "007|%-3d|"},
      {"%ld%lld", "7%lld"},
      {"%", "%"},
      {"end %", "end %"},
      {"%x%u", "%x7"},
      {"%*d", "%*d"},
      {"no conversion", "no conversion"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AchievementData::describeWithCondition(c.format, 7), c.shown) << c.format;
  }
}

TEST_F(AchievementDataManagerTest, LaterConfigurationEntriesReplaceEarlierOnes) {
  AchievementData* ten = manager->achievementDataWithID("10");
  ASSERT_NE(ten, nullptr);
  // The second entry with id 10 wins over the first, whose text was "x". The configured record
  // keeps its "%d"; the number is filled in only on a record merged with a state.
  EXPECT_EQ(ten->getDescribe()->getString(), "达到%d");
  EXPECT_EQ(manager->achievementDataWithID(""), nullptr);
  EXPECT_EQ(manager->achievementDataWithID(nullptr), nullptr);
  EXPECT_EQ(manager->achievementDataWithID("404"), nullptr);
}

TEST_F(AchievementDataManagerTest, ListReplyOrdersAndCountsClaimableRecordsWithIDs) {
  manager->didConnectedServer();
  // A start value that no count here could give, so the 2 below shows that a list sets the count
  // and does not add to it.
  manager->setUnreadCount(17);
  // Ids 9 and 10 have progress 6 for their second condition, 6, and are claimable. Id 1 needs 200
  // and has 0, so it comes last despite its higher level. The record without an id and the plain
  // string are dropped, although the former has the largest progress.
  deliver("game.taskHandler.get_achievement_list_simple", R"({"achievements": [
      {"id": "1", "status": "2", "finish": "0"},
      {"id": "10", "status": "1", "finish": "6"},
      {"status": "0", "finish": "999"},
      "not an object",
      {"id": "9", "status": "1", "finish": "6"}]})");
  EXPECT_EQ(recorder->count(AchievementDataManager::kDidGetAchievementList), 1);
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"9", "10", "1"}))
      << "claimable by numeric id first, then the higher level";
  EXPECT_EQ(manager->getUnreadCount(), 2);

  deliver("game.taskHandler.get_achievement_list_simple", R"({"list": []})");
  EXPECT_EQ(recorder->count(AchievementDataManager::kDidGetAchievementList), 1);
  EXPECT_EQ(manager->getAchievements()->count(), 3u) << "a reply without the array is ignored";
  deliver("game.taskHandler.get_achievement_list_simple", R"({"achievements": []})");
  ASSERT_NE(manager->getAchievements(), nullptr) << "an empty list, never none, once answered";
  EXPECT_EQ(manager->getAchievements()->count(), 0u);
  EXPECT_EQ(manager->getUnreadCount(), 0);
}

TEST_F(AchievementDataManagerTest, PushAnnouncesTheAchievementAndItsGold) {
  manager->didConnectedServer();
  manager->setUnreadCount(0);
  // Status 1 selects the second condition of id 1, hence 2000 gold. The unknown id below has no
  // name to show and gets the general text, yet it still raises the count.
  deliver("onFinishAchievement", R"({"id": "1", "status": "1"})");
  EXPECT_EQ(newestSystemMessage(),
            "恭喜！您达成成就：[color=ffff6600]初出茅庐[/color]！可领取[color=ffff6600]"
            "2000金币[/color]！");
  deliver("onFinishAchievement", R"({"id": "404"})");
  EXPECT_EQ(newestSystemMessage(), "恭喜！您达成1个成就！");
  EXPECT_EQ(manager->getUnreadCount(), 2);
  EXPECT_EQ(manager->getAchievements(), nullptr) << "the push leaves the list alone";
}

TEST_F(AchievementDataManagerTest, RewardWithoutGoldOrConfigurationReportsNoBonus) {
  manager->didConnectedServer();
  manager->setUnreadCount(0);
  // Nothing is known about this id, so the message stays general and no bonus is reported. The
  // claim still lowers the count and is announced with its id, which listeners need to find the
  // row.
  deliver("game.taskHandler.get_achievement_reward", R"({"achievementId": "404"})");
  EXPECT_EQ(newestSystemMessage(), "恭喜！您领取成就奖励成功！");
  EXPECT_EQ(bridge.count("bonus"), 0);
  EXPECT_EQ(manager->getUnreadCount(), -1) << "no lower bound until the next list";
  ASSERT_EQ(recorder->count(AchievementDataManager::kDidReceiveAchievement), 1);
  EXPECT_EQ(
      engine::as<engine::String>(recorder->last(AchievementDataManager::kDidReceiveAchievement))
          ->getString(),
      "404");
}

// A record's own address wins. Otherwise base and icon name are joined and the result is stored in
// the record; with neither there is no address.
TEST_F(AchievementDataManagerTest, IconAddressFallsBackToTheIconBaseAndIsKept) {
  writeConfig("config.json", R"({"icon_base_url": "http://icons.test/a/"})");
  AchievementData* named = AchievementData::create(dictionaryOf(R"({"iconName": "x.png"})"));
  EXPECT_EQ(named->iconUrl()->getString(), "http://icons.test/a/x.png");
  EXPECT_EQ(named->getIconURL()->getString(), "http://icons.test/a/x.png") << "stored";
  AchievementData* own =
      AchievementData::create(dictionaryOf(R"({"iconName": "x.png", "iconUrl": "http://o/y"})"));
  EXPECT_EQ(own->iconUrl()->getString(), "http://o/y");
  EXPECT_EQ(AchievementData::create(dictionaryOf("{}"))->iconUrl(), nullptr);
}

TEST_F(AchievementDataManagerTest, ClaimsAgainstTheFakeServerRebuildTheListAndTitleTheFirstLevel) {
  // Id 1 has progress 12 against a first condition of 10 and can be claimed. Id 12 has no
  // configuration and stays unclaimable.
  connect(R"({"progress": {
      "achievements": [{"id": "1", "status": "0", "finish": "12"},
                       {"id": "12", "status": "0", "finish": "0"}],
      "rewards": {"1": "500"}}})");
  manager->requestAchievementList();
  ASSERT_NE(manager->getAchievements(), nullptr) << "an empty list while asking";
  ASSERT_TRUE(waitFor(AchievementDataManager::kDidGetAchievementList));
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"1", "12"}));
  EXPECT_EQ(manager->getUnreadCount(), 1);

  ASSERT_TRUE(manager->requestReceiveAchievement("1"));
  ASSERT_TRUE(waitFor(AchievementDataManager::kDidReceiveAchievement));
  EXPECT_EQ(newestSystemMessage(),
            "恭喜！您领取成就奖励成功！获得[color=ffff6600]500金币[/color]！并获得称号：[color="
            "ffff6600]初出茅庐[/color]！");
  EXPECT_EQ(manager->getUnreadCount(), 0);
  ASSERT_EQ(manager->getAchievements()->count(), 2u);
  auto* first = engine::as<AchievementData>(manager->getAchievements()->objectAtIndex(0));
  EXPECT_EQ(first->getID()->getString(), "1");
  // Level 1 asks for 50 while the progress is still 12, which is why the unread count fell to 0.
  EXPECT_EQ(first->getLevel(), 1) << "the new state came with the reply";
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "achievement_getachievement");
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "初出茅庐");
  ASSERT_NE(bridge.last("bonus"), nullptr);
  // rfind from position 0 can only match at the start, so this accepts 500 followed by decimals.
  EXPECT_EQ(bridge.last("bonus")->arguments[0].rfind("500", 0), 0u);
  EXPECT_TRUE(waitFor("kDidGetProfile", 2)) << "the connection's and the claim's";

  // Wearing the title names it.
  ASSERT_TRUE(UserDataManager::sharedManager()->requestSetAchievementName("1"));
  // The confirmation is a system message and not a recorded notification, so frames are stepped
  // until its text turns up.
  ASSERT_TRUE(MainThreadPump::stepUntil(
      [] { return newestSystemMessage().find("设置为称号") != std::string::npos; }));
  EXPECT_EQ(newestSystemMessage(), "您成功将[color=ffff6600]初出茅庐[/color]设置为称号！");
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "achievement_settitle");

  // A push from the server counts.
  pushFromServer("onFinishAchievement", R"({"id": "12", "gold": "600"})");
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return manager->getUnreadCount() == 1; }));

  // The server ends the connection, not the client. State that belongs to the account goes with
  // it.
  ASSERT_TRUE(gameServer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(waitFor("kDidDisconnectServer"));
  EXPECT_EQ(manager->getAchievements(), nullptr);
  EXPECT_NE(manager->achievementDataWithID("1"), nullptr) << "the configuration stays";
}

}  // namespace
