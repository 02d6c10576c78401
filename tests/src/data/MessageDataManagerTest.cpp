/*
 * Checks the message mailbox from the query text and its sign up to whole exchanges with a fake
 * web API. The early tests call the helpers directly or put messages into the manager by hand; the
 * later ones start the fake server, send a query, wait for the notification that ends it and then
 * compare the list, the unread count and the stored last read id. The fixture's manager and
 * recorder are what these tests share. Failed queries matter as much as answered ones: they must
 * leave the list as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "data/MessageDataManager.h"
#include "data/RewardAnnouncement.h"
#include "data/RichTextMeasure.h"
#include "data/WebApiQuery.h"
#include "tests/src/data/WebApiPeripherySession.h"

namespace {

// Adds the mailbox manager and two small helpers to the web API session, whose recorder, bridge
// and webApi the tests use directly.
class MessageDataManagerTest : public WebApiPeripherySession {
 protected:
  void SetUp() override {
    // The base goes first because recorder, used on the next line, is set up there and not in this
    // class.
    WebApiPeripherySession::SetUp();
    // Observing starts before the test body, so the notices of its very first request are already
    // on record when it waits for them.
    recorder->observe({MessageDataManager::kDidGetMessageList,
                       MessageDataManager::kGetMessageListFailed,
                       MessageDataManager::kDidReceiveMessage,
                       MessageDataManager::kDidMessageUpdateUnread, "kRequestFailed"});
    UserDataManager::sharedManager()->setUid(kUid);
    manager = MessageDataManager::sharedManager();
  }

  static MessageData* message(const std::string& json) {
    return MessageData::create(dictionaryOf(json));
  }

  // Gives the ids in the manager's own order, so one comparison checks both content and sorting.
  // The list must exist: after didDisconnectedServer() getMessages() is null and this must not be
  // called.
  std::vector<std::string> listedIDs() {
    std::vector<std::string> ids;
    for (engine::Ref* object : *manager->getMessages()) {
      ids.push_back(engine::as<MessageData>(object)->getID()->getString());
    }
    return ids;
  }

  MessageDataManager* manager = nullptr;
};

// The expected digests are those of the test suite in RFC 1321. The 62 letters and digits leave no
// room in a 64-byte block for the padding byte and the 8 length bytes, so the padding spills into
// a second block.
TEST_F(MessageDataManagerTest, Md5MatchesTheTestSuiteOfItsDefinition) {
  struct Case {
    const char* input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebApiQuery::md5Hex(c.input), c.digest) << c.input;
  // 80 bytes fill one 64-byte block and leave 16 for the next, so here the text itself, not just
  // its padding, crosses a block border.
  std::string eightyDigits;
  for (int i = 0; i < 8; ++i) eightyDigits += "1234567890";
  EXPECT_EQ(WebApiQuery::md5Hex(eightyDigits), "57edf4a22be3c955ac49da2e2107b67a");
}

TEST_F(MessageDataManagerTest, AddressCarriesTheSignOfTheQueryTextAndEncodesItsValues) {
  std::string text = WebApiQuery::signedText("10001", 3);
  EXPECT_EQ(text, "player=10001&ver=10800&channel_id=3");
  // The product goes into the hash only, appended as a last project parameter. Extra parameters
  // such as mid stand in the address between the signed text and the sign but are not part of what
  // is signed.
  std::string sign = WebApiQuery::md5Hex(text + "&project=" + kProduct);
  EXPECT_EQ(WebApiQuery::address("http://h:13000", "message", "get_message_award", "10001", 3,
                                 {{"mid", "7"}}, kProduct),
            "http://h:13000/message/get_message_award?player=10001&ver=10800&channel_id=3&mid=7&"
            "sign=" +
                sign);
  // Values are encoded in the address; the sign stays that of the plain text.
  std::string odd = WebApiQuery::address("http://h:13000", "message", "get_message_list",
                                         "1&sign=0 #", 0, {}, kProduct);
  // Equal positions mean that the encoded value stands directly behind player= and ends at the
  // next separator. With & as %26 and = as %3D, a player value of this kind cannot open a sign
  // parameter of its own.
  EXPECT_EQ(odd.find("player=1%26sign%3D0+%23&"), odd.find("player="));
  EXPECT_NE(odd.find(WebApiQuery::sign("player=1&sign=0 #&ver=10800&channel_id=0", kProduct)),
            std::string::npos);
  EXPECT_EQ(odd.find(kProduct), std::string::npos) << "the product identifier is never sent";
}

// Message 3 has the lowest id but can be claimed, so it leads; the plain ones follow by falling
// id, 9 before 5, although 5 was added first.
TEST_F(MessageDataManagerTest, ClaimableMessagesFirstThenNewestFirst) {
  manager->addMessage(message(R"({"id": "3", "actionType": "20"})"));
  manager->addMessage(message(R"({"id": "5"})"));
  manager->addMessage(message(R"({"id": "9"})"));
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"3", "9", "5"}));
}

TEST_F(MessageDataManagerTest, MessagesUpToTheLastReadOneAreRead) {
  // The stored id has to be set before the messages are added, since the read marks checked below
  // depend on it. The limit is inclusive: with 5 stored, 4 and 5 count as read and 6 does not.
  engine::UserDefault::getInstance()->setStringForKey("kMessageLastReadID", "5");
  MessageData* five = message(R"({"id": "5"})");
  MessageData* six = message(R"({"id": "6"})");
  MessageData* claimable = message(R"({"id": "4", "actionType": "20", "btnData": {"gold": "5"}})");
  manager->addMessage(five);
  manager->addMessage(six);
  manager->addMessage(claimable);
  EXPECT_TRUE(five->getDidRead());
  EXPECT_FALSE(six->getDidRead());
  EXPECT_TRUE(claimable->getDidRead());
  // Being read and being counted are separate: message 4 is read by its id, yet it stays in the
  // count until its reward is claimed.
  EXPECT_EQ(manager->getUnreadCount(), 2) << "six, and the claimable four";
  // The btnData above carries only gold; the message's own id is put into it as well.
  EXPECT_EQ(claimable->getBTNData()->stringForKey("id"), "4") << "the claim finds its id";
}

TEST_F(MessageDataManagerTest, RewardPartsAreJoinedInTheirOrder) {
  engine::Dictionary* reward =
      dictionaryOf(R"({"rmb": "10", "gold": "500", "goodsList": ["21", "404", "89"]})");
  // The order is rmb, gold, then goods as listed. Of the three goods only 21 and 89 appear; 404
  // adds neither a part nor a separator.
  EXPECT_EQ(RewardAnnouncement::rewardText(reward),
            "[color=ffff6600]10元话费券[/color]、[color=ffff6600]500金币[/color]、[color=ffff6600]"
            "记牌器(1天)[/color]、[color=ffff6600]普通话[/color]");
  // Amounts of zero or below add no part, so no coloured 0 or -3 turns up in an announcement.
  EXPECT_EQ(RewardAnnouncement::rewardText(dictionaryOf(R"({"rmb": "0", "gold": "-3"})")), "");
  EXPECT_EQ(RewardAnnouncement::rewardText(dictionaryOf(R"({"goodsList": ["89"]})")),
            "[color=ffff6600]普通话[/color]");

  manager->addMessage(message(R"({"id": "8", "actionType": "20",
                                  "btnData": {"rmb": "10", "gold": "500"}})"));
  // Confirming a claim does three things, checked in turn: the reward is announced from the
  // message's btnData, the message leaves the list, and the unread count falls with it.
  manager->didReceiveMessageWithID("8");
  EXPECT_EQ(newestSystemMessage(),
            "恭喜您获得了[color=ffff6600]10元话费券[/color]、[color=ffff6600]500金币[/color]！");
  EXPECT_EQ(manager->getMessages()->count(), 0u);
  EXPECT_EQ(manager->getUnreadCount(), 0);
}

// A measurer of one line per 10 bytes, 24 points a line.
float linesOfTenBytes(const std::string& text, const char*, float, float) {
  // Adding 9 before the integer division rounds up: 10 bytes give 1 line and 24 points, 11 bytes
  // give 2 lines and 48 points.
  return 24.0f * static_cast<float>((text.size() + 9) / 10);
}

TEST_F(MessageDataManagerTest, SummaryCutsAtTheLastPunctuationThatStillFits) {
  RichTextMeasure::setMeasurer(
      [](const std::string& text, const char* font, float size, float width) {
        // Everything from the first "..." on is left out of the measurement, so the suffix costs
        // no lines. Without one, find() returns npos and substr() keeps the whole text.
        return linesOfTenBytes(text.substr(0, text.find("...")), font, size, width);
      });
  struct Case {
    const char* text;
    const char* summary;
  };
  // The second row has 32 bytes, 4 lines or 96 points. Cutting at its last comma leaves 28 bytes,
  // still 3 lines, so the cut moves back to the comma after "ab,cd", which leaves one line. The
  // third row's only comma comes after 24 bytes, also 3 lines, so no cut fits and the text stays
  // whole. The last row shows that a full-width stop, three bytes long, is a place to cut too.
  const Case cases[] = {
      {"no punctuation at all in this long text", "no punctuation at all in this long text"},
      {"ab,cd,efghijklmnopqrstuvwxyz,end", "ab,cd...[color=fffff100]更多[/color]"},
      {"abcdefghijklmnopqrstuvwx,yz", "abcdefghijklmnopqrstuvwx,yz"},
      {"abc,def.", "abc,def."},
      {"short.", "short."},
      {"ab。cdefghijklmnopqrstu", "ab...[color=fffff100]更多[/color]"},
  };
  for (const Case& c : cases) {
    MessageData* row = message(std::string(R"({"id": "1", "message": ")") + c.text + "\"}");
    EXPECT_EQ(row->summary(600)->getString(), c.summary) << c.text;
  }
}

TEST_F(MessageDataManagerTest, RowHeightsAreMeasuredWithTheRealFontOncePerWidth) {
  MessageData* row = message(R"({"id": "1", "btnName": "领取", "message":
      "[color=ffff6600]恭喜[/color]您获得了新年礼包，请在七天内领取，过期作废。礼包内含大量金币和道具，祝您游戏愉快！"})");
  // With a button 424 of 600 are left for the text; the message without one, at the end of this
  // test, gets 570. The button thus takes 146 of the width.
  EXPECT_FLOAT_EQ(row->describeWidth(600), 424);
  float full = row->maxHeight(600);
  EXPECT_GE(full, 100);
  // The same row is asked again at another width, so a height kept from the call with 600 must not
  // be handed out for 200.
  EXPECT_GT(row->maxHeight(200), full) << "a narrower row wraps into more lines";
  EXPECT_LE(row->minHeight(600), full);
  // Only has to return: a width of zero is accepted, and its result is not looked at.
  message(R"({"id": "2"})")->describeWidth(0);
  EXPECT_FLOAT_EQ(message(R"({"id": "2"})")->describeWidth(600), 570);
}

TEST_F(MessageDataManagerTest, MailboxAgainstTheFakeWebApi) {
  // Four messages are served and three get listed, because the one without an id is dropped.
  startWebApi(R"({"messages": [
      {"id": "3", "message": "奖励", "actionType": "20", "btnName": "领取",
       "btnData": {"gold": "500", "rmb": "10"}},
      {"id": "5", "message": "公告五"}, {"message": "no id"}, {"id": "9", "message": "公告九"}]})");
  bridge.answers.channelID = 3;
  ASSERT_TRUE(manager->requestMessageList());
  ASSERT_TRUE(waitFor(MessageDataManager::kDidGetMessageList));
  auto request = webApi->waitFor("get_message_list", std::chrono::seconds(5));
  ASSERT_TRUE(request);
  EXPECT_NE(request->find("\"sign_ok\": true"), std::string::npos) << *request;
  EXPECT_NE(request->find("\"channel_id\": \"3\""), std::string::npos) << *request;
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"3", "9", "5"}));
  EXPECT_EQ(manager->getMaxID()->getString(), "9");
  EXPECT_EQ(manager->getUnreadCount(), 3);
  // The unread notice comes after the list's own, so whoever hears it can already read the new
  // list.
  EXPECT_EQ(recorder->names().back(), MessageDataManager::kDidMessageUpdateUnread);

  // Reading everything stores the highest id, 9, as the last read one. That takes 5 and 9 out of
  // the count, while 3 stays in it until it is claimed.
  manager->didReadAllMessage();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("kMessageLastReadID"), "9");
  EXPECT_EQ(manager->getUnreadCount(), 1) << "the claimable one";

  ASSERT_TRUE(manager->requestReceiveMessage("3"));
  ASSERT_TRUE(waitFor(MessageDataManager::kDidReceiveMessage));
  EXPECT_EQ(engine::as<engine::String>(recorder->last(MessageDataManager::kDidReceiveMessage))
                ->getString(),
            "3");
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"9", "5"}));
  EXPECT_EQ(manager->getUnreadCount(), 0);
  EXPECT_EQ(newestSystemMessage(),
            "恭喜您获得了[color=ffff6600]10元话费券[/color]、[color=ffff6600]500金币[/color]！");

  // A claim of a message no longer listed changes nothing but still counts
  // as confirmed.
  ASSERT_TRUE(manager->requestReceiveMessage("77"));
  // The claim of message 3 has already left one such notice on the recorder, so the wait asks for
  // a second.
  ASSERT_TRUE(waitFor(MessageDataManager::kDidReceiveMessage, 2));
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"9", "5"}));
  EXPECT_EQ(manager->getUnreadCount(), 0);
  // Without an id there is nothing to claim, which the caller learns from the return value.
  EXPECT_FALSE(manager->requestReceiveMessage(nullptr));

  manager->didDisconnectedServer();
  EXPECT_EQ(manager->getMessages(), nullptr);
  EXPECT_EQ(manager->getLastID(), nullptr);
  EXPECT_EQ(manager->lastReadID()->getString(), "9") << "the store keeps it";
}

TEST_F(MessageDataManagerTest, RefusedQueriesChangeNothingAndLogNoAddress) {
  // The server checks signs with another product than the client signs with, so it finds each sign
  // wrong, as sign_ok shows further down.
  startWebApi(R"({"product": "otherprod", "messages": [{"id": "1"}]})");
  manager->addMessage(message(R"({"id": "4"})"));
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(manager->requestMessageList());
  ASSERT_TRUE(manager->requestReceiveMessage("4"));
  ASSERT_TRUE(waitFor("kRequestFailed"));
  std::string logged = ::testing::internal::GetCapturedStderr();
  // The captured output spans both queries up to the failure. A full address would show itself by
  // its sign parameter.
  EXPECT_EQ(logged.find("sign="), std::string::npos) << logged;
  EXPECT_EQ(recorder->count(MessageDataManager::kDidGetMessageList), 0);
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"4"}));
  auto request = webApi->waitFor("get_message_list", std::chrono::seconds(5));
  ASSERT_TRUE(request);
  EXPECT_NE(request->find("\"sign_ok\": false"), std::string::npos);
  EXPECT_EQ(recorder->count(MessageDataManager::kGetMessageListFailed), 1)
      << "the dialog waiting on the list hears of the failure";

  // Unreadable bodies and other codes are ignored as well.
  ASSERT_TRUE(webApi->send(R"({"cmd": "set", "product": "testgoods", )"
                           R"("force": {"get_message_list": "{\"code\": 500, \"messages\": []}", )"
                           R"("get_message_award": "not json"}})"));
  // The server confirms the new settings before the next query goes out; otherwise that query
  // could still meet the old ones.
  ASSERT_TRUE(webApi->waitFor("done", std::chrono::seconds(5)));
  ASSERT_TRUE(manager->requestMessageList());
  ASSERT_TRUE(manager->requestReceiveMessage("4"));
  ASSERT_TRUE(waitFor("kRequestFailed", 2));
  EXPECT_EQ(recorder->count(MessageDataManager::kDidGetMessageList), 0);
  EXPECT_EQ(recorder->count(MessageDataManager::kGetMessageListFailed), 2);
  // The forced answer with code 500 carries an empty message array. Had it been taken for a list,
  // message 4 would be gone.
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"4"}));
}

TEST_F(MessageDataManagerTest, AWebApiThatDoesNotAnswerFailsTheListOnceItsTimeIsUp) {
  startWebApi(R"({"silent": ["get_message_list"], "messages": [{"id": "1"}]})");
  // The settings are copied, changed in one place and set again, so the others keep their values.
  // The short limit lets the failure come while the test waits.
  DeploymentSettings settings = DeploymentSettings::shared();
  settings.webApiTimeout = 1;
  DeploymentSettings::setShared(settings);
  manager->addMessage(message(R"({"id": "4"})"));
  ASSERT_TRUE(manager->requestMessageList());
  // Seeing the query at the server first makes sure that the failure below comes from a missing
  // answer, not from a query that never arrived.
  ASSERT_TRUE(webApi->waitFor("get_message_list", std::chrono::seconds(5)));
  ASSERT_TRUE(waitFor(MessageDataManager::kGetMessageListFailed));
  EXPECT_EQ(recorder->count(MessageDataManager::kDidGetMessageList), 0);
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"4"})) << "the old list stays";

  // The queue goes on: the next query is answered.
  ASSERT_TRUE(webApi->send(R"({"cmd": "set", "silent": []})"));
  ASSERT_TRUE(webApi->waitFor("done", std::chrono::seconds(5)));
  ASSERT_TRUE(manager->requestMessageList());
  ASSERT_TRUE(waitFor(MessageDataManager::kDidGetMessageList));
  // Message 4, added by hand, is gone: an answered list replaces the old one instead of being
  // merged into it.
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"1"}));
}

}  // namespace
