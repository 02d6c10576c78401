/*
 * Follows a purchase from the offered channels, through the confirmation and the payment dialog,
 * to the scene's answer when a payment starts, is cancelled or fails. Settings are written to a
 * temporary config file, while bridge.answers holds the replies of the phone's side, such as the
 * operator and whether a payment is accepted. Both have to be set before the picker or dialog that
 * depends on them is made. goods() gives the same object for the same id, so the tests can compare
 * goods by pointer, and a price set on one stays set.
 */
#include "data/SettingDataManager.h"
#include "engine/scene/RichLabel.h"
#include "tests/src/ui/PurchaseSceneFixture.h"
#include "ui/KyPayTypeCell.h"
#include "ui/KyPayTypePicker.h"

namespace {

// The file must be written before reloadConfig(), which reads it into the shared manager. A later
// call with other text replaces the settings in the middle of a test.
void useSettings(TempFolder& folder, const std::string& json) {
  folder.write("config_normal/config.json", json);
  SettingDataManager::sharedManager()->reloadConfig();
}

// An empty result covers a null cell, a cell without a badge and a badge that is not a RichLabel,
// so comparing with "" means that no discount text is shown.
std::string badgeText(KyPayTypeCell* cell) {
  auto* label = cell ? dynamic_cast<engine::RichLabel*>(cell->getBadgeLabel()) : nullptr;
  return label ? label->getString() : "";
}

// A delegate of the payment dialog that only counts.
struct PayLayerOwner : KyPayLayerDelegate {
  int started = 0;
  int cancelled = 0;
  // Starts as KyPayType{}, the value used below for no type, so a real channel here can only come
  // from the callback.
  KyPayType type = KyPayType{};
  // The delegate takes the dialog off the screen once a payment has started. The dialog may be
  // destroyed by that, so a test should read the owner afterwards and not the layer.
  void payLayerDidSelectedWithPayType(KyPayLayer* layer, KyPayType chosen) override {
    ++started;
    type = chosen;
    layer->removeFromParent();
  }
  void payLayerDidCancel(KyPayLayer* layer) override {
    ++cancelled;
    layer->removeFromParent();
  }
};

// Looks at direct children and returns the first picker, or nullptr when none is open; the tests
// use both answers.
KyPayTypePicker* pickerOf(engine::Node* layer) {
  for (engine::Node* node : layer->getChildren()) {
    if (auto* picker = dynamic_cast<KyPayTypePicker*>(node)) return picker;
  }
  return nullptr;
}

KyGuideLayer* confirmationOf(engine::Node* layer) {
  for (engine::Node* node : layer->getChildren()) {
    if (auto* guide = dynamic_cast<KyGuideLayer*>(node)) return guide;
  }
  return nullptr;
}

}  // namespace

// Which channels the picker offers, by the item's pay list, the phone's
// operator and the SMS ceiling (20 yuan on operator 3, else quick_max).
TEST_F(PurchaseSceneTest, PickerEnablesTheChannelsTheGoodsAndPhoneCanUse) {
  useSettings(folder, R"({"quick_max": 30})");
  struct Case {
    const char* name;
    int itemID;
    float price;
    int operatorType;
    bool sms, alipay, unionPay, creditCard;
  };
  // Item 84 at 25 yuan is within quick_max 30 on operator 1 but above the 20 of operator 3.
  // Exactly 20 still passes, so the ceiling is inclusive. Operator 0 rules SMS out even at 4 yuan.
  // Item 10 at 30 yuan is within quick_max and still gets no SMS, because its pay list does not
  // name it.
  const Case cases[] = {
      {"pay list 1 and 2 at 25 yuan on operator 1", 84, 25, 1, true, true, false, false},
      {"the same on operator 3: above 20", 84, 25, 3, false, true, false, false},
      {"20 yuan on operator 3", 84, 20, 3, true, true, false, false},
      {"no known operator", 84, 4, 0, false, true, false, false},
      {"above quick_max", 84, 31, 1, false, true, false, false},
      {"bank channels", 10, 30, 1, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.answers.operatorType = c.operatorType;
    GoodsData* item = goods(c.itemID);
    // The price is set in every round, since the goods object still has the price of the round
    // before.
    item->setRMB(c.price);
    EXPECT_EQ(KyPayTypePicker::isPayTypeEnabled(item, kPayTypeSMS), c.sms);
    EXPECT_EQ(KyPayTypePicker::isPayTypeEnabled(item, kPayTypeAlipay), c.alipay);
    EXPECT_EQ(KyPayTypePicker::isPayTypeEnabled(item, kPayTypeUnionPay), c.unionPay);
    EXPECT_EQ(KyPayTypePicker::isPayTypeEnabled(item, kPayTypeCreditCard), c.creditCard);
    KyPayTypePicker* picker = KyPayTypePicker::create(item);
    ASSERT_NE(picker, nullptr);
    // The cells must agree with the static check, which decides the same question without building
    // a picker.
    EXPECT_EQ(picker->cellWithType(kPayTypeSMS)->isEnabled(), c.sms);
    EXPECT_EQ(picker->cellWithType(kPayTypeCreditCard)->isEnabled(), c.creditCard);
    // These two channels have no cell at all, unlike a channel that is offered but disabled.
    EXPECT_EQ(picker->cellWithType(kPayTypePrepaidCard), nullptr);
    EXPECT_EQ(picker->cellWithType(kPayTypeTenpay), nullptr);
  }
  // Goods from an empty dictionary have no pay list, so even Alipay, enabled in each case above,
  // is refused.
  GoodsData* unknown = GoodsData::create(engine::Dictionary::create());
  EXPECT_FALSE(KyPayTypePicker::isPayTypeEnabled(unknown, kPayTypeAlipay));
  EXPECT_EQ(KyPayTypePicker::create(nullptr), nullptr);
}

TEST_F(PurchaseSceneTest, AlipayBadgeShowsTheDiscount) {
  // 80 is shown as 8 with its zero dropped, 95 keeps both digits, and 100 means the full price and
  // so no badge.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"alipay_discount": 80})", "[b]8\n折[/b]"},
      {R"({"alipay_discount": 95})", "[b]95\n折[/b]"},
      {R"({"alipay_discount": 100})", ""},
  };
  for (const auto& [settings, badge] : cases) {
    SCOPED_TRACE(settings);
    useSettings(folder, settings);
    EXPECT_EQ(badgeText(KyPayTypeCell::create(kPayTypeAlipay, true)), badge);
    // A disabled cell has no badge, whatever the discount.
    EXPECT_EQ(badgeText(KyPayTypeCell::create(kPayTypeAlipay, false)), "");
  }
  // A channel without an icon gives an empty cell.
  KyPayTypeCell* empty = KyPayTypeCell::create(KyPayType{}, true);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getButton(), nullptr);
}

TEST_F(PurchaseSceneTest, PickerGreyCellIgnoresTouchesAndCloseCancels) {
  // Records choices without closing the picker, so one picker can take several taps in a row.
  struct Owner : KyPayTypePickerDelegate {
    int cancelled = 0;
    std::vector<KyPayType> chosen;
    void payTypePickerDidCancel(KyPayTypePicker*) override { ++cancelled; }
    void payTypePickerDidChooseWithType(KyPayTypePicker*, KyPayType type) override {
      chosen.push_back(type);
    }
  } owner;
  KyPayTypePicker* picker = KyPayTypePicker::create(goods(84));
  picker->setDelegate(&owner);
  screen->addChild(picker, 15);
  driver().step();
  // The pay list of item 84 has no UnionPay, so this is the grey cell. It still has a button to
  // tap, but the choice must not reach the delegate.
  ASSERT_TRUE(driver().tapNode(picker->cellWithType(kPayTypeUnionPay)->getButton()));
  EXPECT_TRUE(owner.chosen.empty());
  ASSERT_TRUE(driver().tapNode(picker->cellWithType(kPayTypeAlipay)->getButton()));
  EXPECT_EQ(owner.chosen, std::vector<KyPayType>{kPayTypeAlipay});
  // Behind the popup nothing is reached: the full-screen menu swallows.
  driver().tap({5, 5});
  EXPECT_EQ(owner.cancelled, 0);
  // The close button carries the goods.
  for (engine::Node* node : picker->getChildren()) {
    // Finds the close button by pointer comparison with its user object, which works because
    // goods() returns the same object again.
    if (node->getUserObject() == goods(84)) driver().tapNode(node);
  }
  EXPECT_EQ(owner.cancelled, 1);
}

TEST_F(PurchaseSceneTest, BuyConfirmationStatesTheItemPrice) {
  GoodsData* prop = goods(21);
  prop->setGold(100);  // a discounted goods price: the item's price is shown
  // Item 21 costs 5000 gold although the goods now say 100. The other two messages cover a price
  // in vouchers and a free item.
  EXPECT_EQ(KyBuyLayer::messageForGoods(prop), "购买记牌器(1天)需要花费5000金币");
  EXPECT_EQ(KyBuyLayer::messageForGoods(goods(70)), "购买十元话费需要花费10元话费券");
  EXPECT_EQ(KyBuyLayer::messageForGoods(goods(8)), "免费获取一袋金币！！");
  EXPECT_NE(KyBuyLayer::create(goods(8)), nullptr);
  // Goods without an item behind them give no dialog, just as null goods do, while the free item
  // above does get one.
  EXPECT_EQ(KyBuyLayer::create(GoodsData::create(engine::Dictionary::create())), nullptr);
  EXPECT_EQ(KyBuyLayer::create(nullptr), nullptr);
}

TEST_F(PurchaseSceneTest, PaymentDialogPaysAtOnceConfirmsOrPicks) {
  PayLayerOwner owner;
  // SMS by default, no confirmation: paid on entering, nothing shown.
  KyPayLayer* layer = KyPayLayer::create(goods(84), false, true, 0);
  // The delegate has to be set before addChild(), because the payment may start while the layer is
  // entering and would then find nobody to tell.
  layer->setDelegate(&owner);
  screen->addChild(layer, 15);
  EXPECT_EQ(owner.started, 1);
  EXPECT_EQ(owner.type, kPayTypeSMS);
  ASSERT_NE(bridge.last("payBySMS"), nullptr);

  // No default channel (operator unknown, Alipay first only when it is the
  // sole way): the picker opens.
  bridge.answers.operatorType = 0;
  layer = KyPayLayer::create(goods(61), false, true, 0);
  layer->setDelegate(&owner);
  screen->addChild(layer, 15);
  EXPECT_NE(pickerOf(layer), nullptr);
  // No channel was chosen and nothing cancelled, so the owner was not called and the test removes
  // the dialog itself.
  layer->removeFromParent();

  // With a confirmation: guide 156, whose "换种方式" brings the picker.
  bridge.answers.operatorType = 1;
  layer = KyPayLayer::create(goods(84), true, true, 7);
  layer->setDelegate(&owner);
  screen->addChild(layer, 15);
  KyGuideLayer* confirm = confirmationOf(layer);
  ASSERT_NE(confirm, nullptr);
  // The last argument of create() comes back as the tag of the confirmation.
  EXPECT_EQ(confirm->getTag(), 7);
  EXPECT_NE(textOf(confirm).find("4.00元"), std::string::npos) << textOf(confirm);
  // Calls the handler directly with the second button. The confirmation must be gone when the
  // picker appears, so that the two are never open together.
  layer->guideButtonOnClicked(confirm, confirm->getButton2());
  EXPECT_EQ(confirmationOf(layer), nullptr);
  EXPECT_NE(pickerOf(layer), nullptr);
  layer->removeFromParent();
}

TEST_F(PurchaseSceneTest, AlipayConfirmationFollowsTheDiscount) {
  // Guide 157 states a discount and is used for 80 and 85. Both 100 and the single-digit 9 lead to
  // guide 158.
  const std::pair<const char*, int> cases[] = {
      {R"({"alipay_discount": 80})", 157},
      {R"({"alipay_discount": 85})", 157},
      {R"({"alipay_discount": 100})", 158},
      {R"({"alipay_discount": 9})", 158},
  };
  for (const auto& [settings, guide] : cases) {
    SCOPED_TRACE(settings);
    useSettings(folder, settings);
    EXPECT_EQ(
        KyPayLayer::alipayGuideForDiscount(SettingDataManager::sharedManager()->alipayDiscount()),
        guide);
  }
  // The loop ended with a discount of 9, so 80 is written again before the dialog is made.
  useSettings(folder, R"({"alipay_discount": 80})");
  KyPayLayer* layer = KyPayLayer::create(goods(84), true, true, 0);
  screen->addChild(layer, 15);
  layer->showAliapyConfirm();
  // The dialog was created with a confirmation and may already show one on entering, so the loop
  // keeps the last guide it meets, where confirmationOf() would return the first.
  KyGuideLayer* confirm = nullptr;
  for (engine::Node* node : layer->getChildren()) {
    if (auto* guide = dynamic_cast<KyGuideLayer*>(node)) confirm = guide;
  }
  ASSERT_NE(confirm, nullptr);
  EXPECT_NE(textOf(confirm).find("享8折"), std::string::npos) << textOf(confirm);
}

// A refused payment closes the dialog without calling the delegate; a choice
// with nothing to pay only closes the picker and leaves the dialog, which
// takes no touches, as it is.
TEST_F(PurchaseSceneTest, ARefusedPaymentClosesTheDialogAndNothingToPayLeavesIt) {
  struct Case {
    const char* name;
    bool accepted;
    const char* uid;
    KyPayType type;
    bool stays;
  };
  // A refusal comes after the payment was asked for and ends the dialog. An empty uid or
  // KyPayType{} stops before that, so the dialog stays on the screen.
  const Case cases[] = {
      {"refused by the shell", false, "20001", kPayTypeAlipay, false},
      {"no user", true, "", kPayTypeAlipay, true},
      {"no type", true, "20001", KyPayType{}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new owner for each round, so that its counts start from zero.
    PayLayerOwner owner;
    bridge.answers.payAccepted = c.accepted;
    UserDataManager::sharedManager()->setUid(c.uid);
    // With the third argument false the picker opens on entering; the same goods pay at once by
    // SMS when it is true.
    KyPayLayer* layer = KyPayLayer::create(goods(84), false, false, 0);
    layer->setDelegate(&owner);
    screen->addChild(layer, 15);
    KyPayTypePicker* picker = pickerOf(layer);
    ASSERT_NE(picker, nullptr);
    layer->payTypePickerDidChooseWithType(picker, c.type);
    EXPECT_EQ(owner.started, 0);
    EXPECT_EQ(owner.cancelled, 0);
    // The picker closes in all three cases, including those where the dialog itself stays.
    EXPECT_EQ(pickerOf(layer), nullptr);
    EXPECT_EQ(layer->getParent() != nullptr, c.stays);
    EXPECT_FALSE(layer->isTouchEnabled());
    if (c.stays) layer->removeFromParent();
  }
}

TEST_F(PurchaseSceneTest, SceneShowsTheWaitingLayerForAStartedPaymentAndNotesAClose) {
  screen->buyGoods(goods(84), false, false, 0);
  KyPayLayer* layer = child<KyPayLayer>();
  ASSERT_NE(layer, nullptr);
  // The scene is the dialog's delegate here: on a started payment it removes the dialog and shows
  // the waiting layer.
  layer->payTypePickerDidChooseWithType(pickerOf(layer), kPayTypeAlipay);
  EXPECT_TRUE(screen->isWaitingShown());
  EXPECT_EQ(child<KyPayLayer>(), nullptr);
  screen->hideWaitingLayer();

  engine::RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  recorder->observe({"refresh_view"});
  // The default passed is true, so the false read after the cancel can only come from a stored
  // value.
  EXPECT_TRUE(
      engine::UserDefault::getInstance()->getBoolForKey("is_first_time_close_charge", true));
  screen->buyGoods(goods(90), false, false, 0);
  ASSERT_NE(child<KyPayLayer>(), nullptr);
  child<KyPayLayer>()->payTypePickerDidCancel(pickerOf(child<KyPayLayer>()));
  EXPECT_EQ(child<KyPayLayer>(), nullptr);
  EXPECT_FALSE(
      engine::UserDefault::getInstance()->getBoolForKey("is_first_time_close_charge", true));
  EXPECT_EQ(recorder->count("refresh_view"), 1);  // a dialect pack
}

TEST_F(PurchaseSceneTest, PaymentFailuresShowOnePopup) {
  // Builds a failure report from key and value pairs. The values are strings, the goods id
  // included.
  auto report = [](std::initializer_list<std::pair<const char*, const char*>> items) {
    engine::Dictionary* result = engine::Dictionary::create();
    for (const auto& [key, value] : items) result->setObject(engine::String::create(value), key);
    return result;
  };
  struct Case {
    const char* name;
    engine::Ref* object;
    int guide;
    bool withGoods;
    const char* text;
  };
  // A fail_ordermsg replaces the general sentence and is shown in colour. Guide 125 is used
  // without a goods id or with a known one, which is then attached to the popup. The id 999
  // matches no goods, so guide 126 appears with nothing attached.
  const Case cases[] = {
      {"no report at all", nullptr, 125, false, "一定是哪里出问题了！"},
      {"a message, no goods id", report({{"fail_ordermsg", "余额不足"}}), 125, false,
       "[color=ffff6600]余额不足[/color]！"},
      {"known goods", report({{"fail_gid", "84"}}), 125, true, "一定是哪里出问题了"},
      {"unknown goods", report({{"fail_gid", "999"}, {"fail_ordermsg", "x"}}), 126, false,
       "[color=ffff6600]x[/color]！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The charge type and the waiting layer are set first, so that the handler has something to
    // reset and to hide.
    store()->setChargeType(1);
    screen->showWaitingLayer();
    screen->handleOrderStatusFailed(c.object);
    EXPECT_FALSE(screen->isWaitingShown());
    EXPECT_EQ(store()->getChargeType(), 0);
    // Comparing the whole list also proves that there is exactly one popup.
    ASSERT_EQ(guideTags(), std::vector<int>{c.guide});
    EXPECT_EQ(lastGuide()->getUserObject() != nullptr, c.withGoods);
    EXPECT_NE(textOf(lastGuide()).find(c.text), std::string::npos) << textOf(lastGuide());
    // A popup left open would add its tag to the list checked in the next round.
    closeAllGuides();
  }
}

TEST_F(PurchaseSceneTest, ChargeAndOrderRefusalsKeepTheOrderListInStep) {
  store()->addOrderWithID("20261229A84", 84);
  store()->addOrderWithID("20261229A9", 9);
  auto reply = [](const char* orderId) {
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create(orderId), "order_id");
    result->setObject(engine::String::create("卡已过期"), "error_msg");
    return result;
  };
  screen->handleChargeFailed(reply("20261229A84"));
  ASSERT_EQ(guideTags(), std::vector<int>{125});
  // The reply has an order id but no goods id, so the goods attached to the popup are found
  // through the order.
  EXPECT_EQ(lastGuide()->getUserObject(), goods(84));
  EXPECT_NE(textOf(lastGuide()).find("[color=ffff6600]卡已过期[/color]。"), std::string::npos);
  EXPECT_FALSE(store()->containOrder("20261229A84"));
  closeAllGuides();

  // A charge that has already been made removes its order quietly, even though the reply has an
  // error message.
  screen->handleChargeHasBeen(reply("20261229A9"));
  EXPECT_TRUE(guides().empty());
  EXPECT_FALSE(store()->containOrder("20261229A9"));

  // A null reply still gives a popup, guide 126.
  screen->handleOrderFailed(nullptr);
  EXPECT_EQ(guideTags(), std::vector<int>{126});
  closeAllGuides();
  // This handler takes the goods id itself as a String, not a dictionary, and names the goods in
  // the text. With null it falls back to the general word for goods.
  screen->handleDisableGetOrderStatus(engine::String::create("84"));
  EXPECT_NE(textOf(lastGuide()).find("一盒金币"), std::string::npos) << textOf(lastGuide());
  closeAllGuides();
  screen->handleDisableGetOrderStatus(nullptr);
  EXPECT_NE(textOf(lastGuide()).find("商品"), std::string::npos);
}
