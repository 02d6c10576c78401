/*
 * Lays out the result screen of a finished hand from its scored record. init first settles the
 * static flags for win and online seat, because the report, the picture and the text colours
 * depend on them. It then builds the picture, whose width feeds buildGeometry, and the measures
 * from there place the nodes that the other build methods fill. buildFormula hands on the point
 * where its text ends, and buildBadges starts a record badge there.
 */
#include "table/SettlementLayer.h"

#include <algorithm>
#include <cinttypes>
#include <string>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/DataManager.h"
#include "data/HallData.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/PointTypeBase.h"
#include "table/HandLayer.h"
#include "table/SettlementTableView.h"
#include "table/TileMenuItem.h"
#include "ui/ButtonHelper.h"
#include "util/KyUtil.h"

bool SettlementLayer::mIsWin = false;
bool SettlementLayer::mIsOnlineSeat = false;
engine::Vec2 SettlementLayer::singleContinuePos;
int SettlementLayer::ANIMATION_END_WIDTH = 0;
int SettlementLayer::WIDTH_UPDATE_SPEED = 0;
int SettlementLayer::CURRENT_WIDTH = 0;

namespace {

// The guard and the fan list overlap on screen, and these two numbers settle which is asked first
// about a touch; change them together.
constexpr int kTouchGuardPriority = -129;
constexpr int kListPriority = -131;

}  // namespace

engine::Label* SettlementLayer::label(const std::string& text, float size,
                                      const engine::Color3B& colour) {
  engine::Label* made = engine::Label::create(text, kFont, size);
  if (made) made->setColor(colour);
  return made;
}

SettlementLayer* SettlementLayer::create(SettlementData* data) {
  // init reads the record without checking it, so null has to stop here, before anything is
  // allocated.
  if (!data) return nullptr;
  auto* layer = new SettlementLayer();
  return engine::finishCreate(layer, layer->init(data));
}

SettlementLayer::~SettlementLayer() = default;

bool SettlementLayer::init(SettlementData* data) {
  if (!engine::Layer::init()) return false;
  // The statics outlive the screen, so values from the last hand are cleared before this one sets
  // them.
  mIsWin = false;
  mIsOnlineSeat = false;
  setData(data);
  countdown_ = 10;

  engine::Node* frameNode = engine::Node::create();
  engine::Node* handNode = engine::Node::create();
  engine::Node* fanNode = engine::Node::create();
  engine::Node* resultNode = engine::Node::create();
  engine::Node* pictureNode = engine::Node::create();
  engine::Node* tipNode = engine::Node::create();
  tipNode->setScale(0);
  setShareTip(tipNode);
  frameNode->addChild(handNode, 2);
  frameNode->addChild(fanNode, 4);
  frameNode->addChild(resultNode, 4);
  frameNode->addChild(pictureNode, 3);
  frameNode->addChild(tipNode, 5);
  addChild(frameNode, 2);

  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("seat_pack.plist");
  const int seatType = data->getCurSeatType();
  if (seatType == kHallTypeOnline) mIsOnlineSeat = true;
  if (seatType == kHallTypeRace) countdown_ = 3;
  // A missing ID on either side counts as not won, which gives the losing picture and colours.
  mIsWin = data->getWinPlayerID() && data->getSelfID() &&
           data->getWinPlayerID()->isEqual(data->getSelfID());
  reportRound();

  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  KyControlButton* guard = KyControlButton::create(engine::Scale9Sprite::create());
  if (guard) {
    guard->setPreferredSize(visible);
    guard->setAnchorPoint({0, 0});
    guard->setPosition(0, 72);
    guard->setTouchPriority(kTouchGuardPriority);
    addChild(guard, 0);
    touchGuard_ = guard;
  }
  if (engine::LayerColor* dim =
          engine::LayerColor::create({0, 0, 0, 200}, visible.width, visible.height)) {
    dim->setPosition(0, 0);
    addChild(dim, 0);
  }

  Geometry g;
  // Has to run before buildGeometry: the returned width sets the margin there, and the height goes
  // into g for placing the tip.
  const float pictureWidth = buildPicture(pictureNode, mIsWin, g.pictureHeight);
  buildShareTip(tipNode);
  buildGeometry(g, pictureWidth);

  // The frame node sits at the frame's centre, so its children measure from there: the left edge
  // is at -frameWidth / 2, the top at frameHeight / 2.
  frameNode->setPosition(leftPadding + g.frameWidth / 2, bottomPadding + g.frameHeight / 2);
  if (engine::Scale9Sprite* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("jiesuuan_frem_bg.png", {56, 48, 1, 1})) {
    frame->setContentSize({g.frameWidth, g.frameHeight});
    frame->setPosition(0, 0);
    frameNode->addChild(frame, 1);
  }
  pictureNode->setPosition(g.frameWidth / 2, 0);
  tipNode->setPosition(g.frameWidth / 2 - 20, g.pictureHeight / 2 - 100);
  handNode->setPosition(-g.frameWidth / 2 + leftInPadding + g.handArea / 2 - 5,
                        g.frameHeight / 2 - topInPadding - g.handHeight / 2);
  handNode->setScale(g.handScale);
  // The top left corner of the area under the hand. The fan list and the result both hang from
  // this y, so their contents use negative heights.
  const float x = -g.frameWidth / 2 + leftInPadding;
  const float y = g.frameHeight / 2 - topInPadding - g.handHeight - tilesToTable;
  fanNode->setPosition(x, y);
  resultNode->setPosition(x + tableWidth + tableToSettlement, y);

  buildHand(handNode);
  buildFanList(fanNode, g);
  const float formulaEnd = buildFormula(resultNode, g);
  buildBadges(fanNode, resultNode, formulaEnd);
  buildPanels(resultNode, g);
  if (seatType == kHallTypeRace) {
    if (engine::Label* counting =
            engine::Label::create(engine::String::format("%d", countdown_), kFont, 25)) {
      counting->setPosition(g.resultWidth / 2, -g.listHeight - btnHeight / 2);
      resultNode->addChild(counting);
      setRaceCounting(counting);
    }
  }
  buildButtons(resultNode, g);
  return true;
}

// Needs mIsWin to be set already. An online win against a robot ends in 胜_对AI; seat types other
// than alone and online send nothing.
void SettlementLayer::reportRound() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  if (!bridge) return;
  std::string text = std::string(DataManager::APNName()) + "_" + DataManager::OperatorName() + "_" +
                     (mIsWin ? "胜" : "负");
  const int seatType = data_->getCurSeatType();
  if (seatType == kHallTypeAlone) {
    bridge->onEvent("round_single", text.c_str());
  } else if (seatType == kHallTypeOnline) {
    text += data_->getIsPlayerWithRobot() ? "_对AI" : "_对玩家";
    bridge->onEvent("round_2player", text.c_str());
  }
}

// Returns the width the layout is to reserve, 40 less than the picture's own, and the height
// through the reference. Without a picture both are 0 and buildGeometry falls back to its smallest
// margin.
float SettlementLayer::buildPicture(engine::Node* pictureNode, bool win, float& pictureHeight) {
  pictureHeight = 0;
  engine::String* path = KyUtil::getGirlsPathWithName(win ? "mm_win.png" : "mm_lost.png");
  engine::Sprite* picture = path ? engine::Sprite::create(path->getCString()) : nullptr;
  if (!picture) return 0;
  picture->setPosition(0, 0);
  pictureNode->addChild(picture);
  pictureHeight = picture->getContentSize().height;
  return picture->getContentSize().width - 40;
}

void SettlementLayer::buildShareTip(engine::Node* tipNode) {
  engine::Label* tip =
      engine::Label::create("主人，咱们炫耀一下吧!", kFont, 22, {150, 0},
                            engine::TextHAlignment::kLeft, engine::TextVAlignment::kCenter);
  float tipWidth = 0;
  if (tip) {
    tip->setColor(kTextColour);
    tip->setAnchorPoint({1, 0.5f});
    tip->setPosition(-40, 44);
    tipNode->addChild(tip, 1);
    tipWidth = tip->getContentSize().width;
  }
  if (engine::Scale9Sprite* bubble =
          engine::Scale9Sprite::createWithSpriteFrameName("liaotian_bg_xia.png", {72, 40, 1, 1})) {
    // The bubble is turned by 90 degrees, so 88 becomes its height on screen and the second value
    // its width: a 100-point text gets 160. The label's y of 44 is half of 88.
    bubble->setContentSize({88, tipWidth + 60});
    bubble->setAnchorPoint({0, 0});
    bubble->setRotation(-90);
    bubble->setPosition(0, 0);
    tipNode->addChild(bubble, 0);
  }
}

void SettlementLayer::buildGeometry(Geometry& g, float pictureWidth) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float vw = float(int(visible.width));
  const float vh = float(int(visible.height));
  // The picture is centred on the frame's right edge, so half the reserved width is kept free on
  // both sides of it. On a 960 × 640 screen with a width of 260, margin is 130, frameWidth 800,
  // handArea 595 and handScale 595 / 794, about 0.75. With no picture, margin is 30 and the hand
  // keeps scale 1.
  g.margin = std::max(pictureWidth, float(2 * leftPadding)) / 2;
  g.frameWidth = (vw - leftPadding) - g.margin;
  g.frameHeight = vh - topPadding - bottomPadding;
  g.handArea = g.frameWidth - g.margin - leftInPadding;
  g.handScale = std::min(g.handArea / kHandWidth, 1.0f);
  g.handHeight = TileMenuItem::kHeight * g.handScale;
  g.listHeight =
      g.frameHeight - topInPadding - g.handHeight - tilesToTable - bottomInPadding - btnHeight;
  g.resultWidth = g.frameWidth - leftInPadding - tableWidth - tableToSettlement - g.margin;
}

void SettlementLayer::buildHand(engine::Node* handNode) {
  if (HandLayer* hand = HandLayer::create(data_->getPlayerTiles(), true)) {
    hand->setPosition(0, 0);
    handNode->addChild(hand);
  }
  // Only a chow win adds the winning tile here, at the hand's right end: its centre at 397 - 27 =
  // 370 leaves room for half a 55-point tile.
  if (data_->getWinType() != kActionTypeChowWin || !data_->getWinTile()) return;
  if (TileMenuItem* tile = TileMenuItem::create(data_->getWinTile(), TileBGType(0))) {
    tile->setAnchorPoint({0.5f, 0.5f});
    tile->setPosition(kHandWidth / 2 - 27, 0);
    handNode->addChild(tile);
  }
}

void SettlementLayer::buildFanList(engine::Node* fanNode, const Geometry& g) {
  if (SettlementTableView* list = SettlementTableView::create({tableWidth, g.listHeight})) {
    list->setDataSource(data_->getMatchPointTypeList());
    list->getTableView()->reloadData();
    list->setAnchorPoint({0, 1});
    list->setPosition(0, 0);
    list->getTableView()->setTouchPriority(kListPriority);
    fanNode->addChild(list);
  }
  const engine::Color3B colour = mIsWin ? kWinColour : kLossColour;
  if (engine::Label* sum =
          label(engine::String::format("合共%d番", data_->getAllPoint()), 25, colour)) {
    sum->setPosition(tableWidth / 2, -g.listHeight - btnHeight / 2);
    fanNode->addChild(sum);
  }
}

// Returns the x where a badge may start. With 10 fans, doubling 4 and mission 2 the total is 80;
// with mission 1 that line is left out, since it would not change the product.
float SettlementLayer::buildFormula(engine::Node* resultNode, const Geometry& g) {
  const engine::Color3B colour = mIsWin ? kWinColour : kLossColour;
  const int doubling = data_->getDoubleTimes();
  const int mission = data_->getMissionReward();
  const int total = mission * doubling * data_->getAllPoint();
  const std::string multipliers =
      mission >= 2 ? engine::String::format("加倍×%d\n任务×%d", doubling, mission)
                   : engine::String::format("加倍×%d", doubling);
  float x = 0;
  // Puts a part at x and moves x past it plus 15; a part that could not be made takes no space.
  auto lay = [&](engine::Label* part) {
    if (!part) return;
    part->setAnchorPoint({0, 0.5f});
    part->setPosition(x, -30);
    resultNode->addChild(part);
    x += part->getContentSize().width + 15;
  };
  lay(label("×", 30, colour));
  lay(label(multipliers, 22, kTextColour));
  lay(label("=", 30, colour));
  if (engine::Label* sum = label(engine::String::format("%d番", total), 30, colour)) {
    sum->setAnchorPoint({0, 0.5f});
    sum->setPosition(x, -30);
    resultNode->addChild(sum);
    const float room = g.resultWidth - x;
    const float width = sum->getContentSize().width;
    // A sum wider than the room left is shrunk to fit: 120 points in a room of 90 get scale 0.75,
    // and x ends at resultWidth.
    if (width > room && width > 0) {
      sum->setScale(room / width);
      x += room;
    } else {
      x += width + 15;
    }
  }
  return x;
}

void SettlementLayer::buildBadges(engine::Node* fanNode, engine::Node* resultNode, float x) {
  // The same product as in buildFormula; the two must stay equal, or the records would be judged
  // on another total than the one shown.
  const int total = data_->getMissionReward() * data_->getDoubleTimes() * data_->getAllPoint();
  engine::Array* fans = data_->getMatchPointTypeList();
  auto* first =
      fans && fans->count() > 0 ? dynamic_cast<PointTypeBase*>(fans->objectAtIndex(0)) : nullptr;
  if (first && isSpecialType(first->getTypeID())) {
    if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("special_type.png")) {
      badge->setAnchorPoint({0.5f, 0.5f});
      badge->setPosition(35 - badge->getContentSize().width / 2, -15);
      badge->setOpacity(0);
      badge->setScale(0);
      fanNode->addChild(badge, 4);
      setSpecialType(badge);
    }
  }
  // Both records are kept up to date whichever badge shows.
  const bool historyBest = isHistoryBest(total);
  const bool weekBest = isWeekBest(total);
  // The special fan goes before the best ever, which goes before the week's best. specialType_ is
  // set only once its sprite was made, so without that sprite a record badge can still show.
  if (specialType_ || (!historyBest && !weekBest)) return;
  engine::Sprite* badge =
      engine::Sprite::createWithSpriteFrameName(historyBest ? "history_best.png" : "week_best.png");
  if (!badge) return;
  badge->setAnchorPoint({0.5f, 0.5f});
  badge->setPosition(x + badge->getContentSize().width / 2, -30);
  badge->setScale(0);
  badge->setOpacity(0);
  resultNode->addChild(badge, 4);
  if (historyBest) {
    setHistoryBest(badge);
  } else {
    setWeekBest(badge);
  }
}
