/*
 * Tests a password dialog that has two rows on first use and a third one for the old password
 * afterwards. confirm() fills the boxes and taps the button; refused input shows a warning under
 * the row at fault, and accepted input reaches the delegate as an old and a new password. The
 * fixture starts each test from a temporary folder with "stored77" as the stored password, so the
 * first-use flag is not yet written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AccountStore.h"
#include "engine/base/String.h"
#include "engine/core/UserDefault.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "ui/KyControlButton.h"
#include "ui/KyEditPasswordLayer.h"

namespace {

// A change is kept as "old>new", so one string shows which password was handed on as the old one.
class RecordingPasswordOwner : public KyEditPasswordLayerDelegate {
 public:
  void editPasswordLayerDidChangePassword(KyEditPasswordLayer*, engine::String* oldPassword,
                                          engine::String* newPassword) override {
    changes.push_back(oldPassword->getString() + ">" + newPassword->getString());
  }
  void editPasswordLayerDidClickClose(KyEditPasswordLayer*) override { ++closes; }
  std::vector<std::string> changes;
  int closes = 0;
};

class KyEditPasswordLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    // The folder is set before the old settings object is dropped, so that the next getInstance()
    // starts from the new folder and not from values held in memory.
    engine::FileUtils::getInstance()->setWritablePath(folder_.path());
    engine::UserDefault::destroyInstance();
    bridge_.install();
    ASSERT_TRUE(AccountStore::writeSecret("kPasswordKey", "stored77"));
  }
  KyEditPasswordLayer* show() {
    dialog_ = KyEditPasswordLayer::create();
    EXPECT_NE(dialog_, nullptr);
    dialog_->setDelegate(&owner_);
    scene()->addChild(dialog_, 15);
    driver().step();
    return dialog_;
  }
  void confirm(const std::string& fresh, const std::string& again,
               const std::string* old = nullptr) {
    // A null old leaves the box alone, as the first-use form has no such row. An empty string is
    // different: it is entered and checked like any other input.
    if (old) dialog_->getOldPswEditBox()->setText(*old);
    dialog_->getNewPswEditBox()->setText(fresh);
    dialog_->getConfirmPswEditBox()->setText(again);
    ASSERT_TRUE(driver().tapText("确   定"));
  }
  std::string warning() const { return dialog_->getWarningLabel()->getString(); }
  engine::Vec2 warningAt() const { return dialog_->getWarningLabel()->getPosition(); }
  // A missing key reads as true, so an untouched store counts as the first time.
  static bool firstTimeFlag() {
    return engine::UserDefault::getInstance()->getBoolForKey(
        KyEditPasswordLayer::kSetPasswordFirstTimeKey, true);
  }

  TempFolder folder_;
  MemoryCredentialStore credentials_;
  RecordingAppMiddleLayer bridge_;
  RecordingPasswordOwner owner_;
  KyEditPasswordLayer* dialog_ = nullptr;
};

TEST_F(KyEditPasswordLayerTest, TheFirstTimeTwoRowsHandOnTheStoredPasswordAsTheOldOne) {
  show();
  EXPECT_TRUE(dialog_->isFirstTime());
  EXPECT_EQ(dialog_->getOldPswNode(), nullptr);
  EXPECT_EQ(dialog_->getNewPswNode()->getPosition(), engine::Vec2(0, 55));
  EXPECT_EQ(dialog_->getConfirmPswNode()->getPosition(), engine::Vec2(0, -5));
  EXPECT_NE(driver().findByText("[b]设 置 密 码[/b]"), nullptr);
  confirm("abcdef", "abcdef");
  // No old password was typed; the dialog took "stored77" from the store.
  EXPECT_EQ(owner_.changes, std::vector<std::string>{"stored77>abcdef"});
  EXPECT_FALSE(firstTimeFlag());             // whatever the server will answer
  EXPECT_EQ(dialog_->getParent(), scene());  // the delegate decides

  // The form is chosen when a dialog is created, so the cleared flag shows only in a new one. Its
  // three rows keep the distance of 60 but start at 80 instead of 55.
  dialog_->removeFromParent();
  show();
  EXPECT_FALSE(dialog_->isFirstTime());
  ASSERT_NE(dialog_->getOldPswNode(), nullptr);
  EXPECT_EQ(dialog_->getOldPswNode()->getPosition(), engine::Vec2(0, 80));
  EXPECT_EQ(dialog_->getNewPswNode()->getPosition(), engine::Vec2(0, 20));
  EXPECT_EQ(dialog_->getConfirmPswNode()->getPosition(), engine::Vec2(0, -40));
  EXPECT_NE(driver().findByText("[b]修 改 密 码[/b]"), nullptr);
}

TEST_F(KyEditPasswordLayerTest, AWrongOrEmptyOldPasswordIsRefusedAtItsRow) {
  // Must come before show(), or the dialog would have no row for the old password.
  engine::UserDefault::getInstance()->setBoolForKey(KyEditPasswordLayer::kSetPasswordFirstTimeKey,
                                                    false);
  show();
  for (std::string old : {"stored78", ""}) {
    confirm("abcdef", "abcdef", &old);
    EXPECT_EQ(warning(), "原密码输入有误") << old;
    // The warning stands 30 below the row it belongs to: 80 - 30 = 50.
    EXPECT_EQ(warningAt(), engine::Vec2(-150, 50));
  }
  EXPECT_TRUE(owner_.changes.empty());
  std::string right = "stored77";
  confirm("abcdef", "abcdef", &right);
  EXPECT_EQ(owner_.changes, std::vector<std::string>{"stored77>abcdef"});
  // Accepted input also clears the earlier warning, to a single space and not to an empty text.
  EXPECT_EQ(warning(), " ");
}

TEST_F(KyEditPasswordLayerTest, TheNewPasswordIsCheckedInBytesAndTheConfirmationAfterIt) {
  show();
  // rowY is the row at fault: 55 for the new password and -5 for the confirmation. The new
  // password is checked first, so two empty boxes give the warning for the upper row.
  struct Case {
    std::string fresh, again;
    const char* warning;
    float rowY;
  } cases[] = {
      {"", "", "新密码不能为空", 55},
      {"12345", "12345", "密码长度需要大于6个字符", 55},
      {"12345678901234567", "12345678901234567", "密码长度需要小于16个字符", 55},
      {"主人主人主人", "主人主人主人", "密码长度需要小于16个字符", 55},  // 18 bytes
      {"123456", "", "请再次输入密码", -5},
      {"123456", "123457", "两次密码输入不一致", -5},
  };
  for (const Case& c : cases) {
    confirm(c.fresh, c.again);
    EXPECT_EQ(warning(), c.warning) << c.fresh;
    EXPECT_EQ(warningAt(), engine::Vec2(-150, c.rowY - 30)) << c.fresh;
  }
  EXPECT_TRUE(owner_.changes.empty());
  // Refused input leaves the flag alone, so the next dialog would still use the two-row form.
  EXPECT_TRUE(firstTimeFlag());
  confirm("主人", "主人");  // six bytes
  // Sixteen bytes are the longest password taken, as six are the shortest. The second change still
  // starts from "stored77", because the open dialog keeps its form and its source for the old
  // password.
  confirm("1234567890123456", "1234567890123456");
  EXPECT_EQ(owner_.changes,
            (std::vector<std::string>{"stored77>主人", "stored77>1234567890123456"}));
}

TEST_F(KyEditPasswordLayerTest, CloseAsksTheDelegateAndWithoutOneTheDialogLeaves) {
  show();
  // The close button is 234 to the right of the screen's centre and 135 above it, which makes the
  // point (661, 375).
  driver().tap({427 + 234, 240 + 150 - 15});
  EXPECT_EQ(owner_.closes, 1);
  engine::RefPtr<KyEditPasswordLayer> held(dialog_);
  dialog_->setDelegate(nullptr);
  // With no delegate to decide, an accepted change removes the dialog itself; the reference above
  // keeps it readable afterwards.
  confirm("abcdef", "abcdef");
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

TEST_F(KyEditPasswordLayerTest, TheBarrierTakesTouchesBehindTheDialog) {
  show();
  bool reached = false;
  KyControlButton* behind = KyControlButton::create(engine::Scale9Sprite::create());
  behind->setPreferredSize({100, 100});
  behind->setPosition(50, 50);
  behind->addHandler(&reached, engine::ControlEvent::kTouchUpInside,
                     [&](engine::Ref*, engine::ControlEvent) { reached = true; });
  // Order 1 puts the button behind the dialog at 15, although it is added later, so the touch has
  // to pass the dialog's barrier first.
  scene()->addChild(behind, 1);
  driver().tap({50, 50});
  EXPECT_FALSE(reached);
}

}  // namespace
