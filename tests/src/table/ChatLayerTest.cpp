/*
 * Drives a ChatLayer with taps, posted chat notifications and direct calls, then reads back its
 * grids, bubbles and sounds. Where a test needs its own emoticon families, they go into the shared
 * ChatDataManager before chat() creates the layer, which has them laid out by the time chat()
 * returns. A chosen item goes out to the delegate, while bubbles come in through the kDidOnChat
 * notification or showChat, so the two directions are tested apart. Tests that tap an item first
 * show the panel and let 0.2 seconds pass.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/ChatDataManager.h"
#include "data/ChatTypeData.h"
#include "data/CommonData.h"
#include "data/ExpressionData.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scale9Sprite.h"
#include "table/ChatLayer.h"
#include "table/CommonTableCell.h"

namespace {

// Records both callbacks in one list with a prefix for the kind, so a single comparison checks
// which callback ran, for which item and how often.
struct ChatDelegate : ChatLayerDelegate {
  std::vector<std::string> chosen;
  void chatLayerDidSelectedExpression(ChatLayer*, ExpressionData* item) override {
    chosen.push_back("emoticon " + item->getName()->getString());
  }
  void chatLayerDidSelectedCommon(ChatLayer*, CommonData* item) override {
    chosen.push_back("phrase " + item->getContent()->getString());
  }
};

class ChatLayerTest : public TableWidgetTest {
 protected:
  // An emoticon family on the packaged sheet, `count` smiles long.
  static ChatTypeData* family(const char* sheet, int count, const char* family = "face") {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create("1"), "type");
    record->setObject(engine::String::create(family), "family");
    record->setObject(engine::String::create("chat_tab_face.png"), "iconName");
    record->setObject(engine::String::create(sheet), "pvrName");
    record->setObject(engine::String::create("face_"), "prefix");
    auto* items = engine::Array::create();
    for (int i = 0; i < count; ++i) {
      auto* item = engine::Dictionary::create();
      // The smiles are identical in name and frame, so tests can tell them apart by index and
      // place but not by content.
      item->setObject(engine::String::create("smile"), "name");
      item->setObject(engine::String::create("face_smile_01.png"), "defaultFrame");
      items->addObject(item);
    }
    record->setObject(items, "datas");
    return ChatTypeData::create(record);
  }
  // The "name" key holds the voice file, not a caption. Type and sender are set after create
  // because the record carries neither; the sender decides on which side the bubble appears.
  static CommonData* phrase(const char* uid, const char* content, const char* voice) {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create(content), "content");
    record->setObject(engine::String::create(voice), "name");
    CommonData* item = CommonData::create(record);
    item->setType(kChatTypeCommon);
    item->setUid(engine::String::create(uid));
    return item;
  }
  ChatLayer* chat() {
    ChatLayer* layer = ChatLayer::create();
    layer->setDelegate(&delegate);
    // Messages from "10001" count as the player's own; another id, such as "20002", is the
    // opponent.
    layer->setSelfID(engine::String::create("10001"));
    scene->addChild(layer, 10);
    return layer;
  }
  // Keeps the order of the layer's children, which the two-bubble test relies on to find the first
  // posted bubble at index 0.
  static std::vector<engine::Node*> bubbles(ChatLayer* layer) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : layer->getChildren()) {
      if (child->getTag() == ChatLayer::kBubbleTag) found.push_back(child);
    }
    return found;
  }
  // Gives the first Scale9Sprite among the direct children, or null when there is none.
  static engine::Scale9Sprite* backOf(engine::Node* bubble) {
    for (engine::Node* child : bubble->getChildren()) {
      if (auto* back = engine::as<engine::Scale9Sprite>(child)) return back;
    }
    return nullptr;
  }
  // Filters by path, so other effects do not raise the count; a match adds true, which converts to
  // 1.
  int voices() const {
    int count = 0;
    for (const std::string& path : effects())
      count += path.find("chat_common") != std::string::npos;
    return count;
  }
  ChatDelegate delegate;
};

TEST_F(ChatLayerTest, SevenEmoticonsFillARowOfFiveAndOneOfTwo) {
  auto* families = engine::Array::create();
  families->addObject(family("biaoqing_01.plist", 7));
  ChatDataManager::sharedManager()->setExpressionTypes(families);
  ChatLayer* layer = chat();
  ASSERT_EQ(layer->getExpressionItems()->count(), 7u);
  auto place = [&](int n) {
    return engine::as<engine::Node>(layer->getExpressionItems()->objectAtIndex(n))->getPosition();
  };
  // Cells are 92 apart and the first centre is at (40, -40), with y falling row by row: item 4 is
  // at x 4 * 92 + 40 = 408, and item 5 starts the second row at y -40 - 92 = -132.
  EXPECT_EQ(place(0), engine::Vec2(40, -40));
  EXPECT_EQ(place(4), engine::Vec2(4 * 92 + 40, -40));
  EXPECT_EQ(place(5), engine::Vec2(40, -132));
  EXPECT_EQ(place(6), engine::Vec2(92 + 40, -132));

  layer->show();
  driver->stepSeconds(0.2f);
  // Item 6 lies in the second row, so the tap also proves that a wrapped item can be touched.
  driver->tapNode(engine::as<engine::Node>(layer->getExpressionItems()->objectAtIndex(6)));
  EXPECT_EQ(delegate.chosen, (std::vector<std::string>{"emoticon smile"}));
  EXPECT_TRUE(bubbles(layer).empty()) << "a chosen item is drawn only when the manager posts it";
}

TEST_F(ChatLayerTest, AFamilyWithoutItsSheetIsLeftOutAndTheOthersMoveUp) {
  auto* families = engine::Array::create();
  // The lengths 3 and 2 differ, so the count of 2 below proves that index 0 now means the second
  // family and not an empty slot left by the first.
  families->addObject(family("missing_sheet.plist", 3, "lost"));
  families->addObject(family("biaoqing_01.plist", 2));
  ChatDataManager::sharedManager()->setExpressionTypes(families);
  ChatLayer* layer = chat();
  ASSERT_EQ(layer->getExpressionTypes()->count(), 1u);
  EXPECT_EQ(layer->getFamilyItems()->count(), 1u);
  EXPECT_EQ(layer->getExpressionItems()->count(), 2u) << "family 0 is now the found one";
}

TEST_F(ChatLayerTest, ThePhraseTabMovesTheEmoticonsAwayAndBackKeepsTheFamily) {
  ChatLayer* layer = chat();
  layer->show();
  driver->stepSeconds(0.2f);
  auto* phrases = engine::as<engine::Node>(layer->getTypeItems()->objectAtIndex(1));
  driver->tapNode(phrases);
  EXPECT_EQ(layer->getTypeIndex(), 1);
  // The emoticons are both hidden and moved to x -1000, so coming back to their tab has to undo
  // both.
  EXPECT_FALSE(layer->getExpressionNode()->isVisible());
  EXPECT_EQ(layer->getExpressionNode()->getPosition(), engine::Vec2(-1000, 0));
  EXPECT_TRUE(layer->getCommonNode()->isVisible());
  ASSERT_NE(layer->getCommons(), nullptr);
  EXPECT_EQ(layer->getTable()->getNumberOfCells(), layer->getCommons()->count());

  auto* emoticons = engine::as<engine::Node>(layer->getTypeItems()->objectAtIndex(0));
  driver->tapNode(emoticons);
  EXPECT_EQ(layer->getTypeIndex(), 0);
  EXPECT_TRUE(layer->getExpressionNode()->isVisible());
  // 854 / 2 + 20 gives 447, which is 20 to the right of the middle of the 854 x 480 scene.
  EXPECT_EQ(layer->getExpressionNode()->getPosition(), engine::Vec2(854 / 2 + 20, 240));
  EXPECT_EQ(layer->getFamilyIndex(), 0);
}

TEST_F(ChatLayerTest, OwnAndOpponentsPhrasesGiveTwoBubblesAtTheStripsAndSpeak) {
  ChatLayer* layer = chat();
  layer->setACommonPos({120, 100});
  layer->setBCommonPos({220, 380});
  // Posting runs the layer's handler before it returns, so the bubbles can be read below without a
  // driver step.
  auto* centre = engine::NotificationCenter::getInstance();
  centre->postNotification(ChatDataManager::kDidOnChat,
                           phrase("10001", "好", "chat_common_01.mp3"));
  centre->postNotification(
      ChatDataManager::kDidOnChat,
      phrase("20002", "这把我赢定了这把我赢定了这把我赢定了", "chat_common_04.mp3"));
  std::vector<engine::Node*> shown = bubbles(layer);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->getPosition(), engine::Vec2(120, 100));
  EXPECT_EQ(shown[1]->getPosition(), engine::Vec2(220, 380));
  // The one-character phrase stays at a width of 180, while the eighteen-character one stretches
  // its background.
  EXPECT_FLOAT_EQ(backOf(shown[0])->getContentSize().width, 180) << "a short phrase";
  EXPECT_GT(backOf(shown[1])->getContentSize().width, 180);
  EXPECT_EQ(voices(), 2);

  // The two checks bracket the lifetime: both bubbles still stand at 2.2 seconds and are gone by
  // 2.6.
  driver->stepSeconds(2.2f);
  EXPECT_EQ(bubbles(layer).size(), 2u);
  driver->stepSeconds(0.4f);
  EXPECT_TRUE(bubbles(layer).empty());
}

TEST_F(ChatLayerTest, AnEmoticonBubblePlaysItsFramesAndOneWithAMissingFrameShowsNothing) {
  ChatLayer* layer = chat();
  auto* record = engine::Dictionary::create();
  record->setObject(engine::String::create("cry"), "name");
  record->setObject(engine::String::create("face_cry_01.png"), "defaultFrame");
  auto* frames = engine::Array::create();
  for (const char* frame : {"face_cry_01.png", "face_cry_02.png", "face_cry_03.png"}) {
    frames->addObject(engine::String::create(frame));
  }
  record->setObject(frames, "frameList");
  ExpressionData* cry = ExpressionData::create(record);
  cry->setType(kChatTypeExpression);
  cry->setPrefix(engine::String::create("face_"));
  cry->setUid(engine::String::create("20002"));
  engine::Node* bubble = layer->showChat(cry);
  ASSERT_NE(bubble, nullptr);
  // The place works out as the middle of the width and 0.7 * 480 = 336 in height.
  EXPECT_EQ(bubble->getPosition(), engine::Vec2(427, 0.7f * 480));

  // getFrameList hands out the item's live array, so the frame added here is seen by the next
  // showChat. One missing frame refuses the whole bubble instead of playing the three good ones.
  cry->getFrameList()->addObject(engine::String::create("face_cry_99.png"));
  EXPECT_EQ(layer->showChat(cry), nullptr);
  cry->setUid(nullptr);
  // Taking the bad frame out again leaves the null sender as the sole reason for the refusal.
  cry->getFrameList()->removeLastObject();
  EXPECT_EQ(layer->showChat(cry), nullptr) << "no sender";
}

TEST_F(ChatLayerTest, ATouchedPhraseGoesToTheDelegateAndTheClosedPanelTakesNoTouches) {
  ChatLayer* layer = chat();
  // This tap in the middle of the scene comes before show, while the panel is still closed.
  driver->tap({427, 240});
  EXPECT_TRUE(delegate.chosen.empty());
  layer->show();
  driver->stepSeconds(0.2f);
  driver->tapNode(engine::as<engine::Node>(layer->getTypeItems()->objectAtIndex(1)));
  driver->step();
  CommonTableCell* first = nullptr;
  // Row 0 is looked up by getIdx because the order of the container's children need not follow the
  // rows.
  for (engine::Node* child : layer->getTable()->getContainer()->getChildren()) {
    auto* cell = engine::as<CommonTableCell>(child);
    if (cell && cell->getIdx() == 0) first = cell;
  }
  ASSERT_NE(first, nullptr);
  driver->tapNode(first->getContent());
  ASSERT_EQ(delegate.chosen.size(), 1u);
  // The text is the first entry of the phrase list the layer has by default, so a change to that
  // entry must be repeated here.
  EXPECT_EQ(delegate.chosen[0], "phrase 快点吧，我等得花儿都谢了");
}

}  // namespace
