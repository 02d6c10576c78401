// The lobby's player card: its parts, the row of the voucher and gold
// buttons sized to their amounts, and the plate that grows and shrinks with
// the row and the name line.

#include <gtest/gtest.h>

#include <algorithm>

#include "lobby/HallProfileLayer.h"
#include "tests/src/lobby/LobbyTestSupport.h"
#include "util/KyUtil.h"

namespace {

// The tests hand records straight to a card on a plain scene; only the last one goes through the
// lobby and its notification.
class HallProfileLayerTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("public_pack.plist");
    frames->addSpriteFramesWithFile(HallScene::kPackSheet);
  }

  HallProfileLayer* showCard() {
    engine::Scene* scene = engine::Scene::create();
    HallProfileLayer* card = HallProfileLayer::create();
    // The plate's anchor is its top left corner, so the card hangs down from this point.
    card->setPosition(10, 480);
    scene->addChild(card);
    driver->run(scene);
    return card;
  }

  // Builds a record that the user manager does not know, so the card shows exactly the amounts
  // given here.
  static PlayerData* player(std::int64_t gold, int vouchers, int vip = 0) {
    PlayerData* data = PlayerData::create();
    data->setUid(engine::String::create(kOwnUid));
    data->setName(engine::String::create("雀友1024"));
    data->setGold(gold);
    data->setVoucher(vouchers);
    data->setVipLevel(vip);
    return data;
  }

  static std::string title(engine::ControlButton* button) {
    return button->getTitleForState(engine::ControlState::kNormal);
  }

  static float widthOf(engine::Node* node) { return node->getContentSize().width; }
};

TEST_F(HallProfileLayerTest, TheCardStartsWithPlaceholders) {
  HallProfileLayer* card = showCard();
  EXPECT_EQ(card->getName()->getString(), "未登录");
  EXPECT_EQ(card->getName()->getPosition(), engine::Vec2(27 + 50, -40))
      << "half the avatar frame's width plus 50";
  EXPECT_EQ(title(card->getVoucherBTN()), "???");
  EXPECT_EQ(title(card->getGoldBTN()), "???");
  // While no record has come the amounts are -1, which keeps them apart from a real balance of 0.
  EXPECT_EQ(card->getGoldInt(), -1);
  EXPECT_EQ(card->getVoucherInt(), -1);
  EXPECT_EQ(card->getAddVoucher()->getPlainString(), "兑");
  EXPECT_EQ(card->getAddGold()->getPlainString(), "＋");
  EXPECT_EQ(card->getBackground()->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_FLOAT_EQ(card->getBackground()->getContentSize().height, 111);
  ASSERT_NE(card->getIconLayer(), nullptr);
  EXPECT_EQ(card->getIconLayer()->getParent()->getPosition(), engine::Vec2(45, -56));
  EXPECT_EQ(card->getIconName()->getString(), "touxiang_nv_small.png");
}

TEST_F(HallProfileLayerTest, TheRowSizesItsButtonsToTheAmounts) {
  HallProfileLayer* card = showCard();
  card->resetData(player(123456, 35));
  EXPECT_EQ(title(card->getVoucherBTN()), "35");
  EXPECT_EQ(title(card->getGoldBTN()), KyUtil::shortcutWithNumber(123456, 100)->getString());
  EXPECT_NE(title(card->getGoldBTN()), "123456") << "shortened in units of 万";

  engine::ControlButton* voucher = card->getVoucherBTN();
  engine::ControlButton* gold = card->getGoldBTN();
  const float voucherWidth = widthOf(voucher);
  const float goldWidth = widthOf(gold);
  // The 70 points around the title are 30 before it, for the icon, and 40 after it, for the add
  // mark.
  EXPECT_FLOAT_EQ(voucherWidth, widthOf(voucher->getTitleLabel()) + 70);
  EXPECT_FLOAT_EQ(goldWidth, widthOf(gold->getTitleLabel()) + 70);
  EXPECT_FLOAT_EQ(voucher->getContentSize().height, 31);
  // A button is placed by its centre, so half its width is added to the left edge at 72. With a
  // title 20 wide the voucher button is 90 wide and stands at 117; the gold button begins 3 points
  // after its end.
  EXPECT_EQ(voucher->getPosition(), engine::Vec2(72 + voucherWidth / 2, -70));
  EXPECT_EQ(gold->getPosition(), engine::Vec2(72 + voucherWidth + 3 + goldWidth / 2, -70));
  EXPECT_EQ(card->getAddGold()->getPosition(), engine::Vec2(goldWidth - 23, 31 / 2.0f));
  EXPECT_EQ(card->getGoldIcon()->getPosition(), engine::Vec2(5, 31 / 2.0f - 1));
  EXPECT_EQ(card->getVoucherIcon()->getPosition(), engine::Vec2(8, 31 / 2.0f));
  // The title starts 30 points in, after the icon.
  const float labelWidth = widthOf(gold->getTitleLabel());
  // The anchor point of the title is laid on the middle of the button. With a title 50 wide the
  // button is 120 wide and the anchor (60 - 30) / 50 = 0.6, so the title begins at 60 - 0.6 * 50 =
  // 30.
  EXPECT_FLOAT_EQ(gold->getLabelAnchorPoint().x, (goldWidth * 0.5f - 30) / labelWidth);

  // With buttons of 90 and 120 the row ends at 72 + 90 + 3 + 120 + 2 = 287. The plate is then 307
  // wide, unless the name reaches further.
  const float rowEnd = 72 + voucherWidth + 3 + goldWidth + 2;
  const float nameEnd = card->getName()->getPositionX() + widthOf(card->getName());
  EXPECT_FLOAT_EQ(widthOf(card->getBackground()), std::max(rowEnd, nameEnd) + 20);
}

TEST_F(HallProfileLayerTest, ThePlateGrowsAndShrinksWithTheAmounts) {
  HallProfileLayer* card = showCard();
  card->resetData(player(5, 1));
  const float small = widthOf(card->getBackground());
  card->resetData(player(987654321, 88888));
  const float large = widthOf(card->getBackground());
  EXPECT_GT(large, small);
  card->resetData(player(7, 2));
  // Single digits again, as in the first record: the width has to be worked out anew for each
  // record and not merely enlarged.
  EXPECT_FLOAT_EQ(widthOf(card->getBackground()), small);
}

TEST_F(HallProfileLayerTest, AVipBadgeEndsTheNameLine) {
  HallProfileLayer* card = showCard();
  card->resetData(player(100, 1, 2));
  engine::Sprite* badge = card->getVipIcon();
  ASSERT_NE(badge, nullptr);
  const float badgeWidth = widthOf(badge);
  // The name starts at 77, so the badge's left edge at the name's width plus 85 leaves a gap of 8
  // points.
  EXPECT_FLOAT_EQ(badge->getPositionX(), widthOf(card->getName()) + 85 + badgeWidth / 2);
  EXPECT_FLOAT_EQ(badge->getPositionY(), -40);
}

TEST_F(HallProfileLayerTest, ANullRecordChangesNothing) {
  HallProfileLayer* card = showCard();
  const float width = widthOf(card->getBackground());
  card->resetData(nullptr);
  // The placeholder is still there, so a null record is passed over and not shown as an amount of
  // 0.
  EXPECT_EQ(title(card->getGoldBTN()), "???");
  EXPECT_FLOAT_EQ(widthOf(card->getBackground()), width);
}

TEST_F(HallProfileLayerTest, TheLobbyRefreshesTheCardOnANewProfile) {
  PlayerData* data = signIn(3000, 4);
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  EXPECT_EQ(title(hall->getProfileLayer()->getGoldBTN()), "3000");
  // The signed-in record is changed in place, and the notification then has the lobby read it
  // again. Both amounts are below 10000 and so appear in full.
  data->setGold(4500);
  post(UserDataManager::kDidGetProfile);
  EXPECT_EQ(title(hall->getProfileLayer()->getGoldBTN()), "4500");
}

}  // namespace
