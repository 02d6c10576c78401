/*
 * Shows one player record through three tabs. initWithData() draws the frame, builds the tab items
 * and then passes the record to resetData(). Both resetData() and a tab click end in
 * showTabView(), which remembers the tab, replaces the view and marks the selected item. The show
 * methods share a pattern: drop the old views, create one of viewSize(), give it the delegate and
 * add it. Since the first view is made before a delegate can be set, the owner calls setDelegate()
 * and then setTabViewDelegate().
 */
#include "features/UserInfoTabView.h"

#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kSelectedColour{187, 165, 90};
constexpr engine::Color3B kNormalColour{28, 28, 28};

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// The height is chosen by the caller, while the width is the same for each tab. The result is null
// when the frame cannot be made, and makeTab() then gives no tab.
engine::Scale9Sprite* tabImage(const char* frame, float height) {
  engine::Scale9Sprite* image =
      engine::Scale9Sprite::createWithSpriteFrameName(frame, {44, 19, 1, 1});
  if (image) image->setContentSize({UserInfoTabView::kTabWidth, height});
  return image;
}

}  // namespace

UserInfoTabView* UserInfoTabView::create(PlayerData* data) {
  auto* view = new UserInfoTabView();
  return engine::finishCreate(view, view->initWithData(data));
}

UserInfoTabView::~UserInfoTabView() {
  setData(nullptr);
  setInfoSprite(nullptr);
  setPrivilegeSprite(nullptr);
  setMyGoodsSprite(nullptr);
  setInfoLabel(nullptr);
  setPrivilegeLabel(nullptr);
  setMyGoodsLabel(nullptr);
  setInfoView(nullptr);
  setPrivilegeView(nullptr);
  setMyGoodsView(nullptr);
}

bool UserInfoTabView::initWithData(PlayerData* data) {
  // A null record makes initialisation fail, so a tab view does not start out without data.
  if (!engine::Layer::init() || !data) return false;
  const engine::Size visible = visibleSize();
  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setContentSize({visible.width - 88, visible.height - 170});
    frame->setAnchorPoint({0, 1});
    frame->setPosition(44, 0);
    addChild(frame, 0);
  }
  // The tabs must exist before resetData(), because showTabView() marks the selected one through
  // the stored items and labels.
  buildTabs();
  resetData(data);
  return true;
}

KyMenuItemSprite* UserInfoTabView::makeTab(const char* title, int tag, engine::Label** label) {
  engine::Scale9Sprite* normal = tabImage("shop_bt02.png", 38);
  engine::Scale9Sprite* selected = tabImage("shop_bt03.png", 43);
  if (!normal || !selected) return nullptr;
  // The selected image is 5 points taller than the normal one. Lowering it by 5 keeps the top
  // edges level, as -5 + 43 = 38, and the extra height reaches down over the frame's edge.
  selected->setPosition(0, -5);
  KyMenuItemSprite* item = KyMenuItemSprite::create(
      normal, selected, this, engine::menuSelector(&UserInfoTabView::tabItemOnClick));
  if (!item) return nullptr;
  item->setTag(tag);
  item->setAnchorPoint({0, 0});
  *label = engine::Label::create(title, ButtonHelper::kFontName, 20);
  (*label)->setColor({0, 0, 0});
  (*label)->setAnchorPoint({0.5f, 0.5f});
  const engine::Size size = item->getContentSize();
  (*label)->setPosition(size.width / 2, size.height / 2);
  item->addChild(*label, 1);
  return item;
}

// Three tabs side by side on the frame's top edge, the last ending 51
// points from the screen's right edge.
void UserInfoTabView::buildTabs() {
  engine::Label* label = nullptr;
  setInfoSprite(makeTab("个人信息", kInfoTab, &label));
  setInfoLabel(label);
  setPrivilegeSprite(makeTab("我的特权", kPrivilegeTab, &label));
  setPrivilegeLabel(label);
  setMyGoodsSprite(makeTab("我的道具", kGoodsTab, &label));
  setMyGoodsLabel(label);
  engine::Menu* menu = engine::Menu::create();
  // With tabs 110 wide these are -224, -112 and 0, which leaves a gap of 2 points between
  // neighbours.
  const float xs[] = {-4 - 2 * kTabWidth, -2 - kTabWidth, 0};
  KyMenuItemSprite* items[] = {infoSprite_, privilegeSprite_, myGoodsSprite_};
  for (int i = 0; i < 3; ++i) {
    if (!items[i]) continue;
    items[i]->setPosition(xs[i], 0);
    menu->addChild(items[i]);
  }
  menu->setPosition(visibleSize().width - 106 - 55, 0);
  addChild(menu, 1);
}

// A null record is stored, but the view on screen stays as it is.
void UserInfoTabView::resetData(PlayerData* data) {
  setData(data);
  if (data) showTabView(UserDataManager::sharedManager()->getUserInfoTabID());
}

void UserInfoTabView::tabItemOnClick(engine::Ref* sender) {
  auto* item = engine::as<engine::Node>(sender);
  // The tags given in buildTabs() are the tab ids themselves, so no mapping is needed.
  if (item) showTabView(short(item->getTag()));
}

// Choosing the tab already shown rebuilds its view as well, which is how resetData() brings new
// data onto the screen. An id other than -1 and 1 to 3 returns before the views and tab colours
// are touched.
void UserInfoTabView::showTabView(short tab) {
  UserDataManager::sharedManager()->setUserInfoTabID(tab);
  if (tab == -1 || tab == kInfoTab) {
    showInfoView();
  } else if (tab == kPrivilegeTab) {
    showPrivilegeView();
  } else if (tab == kGoodsTab) {
    showMyGoodsView();
  } else {
    return;
  }
  const short shown = tab == -1 ? kInfoTab : tab;
  KyMenuItemSprite* items[] = {infoSprite_, privilegeSprite_, myGoodsSprite_};
  engine::Label* labels[] = {infoLabel_, privilegeLabel_, myGoodsLabel_};
  for (int i = 0; i < 3; ++i) {
    // Tab ids start at 1 and the arrays at 0: for shown = 2 the entry at i = 1 is selected.
    const bool selected = shown == i + 1;
    FeatureScreen::setTabSelected(items[i], selected);
    if (labels[i]) labels[i]->setColor(selected ? kSelectedColour : kNormalColour);
  }
}

// Each view is held twice, by its parent and by the retained field. It is detached first, while
// the field still points to it, and then the field lets go.
void UserInfoTabView::removeViews() {
  for (engine::Node* view :
       {static_cast<engine::Node*>(infoView_), static_cast<engine::Node*>(privilegeView_),
        static_cast<engine::Node*>(myGoodsView_)}) {
    if (view) view->removeFromParent();
  }
  setInfoView(nullptr);
  setPrivilegeView(nullptr);
  setMyGoodsView(nullptr);
}

engine::Size UserInfoTabView::viewSize() const {
  const engine::Size visible = visibleSize();
  // This is as wide as the frame but 10 points shorter, so a view ends 10 points above the frame's
  // bottom edge.
  return {visible.width - 88, visible.height - 180};
}

void UserInfoTabView::addView(engine::Node* view) {
  view->setPosition(44, 0);
  addChild(view, 1);
}

void UserInfoTabView::showInfoView() {
  removeViews();
  const engine::Size size = viewSize();
  setInfoView(PersonalInfoView::create(int(size.width), int(size.height), data_));
  if (!infoView_) return;
  // The delegate is still null when this runs from create(); setTabViewDelegate() supplies it
  // later.
  infoView_->setDelegate(delegate_);
  addView(infoView_);
}

void UserInfoTabView::showPrivilegeView() {
  removeViews();
  const engine::Size size = viewSize();
  setPrivilegeView(MyPrivilegeView::create(int(size.width), int(size.height), data_));
  if (!privilegeView_) return;
  privilegeView_->setDelegate(delegate_);
  addView(privilegeView_);
}

void UserInfoTabView::showMyGoodsView() {
  removeViews();
  const engine::Size size = viewSize();
  setMyGoodsView(MyGoodsView::create(int(size.width), int(size.height), data_));
  if (!myGoodsView_) return;
  myGoodsView_->setDelegate(delegate_);
  // setItemsDelegate() takes no argument, so it is called after the view has been given its
  // delegate.
  myGoodsView_->setItemsDelegate();
  addView(myGoodsView_);
}

// setDelegate() just stores the pointer. This passes it on to the view that already exists; views
// made later pick it up in their show method.
void UserInfoTabView::setTabViewDelegate() {
  if (infoView_) infoView_->setDelegate(delegate_);
  if (privilegeView_) privilegeView_->setDelegate(delegate_);
  if (myGoodsView_) {
    myGoodsView_->setDelegate(delegate_);
    myGoodsView_->setItemsDelegate();
  }
}
