/*
 * Checks how a profile card shows a player record and how its labels flash when a value changes.
 * TestCard builds the labels and the avatar box that the base class works on, and resetData() then
 * passes the record to them. The signed-in user is 10001, so a card for that uid is the player's
 * own and other uids stand for other players; the unread count in UserDataManager matters to the
 * own card alone. A flash lasts two seconds, so tests step 2.1 s to let one end before they watch
 * for the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/KyProfileLayer.h"

namespace {

constexpr engine::Color3B kRed{255, 0, 0};

// The numbers are stored as strings too. Voucher 12 and score 345 are the same for each player
// made here, and the test of the amounts relies on the 12.
PlayerData* player(const std::string& uid, long long gold, int sex = 1) {
  engine::Dictionary* fields = engine::Dictionary::create();
  fields->setObject(engine::String::create(uid), "uid");
  fields->setObject(engine::String::create("小龙"), "nickName");
  fields->setObject(engine::String::create(std::to_string(sex)), "sex");
  fields->setObject(engine::String::create(std::to_string(gold)), "gold");
  fields->setObject(engine::String::create("12"), "voucher");
  fields->setObject(engine::String::create("345"), "score");
  return PlayerData::create(fields);
}

// A card as a derived one builds it: an avatar box and every label, wired
// into the base's properties.
class TestCard : public KyProfileLayer {
 public:
  static TestCard* create(PlayerData* data, const char* placeholder = nullptr) {
    auto* card = new TestCard();
    if (!engine::finishCreate(card, card->init())) return nullptr;
    // The labels must be in place before resetData(), because the base leaves a value untouched
    // while its label is missing, as the last test shows for the gold.
    card->build(placeholder);
    card->resetData(data);
    return card;
  }

 private:
  engine::Label* label(float y) {
    engine::Label* made = engine::Label::create(" ", "Arial", 20);
    // Anchored at the left edge, so the text starts at x = 100 whatever its width; the position
    // expected for the VIP badge is counted from there.
    made->setAnchorPoint({0, 0.5f});
    made->setPosition(100, y);
    addChild(made);
    return made;
  }
  void build(const char* placeholder) {
    KyImageLayer* box = placeholder ? KyImageLayer::createWithFrameName(placeholder, {64, 64})
                                    : KyImageLayer::create({64, 64});
    box->setPosition(10, 10);
    addChild(box);
    setIconLayer(box);
    // Tells the base which picture is already showing, so that updateIcon() with the same name can
    // leave it alone.
    if (placeholder) setIconName(engine::String::create(placeholder));
    setName(label(80));
    setTitle(label(60));
    setGold(label(40));
    setVoucher(label(20));
    setScore(label(0));
  }
};

class RecordingProfileOwner : public KyProfileDelegate {
 public:
  void profileDidClickedEdit(KyProfileLayer*) override { ++edits; }
  int edits = 0;
};

class KyProfileLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    engine::FileUtils::getInstance()->setWritablePath(folder_.path());
    // Drops the existing instance after the writable path has changed, so that the next
    // getInstance() starts afresh and values saved by earlier tests do not show up.
    engine::UserDefault::destroyInstance();
    UserDataManager::sharedManager()->setUid("10001");
    UserDataManager::sharedManager()->setUnreadCount(0);
  }
  TestCard* show(PlayerData* data, const char* placeholder = nullptr) {
    TestCard* card = TestCard::create(data, placeholder);
    EXPECT_NE(card, nullptr);
    scene()->addChild(card);
    driver().step();
    return card;
  }
  // Looks the frame up by name and compares it with the one displayed; a null sprite counts as not
  // displaying it.
  static bool displays(engine::Sprite* sprite, const char* frame) {
    return sprite && sprite->isFrameDisplayed(
                         engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
  }
  // True when the label turns red within the first half second.
  bool flashes(engine::Label* label) {
    driver().stepSeconds(0.5f);
    bool red = label->getColor() == kRed;
    // Together with the first half second this makes 2.1 s, so the flash is over on return and the
    // caller can read the resting colour or start another check.
    driver().stepSeconds(1.6f);
    return red;
  }

  TempFolder folder_;
};

TEST_F(KyProfileLayerTest, TheSameRecordRefreshesOnlyWhenItsGoldChanged) {
  PlayerData* data = player("20002", 500);
  TestCard* card = show(data);
  EXPECT_EQ(card->getName()->getString(), "小龙");
  EXPECT_EQ(card->getGold()->getString(), "500");
  // The name and score change but the gold does not, so resetData() with the same object takes the
  // card as up to date. Once the gold goes from 500 to 600, the new name and score appear as well.
  data->setName(engine::String::create("改名"));
  data->setScore(9);
  card->resetData(data);
  EXPECT_EQ(card->getName()->getString(), "小龙");  // counts as up to date
  data->setGold(600);
  card->resetData(data);
  EXPECT_EQ(card->getName()->getString(), "改名");
  EXPECT_EQ(card->getGold()->getString(), "600");
  EXPECT_EQ(card->getScore()->getString(), "积分:9");
  // Null clears the record, and a second null must be harmless with nothing left to clear.
  card->resetData(nullptr);
  EXPECT_EQ(card->getData(), nullptr);
  card->resetData(nullptr);  // nothing shown, nothing to do
}

TEST_F(KyProfileLayerTest, TheAvatarFollowsTheRecordAlsoOverAPlaceholder) {
  TestCard* card = show(player("20002", 1, /*sex=*/1));
  EXPECT_TRUE(displays(card->getIconLayer()->getImage(), "touxiang_nan_small.png"));
  card->resetData(player("20003", 2, /*sex=*/0));
  EXPECT_TRUE(displays(card->getIconLayer()->getImage(), "touxiang_nv_small.png"));

  TestCard* placeheld = show(player("20002", 1, 0), "touxiang_nv_small.png");
  engine::Sprite* placeholder = placeheld->getIconLayer()->getImage();
  placeheld->updateIcon(engine::String::create("touxiang_nv_small.png"));
  // The same pointer proves that the sprite was kept and not replaced by an equal one.
  EXPECT_EQ(placeheld->getIconLayer()->getImage(), placeholder);  // the same name: untouched
  placeheld->resetData(player("20003", 2, 1));
  EXPECT_TRUE(displays(placeheld->getIconLayer()->getImage(), "touxiang_nan_small.png"));
  // The wanted picture has the placeholder's name again, but another one was shown in between. The
  // card must compare with the name shown last, or it would wrongly skip this change.
  placeheld->resetData(player("20004", 3, 0));
  EXPECT_TRUE(displays(placeheld->getIconLayer()->getImage(), "touxiang_nv_small.png"));
}

TEST_F(KyProfileLayerTest, TheUnreadBadgeShowsOnlyOnTheSignedInPlayersCard) {
  struct Case {
    int unread;
    bool shown;
    // A count of -1 shows an exclamation mark, a positive count shows its number, and zero hides
    // the badge.
    const char* text;
  } cases[] = {{-1, true, "!"}, {3, true, "3"}, {0, false, nullptr}};
  for (const Case& c : cases) {
    UserDataManager::sharedManager()->setUnreadCount(c.unread);
    TestCard* own = show(player("10001", 1));
    TestCard* other = show(player("20002", 1));
    EXPECT_EQ(own->getUnreadGoods()->isVisible(), c.shown) << c.unread;
    EXPECT_EQ(own->getUnreadGoodsBG()->isVisible(), c.shown) << c.unread;
    if (c.text) {
      EXPECT_EQ(own->getUnreadGoods()->getString(), c.text);
      EXPECT_EQ(own->getUnreadGoods()->getParent(), own);
      EXPECT_EQ(own->getUnreadGoods()->getPosition(), engine::Vec2(35, 35));
      EXPECT_EQ(own->getUnreadGoods()->getZOrder(), 4);
      EXPECT_EQ(own->getUnreadGoodsBG()->getZOrder(), 3);
    }
    EXPECT_FALSE(other->getUnreadGoods()->isVisible());
    // On another player's card the badge is not merely hidden, it is never added to the card.
    EXPECT_EQ(other->getUnreadGoods()->getParent(), nullptr);
  }
}

TEST_F(KyProfileLayerTest, EditingTheOwnCardClearsTheUnreadCountThenTellsTheDelegate) {
  UserDataManager::sharedManager()->setUnreadCount(-1);
  RecordingProfileOwner owner;
  TestCard* own = show(player("10001", 1));
  own->setDelegate(&owner);
  own->editOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
  EXPECT_EQ(UserDataManager::sharedManager()->getUnreadCount(), 0);
  // The default is -1, so reading 0 proves that the cleared count was also saved.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("mUnreadUserInfoCount", -1), 0);
  EXPECT_FALSE(own->getUnreadGoods()->isVisible());
  EXPECT_EQ(owner.edits, 1);

  UserDataManager::sharedManager()->setUnreadCount(5);
  TestCard* other = show(player("20002", 1));
  other->setDelegate(&owner);
  other->editOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
  // Editing another player's card leaves the count of 5 alone but still tells the delegate.
  EXPECT_EQ(UserDataManager::sharedManager()->getUnreadCount(), 5);
  EXPECT_EQ(owner.edits, 2);
}

TEST_F(KyProfileLayerTest, APlayerWithoutAnAchievementIsANewcomer) {
  PlayerData* data = player("20002", 1);
  data->setAchievementName(engine::String::create(""));
  TestCard* card = show(data);
  EXPECT_EQ(card->getTitle()->getString(), "称号:雀坛新星");
  // The label shows the newcomer title while the stored name stays empty.
  EXPECT_EQ(card->getTitleName()->getString(), "");
  driver().stepSeconds(2.1f);
  // The stored name is compared, not the text on the label, so an empty name counts as no change
  // and starts no flash.
  card->updateTitleName(engine::String::create(""));
  EXPECT_FALSE(flashes(card->getTitle()));
  card->updateTitleName(engine::String::create("清一色大师"));
  EXPECT_EQ(card->getTitle()->getString(), "称号:清一色大师");
  EXPECT_TRUE(flashes(card->getTitle()));
  EXPECT_EQ(card->getTitle()->getColor(), engine::Color3B(255, 102, 0));
}

TEST_F(KyProfileLayerTest, TheVipBadgeFollowsTheLevelBesideTheName) {
  TestCard* card = show(player("20002", 1));
  card->updateVIP(1);
  // Holds the first badge, so that its parent can still be checked after the card has let it go.
  engine::RefPtr<engine::Sprite> gold(card->getVipIcon());
  ASSERT_TRUE(displays(gold.get(), "icon_vip_huangjin.png"));
  engine::Label* name = card->getName();
  // The badge is placed by its centre: 100 for the start of the name, then the name's width, half
  // the badge's width and a gap of 5.
  EXPECT_FLOAT_EQ(gold->getPositionX(),
                  100 + name->getContentSize().width + gold->getContentSize().width / 2 + 5);
  EXPECT_EQ(gold->getPositionY(), name->getPositionY());
  driver().stepSeconds(0.15f);
  EXPECT_EQ(gold->getOpacity(), 255);

  card->updateVIP(2);
  // getVipIcon() returns the new badge at once, while the old one remains a child of the card
  // until its fade ends within 0.15 s.
  engine::Sprite* platinum = card->getVipIcon();
  EXPECT_TRUE(displays(platinum, "icon_vip_baijin.png"));
  EXPECT_EQ(gold->getParent(), card);  // still fading out
  driver().stepSeconds(0.15f);
  EXPECT_EQ(gold->getParent(), nullptr);
  EXPECT_EQ(platinum->getOpacity(), 255);

  // Level 0 leaves no badge at all. Level 5 uses vip.png, where levels 1 and 2 have pictures of
  // their own.
  card->updateVIP(0);
  EXPECT_EQ(card->getVipIcon(), nullptr);
  card->updateVIP(5);
  EXPECT_TRUE(displays(card->getVipIcon(), "vip.png"));
  EXPECT_EQ(card->getVIPLevel(), 5);
}

TEST_F(KyProfileLayerTest, AVipNameRestsInPinkAndAChangeOfTheFlagAloneRenamesIt) {
  TestCard* card = show(player("20002", 1));
  driver().stepSeconds(2.1f);
  EXPECT_EQ(card->getName()->getColor(), engine::Color3B(229, 195, 51));
  // The name is the same and just the flag differs, which must still count as a change.
  card->updateName(engine::String::create("小龙"), true);  // the level shown is still 0
  EXPECT_TRUE(flashes(card->getName()));
  EXPECT_EQ(card->getName()->getColor(), KyProfileLayer::kVipNameColor);
}

TEST_F(KyProfileLayerTest, AmountsAreShortenedFromOneHundredThousandAndFlashOnlyWhenChanged) {
  TestCard* card = show(player("20002", 1));
  driver().stepSeconds(2.1f);
  card->updateGold(50000);
  EXPECT_EQ(card->getGold()->getString(), "50000");
  EXPECT_TRUE(flashes(card->getGold()));
  card->updateGold(123456);
  // 123456 is cut to 12 times ten thousand and 3 times a thousand; the last 456 are dropped, not
  // rounded.
  EXPECT_EQ(card->getGold()->getString(), "12万3千");
  EXPECT_TRUE(flashes(card->getGold()));
  EXPECT_EQ(card->getGold()->getColor(), KyProfileLayer::kValueColor);
  card->updateGold(123456);
  EXPECT_FALSE(flashes(card->getGold()));
  // The record made by player() already has a voucher of 12, so this is no change.
  card->updateVoucher(12);  // as shown
  EXPECT_FALSE(flashes(card->getVoucher()));
  card->updateScore(-3);
  EXPECT_EQ(card->getScore()->getString(), "积分:-3");
}

TEST_F(KyProfileLayerTest, TheFlashIsRedRestRedRestHalfASecondEach) {
  TestCard* card = show(player("20002", 1));
  driver().stepSeconds(2.1f);
  card->updateScore(7);
  const engine::Color3B expected[] = {kRed, KyProfileLayer::kValueColor, kRed,
                                      KyProfileLayer::kValueColor};
  // The colour is read 0.5, 1.0, 1.5 and 2.0 s after the update, at the end of each phase, so the
  // label is back at its resting colour after two seconds.
  for (const engine::Color3B& colour : expected) {
    driver().stepSeconds(0.5f);
    EXPECT_EQ(card->getScore()->getColor(), colour);
  }
}

TEST_F(KyProfileLayerTest, ACardWithoutLabelsKeepsItsNumbersUntouched) {
  KyProfileLayer* bare = KyProfileLayer::create(player("20002", 700));
  ASSERT_NE(bare, nullptr);
  // The record has 700 gold, yet the number stays 0 because there is no label to show it on.
  EXPECT_EQ(bare->getGoldInt(), 0);  // not updated while there is no gold label
  EXPECT_EQ(bare->getUnreadGoods()->getString(), "?");
  EXPECT_FALSE(bare->getUnreadGoodsBG()->isVisible());
}

}  // namespace
