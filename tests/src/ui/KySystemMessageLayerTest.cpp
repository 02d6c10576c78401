/*
 * Runs the message centre dialog in a stepped scene and checks its layout, row expansion, buttons,
 * spinner and requests. The fixture's show() puts the dialog up with a recording delegate, and
 * list() then hands it rows directly, so show() has to come first. Tests of the web API sign a
 * user in before show(), because opening the dialog is what sends the request, and then step the
 * scene until the spinner goes. The expansion tests compare row edges and scroll offsets in a view
 * 330 points high.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/DeploymentSettings.h"
#include "data/MessageData.h"
#include "data/MessageDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "tests/support/FakeWebApi.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "ui/KySystemMessageLayer.h"

namespace {

// Long enough to need a summary in a row of the list.
std::string longText(int sentences = 12) {
  std::string text;
  // Tests pass 6 where the row has to expand and the single expanded row still fits the 330 point
  // view.
  for (int i = 0; i < sentences; ++i) text += "本周末所有房间金币奖励翻倍，欢迎参加。";
  return text;
}

// Builds the message from string fields, the action type included, just as the fake web API's
// answer has them. Without a button the btnName key is absent, not empty. The read state is no
// field here and is set afterwards.
MessageData* message(const std::string& id, const std::string& text, bool read = false,
                     const char* button = nullptr, int action = 0) {
  engine::Dictionary* fields = engine::Dictionary::create();
  fields->setObject(engine::String::create(id), "id");
  fields->setObject(engine::String::create(text), "message");
  if (button) fields->setObject(engine::String::create(button), "btnName");
  fields->setObject(engine::String::create(std::to_string(action)), "actionType");
  MessageData* made = MessageData::create(fields);
  made->setDidRead(read);
  return made;
}

// Notes what the dialog reports and does nothing else. In particular it does not remove the dialog
// on close, so a test can see that the dialog leaves this to its delegate.
class RecordingMessageOwner : public KySystemMessageLayerDelegate {
 public:
  void systemMessageLayerDidClickClose(KySystemMessageLayer*) override { ++closes; }
  void systemMessageLayerDidClickCellBTN(KySystemMessageLayer*,
                                         KySystemMessageCell* cell) override {
    // Keeps the id as text, so the record does not depend on the cell after the call.
    pressed.push_back(cell->getData()->getID()->getString());
  }
  int closes = 0;
  std::vector<std::string> pressed;
};

// Its default screen is 854 by 480, wide enough for the panel's full 600. Subclasses pass another
// size to see the panel adapt.
class MessageCentreFixture : public test_support::InterfaceKitFixture {
 protected:
  explicit MessageCentreFixture(engine::Size size = {854, 480}) : InterfaceKitFixture(size) {}
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    // The path is changed before UserDefault is dropped, so that an instance made later does not
    // carry over values from another test's folder.
    engine::FileUtils::getInstance()->setWritablePath(folder_.path());
    engine::UserDefault::destroyInstance();
    bridge_.install();
  }
  void TearDown() override {
    // The scene owns the dialog and this is a plain pointer, so it is cleared before the base
    // fixture tears down. The deployment settings are shared by the process and go back to their
    // defaults for the next test.
    dialog_ = nullptr;
    DeploymentSettings::setShared(DeploymentSettings{});
    InterfaceKitFixture::TearDown();
  }
  KySystemMessageLayer* show() {
    // The delegate is set before the dialog enters the scene, and one step is run so that it is
    // ready for taps. A signed-in user's request starts in here.
    dialog_ = KySystemMessageLayer::create();
    EXPECT_NE(dialog_, nullptr);
    dialog_->setDelegate(&owner_);
    scene()->addChild(dialog_, 15);
    driver().step();
    return dialog_;
  }
  void list(std::initializer_list<MessageData*> messages) {
    // Goes past MessageDataManager: the rows are given to the dialog, and reloadData then rebuilds
    // the table and the empty-list tip from them.
    engine::Array* rows = engine::Array::create();
    for (MessageData* m : messages) rows->addObject(m);
    dialog_->setMessages(rows);
    dialog_->reloadData();
  }
  KySystemMessageCell* row(unsigned idx) const {
    // Gives null for a row that is not in view, so tests dereference it only for rows they know
    // are shown.
    return engine::as<KySystemMessageCell>(dialog_->getTable()->cellAtIndex(idx));
  }
  // Zero puts the bottom of the content at the bottom of the view. Content 500 high in the 330
  // view gives 330 - 500 = -170 when scrolled to the top.
  float offset() const { return dialog_->getTable()->getContentOffset().y; }
  // The top edge of a row in the view's coordinates.
  float rowTopInView(unsigned idx) const {
    engine::TableView* table = dialog_->getTable();
    KySystemMessageCell* shown = row(idx);
    if (!shown) return -1000;  // not in view
    // Lower edge in the content, plus the row's height, plus the scroll offset. For the first row
    // of content 500 high, scrolled to the top: 500 - 170 = 330, the view's upper edge.
    return table->offsetFromIndex(idx).y + shown->getContentSize().height + offset();
  }
  float tableWidth() const { return dialog_->getTable()->getViewSize().width; }

  TempFolder folder_;
  RecordingAppMiddleLayer bridge_;
  RecordingMessageOwner owner_;
  KySystemMessageLayer* dialog_ = nullptr;
};

class KySystemMessageLayerTest : public MessageCentreFixture {};

TEST_F(KySystemMessageLayerTest, NobodySignedInShowsAnEmptyListAndAsksNothing) {
  show();
  EXPECT_TRUE(dialog_->getTipsLabel()->isVisible());
  EXPECT_EQ(dialog_->getTipsLabel()->getString(), "当前暂无新消息");
  // Without a user no request goes out, so there is no spinner and the message list stays null.
  EXPECT_EQ(dialog_->getLoading(), nullptr);
  EXPECT_EQ(dialog_->getTable()->getNumberOfCells(), 0u);
  EXPECT_EQ(dialog_->getMessages(), nullptr);
  list({message("1", "你好")});
  EXPECT_FALSE(dialog_->getTipsLabel()->isVisible());
}

TEST_F(KySystemMessageLayerTest, AMessageThatFitsItsShortRowDoesNotExpand) {
  show();
  list({message("1", "欢迎来到麻将馆。")});
  MessageData* data = row(0)->getData();
  // Equal heights are what makes this row one that cannot expand; the tap below must then leave
  // the set of expanded messages empty.
  ASSERT_EQ(data->maxHeight(tableWidth()), data->minHeight(tableWidth()));
  ASSERT_TRUE(driver().tapNode(row(0)));
  EXPECT_EQ(dialog_->getShowMoreCells()->count(), 0u);
  EXPECT_FALSE(row(0)->isExpanded());
}

TEST_F(KySystemMessageLayerTest, ExpandingTheTopRowKeepsItsTopEdgeAtTheTopOfTheView) {
  show();
  list({message("1", longText()), message("2", "短消息"), message("3", "短消息"),
        message("4", "短消息")});
  const float viewHeight = 330;
  ASSERT_FLOAT_EQ(rowTopInView(0), viewHeight);
  MessageData* first = row(0)->getData();
  // Makes sure the tap has something to unfold; with equal heights the checks after it would prove
  // nothing.
  ASSERT_GT(first->maxHeight(tableWidth()), first->minHeight(tableWidth()));
  EXPECT_EQ(row(0)->getMessage()->getString(), first->summary(tableWidth())->getString());

  ASSERT_TRUE(driver().tapNode(row(0)));
  EXPECT_TRUE(dialog_->isExpanded(first));
  EXPECT_TRUE(row(0)->isExpanded());
  EXPECT_FLOAT_EQ(row(0)->getContentSize().height, first->maxHeight(tableWidth()));
  EXPECT_EQ(row(0)->getMessage()->getString(), longText());
  // The offset has to fall by as much as the row grows. If content of 500 becomes 700, the offset
  // goes from -170 to -370 and the top edge stays at 700 - 370 = 330.
  EXPECT_FLOAT_EQ(rowTopInView(0), viewHeight);
  // The background is 16 points shorter than its row and must be resized along with it.
  EXPECT_FLOAT_EQ(row(0)->getBackground()->getContentSize().height,
                  first->maxHeight(tableWidth()) - 16);

  ASSERT_TRUE(driver().tapNode(row(0)));  // stays expanded, nothing more
  EXPECT_EQ(dialog_->getShowMoreCells()->count(), 1u);
}

TEST_F(KySystemMessageLayerTest, ExpandingALowerRowLeavesTheOffsetAsItWas) {
  show();
  // Rows above the expanded one that are taller together than its growth.
  list({message("1", "短消息一"), message("2", "短消息二"), message("3", longText(6)),
        message("4", "短消息四"), message("5", "短消息五")});
  engine::TableView* table = dialog_->getTable();
  // The content must exceed the view; a shorter list is aligned to the top, which is the next
  // test's case.
  ASSERT_GT(table->getContentSize().height, 330);
  const float before = offset();
  ASSERT_LT(rowTopInView(2), 330);
  ASSERT_TRUE(driver().tapNode(row(2)));
  EXPECT_TRUE(row(2)->isExpanded());
  EXPECT_LE(rowTopInView(2), 330);
  // Heights count from the bottom, so with the same offset the rows below stay put and this row
  // grows upwards. A row from 50 to 150 in the view that gains 100 then reaches 250, still under
  // 330.
  EXPECT_FLOAT_EQ(offset(), before);
  EXPECT_GE(offset(), 330 - table->getContentSize().height);
  EXPECT_LE(offset(), 0);
}

TEST_F(KySystemMessageLayerTest, AShortListExpandedStaysTopAligned) {
  show();
  list({message("1", longText(6))});
  ASSERT_TRUE(driver().tapNode(row(0)));
  engine::TableView* table = dialog_->getTable();
  ASSERT_LT(table->getContentSize().height, 330);
  // Content shorter than the view needs a positive offset: at 200 high it is 330 - 200 = 130,
  // which leaves the gap below the rows instead of above them.
  EXPECT_FLOAT_EQ(offset(), 330 - table->getContentSize().height);
  EXPECT_FLOAT_EQ(rowTopInView(0), 330);
}

TEST_F(KySystemMessageLayerTest, AReadMessageWithoutAwardIsGrey) {
  show();
  list({message("1", "已读", true), message("2", "未读", false),
        message("3", "已读有奖", true, "领取", 20)});
  EXPECT_EQ(row(0)->getMessage()->getColor(), KySystemMessageCell::kReadColor);
  EXPECT_EQ(row(1)->getMessage()->getColor(), KySystemMessageCell::kTextColor);
  // This row is read too, but its award keeps it in the normal text colour.
  EXPECT_EQ(row(2)->getMessage()->getColor(), KySystemMessageCell::kTextColor);
}

TEST_F(KySystemMessageLayerTest, RowButtonsSitAtTheRightEdgeAndAClaimDisablesItsButton) {
  show();
  list({message("7", "领奖消息", false, "领取", 20), message("8", "去看看", false, "前往", 3)});
  KyControlButton* claim = row(0)->getBTN();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->getPreferredSize().width, 131);
  // Half the 131 wide button is 65.5, so with a 540 wide table the centre is at 459.5 and the
  // right edge at 525, 15 points from the table's edge.
  EXPECT_FLOAT_EQ(claim->getPositionX(), tableWidth() - 15 - 65.5f);
  EXPECT_FLOAT_EQ(claim->getPositionY(), row(0)->getContentSize().height / 2);
  // The text gives up the button's width and the 15 beside it, besides its own 30 of margin: 540 -
  // 30 - 15 - 131 = 364.
  EXPECT_FLOAT_EQ(row(0)->getMessage()->getDimensions().width, tableWidth() - 30 - 15 - 131);

  ASSERT_TRUE(driver().tapNode(claim));
  // Disabled by the tap itself, before an answer comes, so the same award cannot be claimed by a
  // second tap.
  EXPECT_FALSE(claim->isEnabled());
  ASSERT_TRUE(driver().tapNode(row(1)->getBTN()));
  EXPECT_TRUE(row(1)->getBTN()->isEnabled());  // no award: it stays usable
  EXPECT_EQ(owner_.pressed, (std::vector<std::string>{"7", "8"}));
  EXPECT_TRUE(dialog_->getShowMoreCells()->count() == 0);  // a button is no row tap
}

TEST_F(KySystemMessageLayerTest, TheClaimsAnswerReloadsTheList) {
  show();
  list({message("7", "领奖消息", false, "领取", 20), message("8", "公告")});
  engine::Array* after = engine::Array::create();
  after->addObject(message("8", "公告"));
  // The manager's list is replaced before the notification is posted, because the dialog fetches
  // it from there when the claimed message's id arrives.
  MessageDataManager::sharedManager()->setMessages(after);
  dialog_->showLoading();
  engine::NotificationCenter::getInstance()->postNotification(
      MessageDataManager::kDidReceiveMessage, engine::String::create("7"));
  // The dialog takes over the manager's very array, and the same answer ends the spinner.
  EXPECT_EQ(dialog_->getMessages(), after);
  EXPECT_EQ(dialog_->getTable()->getNumberOfCells(), 1u);
  EXPECT_EQ(dialog_->getLoading(), nullptr);
}

TEST_F(KySystemMessageLayerTest, TheSpinnerIsOneAndSitsAtTheListsCentre) {
  show();
  dialog_->showLoading();
  SimpleLoadingLayer* spinner = dialog_->getLoading();
  ASSERT_NE(spinner, nullptr);
  dialog_->showLoading();
  EXPECT_EQ(dialog_->getLoading(), spinner);
  engine::TableView* table = dialog_->getTable();
  // The table's position is its lower left corner, so the centre is half its width and half of 330
  // further on. From (-270, -180) with a width of 540 that is (0, -15).
  EXPECT_EQ(spinner->getPosition(), table->getPosition() + engine::Vec2(tableWidth() / 2, 165));
  EXPECT_EQ(spinner->getParent(), dialog_->getNode());
  dialog_->hideLoading();
  EXPECT_EQ(dialog_->getLoading(), nullptr);
}

TEST_F(KySystemMessageLayerTest, CloseAsksTheDelegateOrRemovesTheDialog) {
  show();
  ASSERT_TRUE(driver().tapNode(dialog_->getCloseBTN()));
  EXPECT_EQ(owner_.closes, 1);
  // With a delegate the dialog only reports the tap and stays in the scene.
  EXPECT_EQ(dialog_->getParent(), scene());
  // The next tap takes the dialog out of the scene, so this reference keeps it alive for the check
  // of its parent.
  engine::RefPtr<KySystemMessageLayer> held(dialog_);
  dialog_->setDelegate(nullptr);
  ASSERT_TRUE(driver().tapNode(dialog_->getCloseBTN()));
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

TEST_F(KySystemMessageLayerTest, SignedInTheDialogAsksTheWebApiWithASpinnerUntilTheListArrives) {
  PeerProcess webApi;
  ASSERT_TRUE(FakeWebApi::start(webApi, R"({"messages": [{"id": "3", "message": "奖励到账",
                              "actionType": "20", "btnName": "领取"},
                             {"id": "5", "message": "公告五"}]})"));
  UserDataManager::sharedManager()->setUid("10001");
  UserDataManager::sharedManager()->setIsLogin(true);
  // A count other than zero, so that the reset done by opening the dialog can be seen.
  MessageDataManager::sharedManager()->setUnreadCount(4);

  show();
  EXPECT_NE(dialog_->getLoading(), nullptr);
  EXPECT_EQ(MessageDataManager::sharedManager()->getUnreadCount(), 0);
  // The answer comes from another process, so the limit is real time; stepping the driver lets the
  // dialog take the answer in, and the short sleep keeps the loop from spinning.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (dialog_->getLoading() && std::chrono::steady_clock::now() < deadline) {
    driver().step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(dialog_->getLoading(), nullptr);
  EXPECT_TRUE(webApi.waitFor("get_message_list", std::chrono::seconds(1)));
  ASSERT_EQ(dialog_->getTable()->getNumberOfCells(), 2u);
  EXPECT_EQ(row(0)->getData()->getID()->getString(), "3");  // the claimable one first
  EXPECT_FALSE(dialog_->getTipsLabel()->isVisible());
  EXPECT_EQ(MessageDataManager::sharedManager()->getUnreadCount(), 1);  // all read but the award
}

TEST_F(KySystemMessageLayerTest, AWebApiThatDoesNotAnswerEndsTheSpinnerOnceItsTimeIsUp) {
  PeerProcess webApi;
  // The server receives the list request but is told to leave it unanswered.
  ASSERT_TRUE(webApi.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_web_api.py"),
                           {"--config", R"({"silent": ["get_message_list"]})"}));
  DeploymentSettings settings;
  settings.webApiHost = "127.0.0.1";
  settings.webApiPort = webApi.port();
  settings.productIdentifier = "testgoods";
  // One second lies far below the loop's ten, so the spinner goes because the request timed out
  // and not because the loop gave up.
  settings.webApiTimeout = 1;
  DeploymentSettings::setShared(settings);
  UserDataManager::sharedManager()->setUid("10001");
  UserDataManager::sharedManager()->setIsLogin(true);

  show();
  ASSERT_NE(dialog_->getLoading(), nullptr);
  // Shows that the request did reach the server: the spinner ends for want of an answer, not for
  // want of a connection.
  ASSERT_TRUE(webApi.waitFor("get_message_list", std::chrono::seconds(5)));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (dialog_->getLoading() && std::chrono::steady_clock::now() < deadline) {
    driver().step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(dialog_->getLoading(), nullptr);
  EXPECT_TRUE(dialog_->getTipsLabel()->isVisible()) << "nothing held: the empty list says so";
}

// The panel is at most 600 wide and keeps 20 points from each side.
class NarrowScreenMessageCentre : public MessageCentreFixture {
 protected:
  // 560 less 20 on both sides is 520, below the limit of 600. The list is 60 narrower: 460.
  NarrowScreenMessageCentre() : MessageCentreFixture({560, 480}) {}
};
class WideScreenMessageCentre : public MessageCentreFixture {
 protected:
  // 800 less 40 would be 760, so the limit of 600 applies and the list gets 540.
  WideScreenMessageCentre() : MessageCentreFixture({800, 480}) {}
};

TEST_F(WideScreenMessageCentre, On800PointsThePanelIs600AndTheList540) {
  show();
  EXPECT_EQ(tableWidth(), 540);
  // Positions count from the panel's centre: the left edge is at -300 and the list starts 30
  // inside it.
  EXPECT_EQ(dialog_->getTable()->getPosition(), engine::Vec2(-300 + 30, -180));
  EXPECT_EQ(dialog_->getCloseBTN()->getPosition(), engine::Vec2(300 - 15, 200));
}

TEST_F(NarrowScreenMessageCentre, On560PointsThePanelIs520AndTheList460) {
  show();
  EXPECT_EQ(tableWidth(), 460);
  EXPECT_EQ(dialog_->getCloseBTN()->getPosition(), engine::Vec2(260 - 15, 200));
  list({message("1", "你好")});
  // Rows take their width from the table, not from a fixed value.
  EXPECT_EQ(row(0)->getContentSize().width, 460);
}

}  // namespace
