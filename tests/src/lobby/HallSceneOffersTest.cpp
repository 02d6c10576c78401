// The lobby's offers and daily sign-in: the two forms of the offer popups,
// which declines are counted, the first-charge offer once a run, the gift
// button, the sign-in claim with its reward, refusal and unsent claim, and
// the welcome guides of a quick registration.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/RichLabel.h"
#include "tests/src/lobby/LobbyTestSupport.h"
#include "ui/KyDailyAttendanceLayer.h"

namespace {

class HallSceneOffersTest : public LobbyTest {
 protected:
  // Lists titles in button order and with their padding spaces, so the expected lists have to
  // match both.
  static std::vector<std::string> buttonTitles(KyAlertView* view) {
    std::vector<std::string> titles;
    for (engine::Ref* entry : *view->getButtons()) {
      titles.push_back(engine::as<engine::ControlButton>(entry)->getTitleForState(
          engine::ControlState::kNormal));
    }
    return titles;
  }

  // The match is exact, including the spaces inside and around a title such as " 取   消 ". A title
  // that is not found gives null, which press() reports as a failure.
  static engine::ControlButton* buttonTitled(KyAlertView* view, const std::string& title) {
    for (engine::Ref* entry : *view->getButtons()) {
      auto* button = engine::as<engine::ControlButton>(entry);
      if (button->getTitleForState(engine::ControlState::kNormal) == title) return button;
    }
    return nullptr;
  }

  // A signed-in lobby with the offers' goods, today's sign-in done unless
  // said otherwise, and no daily popup shown yet.
  RecordingHall* lobbyWithOffers(int status = 1) {
    // All of this comes before the lobby opens, because the arrival decides on the daily popup.
    // With status 1 the first-charge offer is already up when this returns; with 0 it is the
    // sign-in dialog. No server is connected here.
    offerGoods();
    signIn();
    attendanceKnown(status);
    return openLobby();
  }

  // Every offer popup goes (the gift's after its shrinking).
  void removeOffers(engine::Node* scene) {
    // Iterates over a copy, because removing a child changes the scene's own list.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) {
      if (engine::as<KyADLayer>(child)) child->removeFromParent();
    }
    driver->stepSeconds(0.3f);
  }

  // A failed ASSERT here ends this helper alone, and the calling test goes on. The extra step
  // gives the lobby a frame to act on the tap.
  void press(engine::ControlButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(driver->tapNode(button));
    driver->step();
  }
};

TEST_F(HallSceneOffersTest, OfferPopupsTakeTheFormOfTheQuickChargeState) {
  struct Case {
    bool clearQuickCharge;
    bool platformCancel;
    int tag;
    bool closable;
    std::vector<std::string> buttons;
  };
  const std::vector<std::string> two{" 取   消 ", "购   买"};
  const std::vector<std::string> one{" 确   认 "};
  // With isShowCharge off, an offer has one confirm button and a close button; with it on, it has
  // cancel and buy and nothing to close. The platform's cancel answer brings the two-button form
  // to the ad offer, but leaves the first charge with one.
  const Case cases[] = {
      {false, false, HallScene::kADTag, true, one},
      {true, false, HallScene::kADTag, false, two},
      {false, true, HallScene::kADTag, false, two},
      {false, false, HallScene::kFirstChargeTag, true, one},
      {true, false, HallScene::kFirstChargeTag, false, two},
      {false, true, HallScene::kFirstChargeTag, true, one},
      {false, false, HallScene::kGiftTag, true, one},
      {true, false, HallScene::kGiftTag, false, two},
  };
  RecordingHall* hall = lobbyWithOffers();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tag) + (c.clearQuickCharge ? " clear" : "") +
                 (c.platformCancel ? " cancel" : ""));
    // The lobby arrives with the first charge already open, and each round leaves its own offer
    // behind. Both have to go, or the lookup by tag could find an old popup in the wrong form.
    removeOffers(hall);
    bridge.answers.isShowCharge = c.clearQuickCharge;
    bridge.answers.showCancel = c.platformCancel;
    // The first charge is offered once a run, so without this reset its later rows would open
    // nothing.
    HallScene::s_didShowFirstCharge = false;
    if (c.tag == HallScene::kADTag) hall->showAD();
    if (c.tag == HallScene::kFirstChargeTag) hall->showFristCharge();
    if (c.tag == HallScene::kGiftTag)
      hall->giftOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
    KyADLayer* offer = offerOn(hall, c.tag);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getCancelBTN() != nullptr, c.closable);
    EXPECT_EQ(buttonTitles(offer), c.buttons);
    EXPECT_EQ(offer->getPosition(), KyScene::visibleCentre());
    EXPECT_EQ(offer->getZOrder(), HallScene::kOfferZOrder);
    EXPECT_EQ(offer->animated, c.tag == HallScene::kGiftTag)
        << "only the gift pops from its button";
  }
  const std::vector<std::string> labels = eventLabels("hall_pack_click");
  EXPECT_NE(std::find(labels.begin(), labels.end(), "限时特惠"), labels.end())
      << "labelled with the goods' own title";
}

TEST_F(HallSceneOffersTest, MissingTextsTakeTheDefaultsAndMissingGoodsOpenNothing) {
  // The entry has an item, a type and a count but no texts, which is what makes the offer fall
  // back on its default title and detail.
  writeConfig("ad_config.json", R"([{"itemId": "102", "type": "14", "times": "2"}])");
  RecordingHall* hall = lobbyWithOffers();
  hall->showAD();
  KyADLayer* offer = offerOn(hall, HallScene::kADTag);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getTitle()->getPlainString(), "优惠信息");
  EXPECT_EQ(offer->getDetail()->getPlainString(), "暂无优惠信息介绍");
  // Has to go before the second half, where the lookup by tag must find nothing.
  offer->removeFromParent();

  writeConfig("ad_config.json", R"([{"itemId": "404", "type": "14", "times": "-1"}])");
  StoreDataManager::sharedManager()->reloadConfig();
  hall->showAD();
  EXPECT_EQ(offerOn(hall, HallScene::kADTag), nullptr)
      << "goods the store does not know open nothing";
}

TEST_F(HallSceneOffersTest, OnlyDeclinesOfTheAdOfferAreCounted) {
  struct Case {
    const char* name;
    int tag;
    bool clearQuickCharge;
    bool close;  // the close button, else " 取   消 "
    int counted;
  };
  const Case cases[] = {
      {"ad cancelled", HallScene::kADTag, true, false, 1},
      {"ad closed", HallScene::kADTag, false, true, 1},
      {"first charge cancelled", HallScene::kFirstChargeTag, true, false, 0},
      {"first charge closed", HallScene::kFirstChargeTag, false, true, 0},
      {"gift cancelled", HallScene::kGiftTag, true, false, 0},
      {"gift closed", HallScene::kGiftTag, false, true, 0},
  };
  RecordingHall* hall = lobbyWithOffers();
  auto* defaults = engine::UserDefault::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    removeOffers(hall);
    // The counts live in the user defaults and outlast a popup, so they are cleared for all three
    // goods before each row. Otherwise the count of the first ad row would carry over into the
    // second.
    for (int id : {100, 101, 102}) defaults->setIntegerForKey(HallScene::declineKey(id).c_str(), 0);
    bridge.answers.isShowCharge = c.clearQuickCharge;
    HallScene::s_didShowFirstCharge = false;
    if (c.tag == HallScene::kADTag) hall->showAD();
    if (c.tag == HallScene::kFirstChargeTag) hall->showFristCharge();
    if (c.tag == HallScene::kGiftTag)
      hall->giftOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
    KyADLayer* offer = offerOn(hall, c.tag);
    ASSERT_NE(offer, nullptr);
    driver->stepSeconds(0.25f);  // the gift pops in
    // The goods behind the offers: 102 for the ad, 100 for the gift and 101 for the first charge.
    const int id = c.tag == HallScene::kADTag ? 102 : c.tag == HallScene::kGiftTag ? 100 : 101;
    press(c.close ? offer->getCancelBTN() : buttonTitled(offer, " 取   消 "));
    driver->stepSeconds(0.3f);
    EXPECT_EQ(offerOn(hall, c.tag), nullptr) << "the popup went";
    EXPECT_EQ(HallScene::declineCount(id), c.counted);
    EXPECT_TRUE(hall->bought.empty());
  }
  // The key is the name under which the count is stored, so changing its form would lose the
  // counts already saved on a device.
  EXPECT_EQ(HallScene::declineKey(102), "kDidBuyTimes_102");
}

TEST_F(HallSceneOffersTest, ABuyButtonBuysTheOfferedGoods) {
  RecordingHall* hall = lobbyWithOffers();
  // Covers both forms: the first round buys with the single confirm button, the second with the
  // buy button next to cancel. Both must order item 102 and leave its decline count at 0.
  for (bool clear : {false, true}) {
    bridge.answers.isShowCharge = clear;
    hall->showAD();
    KyADLayer* offer = offerOn(hall, HallScene::kADTag);
    ASSERT_NE(offer, nullptr);
    press(buttonTitled(offer, clear ? "购   买" : " 确   认 "));
  }
  EXPECT_EQ(hall->bought, (std::vector<int>{102, 102}));
  EXPECT_EQ(eventLabels("hall_pack_confirm").size(), 2u);
  EXPECT_EQ(HallScene::declineCount(102), 0);
}

// The flag is static and so outlives the lobby that set it. Making the daily popup due again
// leaves that flag as the reason why neither the second arrival nor a direct call opens the offer.
TEST_F(HallSceneOffersTest, TheFirstChargeIsOfferedOnceARun) {
  RecordingHall* hall = lobbyWithOffers();
  ASSERT_NE(offerOn(hall, HallScene::kFirstChargeTag), nullptr) << "signed in already today";
  EXPECT_TRUE(HallScene::s_didShowFirstCharge);
  press(offerOn(hall, HallScene::kFirstChargeTag)->getCancelBTN());
  // Back in the lobby later in the run: no second offer.
  TaskDataManager::sharedManager()->setDidShowDailyInfo(false);
  RecordingHall* again = openLobby();
  driver->step();
  EXPECT_EQ(offerOn(again, HallScene::kFirstChargeTag), nullptr);
  again->showFristCharge();
  EXPECT_EQ(offerOn(again, HallScene::kFirstChargeTag), nullptr);
}

TEST_F(HallSceneOffersTest, ARunThatOpenedTheSignInDialogOffersNoFirstCharge) {
  RecordingHall* hall = lobbyWithOffers(0);
  ASSERT_NE(hall->getDailyAttendanceLayer(), nullptr);
  // Opening the sign-in dialog uses up the run's first-charge offer although that offer was never
  // on screen.
  EXPECT_TRUE(HallScene::s_didShowFirstCharge);
  hall->showFristCharge();
  EXPECT_EQ(offerOn(hall, HallScene::kFirstChargeTag), nullptr);
}

TEST_F(HallSceneOffersTest, TheFirstChargeNeedsItsGoods) {
  // No goods are put on offer here, unlike in lobbyWithOffers, so the first charge has nothing to
  // sell. The attempt still sets the flag.
  signIn();
  attendanceKnown(1);
  RecordingHall* hall = openLobby();
  EXPECT_EQ(offersOn(hall), 0);
  EXPECT_TRUE(HallScene::s_didShowFirstCharge) << "ruled out for the run all the same";
}

TEST_F(HallSceneOffersTest, TheGiftButtonRidesOnTheColumnAndFollowsThePackage) {
  RecordingHall* hall = lobbyWithOffers();
  ASSERT_NE(hall->getPackageBTN(), nullptr);
  ASSERT_NE(hall->getPackageImage(), nullptr);
  EXPECT_EQ(hall->getPackageBTN()->getParent(), hall->getBTNMenu()->getGiftPackageNode());
  EXPECT_EQ(hall->getPackageBTN()->getPreferredSize(), engine::Size(80, 80));
  EXPECT_GT(hall->getPackageImage()->getNumberOfRunningActions(), 0u) << "it wobbles";

  // The gift pops out of its button.
  offerOn(hall, HallScene::kFirstChargeTag)->removeFromParent();
  press(hall->getPackageBTN());
  KyADLayer* gift = offerOn(hall, HallScene::kGiftTag);
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->animated);
  // The button is 80 by 80, so (40, 40) is its middle. The offer sits at the visible centre, so
  // its start point is expected as the distance from there and not as a world position.
  const engine::Vec2 button = hall->getPackageBTN()->convertToWorldSpace({40, 40});
  EXPECT_EQ(gift->startPoint, button - KyScene::visibleCentre());
  EXPECT_NE(engine::as<GiftPackage>(gift->getUserObject()), nullptr);
  EXPECT_EQ(gift->getTitle()->getPlainString(), "新手礼包");
  press(buttonTitled(gift, " 确   认 "));
  EXPECT_EQ(hall->bought, (std::vector<int>{100}));

  // Once the package is no longer offered (its three purchases counted),
  // the next goods list takes the button away.
  engine::UserDefault::getInstance()->setIntegerForKey("kDidBuyTimes_100", 3);
  post(StoreDataManager::kDidGetGoodsList);
  // The button and its image must be forgotten as well as taken off the column. Pointers kept to
  // removed nodes could be used again by the next goods list.
  EXPECT_EQ(hall->getPackageBTN(), nullptr);
  EXPECT_EQ(hall->getPackageImage(), nullptr);
  EXPECT_EQ(hall->getBTNMenu()->getGiftPackageNode()->getChildrenCount(), 0u);
}

TEST_F(HallSceneOffersTest, ACompletedOrderTakesAwayTheGiftThatIsNoLongerOffered) {
  RecordingHall* hall = lobbyWithOffers();
  ASSERT_NE(hall->getPackageBTN(), nullptr);
  // The gift's third purchase went through.
  engine::UserDefault::getInstance()->setIntegerForKey("kDidBuyTimes_100", 3);
  const std::string reply =
      R"({"order_id": "9001", "goodsName": "新手礼包", "gid": "100", "type": "11"})";
  post(StoreDataManager::kOrderSueccss, ZJSON::objectWithBuffer(reply.data(), reply.size()));
  EXPECT_EQ(hall->getPackageBTN(), nullptr);
  EXPECT_EQ(hall->getBTNMenu()->getGiftPackageNode()->getChildrenCount(), 0u);
}

// ------------------------------------------------------------ sign-in

TEST_F(HallSceneOffersTest, TheSignInDialogSitsInTheMiddleWithTodaySelected) {
  RecordingHall* hall = lobbyWithOffers(0);
  KyDailyAttendanceLayer* dialog = hall->getDailyAttendanceLayer();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getPosition(), KyScene::visibleCentre());
  EXPECT_EQ(dialog->getZOrder(), HallScene::kAttendanceZOrder);
  // The lobby has several base classes, and a pointer to one of them can differ in value from a
  // pointer to the whole object. The cast makes both sides the same type.
  EXPECT_EQ(dialog->getDelegate(), static_cast<KyDailyAttendanceLayerDelegate*>(hall));
  ASSERT_NE(dialog->getTodayCell(), nullptr);
  // At most one dialog: asking again opens nothing more.
  hall->showAttendanceLayer();
  // Counts the dialogs among the children, because the lobby's own pointer could not show that a
  // second one had been added.
  int dialogs = 0;
  for (engine::Node* child : hall->getChildren()) {
    dialogs += engine::as<KyDailyAttendanceLayer>(child) ? 1 : 0;
  }
  EXPECT_EQ(dialogs, 1);
}

// The lobby lets go of the dialog as soon as the reward is granted, while the ad offer waits. The
// first checks therefore come before the long step and the last ones after it: 1.3 s passes the
// 1.2 s delay.
TEST_F(HallSceneOffersTest, AGrantedClaimClosesTheDialogAndOffersTheAdAfterwards) {
  offerGoods();
  connect();
  signIn();
  attendanceKnown(0);
  TaskDataManager::sharedManager()->setGold(800);
  RecordingHall* hall = openLobby();
  KyDailyAttendanceLayer* dialog = hall->getDailyAttendanceLayer();
  ASSERT_NE(dialog, nullptr);
  // The lobby drops its dialog during the test, and the parent is still read afterwards.
  engine::RefPtr<KyDailyAttendanceLayer> keep(dialog);
  press(dialog->getBTN());
  settle();
  driver->step();
  EXPECT_EQ(requestsOf(kAttendanceRewardRoute), 1);
  EXPECT_EQ(hall->getDailyAttendanceLayer(), nullptr) << "the dialog closes itself";
  EXPECT_EQ(offerOn(hall, HallScene::kADTag), nullptr) << "not yet";
  driver->stepSeconds(1.3f);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_NE(offerOn(hall, HallScene::kADTag), nullptr) << "the ad offer follows 1.2 s later";
}

TEST_F(HallSceneOffersTest, TheClaimedSignInRewardIsToldAsASystemMessage) {
  struct Case {
    long long gold;
    const char* message;
  };
  // With 800 gold the message names the amount in a coloured part; with 0 that whole part is left
  // out, so it never promises 0 gold.
  for (Case c : {Case{800, "恭喜！领取每日签到成功！获得[color=ffff6600]800金币[/color]！"},
                 Case{0, "恭喜！领取每日签到成功！"}}) {
    SCOPED_TRACE(c.gold);
    offerGoods();
    connect();
    signIn();
    attendanceKnown(0);
    TaskDataManager::sharedManager()->setGold(c.gold);
    RecordingHall* hall = openLobby();
    ASSERT_NE(hall->getDailyAttendanceLayer(), nullptr);
    press(hall->getDailyAttendanceLayer()->getBTN());
    settle();
    driver->step();
    ASSERT_NE(PomeloManager::SystemNotifys, nullptr);
    // The latest message is expected at the front of the list, not at its end.
    auto* newest = engine::as<engine::Dictionary>(PomeloManager::SystemNotifys->firstObject());
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->stringForKey("msg"), c.message);
    // Both rounds share one test, so the server is stopped and the connection manager shut down
    // here. The next round then connects afresh.
    gameServer.stop();
    PomeloManager::ExitManager(false);
  }
}

// With ad_mode 1 the dialog stays open after the reward and presents the package itself. Its
// cancel button then does what declining the separate ad offer does: it counts one decline for
// item 102 and makes the lobby drop the dialog.
TEST_F(HallSceneOffersTest, InAdModeTheDialogItselfShowsTheOfferAndItsCancelIsCounted) {
  writeConfig("config.json", R"({"ad_mode": 1})");
  SettingDataManager::sharedManager()->reloadConfig();
  bridge.answers.isShowCharge = true;
  RecordingHall* hall = lobbyWithOffers(0);
  // Held here: the lobby lets it go when the offer is declined.
  engine::RefPtr<KyDailyAttendanceLayer> dialog(hall->getDailyAttendanceLayer());
  ASSERT_NE(dialog.get(), nullptr);
  // Posts the reward notification directly, so no server is needed to grant a claim.
  post(TaskDataManager::kDidGetDailyAttendanceReward);
  EXPECT_EQ(hall->getDailyAttendanceLayer(), dialog.get()) << "kept while it offers";
  ASSERT_NE(dialog->getADData(), nullptr);
  EXPECT_EQ(dialog->getADData()->getItemID(), 102);
  press(dialog->getCancelBTN());
  EXPECT_EQ(HallScene::declineCount(102), 1);
  EXPECT_EQ(hall->getDailyAttendanceLayer(), nullptr);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(HallSceneOffersTest, InAdModeTheDialogsBuyButtonBuysThePackage) {
  writeConfig("config.json", R"({"ad_mode": 1})");
  SettingDataManager::sharedManager()->reloadConfig();
  bridge.answers.isShowCharge = true;
  RecordingHall* hall = lobbyWithOffers(0);
  KyDailyAttendanceLayer* dialog = hall->getDailyAttendanceLayer();
  ASSERT_NE(dialog, nullptr);
  post(TaskDataManager::kDidGetDailyAttendanceReward);
  press(dialog->getPayBTN());
  EXPECT_EQ(hall->bought, (std::vector<int>{102}));
  // Buying closes the dialog just as cancelling does, but must not count as a decline.
  EXPECT_EQ(HallScene::declineCount(102), 0);
  EXPECT_EQ(hall->getDailyAttendanceLayer(), nullptr);
}

TEST_F(HallSceneOffersTest, InAdModeWithoutAPackageTheClosedDialogBlocksAnother) {
  writeConfig("config.json", R"({"ad_mode": 1})");
  SettingDataManager::sharedManager()->reloadConfig();
  // With no advertisement to offer, the dialog has no package to show, so it closes itself as in
  // the ordinary mode. The lobby keeps its pointer to it, however, and that pointer also keeps the
  // plain one used below valid.
  bridge.answers.showAd = false;
  RecordingHall* hall = lobbyWithOffers(0);
  KyDailyAttendanceLayer* dialog = hall->getDailyAttendanceLayer();
  ASSERT_NE(dialog, nullptr);
  post(TaskDataManager::kDidGetDailyAttendanceReward);
  driver->stepSeconds(1.3f);
  EXPECT_EQ(dialog->getParent(), nullptr) << "closed itself";
  EXPECT_EQ(hall->getDailyAttendanceLayer(), dialog) << "still held";
  EXPECT_EQ(offersOn(hall), 0);
  // Makes a sign-in due again, so that the status cannot be the reason why no new dialog opens.
  TaskDataManager::sharedManager()->setStatus(0);
  hall->showAttendanceLayer();
  EXPECT_EQ(dialog->getParent(), nullptr) << "no further dialog in this lobby";
}

TEST_F(HallSceneOffersTest, ARefusedClaimLeavesTheClaimButtonDisabled) {
  offerGoods();
  // Client and server disagree on purpose: the lobby is told that the sign-in is due and opens the
  // dialog, while the server has status "1" and refuses the claim.
  connect(R"({"progress": {"attendance": {"status": "1"}}})");
  signIn();
  attendanceKnown(0);
  RecordingHall* hall = openLobby();
  KyDailyAttendanceLayer* dialog = hall->getDailyAttendanceLayer();
  ASSERT_NE(dialog, nullptr);
  press(dialog->getBTN());
  // Checked before settle(), while the answer is still outstanding, so it shows that the tap
  // itself disables the button. The same check after the answer shows that a refusal does not
  // enable it again.
  EXPECT_FALSE(dialog->getBTN()->isEnabled()) << "disabled while the claim is on its way";
  settle();
  driver->step();
  EXPECT_EQ(requestsOf(kAttendanceRewardRoute), 1);
  EXPECT_FALSE(dialog->getBTN()->isEnabled()) << "the dialog's owner replaces it";
  EXPECT_TRUE(dialog->getBTN()->isVisible());
  EXPECT_EQ(hall->getDailyAttendanceLayer(), dialog);
  EXPECT_NE(guideOn(hall, 121), nullptr) << "the scene base says why";
}

// The tap disables the button before it is known whether the claim can leave, and a failed send
// does not enable it again. The lobby keeps the same dialog.
TEST_F(HallSceneOffersTest, AClaimThatCannotBeSentLeavesTheClaimButtonDisabled) {
  signIn();
  attendanceKnown(0);
  RecordingHall* hall = openLobby();  // no connection
  KyDailyAttendanceLayer* dialog = hall->getDailyAttendanceLayer();
  ASSERT_NE(dialog, nullptr);
  press(dialog->getBTN());
  EXPECT_FALSE(dialog->getBTN()->isEnabled());
  EXPECT_EQ(hall->getDailyAttendanceLayer(), dialog);
}

// ------------------------------------------------------------ welcome

TEST_F(HallSceneOffersTest, AQuickRegistrationIsWelcomedBeforeTheDailyPopup) {
  // The second argument is the number of vouchers. Both figures come back in the text of the gift
  // guide: 7 vouchers and 5000 gold.
  signIn(5000, 7);
  attendanceKnown(0);
  UserDataManager::sharedManager()->setIsQuickRegister(true);
  RecordingHall* hall = openLobby();
  KyGuideLayer* welcome = guideOn(hall, HallScene::kWelcomeGuide);
  ASSERT_NE(welcome, nullptr);
  // A sign-in is due, yet it has to wait. The first button leads from the welcome to the gift
  // guide, and only the button there clears the register flag and lets the daily popup open.
  EXPECT_EQ(hall->getDailyAttendanceLayer(), nullptr);
  press(welcome->getButton1());
  EXPECT_EQ(guideOn(hall, HallScene::kWelcomeGuide), nullptr);
  KyGuideLayer* gift = guideOn(hall, HallScene::kWelcomeGiftGuide);
  ASSERT_NE(gift, nullptr);
  auto* message = engine::as<engine::RichLabel>(gift->getMessageLabel());
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->getPlainString().find("话费券7张，金币5000"), std::string::npos)
      << message->getPlainString();
  EXPECT_TRUE(hall->getIsShowRegisterGuide());
  EXPECT_EQ(hall->getDailyAttendanceLayer(), nullptr);
  press(gift->getButton1());
  EXPECT_FALSE(hall->getIsShowRegisterGuide());
  EXPECT_NE(hall->getDailyAttendanceLayer(), nullptr) << "the daily popup follows";
}

TEST_F(HallSceneOffersTest, WithoutAPlayerRecordTheWelcomeGiftReadsTheDefaults) {
  // With no player record there are no figures to quote, so the guide falls back on 2 vouchers and
  // 10000 gold.
  signIn(std::nullopt);
  UserDataManager::sharedManager()->setIsQuickRegister(true);
  RecordingHall* hall = openLobby();
  press(guideOn(hall, HallScene::kWelcomeGuide)->getButton1());
  KyGuideLayer* gift = guideOn(hall, HallScene::kWelcomeGiftGuide);
  ASSERT_NE(gift, nullptr);
  auto* message = engine::as<engine::RichLabel>(gift->getMessageLabel());
  EXPECT_NE(message->getPlainString().find("话费券2张，金币10000"), std::string::npos);
}

TEST_F(HallSceneOffersTest, ClosingTheQuickVipOfferBringsTheDailyPopupBack) {
  RecordingHall* hall = lobbyWithOffers(0);
  // Taking the dialog off the scene is not enough: while the lobby still holds one it opens no
  // other, so its pointer is cleared as well. Closing the guide can then bring up a new dialog.
  hall->getDailyAttendanceLayer()->removeFromParent();
  hall->setDailyAttendanceLayer(nullptr);
  KyGuideLayer* vip = hall->showGuide(HallScene::kQuickVIPGuide, nullptr, nullptr);
  ASSERT_NE(vip, nullptr);
  ASSERT_NE(vip->getCloseButton(), nullptr);
  press(vip->getCloseButton());
  EXPECT_NE(hall->getDailyAttendanceLayer(), nullptr);
}

}  // namespace
