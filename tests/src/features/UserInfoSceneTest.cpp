// The user centre headless: the first visit's tab, the nickname's checks and
// the save button, the sex switch, the win rate, leaving with edits (save or
// drop), the password answers, the remembered tab across a store round trip
// and the props and privileges tabs.

#include <gtest/gtest.h>

#include <string>

#include "data/ItemDataManager.h"
#include "engine/base/Bool.h"
#include "engine/base/Integer.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneStack.h"
#include "features/SettingScene.h"
#include "features/StoreScene.h"
#include "features/UserInfoScene.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "ui/ButtonHelper.h"
#include "ui/KyAlertView.h"

namespace {

// Fixture with a signed-in player and no server connection of its own. Tests change the player,
// the stack or the remembered tab before they show the screen, then drive its views directly or
// through the driver.
class UserInfoSceneTest : public SceneTest {
 protected:
  // The base is set up first, then the player is handed to the shared manager. Three wins and one
  // loss give the 75.0% that the first test looks for. The tab is put back to -1 because the
  // manager is shared and could still hold a tab from an earlier test.
  void SetUp() override {
    SceneTest::SetUp();
    player = PlayerData::create();
    player->setUid(engine::String::create("10001"));
    player->setName(engine::String::create("雀友1024"));
    player->setSex(1);
    player->setGold(123456);
    player->setWinGamesCount(3);
    player->setLoseGamesCount(1);
    UserDataManager::sharedManager()->setData(player);
    UserDataManager::sharedManager()->setUserID("player1024");
    UserDataManager::sharedManager()->setUserInfoTabID(-1);
  }

  // Gives null when the running scene is of another type, so a null check doubles as a check of
  // which screen is open.
  template <class Scene>
  Scene* running() const {
    return engine::as<Scene>(engine::SceneStack::getInstance().getRunning());
  }

  // Null when the screen has no tab view or when another tab is showing, as the personal view
  // exists only while its tab is open.
  PersonalInfoView* info(UserInfoScene* scene) const {
    return scene->getTabView() ? scene->getTabView()->getInfoView() : nullptr;
  }

  // Replaces the nickname as a user would. Beginning the edit loads the present name into the box,
  // so it has to be deleted first or the new text would be added to it. The name is judged when
  // editing ends, and an empty text leaves an empty name to be judged.
  static void typeNickName(PersonalInfoView* view, const std::string& text) {
    engine::EditBox* box = view->getNickNameBox();
    box->beginEditing();
    while (!box->getText().empty()) box->deleteBackward();  // the old name first
    box->insertText(text);
    box->endEditing();
  }

  // Counts alerts among the scene's direct children. Alerts that nobody closes stay there, so the
  // count grows over a test.
  static int alertsOn(engine::Node* scene) {
    int count = 0;
    for (engine::Node* child : scene->getChildren())
      count += engine::as<KyAlertView>(child) ? 1 : 0;
    return count;
  }

  // Sets the new state and then sends the value-changed event by hand, so that the screen's
  // handler runs as it would after a touch.
  static void toggle(engine::ControlSwitch* control) {
    control->setOn(!control->isOn());
    control->sendActionsForControlEvents(engine::ControlEvent::kValueChanged);
  }

  // The same object that the shared manager holds, so changes made here are seen by the screen and
  // its edits can be read back. This plain pointer keeps no reference.
  PlayerData* player = nullptr;
};

TEST_F(UserInfoSceneTest, FirstVisitShowsThePersonalTabWithTheSaveButtonOff) {
  UserInfoScene* scene = show(UserInfoScene::create());
  ASSERT_NE(scene->getTabView(), nullptr);
  PersonalInfoView* view = info(scene);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(scene->getTabView()->getInfoSprite()->isSelected());
  EXPECT_FALSE(scene->getTabView()->getPrivilegeSprite()->isSelected());
  EXPECT_FALSE(view->getSaveButton()->isEnabled());
  EXPECT_NE(driver->findByText("胜率:75.0%(3胜1负)"), nullptr);
  EXPECT_NE(driver->findByText("账号: player1024"), nullptr);
  // The present name is the box's placeholder, not its text.
  EXPECT_EQ(view->getNickNameBox()->getPlaceHolder(), "雀友1024");
}

// With no games there is no total to divide by, so dashes stand in for the percentage while the
// counts are still shown.
TEST_F(UserInfoSceneTest, PlayerWithoutGamesShowsDashes) {
  player->setWinGamesCount(0);
  player->setLoseGamesCount(0);
  show(UserInfoScene::create());
  EXPECT_NE(driver->findByText("胜率:--(0胜0负)"), nullptr);
}

TEST_F(UserInfoSceneTest, AcceptedNicknameIsEditedAndEnablesSave) {
  UserInfoScene* scene = show(UserInfoScene::create());
  PersonalInfoView* view = info(scene);
  typeNickName(view, "东风不破");
  // An accepted name is written to the player as soon as editing ends, before any save. The edited
  // flag records that it still has to be sent, and saving clears the flag and disables the button
  // again.
  EXPECT_EQ(player->getName()->getString(), "东风不破");
  EXPECT_TRUE(player->getIsUserInfoEdited());
  EXPECT_TRUE(view->getSaveButton()->isEnabled());
  EXPECT_EQ(alertsOn(scene), 0);

  view->saveBtnOnClick();
  EXPECT_FALSE(player->getIsUserInfoEdited());
  EXPECT_FALSE(view->getSaveButton()->isEnabled());
}

TEST_F(UserInfoSceneTest, ATapOnTheNicknameEditsTheWholeNameAtTheCursor) {
  player->setName(engine::String::create("本机玩家"));
  UserInfoScene* scene = show(UserInfoScene::create());
  PersonalInfoView* view = info(scene);
  engine::EditBox* box = view->getNickNameBox();
  // The idle box cuts the four-character name to three characters and dots. That is display only:
  // once tapped, it must hold the whole name, or an edit would save the shortened one.
  EXPECT_EQ(box->getDisplayedText(), "本机玩...");
  ASSERT_TRUE(driver->tapNode(box));
  ASSERT_TRUE(box->isEditing());
  EXPECT_EQ(box->getText(), "本机玩家");
  // The cursor counts characters, not bytes: it is 4 at the end of a name that takes 12 bytes in
  // UTF-8.
  EXPECT_EQ(box->getCursor(), 4u);
  EXPECT_TRUE(box->isCursorShown());
  box->insertText("2");
  box->submit();
  EXPECT_EQ(player->getName()->getString(), "本机玩家2");
  EXPECT_TRUE(view->getSaveButton()->isEnabled());
  // Saving clears the edited flag, so the flag checked after the next edit can come from that edit
  // alone.
  view->saveBtnOnClick();

  // In and out again without a change: no edit, the placeholder back.
  ASSERT_TRUE(driver->tapNode(box));
  EXPECT_EQ(box->getText(), "本机玩家2");
  box->endEditing();
  EXPECT_EQ(box->getText(), "");
  EXPECT_FALSE(player->getIsUserInfoEdited());
  EXPECT_EQ(alertsOn(scene), 0);
}

TEST_F(UserInfoSceneTest, EmptyAndSensitiveNicknamesAreRefused) {
  UserInfoScene* scene = show(UserInfoScene::create());
  PersonalInfoView* view = info(scene);
  typeNickName(view, "");
  EXPECT_EQ(alertsOn(scene), 1);
  EXPECT_NE(driver->findByText("昵称不能设置为空字符串，请重新修改"), nullptr);

  typeNickName(view, "官方客服");
  // Two, because the alert for the empty name is still on the scene.
  EXPECT_EQ(alertsOn(scene), 2);
  EXPECT_NE(driver->findByText("昵称不合法，请重新修改"), nullptr);
  // A refused name is dropped from the box and doesn't reach the player, so there is nothing to
  // save.
  EXPECT_EQ(view->getNickNameBox()->getText(), "");
  EXPECT_EQ(player->getName()->getString(), "雀友1024");
  EXPECT_FALSE(player->getIsUserInfoEdited());
  EXPECT_FALSE(view->getSaveButton()->isEnabled());
}

TEST_F(UserInfoSceneTest, SexSwitchedTwiceKeepsTheSexButEnablesSave) {
  UserInfoScene* scene = show(UserInfoScene::create());
  PersonalInfoView* view = info(scene);
  ASSERT_NE(view->getSexSwitch(), nullptr);
  EXPECT_TRUE(view->getSexSwitch()->isOn());
  clearSounds();
  toggle(view->getSexSwitch());
  EXPECT_EQ(player->getSex(), 0);
  // The default passed is true, so a false result proves that the switch stored its value on the
  // device.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("user_sex", true));
  toggle(view->getSexSwitch());
  EXPECT_EQ(player->getSex(), 1);
  EXPECT_EQ(clicks(), 2);
  // The flag stays set although the sex is back at 1: a switch counts as an edit without a
  // comparison with the starting value.
  EXPECT_TRUE(player->getIsUserInfoEdited());
  EXPECT_TRUE(view->getSaveButton()->isEnabled());
}

TEST_F(UserInfoSceneTest, UnknownSexFallsBackToTheDevicesChoice) {
  // 2 is neither of the values the switch writes, 0 and 1, so the stored device setting decides.
  player->setSex(2);
  engine::UserDefault::getInstance()->setBoolForKey("user_sex", true);
  UserInfoScene* scene = show(UserInfoScene::create());
  EXPECT_TRUE(info(scene)->getSexSwitch()->isOn());
}

TEST_F(UserInfoSceneTest, UnsavedEditsOnBackAskAndCancelLeavesUnedited) {
  // The last entry is the open screen and the one before it is where back leads, here the
  // settings.
  setStack({1, 12, 11});
  UserInfoScene* scene = show(UserInfoScene::create());
  typeNickName(info(scene), "东风不破");
  scene->backOnClick();
  ASSERT_NE(guideOn(scene, 12), nullptr);
  // Asking about the edits leaves the remembered tab as it was.
  EXPECT_EQ(UserDataManager::sharedManager()->getUserInfoTabID(), -1);

  ASSERT_TRUE(driver->tapText("取   消"));
  // Cancelling clears the flag, then goes on with the leaving that the question held up.
  EXPECT_FALSE(player->getIsUserInfoEdited());
  driver->stepSeconds(1.5f);
  EXPECT_NE(running<SettingScene>(), nullptr);
}

TEST_F(UserInfoSceneTest, SaveInTheGuideSendsAndStays) {
  setStack({1, 12, 11});
  UserInfoScene* scene = show(UserInfoScene::create());
  PersonalInfoView* view = info(scene);
  typeNickName(view, "东风不破");
  scene->backOnClick();
  ASSERT_TRUE(driver->tapText("保   存"));
  EXPECT_FALSE(player->getIsUserInfoEdited());
  EXPECT_FALSE(view->getSaveButton()->isEnabled());
  // The same wait in which cancelling reaches the settings, so a scene change would show here.
  // Comparing pointers also rules out a new user centre in place of the old.
  driver->stepSeconds(1.5f);
  EXPECT_EQ(running<UserInfoScene>(), scene);
  EXPECT_EQ(guideOn(scene, 12), nullptr);
}

TEST_F(UserInfoSceneTest, PasswordAnswers) {
  UserInfoScene* scene = show(UserInfoScene::create());
  UserDataManager* users = UserDataManager::sharedManager();
  users->setPassword("stored01");
  // Builds the server's reply with the code as text. A code of 0 or a null password leaves that
  // key out, which differs from an empty password.
  auto answer = [](int code, const char* password) {
    engine::Dictionary* reply = engine::Dictionary::create();
    if (code) reply->setObject(engine::String::create(std::to_string(code)), "code");
    if (password) reply->setObject(engine::String::create(password), "password");
    return reply;
  };
  // A reply without a code is ignored. This check comes first because it needs a scene without
  // alerts.
  post(UserDataManager::kDidSetPasswordKey, answer(0, "ignored1"));
  EXPECT_EQ(alertsOn(scene), 0);
  // Code 200 reports success, but the stored password changes only if the reply carries one that
  // isn't empty.
  post(UserDataManager::kDidSetPasswordKey, answer(200, nullptr));
  EXPECT_NE(driver->findByText("[b]保存密码成功[/b]"), nullptr);
  EXPECT_EQ(users->getPassword(), "stored01");
  post(UserDataManager::kDidSetPasswordKey, answer(200, ""));
  EXPECT_EQ(users->getPassword(), "stored01");
  post(UserDataManager::kDidSetPasswordKey, answer(200, "newpass1"));
  EXPECT_EQ(users->getPassword(), "newpass1");
  // On a failure code the password in the reply is not taken over.
  post(UserDataManager::kDidSetPasswordKey, answer(500, "other01"));
  EXPECT_NE(driver->findByText("[b]保存密码失败[/b]"), nullptr);
  EXPECT_EQ(users->getPassword(), "newpass1");
}

TEST_F(UserInfoSceneTest, StoreRoundTripComesBackToTheProps) {
  setStack({1, 11});
  UserDataManager::sharedManager()->setUserInfoTabID(3);
  UserInfoScene* scene = show(UserInfoScene::create());
  MyGoodsView* goods = scene->getTabView()->getMyGoodsView();
  ASSERT_NE(goods, nullptr);
  ASSERT_GT(goods->getItemList()->count(), 0u);
  // The card's buy handler is called directly. It records props as the store's entrance and puts
  // the store's id, 3, on top of the stack, while the remembered tab, also 3, stays for the way
  // back.
  engine::as<MyGoodsItem>(goods->getItemList()->objectAtIndex(0))->buyButtonOnClick();
  driver->stepSeconds(1.5f);
  StoreScene* store = running<StoreScene>();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), kItemTypeProp);
  EXPECT_EQ(UserDataManager::sharedManager()->getUserInfoTabID(), 3);
  EXPECT_EQ(stack(), (std::vector<int>{1, 11, 3}));

  store->backOnClick();
  driver->stepSeconds(1.5f);
  // Back creates a new user centre, which picks its tab from the remembered id. The props view
  // exists and the personal view doesn't, so one tab is built at a time.
  UserInfoScene* again = running<UserInfoScene>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->getTabView()->getMyGoodsView(), nullptr);
  EXPECT_EQ(again->getTabView()->getInfoView(), nullptr);
  EXPECT_TRUE(again->getTabView()->getMyGoodsSprite()->isSelected());
}

TEST_F(UserInfoSceneTest, OwnedPropShowsItsDaysAndTheOthersNone) {
  engine::Array* props = ItemDataManager::sharedManager()->itemsWithType(kItemTypeProp, true);
  ASSERT_NE(props, nullptr);
  auto* first = engine::as<ItemData>(props->objectAtIndex(0));
  // An owned copy without a name takes the catalogue's name by its id.
  engine::Dictionary* owned = engine::Dictionary::create();
  owned->setObject(engine::String::create(std::to_string(first->getId())), "id");
  ItemData* copy = ItemData::create(owned);
  ASSERT_NE(copy, nullptr);
  // Clears the name so that the lookup by id has to supply it. The name is then read from the copy
  // itself, which shows that the screen fills in the owned item.
  copy->setName(nullptr);
  copy->setRemainDay(5);
  player->setGoodsList(engine::Array::createWithObjects({copy}));
  UserDataManager::sharedManager()->setUserInfoTabID(3);
  UserInfoScene* scene = show(UserInfoScene::create());
  MyGoodsView* goods = scene->getTabView()->getMyGoodsView();
  ASSERT_NE(goods, nullptr);
  auto* card = engine::as<MyGoodsItem>(goods->getItemList()->objectAtIndex(0));
  EXPECT_EQ(card->getRemainDays(), 5);
  EXPECT_EQ(copy->getName()->getString(), first->getName()->getString());
  EXPECT_NE(driver->findByText("还有5天过期"), nullptr);
  auto* second = engine::as<MyGoodsItem>(goods->getItemList()->objectAtIndex(1));
  EXPECT_EQ(second->getRemainDays(), 0);
  // Cards are a quarter of the tab's width apart, by whole-number division: a width of 766 would
  // put the second card at 191.
  EXPECT_FLOAT_EQ(second->getPosition().x, float(goods->getWidth() / 4));
}

TEST_F(UserInfoSceneTest, NonVipSeesTheInvitationGreyNamesAndTheButton) {
  player->setVipLevel(0);
  UserDataManager::sharedManager()->setUserInfoTabID(2);
  UserInfoScene* scene = show(UserInfoScene::create());
  ASSERT_NE(scene->getTabView()->getPrivilegeView(), nullptr);
  EXPECT_NE(driver->findByText("您还不是VIP玩家，成为VIP可获得以下特权"), nullptr);
  EXPECT_NE(driver->findButtonByTitle("立刻成为VIP"), nullptr);
}

TEST_F(UserInfoSceneTest, PrivilegeGridRowsOfThree) {
  const int width = 766;
  // Whole-number division: (766 - 300) / 6 is 77. The first cell is at 2 * 77 = 154 and the third
  // at 154 + 2 * 177 = 508. Index 6 opens the third row, back at 154 and 200 lower.
  const int gap = (width - 300) / 6;
  EXPECT_EQ(MyPrivilegeView::cellPosition(width, 0), (engine::Vec2{float(2 * gap), 0}));
  EXPECT_EQ(MyPrivilegeView::cellPosition(width, 2),
            (engine::Vec2{float(2 * gap + 2 * (gap + 100)), 0}));
  EXPECT_EQ(MyPrivilegeView::cellPosition(width, 6), (engine::Vec2{float(2 * gap), -200}));
}

// The packaged catalogue fits both tabs: at most the four prop cards the
// tab's width holds, and privilege names on one line of their 100-point box
// (a second line would fall on the row's shelf).
TEST_F(UserInfoSceneTest, ThePackagedCatalogueFitsThePropsAndPrivilegeTabs) {
  UserDataManager::sharedManager()->setUserInfoTabID(3);
  UserInfoScene* props = show(UserInfoScene::create());
  MyGoodsView* goods = props->getTabView()->getMyGoodsView();
  ASSERT_NE(goods, nullptr);
  ASSERT_GT(goods->getItemList()->count(), 0u);
  for (engine::Ref* entry : *goods->getItemList()) {
    auto* card = engine::as<MyGoodsItem>(entry);
    // The card's right edge must stay inside the tab. At a width of 766 a quarter is 191, so a
    // fourth card ends at 764 and fits, while a fifth would end at 955.
    EXPECT_LE(card->getPosition().x + float(goods->getWidth() / 4), float(goods->getWidth()));
  }

  UserDataManager::sharedManager()->setUserInfoTabID(2);
  show(UserInfoScene::create());
  engine::Array* list = ItemDataManager::sharedManager()->VIPPrilegeList();
  ASSERT_NE(list, nullptr);
  for (engine::Ref* entry : *list) {
    const std::string name = engine::as<ItemData>(entry)->getName()->getString();
    auto* label = engine::as<engine::Label>(driver->findByText(name));
    ASSERT_NE(label, nullptr) << name;
    // A label made without a box measures the name on one line, to be compared with the width of
    // the label on screen. Font and size have to match those of the tab, or the comparison means
    // nothing.
    const float line =
        engine::Label::create(name, ButtonHelper::kFontName, 20)->getContentSize().width;
    EXPECT_LE(line, label->getContentSize().width) << name;
  }
}

TEST_F(UserInfoSceneTest, BecomingVipWithoutQuickGoodsOpensTheVipTab) {
  setStack({1, 11});
  UserInfoScene* scene = show(UserInfoScene::create());
  // The handler is called directly with the VIP type and tab 2. With no quick goods to offer it
  // opens the store at VIP and remembers tab 2, so coming back lands on the privileges.
  scene->userInfoSceneDidClickedBuyWithKyItemType(kItemTypeVIP, 2);
  driver->stepSeconds(1.5f);
  EXPECT_NE(running<StoreScene>(), nullptr);
  EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), kItemTypeVIP);
  EXPECT_EQ(UserDataManager::sharedManager()->getUserInfoTabID(), 2);
}

}  // namespace
