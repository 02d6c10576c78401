/*
 * Lists the rooms of one tournament hall as a row of cards and sends sign-ups for them. init
 * builds two alternative headers; reloadData, run on each entry, swaps the plain header for the
 * tabbed one once several halls are present, then hands the chosen hall's rooms to the table. The
 * static SelectedIndex links tabs, halls and table. The price buttons on a card and in the details
 * popup end in signUpWithGold or signUpWithVoucher, which compare the player's balance with the
 * room's price before sendSignUp makes the request. handleSignUpRace then opens the waiting room.
 */
#include "lobby/RaceScene.h"

#include <algorithm>

#include "data/HallData.h"
#include "data/HallDataManager.h"
#include "data/HelpDataManager.h"
#include "data/PlayerData.h"
#include "data/RaceDataManager.h"
#include "data/TablePosition.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "lobby/RaceRoomCell.h"
#include "lobby/RaceRoomInfoLayer.h"
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"

// Being static, the value outlives the scene, so a new RaceScene reopens on the hall chosen last.
// At -1 the next reloadData picks hall 0.
int RaceScene::SelectedIndex = -1;

namespace {

constexpr engine::Color3B kTitleTop{242, 216, 117};
constexpr engine::Color3B kTitleBottom{149, 135, 74};
constexpr engine::Color3B kTabColor{28, 28, 28};
constexpr engine::Color3B kTabSelectedColor{187, 165, 90};
constexpr float kTabHeight = 43;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

PlayerData* ownPlayer() {
  return UserDataManager::sharedManager()->getData();
}

// The anchor is the middle of the top edge, so y is where the top of the picture lies and the
// picture hangs down from it. Returns null when the frame gives no sprite, which callers check
// before adding it.
engine::Sprite* topSprite(const char* frame, float x, float y) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  if (sprite) {
    sprite->setAnchorPoint({0.5f, 1});
    sprite->setPosition(x, y);
  }
  return sprite;
}

// Draws one state of a tab. Both states have the same content size, width by 43, so switching
// between them does not move the neighbouring tabs.
engine::Node* tabFace(const char* title, float width, bool selected) {
  engine::Node* face = engine::Node::create();
  face->setContentSize({width, kTabHeight});
  const char* frame = selected ? "shop_bt03.png" : "shop_bt02.png";
  if (auto* back = engine::Scale9Sprite::createWithSpriteFrameName(frame, {44, 19, 1, 1})) {
    // The selected back fills the full 43; the other is 38 high and raised by 3, so it ends at 41
    // and looks slightly smaller within the same box.
    back->setContentSize({width, selected ? kTabHeight : 38});
    back->setAnchorPoint({0, 0});
    back->setPosition(0, selected ? 0 : 3);
    face->addChild(back);
  }
  engine::Label* label = engine::Label::create(title, "Arial", 24);
  label->setColor(selected ? kTabSelectedColor : kTabColor);
  label->setPosition(width / 2, kTabHeight / 2);
  face->addChild(label, 1);
  return face;
}

}  // namespace

RaceScene* RaceScene::create() {
  auto* scene = new RaceScene();
  return engine::finishCreate(scene, scene->init());
}

RaceScene::~RaceScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool RaceScene::init() {
  if (!RoomScene::init()) return false;
  sceneName = "RaceScene";
  backgroundMusic = "";
  // The card backdrop is the single-player list's.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("alone_pack.plist");
  // Both headers are built before the halls are known. The single one starts visible and the
  // tabbed one hidden; buildTabs flips them when reloadData finds more than one hall.
  buildSingle();
  buildMult();
  addProfileBar(false, ownPlayer(), 1);
  return true;
}

void RaceScene::buildSingle() {
  const engine::Size visible = visibleSize();
  setSingle(engine::Node::create());
  addChild(single_, 2);
  // The top edge lies 10 above the visible area, so that much of the strip is cut off.
  if (auto* strip = topSprite("all_bg_top.png", visible.width / 2, visible.height + 10)) {
    single_->addChild(strip, 2);
  }
  if (auto* rail = topSprite("all_bg_wood.png", visible.width / 2, visible.height)) {
    single_->addChild(rail, 3);
  }
  engine::RichLabel* title = engine::RichLabel::create("[b]比赛场[/b]", "Arial", 52);
  title->enableGradient(kTitleTop, kTitleBottom);
  title->enableShadow({0, 0}, {0, 0, 0, 255}, 2);
  title->setPosition(visible.width / 2, visible.height - 50);
  single_->addChild(title, 4);

  engine::Scale9Sprite* face = engine::Scale9Sprite::createWithSpriteFrameName("icon_info.png");
  // Without the icon frame an empty sprite serves as the face, so the button still exists and can
  // be tapped.
  if (KyControlButton* info =
          KyControlButton::create(face ? face : engine::Scale9Sprite::create())) {
    info->setPreferredSize({73, 73});
    info->setPosition(visible.width - 40, visible.height - 50);
    info->setTouchPriority(kButtonPriority);
    info->addTargetWithActionForControlEvents(this, &RaceScene::infoOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    single_->addChild(info, 3);
  }
  if (KyControlButton* quick = ButtonHelper::createGreenFrameButton("快速参赛", nullptr)) {
    float width = quickStartWidth(visible.width);
    // Only the width is replaced; the height stays as the helper made it.
    quick->setPreferredSize({width, quick->getPreferredSize().height});
    // The x value subtracts half the width so that the right edge keeps a margin of 20 whatever
    // the width. The y value scales a layout 480 high: a height of 480 gives 45, one of 720 gives
    // 67.5.
    quick->setPosition(visible.width - 20 - width / 2, visible.height / 480 * 45);
    quick->addTargetWithActionForControlEvents(this, &RaceScene::quickButtonOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    single_->addChild(quick, 10);
  }
}

void RaceScene::buildMult() {
  const engine::Size visible = visibleSize();
  setMult(engine::Node::create());
  mult_->setVisible(false);
  addChild(mult_, 2);
  if (auto* panel =
          engine::Scale9Sprite::createWithSpriteFrameName("user_bg.png", {300, 88, 100, 1})) {
    panel->setContentSize({visible.width + 40, 0.6f * visible.height});
    panel->setPosition(visible.width / 2, visible.height / 2);
    mult_->addChild(panel, 1);
  }
  // Placed 70 above the visible top instead of the 10 used in buildSingle, so less of the strip
  // shows behind the tabs.
  if (auto* strip = topSprite("all_bg_top.png", visible.width / 2, visible.height + 70)) {
    mult_->addChild(strip, 1);
  }
  if (auto* rail = topSprite("all_bg_wood.png", visible.width / 2, visible.height)) {
    mult_->addChild(rail, 2);
  }
  auto* link =
      engine::RichLabel::create("[color=0xffff6600]>> [u]赛制说明[/u][/color]", "Arial", 24);
  if (KyControlButton* rules = KyControlButton::create(link, engine::Scale9Sprite::create())) {
    rules->setPreferredSize({140, 60});
    rules->setPosition(visible.width - 80, visible.height / 480 * 45);
    rules->setTouchPriority(-1);
    rules->addTargetWithActionForControlEvents(this, &RaceScene::infoOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    mult_->addChild(rules, 3);
  }
}

// Reloading on entry, not in init, picks up halls and a SelectedIndex that changed since the scene
// was built.
void RaceScene::onEnter() {
  RoomScene::onEnter();
  reloadData();
}

// Matches header, tab and table to the current halls. With no halls it returns early and leaves
// everything as it was. Otherwise the tabs must be built first, since selectedIndex works on
// items_, and the index must be in range before a hall is read with it.
void RaceScene::reloadData() {
  engine::Array* halls = HallDataManager::sharedManager()->hallsWithType(kHallTypeRace);
  if (!halls || halls->count() == 0) return;
  // Tabs are built once per scene; menu_ being set keeps later reloads from adding a second menu.
  if (!menu_ && halls->count() > 1) buildTabs(halls);
  // With tabs, selectedIndex(0) highlights the first one, sets SelectedIndex to 0 and calls
  // reloadData again. That inner call no longer sees -1, so the nesting stops after one level.
  // With a single hall there are no tabs, and it just sets 0.
  if (SelectedIndex == -1) selectedIndex(0);
  // An index beyond the halls (the halls changed, or a preset) is the first hall.
  if (SelectedIndex < 0 || std::size_t(SelectedIndex) >= halls->count()) {
    // With 2 halls and a kept index of 5, buildTabs found no tab to highlight, so the first one is
    // highlighted here by hand.
    SelectedIndex = 0;
    if (items_ && items_->count() > 0) {
      static_cast<engine::MenuItem*>(items_->objectAtIndex(0))->selected();
    }
  }
  auto* hall = engine::as<HallData>(halls->objectAtIndex(std::size_t(SelectedIndex)));
  // A missing hall gives a null source, which numberOfCellsInTableView counts as 0 cards.
  setDataSource(hall ? hall->getRooms() : nullptr);
  unsigned rooms = numberOfCellsInTableView(getTableView());
  // The row's full size follows from the card count: 3 rooms give 660 by 280. This must come after
  // setDataSource, because the count is read from the new source.
  centreRow(kCellWidth * float(rooms), kCellHeight);
  if (engine::TableView* table = getTableView()) table->reloadData();
}

// Switches from the single header to the tabbed one and makes one item per hall. items_ keeps the
// same items as the menu, in hall order, so that a tapped item can be turned back into an index.
void RaceScene::buildTabs(engine::Array* halls) {
  const engine::Size visible = visibleSize();
  single_->setVisible(false);
  mult_->setVisible(true);
  engine::Menu* menu = engine::Menu::create();
  engine::Array* items = engine::Array::create();
  for (std::size_t i = 0; i < halls->count(); ++i) {
    auto* hall = engine::as<HallData>(halls->objectAtIndex(i));
    engine::String* name = hall ? hall->getName() : nullptr;
    // A hall without a name gets a blank title, so it still has a tab.
    engine::MenuItem* item =
        itemWithTitle(name && !name->getString().empty() ? name->getCString() : " ");
    if (!item) continue;
    menu->addChild(item);
    items->addObject(item);
    // When the scene reopens with a kept choice, its tab is highlighted here. At -1 none matches,
    // and reloadData selects the first afterwards.
    if (int(i) == SelectedIndex) {
      item->selected();
    } else {
      item->unselected();
    }
  }
  menu->alignItemsHorizontally();
  menu->setPosition(visible.width - 190, visible.height - 79);
  menu->setTouchPriority(-1);
  setMenu(menu);
  setItems(items);
  addChild(menu, 2);
}

// The title is measured with a throwaway label in the same font and size as tabFace uses. A text
// 50 wide would give 70 and is raised to 88; one 100 wide gives 120.
engine::MenuItem* RaceScene::itemWithTitle(const char* title) {
  engine::Label* probe = engine::Label::create(title, "Arial", 24);
  float width = std::max(probe->getContentSize().width + 20, 88.0f);
  return KyMenuItemSprite::create(tabFace(title, width, false), tabFace(title, width, true), this,
                                  engine::menuSelector(&RaceScene::itemOnClick));
}

// The tab's position in items_ is passed on as the hall index. A sender that is not in the list is
// ignored.
void RaceScene::itemOnClick(engine::Ref* sender) {
  if (!items_) return;
  std::size_t index = items_->indexOfObject(sender);
  if (index != engine::Array::npos) selectedIndex(int(index));
}

void RaceScene::selectedIndex(int index) {
  if (index < 0 || !items_ || std::size_t(index) >= items_->count()) {
    SelectedIndex = 0;
    return;
  }
  // Highlighting comes before the comparison below, so a tap on the current tab leaves it
  // highlighted although nothing is reloaded.
  static_cast<engine::MenuItem*>(items_->objectAtIndex(std::size_t(index)))->selected();
  if (index == SelectedIndex) return;
  // The old tab is dimmed before SelectedIndex is overwritten, since afterwards its position is
  // lost. The range check covers -1 and an index left over from a longer list of halls.
  if (SelectedIndex >= 0 && std::size_t(SelectedIndex) < items_->count()) {
    static_cast<engine::MenuItem*>(items_->objectAtIndex(std::size_t(SelectedIndex)))->unselected();
  }
  SelectedIndex = index;
  reloadData();
}

// Forgets the chosen hall before leaving, so the next visit starts on the first one. Leaving for
// the help, store or user screens does not pass through here and keeps the choice.
void RaceScene::backOnClick() {
  SelectedIndex = -1;
  RoomScene::backOnClick();
}

void RaceScene::handleSignUpRace(engine::Ref*) {
  hideLoading();
  showRaceWaitScene(false);
}

void RaceScene::infoOnClick(engine::Ref*, engine::ControlEvent) {
  report("match_help");
  // The index has to be set before the help scene is shown, as it is a static value and not an
  // argument.
  HelpDataManager::selectedHelpIndex = 3;
  showHelpScene(true);
}

void RaceScene::quickButtonOnClick(engine::Ref* sender, engine::ControlEvent) {
  quickStartOnClick(sender);
}

void RaceScene::quickStartOnClick(engine::Ref*) {
  hideLoading();
  showQuickSignUpRace("正在快速报名比赛...", nullptr);
}

void RaceScene::profileDidClickedEdit(KyProfileLayer*) {
  report("match_head");
  showUserInfoScene(true);
}

void RaceScene::profileDidClickedGold(KyProfileLayer*) {
  report("match_charge");
  if (checkNetwork()) quickCharge(0, 201);
}

void RaceScene::profileDidClickedVoucher(KyProfileLayer*) {
  report("match_exchange");
  showStoreScene(kItemTypeExchange, true);
}

// ------------------------------------------------------------ the table

engine::Size RaceScene::tableCellSizeForIndex(engine::TableView*, unsigned) {
  return {kCellWidth, kCellHeight};
}

// The table argument is not used, which lets reloadData call this even when getTableView returns
// null.
unsigned RaceScene::numberOfCellsInTableView(engine::TableView*) {
  return getDataSource() ? unsigned(getDataSource()->count()) : 0;
}

// A card may have shown another room before, so its content is set again for each index.
engine::TableViewCell* RaceScene::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  RaceRoomCell* cell = reusableCard<RaceRoomCell>(table);
  if (!cell) return nullptr;
  engine::Array* rooms = getDataSource();
  if (rooms && idx < rooms->count()) {
    cell->resetData(engine::as<RoomData>(rooms->objectAtIndex(idx)));
  }
  return cell;
}

// Fades the card's background to an opacity of 150 out of 255 in a tenth of a second.
// tableCellUnhighlight brings it back to 255, so the two must be changed together.
void RaceScene::tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellHighlight(table, cell);
  auto* room = engine::as<RoomCell>(cell);
  if (room && room->getBackground())
    room->getBackground()->runAction(engine::FadeTo::create(0.1f, 150));
}

void RaceScene::tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellUnhighlight(table, cell);
  auto* room = engine::as<RoomCell>(cell);
  if (room && room->getBackground())
    room->getBackground()->runAction(engine::FadeTo::create(0.1f, 255));
}

// Touching a card signs up for nothing yet; it opens the details popup, whose buttons report back
// through the raceRoomInfo methods because this scene is its delegate. A card without data opens
// none.
void RaceScene::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellTouched(table, cell);
  auto* room = engine::as<RoomCell>(cell);
  if (!room || !room->getData()) return;
  RaceRoomInfoLayer* info = RaceRoomInfoLayer::create(true);
  if (!info) return;
  info->resetData(room->getData());
  info->setDelegate(this);
  addChild(info, 10);
}

// ------------------------------------------------------------ sign-up

void RaceScene::roomCellDidClickedGold(RoomCell* cell) {
  if (cell && checkNetwork()) signUpWithGold(cell->getData());
}

void RaceScene::roomCellDidClickedVoucher(RoomCell* cell) {
  if (cell && checkNetwork()) signUpWithVoucher(cell->getData());
}

void RaceScene::raceRoomInfoDidClickGold(RaceRoomInfoLayer* layer) {
  if (layer) signUpWithGold(layer->getData());
}

void RaceScene::raceRoomInfoDidClickVoucher(RaceRoomInfoLayer* layer) {
  if (layer) signUpWithVoucher(layer->getData());
}

// The popup is removed from within its own callback and may be destroyed by that, so the layer
// must not be used afterwards.
void RaceScene::raceRoomInfoDidClickCancel(RaceRoomInfoLayer* layer) {
  if (layer) layer->removeFromParent();
}

// An unknown player counts as having 0 gold. With 3000 gold and a price of 5000 the missing 2000
// are offered for purchase, and the guide appears only if offerGoldGoods returns false. Having
// exactly the price is enough.
void RaceScene::signUpWithGold(RoomData* room) {
  if (!room) return;
  PlayerData* player = ownPlayer();
  std::int64_t gold = player ? player->getGold() : 0;
  std::int64_t need = room->getGoldCondision();
  if (gold < need) {
    if (!offerGoldGoods(need - gold, kGoldOfferGuide)) showGuide(kGoldGuide, nullptr, nullptr);
    return;
  }
  sendSignUp(room);
}

// Works like signUpWithGold, but a shortfall goes straight to the guide, with no purchase offer
// before it.
void RaceScene::signUpWithVoucher(RoomData* room) {
  if (!room) return;
  PlayerData* player = ownPlayer();
  int vouchers = player ? player->getVoucher() : 0;
  if (vouchers < room->getVoucherCondision()) {
    showGuide(kVoucherGuide, nullptr, nullptr);
    return;
  }
  sendSignUp(room);
}

// The room must not be null; both callers check that. The request carries only the hall and room
// IDs, not whether gold or vouchers were chosen.
void RaceScene::sendSignUp(RoomData* room) {
  TablePosition* position = TablePosition::create(engine::Dictionary::create());
  if (!position) return;
  position->setHallID(room->getHallID());
  position->setRoomID(room->getID());
  RaceDataManager::sharedManager()->requestSignUpRace(position);
  setSelectedData(room);
  if (room->getName() && !room->getName()->getString().empty()) {
    report("match_room", room->getName()->getCString());
  }
}
