/*
 * Checks a label that shows one tip at a time and changes it every five seconds by folding one
 * line away while another unfolds. Two inner labels swap the roles of top and bottom at a flip, so
 * tests compare label pointers as well as texts. A subclass replaces the random choice with a
 * queue of indexes, which makes the order of tips predictable.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyTipsLabel.h"

namespace {

// Picks the tips in a scripted order instead of at random.
class ScriptedTipsLabel : public KyTipsLabel {
 public:
  static ScriptedTipsLabel* create(engine::Array* tips, float width) {
    auto* label = new ScriptedTipsLabel();
    return engine::finishCreate(label, label->initWithArray(tips, width));
  }
  // Filled after create, so it steers the flips only; the first tip is already up by then.
  std::deque<unsigned> picks;

 protected:
  unsigned nextTipIndex(unsigned count) override {
    // An exhausted script goes on with the first tip.
    if (picks.empty()) return 0;
    unsigned pick = picks.front();
    picks.pop_front();
    // Keeps a scripted index within the list: 5 with two tips gives 1. The count is not zero,
    // since an empty list makes no label.
    return pick % count;
  }
};

engine::Array* tips(std::initializer_list<const char*> texts) {
  engine::Array* list = engine::Array::create();
  for (const char* text : texts) list->addObject(engine::String::create(text));
  return list;
}

class KyTipsLabelTest : public test_support::InterfaceKitFixture {
 protected:
  ScriptedTipsLabel* show(engine::Array* list) {
    ScriptedTipsLabel* label = ScriptedTipsLabel::create(list, 400);
    EXPECT_NE(label, nullptr);
    if (label) scene()->addChild(label);
    driver().step();
    return label;
  }
};

TEST_F(KyTipsLabelTest, TheFirstTipShowsAtOnceInTheGivenWidth) {
  ScriptedTipsLabel* label = show(tips({"先碰后杠", "听牌要早"}));
  EXPECT_EQ(label->getTop()->getString(), "先碰后杠");
  EXPECT_EQ(label->getTop()->getDimensions().width, 400);
  EXPECT_EQ(label->getBottom()->getDimensions().width, 400);
  // The waiting label holds a single space, not an empty string, until its first flip.
  EXPECT_EQ(label->getBottom()->getString(), " ");
}

TEST_F(KyTipsLabelTest, EveryFiveSecondsTheChosenTipUnfoldsWhileTheOldOneFolds) {
  ScriptedTipsLabel* label = show(tips({"一", "二"}));
  label->picks = {1};
  engine::Label* first = label->getTop();
  engine::Label* second = label->getBottom();
  // The flip at 5 s falls between these two waits, so at 5.1 s the unfolding has only just begun.
  driver().stepSeconds(4.9f);
  EXPECT_EQ(label->getTop(), first);
  driver().stepSeconds(0.2f);
  ASSERT_EQ(label->getTop(), second);  // the roles swapped
  EXPECT_EQ(second->getString(), "二");
  EXPECT_EQ(second->getAnchorPoint(), engine::Vec2(0.5f, 0));
  EXPECT_EQ(first->getAnchorPoint(), engine::Vec2(0.5f, 1));
  // The old tip hangs from its top edge and the new one stands on its bottom edge. At a height of
  // 40 these lie at 20 and -20, so at full scale both cover the same strip.
  EXPECT_FLOAT_EQ(first->getPositionY(), first->getContentSize().height / 2);
  EXPECT_FLOAT_EQ(second->getPositionY(), -second->getContentSize().height / 2);
  EXPECT_LT(second->getScaleY(), 0.5f);  // just begun to unfold
  driver().stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(second->getScaleY(), 1);
  EXPECT_FLOAT_EQ(first->getScaleY(), 0);
}

TEST_F(KyTipsLabelTest, OneTipKeepsFlippingToItself) {
  ScriptedTipsLabel* label = show(tips({"只有一条"}));
  engine::Label* first = label->getTop();
  for (int flip = 1; flip <= 3; ++flip) {
    driver().stepSeconds(5.0f);
    // The labels swap even though the text stays: after flips 1 and 3 the second label is on top,
    // after flip 2 the first again.
    EXPECT_EQ(label->getTop() == first, flip % 2 == 0) << flip;
    EXPECT_EQ(label->getTop()->getString(), "只有一条");
  }
}

TEST_F(KyTipsLabelTest, AListWithoutAStringFirstMakesNoLabel) {
  EXPECT_EQ(KyTipsLabel::create(nullptr, 400), nullptr);
  EXPECT_EQ(KyTipsLabel::create(engine::Array::create(), 400), nullptr);
  // The first element alone decides; the string after it does not help.
  engine::Array* list = engine::Array::createWithObjects({engine::Integer::create(3)});
  list->addObject(engine::String::create("later"));
  EXPECT_EQ(KyTipsLabel::create(list, 400), nullptr);
}

TEST_F(KyTipsLabelTest, ALaterElementThatIsNoStringSkipsItsFlip) {
  engine::Array* list = tips({"一"});
  list->addObject(engine::Integer::create(7));
  list->addObject(engine::String::create("三"));
  ScriptedTipsLabel* label = show(list);
  // Index 1 is the integer, whose turn is used up without a flip. Index 2 follows at the next
  // regular turn, five seconds later.
  label->picks = {1, 2};
  engine::Label* first = label->getTop();
  driver().stepSeconds(5.05f);
  EXPECT_EQ(label->getTop(), first);  // the integer's turn: no flip
  EXPECT_EQ(first->getString(), "一");
  driver().stepSeconds(5.0f);
  EXPECT_NE(label->getTop(), first);
  EXPECT_EQ(label->getTop()->getString(), "三");
}

TEST_F(KyTipsLabelTest, LeavingAndEnteringAgainRestartsTheCycleFromEntry) {
  ScriptedTipsLabel* label = show(tips({"一", "二"}));
  // Keeps the label alive while it is out of the scene.
  engine::RefPtr<ScriptedTipsLabel> held(label);
  engine::Label* first = label->getTop();
  driver().stepSeconds(4.0f);
  // Four seconds have run by now. A timer that merely paused would flip one second after the
  // return, which the 4.5 s wait below would reveal.
  label->removeFromParent();
  driver().stepSeconds(3.0f);  // no flip while away
  EXPECT_EQ(label->getTop(), first);
  scene()->addChild(label);
  driver().stepSeconds(4.5f);  // 8.5 s since the first entry, 4.5 s since this one
  EXPECT_EQ(label->getTop(), first);
  driver().stepSeconds(0.6f);
  // No picks are set, so the text would be the first tip again; only the swapped label shows the
  // flip.
  EXPECT_NE(label->getTop(), first);
}

}  // namespace
