/*
 * Types into an edit box by calling its editing methods directly and checks the text, the cursor,
 * the focus and the order of the delegate's calls. The box sits under an entered root node, so a
 * tap can focus it and removal from the tree can end the editing. The fixture's recorder logs
 * delegate calls as strings, and a listener set on the class logs each change of focus. The
 * cursor's blinking is driven by updating the scheduler by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/LayerColor.h"

namespace engine {
namespace {

class Recorder : public EditBoxDelegate {
 public:
  std::vector<std::string> events;
  void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
  void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override {
    events.push_back("changed " + text);
  }
  void editBoxReturn(EditBox*) override { events.push_back("returned"); }
};

class EditBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = Node::create();
    root_->retain();
    root_->onEnter();
    box_ = EditBox::create({300, 36});
    box_->setPosition(200, 100);
    box_->setDelegate(&recorder_);
    root_->addChild(box_);
    // The listener is set on the class, not on this box, and it captures the fixture.
    EditBox::setFocusListener([this](EditBox* box) { focusChanges_.push_back(box); });
  }
  void TearDown() override {
    // Must be cleared before the fixture goes away, or the class would keep a listener that points
    // to a destroyed object.
    EditBox::setFocusListener(nullptr);
    root_->onExit();
    root_->release();
    TouchDispatcher::getInstance().removeAllHandlers();
    AutoreleasePool::shared().drain();
  }
  void tap(Vec2 at) {
    TouchDispatcher::getInstance().touchBegan(1, at);
    TouchDispatcher::getInstance().touchEnded(1, at);
  }

  Node* root_ = nullptr;
  EditBox* box_ = nullptr;
  Recorder recorder_;
  std::vector<EditBox*> focusChanges_;
};

TEST_F(EditBoxTest, TapFocusesAndTypedTextReachesTheDelegate) {
  box_->insertText("ignored");  // not focused yet
  tap({200, 100});
  ASSERT_TRUE(box_->isEditing());
  EXPECT_EQ(EditBox::focused(), box_);
  box_->insertText("昵称");
  // The control character is dropped and the rest goes in, so the delegate hears of "昵称a".
  box_->insertText("a\x01");
  box_->deleteBackward();
  // In the default input mode a carriage return adds no text: it ends the editing first and then
  // reports the return.
  box_->insertText("\r");
  EXPECT_EQ(box_->getText(), "昵称");
  EXPECT_FALSE(box_->isEditing());
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"began", "changed 昵称", "changed 昵称a",
                                                        "changed 昵称", "ended", "returned"}));
  // Losing the focus is reported as a null box.
  EXPECT_EQ(focusChanges_, (std::vector<EditBox*>{box_, nullptr}));
}

TEST_F(EditBoxTest, MaximumLengthCountsCharactersAndPasswordsAreMasked) {
  box_->setMaxLength(3);
  box_->setInputFlag(EditBoxInputFlag::kPassword);
  box_->beginEditing();
  // The limit counts characters, not UTF-8 bytes: two Chinese characters and "a" make three, so
  // "b" is cut off although the text is already seven bytes long.
  box_->insertText("密码ab");
  EXPECT_EQ(box_->getText(), "密码a");
  EXPECT_EQ(box_->getDisplayedText(), "***");
  // The description must not reveal the text of a password box either.
  EXPECT_EQ(box_->describe().find("密码"), std::string::npos);
}

TEST_F(EditBoxTest, PlaceholderShowsWhileEmptyAndCodeChangesAreSilent) {
  box_->setPlaceHolder("请输入");
  EXPECT_EQ(box_->getDisplayedText(), "请输入");
  box_->setText("x");
  EXPECT_EQ(box_->getDisplayedText(), "x");
  EXPECT_TRUE(recorder_.events.empty());
}

TEST_F(EditBoxTest, TouchOutsideOrLeavingTheTreeEndsTheEditing) {
  box_->beginEditing();
  tap({10, 10});
  EXPECT_FALSE(box_->isEditing());
  EXPECT_EQ(recorder_.events.back(), "ended");
  box_->beginEditing();
  box_->removeFromParent();
  // The focused box is tracked by the class, so a box that leaves the tree has to give up the
  // focus.
  EXPECT_EQ(EditBox::focused(), nullptr);
}

TEST_F(EditBoxTest, TypingGoesInAtTheCursorWhichStartsAfterTheText) {
  box_->setText("麻将");
  EXPECT_FALSE(box_->isCursorShown());
  tap({200, 100});
  EXPECT_TRUE(box_->isCursorShown());
  // The cursor is counted in characters from the start, so after two characters it is 2.
  EXPECT_EQ(box_->getCursor(), 2u);
  box_->moveCursor(-1);
  box_->insertText("大");
  EXPECT_EQ(box_->getText(), "麻大将");
  EXPECT_EQ(box_->getCursor(), 2u);
  // From "麻大将" with the cursor at 0, the backward deletion finds nothing, and the forward one
  // takes "麻" and leaves the cursor where it is.
  box_->moveCursor(EditBox::kTextStart);
  box_->deleteBackward();  // nothing before the cursor
  box_->deleteForward();
  EXPECT_EQ(box_->getText(), "大将");
  // Moving past the start stops at 0.
  box_->moveCursor(-5);
  EXPECT_EQ(box_->getCursor(), 0u);
  box_->moveCursor(EditBox::kTextEnd);
  box_->deleteBackward();
  EXPECT_EQ(box_->getText(), "大");
  // The deletion that found nothing sent no event, so "changed 麻大将" is there once.
  EXPECT_EQ(recorder_.events,
            (std::vector<std::string>{"began", "changed 麻大将", "changed 大将", "changed 大"}));
}

TEST_F(EditBoxTest, TheCursorBlinksWhileEditingAndStaysInsideTheBox) {
  LayerColor* bar = nullptr;
  // The cursor's bar is recognised by its type among the children; with several of that type the
  // last would be taken.
  for (Node* child : box_->getChildren()) {
    if (auto* layer = dynamic_cast<LayerColor*>(child)) bar = layer;
  }
  ASSERT_NE(bar, nullptr);
  box_->beginEditing();
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // The cursor is visible when editing begins, and each step of 0.51 s flips it once, so the first
  // phase is hidden.
  const bool phases[] = {false, true, false};
  for (bool shown : phases) {
    scheduler->update(0.51f);
    EXPECT_EQ(box_->isCursorShown(), shown);
  }
  box_->insertText("a");  // after the empty box's inset
  scheduler->update(0.51f);
  EXPECT_GT(bar->getPosition().x, 4);
  EXPECT_LT(bar->getPosition().x, 30);
  // Far more than the box holds: the end of the text and the cursor stay
  // in view.
  box_->insertText(std::string(60, 'W'));
  // The bar's position is its left edge. Its right edge must end within the box and less than 10
  // points from the box's right side.
  const float right = bar->getPosition().x + bar->getContentSize().width;
  EXPECT_LE(right, box_->getContentSize().width);
  EXPECT_GT(right, box_->getContentSize().width - 10);
  box_->moveCursor(EditBox::kTextStart);
  EXPECT_LT(bar->getPosition().x, 10);
  box_->endEditing();
  EXPECT_FALSE(box_->isCursorShown());
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(EditBoxTest, MultiLineModeKeepsLineBreaks) {
  box_->setInputMode(EditBoxInputMode::kAny);
  box_->beginEditing();
  // In this mode a line break is ordinary text, so it neither ends the editing nor gets dropped.
  box_->insertText("a\nb");
  EXPECT_EQ(box_->getText(), "a\nb");
  EXPECT_TRUE(box_->isEditing());
}

}  // namespace
}  // namespace engine
