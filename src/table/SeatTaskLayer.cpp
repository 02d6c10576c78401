/*
 * Draws a small task card: a frame, a title picture above the centre, a tile or a line of text in
 * the middle and the award below. init() creates the fixed parts with blank contents, placed
 * around the layer's origin, and resetData() later fills them from a task. The task's action picks
 * the title picture, while its type decides whether the middle holds a tile or text.
 */
#include "table/SeatTaskLayer.h"

#include <string>

#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Color3B kDetailTop{231, 0, 86};
constexpr engine::Color3B kDetailBottom{253, 203, 88};
constexpr engine::Color3B kAwardColor{187, 165, 90};
constexpr float kTileScale = 0.8f;

}  // namespace

SeatTaskLayer* SeatTaskLayer::create() {
  auto* layer = new SeatTaskLayer();
  return engine::finishCreate(layer, layer->init());
}

SeatTaskLayer::~SeatTaskLayer() {
  setTitle(nullptr);
  setDetail(nullptr);
  setAward(nullptr);
  setTile(nullptr);
  setData(nullptr);
}

bool SeatTaskLayer::init() {
  if (!engine::Layer::init()) return false;
  cardSize = {kCardWidth, kCardHeight};
  if (engine::Scale9Sprite* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setPreferredSize(cardSize);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(0, 0);
    addChild(frame, 1);
  }
  if (KyImageLayer* picture = KyImageLayer::create({0, 0})) {
    picture->setMode(kImageLayerModeCenter);
    picture->ignoreAnchorPointForPosition(false);
    picture->setPosition(0, kCardHeight * 0.33f);
    addChild(picture, 2);
    setTitle(picture);
  }
  engine::RichLabel* detail =
      engine::RichLabel::create(" ", "Arial", 24, {kCardWidth - 10, 0},
                                engine::TextHAlignment::kCenter, engine::TextVAlignment::kCenter);
  detail->enableGradient(kDetailTop, kDetailBottom);
  detail->enableShadow({0, 0}, {0, 0, 0, 255}, 4);
  detail->setPosition(0, 0);
  addChild(detail, 2);
  setDetail(detail);

  engine::RichLabel* award = engine::RichLabel::create(" ", "Arial", 28);
  award->setFillColor(kAwardColor);
  award->setPosition(0, -kCardHeight / 3);
  addChild(award, 2);
  setAward(award);
  return true;
}

// Actions 4 and 5 share one picture. Null means there is no picture for the action, and
// resetData() then leaves the title unchanged.
const char* SeatTaskLayer::titleFrameFor(int action) {
  switch (action) {
    case 1:
      return "renwu_chi.png";
    case 2:
      return "renwu_peng.png";
    case 3:
      return "renwu_gang.png";
    case 4:
    case 5:
      return "renwu_hu.png";
    case 6:
      return "redouble.png";
    default:
      return nullptr;
  }
}

void SeatTaskLayer::removeTile() {
  // Detached while tile_ still points to it; clearing the member first would lose the way to reach
  // it.
  if (tile_) tile_->removeFromParent();
  setTile(nullptr);
}

// The old tile goes first, so at most one is on the card, and a null tile simply leaves the middle
// without one.
void SeatTaskLayer::showTile(MahjongTile* tile) {
  removeTile();
  if (!tile) return;
  TileMenuItem* item = TileMenuItem::create(tile, kTileBGTypeFront);
  if (!item) return;
  item->setAnchorPoint({0.5f, 0.5f});
  item->setPosition(0, 0);
  item->setScale(kTileScale);
  addChild(item, 1);
  setTile(item);
}

void SeatTaskLayer::resetData(SeatTaskData* task) {
  // Compares pointers, not contents: a task object changed in place is not redrawn when passed
  // again.
  if (task == data_.get()) return;
  setData(task);
  if (!task) return;
  if (const char* frame = titleFrameFor(int(task->getAction())); frame && title_) {
    title_->setImage(engine::Sprite::createWithSpriteFrameName(frame));
  }
  // An award of 2 reads "x2".
  if (award_) award_->setString(engine::String::format("x%d", task->getRedoubleAward()));
  switch (int(task->getType())) {
    case 1:
      if (detail_) detail_->setVisible(false);
      showTile(task->getTile());
      break;
    case 2:
      removeTile();
      if (detail_) {
        // Type 1 hides the text, so types 2 and 3 must show it again when the card is reused.
        detail_->setVisible(true);
        detail_->setString(task->getPointName() ? task->getPointName()->getString() : "");
      }
      break;
    case 3:
      removeTile();
      if (detail_) {
        detail_->setVisible(true);
        // The type 3 text is a count: a value of 3 reads "3次".
        detail_->setString(std::to_string(task->getRedouble()) + "次");
      }
      break;
    default:
      break;
  }
}
