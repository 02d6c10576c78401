/*
 * Drives one draw from the request for goods to the confirmed pick. The arriving list is stored,
 * turned into a disabled menu of boxes and followed by two one-shot timers, one closing the boxes
 * and one enabling the menu and starting the countdown. A tap and an expired countdown both end in
 * selectWithIndex, and the menu's enabled flag is the shared state that lets just one of them
 * through. That method deals the stored goods out to the boxes and then shows, confirms and
 * reports the chosen prize.
 */
#include "table/DrawTreatureLayer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/TreatureDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/BezierTo.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"
#include "table/DrawTreatureCell.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

namespace {

const engine::Color3B kTextColour{187, 165, 90};
constexpr const char* kPlaceholder = "renwu_icon_jiangbei.png";
// Prize item types with a destination of their own.
constexpr int kPrizeTypeGold = 6;
constexpr int kPrizeTypeVoucher = 10;
constexpr float kFlight = 0.5f;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

}  // namespace

DrawTreatureLayer* DrawTreatureLayer::create() {
  auto* layer = new DrawTreatureLayer();
  return engine::finishCreate(layer, layer->init());
}

bool DrawTreatureLayer::init() {
  if (!engine::Layer::init()) return false;
  return buildFrame();
}

bool DrawTreatureLayer::initWithGoods(engine::Array* goods, engine::String* drawID) {
  if (!init()) return false;
  setGoodsAndDrawID(goods, drawID);
  return true;
}

bool DrawTreatureLayer::buildFrame() {
  const engine::Size visible = visibleSize();
  const float w = visible.width;
  const float h = visible.height;
  // The other pieces are placed from this frame's edges. On an 800 by 480 screen it measures 736
  // by 240 around (400, 200), so its right edge is at 768 and its top at 320. The close button
  // then sits at (768, 315), the result text at y 290, and the countdown's top left corner at
  // (718, 120).
  engine::Scale9Sprite* frame =
      engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1});
  if (frame) {
    frame->setContentSize({0.92f * w, h - 240});
    frame->setPosition(w / 2, 200);
    addChild(frame, 1);
  }
  if (engine::LayerColor* dim = engine::LayerColor::create({0, 0, 0, 100}, w, h)) {
    addChild(dim, 0);
  }
  // An invisible button without an action covers the whole screen. It has priority -137 while the
  // close button and the box menu have -139; a change to either value must keep that order.
  if (KyControlButton* catcher = KyControlButton::create(engine::Scale9Sprite::create())) {
    catcher->setPreferredSize(visible);
    catcher->setAnchorPoint({0, 0});
    catcher->setPosition(0, 0);
    catcher->setTouchPriority(kCatcherPriority);
    addChild(catcher, 0);
  }
  if (frame) {
    KyControlButton* close = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}));
    if (close) {
      close->setPreferredSize({73, 73});
      close->setPosition(w / 2 + 0.46f * w, (h - 240) / 2 + 195);
      close->setTouchPriority(kControlPriority);
      close->addTargetWithActionForControlEvents(this, &DrawTreatureLayer::closeOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
      addChild(close, 3);
    }
  }
  engine::RichLabel* remain = engine::RichLabel::create(" ", "Arial", 20, {0.84f * w, 200});
  engine::RichLabel* result = engine::RichLabel::create(" ", "Arial", 20);
  // The countdown and result steps write to these labels without a null test, so the popup can't
  // be built without them.
  if (!remain || !result) return false;
  remain->setAnchorPoint({0, 1});
  remain->setPosition(w / 2 + 0.46f * w - 50, 200 - (h - 240) / 2 + 40);
  remain->setFillColor(kTextColour);
  addChild(remain, 1);
  setRemainTime(remain);
  result->setPosition(w / 2, (h - 240) / 2 + 170);
  result->setFillColor(kTextColour);
  addChild(result, 1);
  setResultInfo(result);
  return true;
}

void DrawTreatureLayer::onEnter() {
  engine::Layer::onEnter();
  // Observing comes before the request, so that even an answer delivered at once is received.
  engine::NotificationCenter::getInstance()->addObserver(
      this, &DrawTreatureLayer::handleDrawTreatureGoodsList,
      TreatureDataManager::kDidGetTreatureGoods);
  TreatureDataManager::sharedManager()->requestTreatureGoods(
      UserDataManager::sharedManager()->getUid().c_str());
}

void DrawTreatureLayer::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  unschedule(&DrawTreatureLayer::delayClose);
  unschedule(&DrawTreatureLayer::startSelected);
  unschedule(&DrawTreatureLayer::updateTimer);
  engine::Layer::onExit();
}

void DrawTreatureLayer::handleDrawTreatureGoodsList(engine::Ref*) {
  TreatureDataManager* manager = TreatureDataManager::sharedManager();
  setGoodsAndDrawID(manager->getGoodsList(), manager->getDrawID());
}

void DrawTreatureLayer::setGoodsAndDrawID(engine::Array* goods, engine::String* drawID) {
  setDataSource(goods);
  setDrawID(drawID);
  // An empty answer is stored but builds no boxes and starts no timers. Returning here also keeps
  // the count used as a divisor below from being zero.
  if (!goods || goods->count() == 0) return;
  if (menu_) {
    // A second answer replaces the boxes of the first.
    menu_->removeFromParent();
    setMenu(nullptr);
  }
  const engine::Size visible = visibleSize();
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(visible.width / 2, 200);
  menu->setTouchPriority(kControlPriority);
  auto* items = engine::Array::create();
  for (engine::Ref* object : *goods) {
    DrawTreatureCell* box = DrawTreatureCell::create(boxWidth_, boxHeight_);
    if (!box) continue;
    box->initWithData(dynamic_cast<ItemData*>(object));
    box->setTarget(this, engine::menuSelector(&DrawTreatureLayer::itemOnClick));
    items->addObject(box);
    menu->addChild(box);
  }
  const float count = float(goods->count());
  // Each prize gets an equal slot of the frame's width, and the padding is half of what the box
  // leaves free in it. With 3 prizes on a width of 800, a slot is 736 / 3 = 245.3, and (245.3 -
  // 104) / 2 gives 70.7.
  menu->alignItemsHorizontallyWithPadding((0.92f * visible.width / count - boxWidth_) / 2);
  // Disabled until startSelected, which keeps taps and picks out while the boxes close and
  // shuffle.
  menu->setEnabled(false);
  addChild(menu, 3);
  setItems(items);
  setMenu(menu);
  scheduleOnce(&DrawTreatureLayer::delayClose, 2.0f);
  scheduleOnce(&DrawTreatureLayer::startSelected, 4.0f);
}

void DrawTreatureLayer::delayClose(float) {
  if (!items_) return;
  for (engine::Ref* object : *items_) static_cast<DrawTreatureCell*>(object)->close();
}

void DrawTreatureLayer::startSelected(float) {
  if (menu_) menu_->setEnabled(true);
  countdown_ = kCountdown;
  remainTime_->setString(std::to_string(countdown_));
  // Five repeats after the first run make six runs. The label starts at 5, five runs take it to 0,
  // and the sixth finds 0 and picks the first box.
  schedule(&DrawTreatureLayer::updateTimer, 1.0f, 5, 1.0f);
}

void DrawTreatureLayer::updateTimer(float) {
  if (countdown_ > 0) {
    --countdown_;
    remainTime_->setString(std::to_string(countdown_));
    return;
  }
  unschedule(&DrawTreatureLayer::updateTimer);
  selectWithIndex(0);
}

void DrawTreatureLayer::itemOnClick(engine::Ref* sender) {
  if (!items_) return;
  for (std::size_t i = 0; i < items_->count(); ++i) {
    if (items_->objectAtIndex(i) == sender) {
      selectWithIndex(int(i));
      return;
    }
  }
}

void DrawTreatureLayer::selectWithIndex(int index) {
  // A pick needs the boxes tappable: none before the shuffle ends, and only
  // one pick, so the draw is confirmed once.
  if (!menu_ || !menu_->isEnabled() || !items_ || index < 0 || index >= int(items_->count())) {
    return;
  }
  // The timer is stopped and the menu disabled before any box opens, so neither a late tick nor a
  // second tap can start another pick.
  unschedule(&DrawTreatureLayer::updateTimer);
  remainTime_->setVisible(false);
  menu_->setEnabled(false);

  auto* picked = static_cast<DrawTreatureCell*>(items_->objectAtIndex(index));
  std::vector<DrawTreatureCell*> others;
  for (engine::Ref* object : *items_) {
    if (object != picked) others.push_back(static_cast<DrawTreatureCell*>(object));
  }
  const int chosenID = drawID_ ? std::atoi(drawID_->getCString()) : 0;
  // atoi also yields 0 for an empty or non-numeric text, so this flag keeps a prize with id 0 from
  // matching when no draw id was given.
  const bool hasChosen = drawID_ && drawID_->length() > 0;
  ItemData* result = nullptr;
  // Goods 7, 9 and 12 with draw id 9 and box 0 picked: 7 goes to box 1 or 2 at random, 9 opens box
  // 0, and 12 gets the box left over. Erasing a used box from the list means none is opened twice;
  // once the list is empty, further prizes are passed over.
  for (engine::Ref* object : *dataSource_) {
    auto* prize = dynamic_cast<ItemData*>(object);
    if (!prize) continue;
    if (!result && hasChosen && prize->getId() == chosenID) {
      picked->openWithData(prize, true);
      // Must follow openWithData, because the flight takes its icon and destination from the data
      // just stored in the box.
      playGetGoodsAnimate(picked);
      result = prize;
    } else if (!others.empty()) {
      const std::size_t at = std::size_t(lrand48()) % others.size();
      others[at]->openWithData(prize, false);
      others.erase(others.begin() + std::ptrdiff_t(at));
    }
  }
  // Without a match nothing is shown as won, confirmed or reported.
  if (!result) return;
  showResult(result);
  TreatureDataManager::sharedManager()->requestDrawTreature(result);
  reportPrize(result);
}

void DrawTreatureLayer::showResult(ItemData* prize) {
  const std::string name = prize->getName() ? prize->getName()->getCString() : "";
  std::string text = "恭喜您获得 [color=ffee0022][b]" + name + "[/b][/color]";
  // The description and its colon are added only when there is a text to follow, so a prize
  // without one shows just its name.
  if (prize->getDescribe() && prize->getDescribe()->length() > 0) {
    text += std::string("：") + prize->getDescribe()->getCString();
  }
  resultInfo_->setString(text + " ");
}

void DrawTreatureLayer::reportPrize(ItemData* prize) {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // A prize without a name is not reported at all, not even its gold.
  if (!bridge || !prize->getName()) return;
  bridge->onEvent("2player_openbox", prize->getName()->getCString());
  if (prize->getGold() > 0) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char id[16];
    std::snprintf(id, sizeof id, "%d", prize->getId());
    bridge->bonus(id, 1, double(prize->getGold()), 2);
  }
}

engine::Vec2 DrawTreatureLayer::targetForItemType(int itemType) const {
  if (itemType == kPrizeTypeVoucher) return voucherTarget;
  if (itemType == kPrizeTypeGold) return goldTarget;
  return headTarget;
}

void DrawTreatureLayer::playGetGoodsAnimate(DrawTreatureCell* box) {
  if (!menu_ || !box) return;
  // The box's position is relative to the menu, while the icon is added to the layer, hence the
  // sum. With the menu at (400, 200) and a box at (-174.7, 0), the flight starts at (225.3, 200).
  const engine::Vec2 start = menu_->getPosition() + box->getPosition();
  KyImageLayer* icon = KyImageLayer::create({70, 70});
  if (!icon) return;
  icon->setMode(kImageLayerModeStretch);
  icon->ignoreAnchorPointForPosition(false);
  icon->setAnchorPoint({0.5f, 0.5f});
  ItemData* prize = box->getData();
  engine::String* url = prize ? prize->iconUrl() : nullptr;
  icon->setImageWithURL(url ? url->getCString() : nullptr, kPlaceholder);
  icon->setPosition(start);
  addChild(icon, 10);
  const engine::Vec2 target = targetForItemType(prize ? prize->getType() : 0);
  engine::BezierConfig path;
  // Both control points lie on the line from start to target, so the path is straight and only the
  // speed varies. With the first one on the start, the icon sets off slowly and has covered about
  // 31% of the way at half time.
  path.controlPoint1 = start;
  path.controlPoint2 = {(start.x + target.x) / 2, (start.y + target.y) / 2};
  path.endPosition = target;
  // Flight and shrinking last equally long, and the removal is chained after the flight, so the
  // icon disappears on arrival at 0.3 of its size.
  icon->runAction(
      engine::Spawn::create(engine::Sequence::create(engine::BezierTo::create(kFlight, path),
                                                     engine::RemoveSelf::create()),
                            engine::ScaleTo::create(kFlight, 0.3f)));
}

void DrawTreatureLayer::closeOnClick(engine::Ref*, engine::ControlEvent) {
  // Leaving the scene runs onExit, which stops the timers and the observer. Closed before a pick,
  // the popup confirms nothing.
  removeFromParent();
}
