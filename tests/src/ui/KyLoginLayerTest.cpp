/*
 * Drives the login dialog as a player would and checks which input it refuses, which warning it
 * shows and what its delegate hears. Each test begins with a new dialog in the scene, reporting to
 * a recording owner. Most go through confirm(), which fills both boxes and taps the confirm
 * button. A refusal shows up as a warning text, an acceptance as an entry in the owner's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyLoginLayer.h"

namespace {

// Joins name and password with a slash, so a single comparison covers both texts and their order.
class RecordingLoginOwner : public KyLoginLayerDelegate {
 public:
  void loginLayerOnClickClose(KyLoginLayer*) override { ++closes; }
  void loginLayerDidConfirm(KyLoginLayer*, engine::String* userID,
                            engine::String* password) override {
    confirmed.push_back(userID->getString() + "/" + password->getString());
  }
  int closes = 0;
  std::vector<std::string> confirmed;
};

class KyLoginLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    dialog_ = KyLoginLayer::create();
    ASSERT_NE(dialog_, nullptr);
    dialog_->setLoginDelegate(&owner_);
    scene()->addChild(dialog_, 20);
    driver().step();
  }
  // Sets the texts directly, without typing. Sounds are cleared just before the tap, so clicks()
  // afterwards counts that tap alone.
  void confirm(const std::string& name, const std::string& password) {
    dialog_->getUserNameEditBox()->setText(name);
    dialog_->getPasswordEditBox()->setText(password);
    clearSounds();
    ASSERT_TRUE(driver().tapText("确   定"));
  }
  std::string nameWarning() const { return dialog_->getNameWarning()->getString(); }
  std::string passwordWarning() const { return dialog_->getPswWarning()->getString(); }

  KyLoginLayer* dialog_ = nullptr;
  RecordingLoginOwner owner_;
};

// Lengths from 6 to 16 bytes are accepted, both ends included. A Chinese character takes three
// bytes in UTF-8, so two of them already reach the minimum and six exceed the maximum.
TEST_F(KyLoginLayerTest, PasswordLengthsAreCountedInBytes) {
  struct Case {
    std::string password;
    const char* warning;
  } cases[] = {
      {"12345", "密码长度需要大于6个字符"},
      {"123456", " "},
      {"1234567890123456", " "},
      {"12345678901234567", "密码长度需要小于16个字符"},
      {"主人", " "},                                 // two Chinese characters are six bytes
      {"主", "密码长度需要大于6个字符"},             // three
      {"主人主人主人", "密码长度需要小于16个字符"},  // eighteen
      {"", "密码不能为空"},
  };
  // All cases run on the same dialog, so an accepted password must also blank the warning left by
  // the case before it. A single space stands for no warning.
  for (const Case& c : cases) {
    owner_.confirmed.clear();
    confirm("vamro", c.password);
    EXPECT_EQ(passwordWarning(), c.warning) << c.password;
    EXPECT_EQ(nameWarning(), " ");
    bool accepted = std::string(c.warning) == " ";
    EXPECT_EQ(owner_.confirmed.size(), accepted ? 1u : 0u) << c.password;
    EXPECT_EQ(clicks(), 1);
  }
}

TEST_F(KyLoginLayerTest, AnEmptyAccountNameIsRefusedFirstAndAlone) {
  confirm("vamro", "123");  // a password warning to start with
  ASSERT_EQ(passwordWarning(), "密码长度需要大于6个字符");
  // The name is checked first and an empty one ends the attempt, so the password's old warning is
  // neither renewed nor cleared.
  confirm("", "");
  EXPECT_EQ(nameWarning(), "用户名不能为空");
  EXPECT_EQ(passwordWarning(), "密码长度需要大于6个字符");  // left as it was
  EXPECT_TRUE(owner_.confirmed.empty());
}

TEST_F(KyLoginLayerTest, BothFieldsEmptyShowOnlyTheAccountWarning) {
  confirm("", "");
  EXPECT_EQ(nameWarning(), "用户名不能为空");
  EXPECT_EQ(passwordWarning(), " ");
}

TEST_F(KyLoginLayerTest, AnAcceptedPairGoesToTheDelegateWithItsTexts) {
  confirm("玩家一号", "secret99");
  EXPECT_EQ(owner_.confirmed, std::vector<std::string>{"玩家一号/secret99"});
  EXPECT_EQ(dialog_->getParent(), scene());  // the delegate decides
}

TEST_F(KyLoginLayerTest, ASecondAttemptReplacesTheKeptTexts) {
  // This password is too short, yet the name is kept: the texts are stored on each attempt,
  // whether accepted or refused.
  confirm("first", "1");
  ASSERT_NE(dialog_->getLastUserID(), nullptr);
  EXPECT_EQ(dialog_->getLastUserID()->getString(), "first");
  confirm("second", "1234567");
  EXPECT_EQ(dialog_->getLastUserID()->getString(), "second");
  EXPECT_EQ(dialog_->getLastPassword()->getString(), "1234567");
}

TEST_F(KyLoginLayerTest, TypedTextReachesTheBoxesAndThePasswordIsMasked) {
  ASSERT_TRUE(driver().tapNode(dialog_->getUserNameEditBox()));
  ASSERT_TRUE(driver().typeText("vamro"));
  ASSERT_TRUE(driver().tapNode(dialog_->getPasswordEditBox()));
  ASSERT_TRUE(driver().typeText("abcdef"));
  // Only the displayed text is masked; the delegate still receives the typed characters.
  EXPECT_EQ(dialog_->getPasswordEditBox()->getDisplayedText(), "******");
  driver().tapText("确   定");
  EXPECT_EQ(owner_.confirmed, std::vector<std::string>{"vamro/abcdef"});
}

TEST_F(KyLoginLayerTest, TheCloseButtonAsksTheDelegate) {
  driver().tap({427 + 234, 240 + 150});
  EXPECT_EQ(owner_.closes, 1);
  EXPECT_EQ(dialog_->getParent(), scene());
}

TEST_F(KyLoginLayerTest, WithoutADelegateCloseAndAcceptRemoveTheDialog) {
  // Removal from the scene would otherwise destroy the dialog before its parent can be checked.
  engine::RefPtr<KyLoginLayer> held(dialog_);
  dialog_->setLoginDelegate(nullptr);
  driver().tap({427 + 234, 240 + 150});
  EXPECT_EQ(dialog_->getParent(), nullptr);

  KyLoginLayer* second = KyLoginLayer::create();
  // Lets go of the first dialog and keeps the second. dialog_ has to be moved over as well,
  // because confirm() and the warning helpers work through it.
  held = second;
  scene()->addChild(second);
  driver().step();
  dialog_ = second;
  confirm("vamro", "123");  // refused: it stays
  EXPECT_EQ(second->getParent(), scene());
  confirm("vamro", "1234567");
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(KyLoginLayerTest, NothingBehindTheDialogCanBeTouched) {
  int behind = 0;
  engine::ControlButton* under = engine::ControlButton::create("底下", "Arial", 24);
  under->setPreferredSize({100, 50});
  under->setPosition(60, 40);
  under->addHandler(this, engine::ControlEvent::kTouchUpInside,
                    [&](engine::Ref*, engine::ControlEvent) { ++behind; });
  // Added after the dialog and with no touch priority set, the button must still not receive the
  // tap.
  scene()->addChild(under);
  driver().step();
  driver().tap({60, 40});
  EXPECT_EQ(behind, 0);
}

}  // namespace
