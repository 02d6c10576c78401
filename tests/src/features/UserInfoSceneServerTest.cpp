// The user centre's roads that cross the network, headless against the real
// managers connected to the fake game server with its default goods: the
// quick VIP offer (guide 202) and its purchase, the quick charge of the
// personal tab, switching account back to the hall, and the personal tab's
// password change up to the saved password.
#include "data/AccountStore.h"
#include "data/PlayerData.h"
#include "engine/base/Integer.h"
#include "engine/scene/SceneStack.h"
#include "features/PersonalInfoView.h"
#include "features/UserInfoScene.h"
#include "lobby/HallScene.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "ui/KyAlertView.h"
#include "ui/KyEditPasswordLayer.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyLoginLayer.h"

namespace {

// config.json's goods of the two offers: the quick VIP and the quick charge.
constexpr int kQuickVIPGoods = 61;
constexpr int kQuickChargeGoods = 84;
constexpr int kQuickVIPGuide = 202;
constexpr int kQuickChargeGuide = 201;

class UserInfoSceneServerTest : public FeatureSceneTest {
 protected:
  // Opens the user centre on the tab once its profile has come.
  UserInfoScene* openUserCentre(short tab = -1) {
    UserDataManager::sharedManager()->setUserInfoTabID(tab);
    const int profiles = recorder->count("kDidGetProfile");
    UserInfoScene* scene = show(UserInfoScene::create());
    EXPECT_TRUE(waitFor("kDidGetProfile", profiles + 1));
    driver->step();
    return scene;
  }

  static KyGuideLayer* guideOn(engine::Node* scene, int type) {
    for (engine::Node* child : scene->getChildren()) {
      auto* guide = engine::as<KyGuideLayer>(child);
      if (guide && guide->getTag() == type) return guide;
    }
    return nullptr;
  }

  template <class T>
  static T* childOf(engine::Node* scene) {
    for (engine::Node* child : scene->getChildren()) {
      if (auto* found = engine::as<T>(child)) return found;
    }
    return nullptr;
  }

  bool reported(const std::string& event) const {
    for (const auto& call : bridge.calls) {
      if (call.name == "onEvent" && !call.arguments.empty() && call.arguments[0] == event) {
        return true;
      }
    }
    return false;
  }

  static PersonalInfoView* personalTab(UserInfoScene* scene) {
    return scene->getTabView() ? scene->getTabView()->getInfoView() : nullptr;
  }
};

TEST_F(UserInfoSceneServerTest, BecomingVipOffersTheQuickVipGoodsAndBuysThem) {
  bridge.answers.operatorType = 1;
  bridge.answers.payAccepted = true;
  connect();
  UserInfoScene* scene = openUserCentre(2);
  ASSERT_TRUE(driver->tapText("立刻成为VIP"));
  driver->step();
  EXPECT_TRUE(reported("info_buy"));
  KyGuideLayer* offer = guideOn(scene, kQuickVIPGuide);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(engine::as<GoodsData>(offer->getUserObject())->getItemID(), kQuickVIPGoods);
  EXPECT_NE(driver->findButtonByTitle(" 确   认 "), nullptr);

  ASSERT_TRUE(driver->tapText(" 确   认 "));
  driver->step(2);
  EXPECT_EQ(guideOn(scene, kQuickVIPGuide), nullptr);
  // The shell takes the payment by SMS, the channel of the offers.
  bool paid = false;
  for (const auto& call : bridge.calls) {
    if (call.name.starts_with("payBySMS") && call.arguments.size() > 1) {
      paid = call.arguments[1] == std::to_string(kQuickVIPGoods);
    }
  }
  EXPECT_TRUE(paid);
}

TEST_F(UserInfoSceneServerTest, TheChargeButtonOffersTheQuickCharge) {
  connect();
  UserInfoScene* scene = openUserCentre();
  PersonalInfoView* tab = personalTab(scene);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(driver->tapNode(tab->getChargeButton()));
  driver->step();
  KyGuideLayer* offer = guideOn(scene, kQuickChargeGuide);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(engine::as<GoodsData>(offer->getUserObject())->getItemID(), kQuickChargeGoods);
}

TEST_F(UserInfoSceneServerTest, SwitchingAccountLogsInAgainAndReturnsToTheHall) {
  UserInfoScene* scene = show(UserInfoScene::create());
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  driver->tap({visible.width - 40, visible.height - 50});  // the account button
  driver->step();
  EXPECT_TRUE(reported("info_relogin"));
  ASSERT_NE(scene->getLoginLayer(), nullptr);

  connect();  // the other account's login ends with the server's start
  EXPECT_TRUE(stepUntil([] {
    return engine::as<HallScene>(engine::SceneStack::getInstance().getRunning()) != nullptr;
  }));
}

TEST_F(UserInfoSceneServerTest, ThePasswordChangeReachesTheServerAndIsSaved) {
  ASSERT_TRUE(AccountStore::writeSecret("kPasswordKey", "stored77"));
  connect(R"({"routes": {"user.userHandler.modify_password":
              {"body": {"code": 200, "password": "abcdef"}}}})");
  UserInfoScene* scene = openUserCentre();
  ASSERT_TRUE(driver->tapText("修改密码"));
  driver->step();
  auto* dialog = childOf<KyEditPasswordLayer>(scene);
  ASSERT_NE(dialog, nullptr);
  if (engine::EditBox* old = dialog->getOldPswEditBox()) old->setText("stored77");
  dialog->getNewPswEditBox()->setText("abcdef");
  dialog->getConfirmPswEditBox()->setText("abcdef");
  ASSERT_TRUE(driver->tapText("确   定"));
  driver->step();
  EXPECT_EQ(childOf<KyEditPasswordLayer>(scene), nullptr);

  std::string sent = serverSaw("user.userHandler.modify_password");
  EXPECT_NE(sent.find("\"old_password\": \"stored77\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("\"new_password\": \"abcdef\""), std::string::npos) << sent;
  EXPECT_TRUE(stepUntil([&] { return driver->findByText("[b]保存密码成功[/b]") != nullptr; }));
  EXPECT_EQ(UserDataManager::sharedManager()->getPassword(), "abcdef");
}

}  // namespace
