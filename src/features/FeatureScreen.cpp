/*
 * Builds the widgets that list and panel screens have in common and places them from the
 * director's visible size, which is read again on each call, so nothing here keeps state between
 * calls. List screens centre a backdrop on the screen and then hang the panel and list on it in
 * coordinates measured from that centre. A player strip takes two steps: addPlayerAmounts creates
 * its labels and boxes, and the layout functions, which rely on those labels, position them and
 * can run again when a text changes width. Web pages pass an address check before they reach the
 * shell bridge.
 */
#include "features/FeatureScreen.h"

#include <algorithm>

#include "app/GameApplicationBridge.h"
#include "app/ShellAddressPolicy.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "ui/KyMenuItemSprite.h"
#include "ui/KyProfileLayer.h"

namespace {

constexpr engine::Color3B kNormalTitle{28, 28, 28};
constexpr engine::Color3B kSelectedTitle{187, 165, 90};

// One look of a tab item: the nine-slice of that height, lifted, under the
// title centred in the full 43-point height.
engine::Node* tabImage(const char* frame, float width, float height, float lift,
                       const std::string& title, const engine::Color3B& colour) {
  engine::Node* image = engine::Node::create();
  image->setContentSize({width, FeatureScreen::kTabHeight});
  // A missing frame costs only the background; the image keeps its size and its title.
  if (auto* background = engine::Scale9Sprite::createWithSpriteFrameName(frame, {44, 19, 1, 1})) {
    background->setContentSize({width, height});
    background->setAnchorPoint({0, 0});
    background->setPosition(0, lift);
    image->addChild(background, 0);
  }
  engine::Label* label =
      engine::Label::create(title, ButtonHelper::kFontName, FeatureScreen::kTabFontSize);
  label->setColor(colour);
  label->setAnchorPoint({0.5f, 0.5f});
  // The lift is not applied to the title: it sits at y 21.5 in both looks, so the text stays put
  // when the tab switches between them.
  label->setPosition(width / 2, FeatureScreen::kTabHeight / 2);
  image->addChild(label, 1);
  return image;
}

constexpr float kStripGap = 5;
constexpr float kAmountBoxHeight = 25;

// A null node counts as width 0, so absent pieces need no special case in the sums.
float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

}  // namespace

engine::RichLabel* FeatureScreen::createTitle(const char* markup, TitleLook look) {
  engine::RichLabel* title =
      engine::RichLabel::create(markup ? markup : " ", ButtonHelper::kFontName, 42);
  if (look == TitleLook::kList) {
    title->enableGradient({242, 216, 117}, {149, 135, 74});
    title->enableShadow({0, 0}, {0, 0, 0, 255}, 2);
  } else {
    title->enableGradient({234, 211, 118}, {147, 132, 72});
    title->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  }
  return title;
}

float FeatureScreen::tabItemWidth(float labelWidth) {
  // A label 60 wide gives 80 and is raised to 88; one 100 wide gives 120.
  return std::max(labelWidth + 20, kMinTabWidth);
}

KyMenuItemSprite* FeatureScreen::createTabItem(const char* title, engine::Ref* target,
                                               engine::MenuSelector selector) {
  const std::string text = title && *title ? title : " ";
  // This label only measures the text and is not added to any node. Both looks get the resulting
  // width, so selecting a tab does not resize it.
  engine::Label* measure = engine::Label::create(text, ButtonHelper::kFontName, kTabFontSize);
  const float width = tabItemWidth(measure->getContentSize().width);
  engine::Node* normal = tabImage("shop_bt02.png", width, kNormalTabHeight, 3, text, kNormalTitle);
  engine::Node* selected = tabImage("shop_bt03.png", width, kTabHeight, 0, text, kSelectedTitle);
  return KyMenuItemSprite::create(normal, selected, target, selector);
}

void FeatureScreen::setTabSelected(engine::Ref* item, bool selected) {
  auto* entry = engine::as<engine::MenuItem>(item);
  // An object that is not a menu item is ignored.
  if (!entry) return;
  if (selected) {
    entry->selected();
  } else {
    entry->unselected();
  }
}

bool FeatureScreen::moveTabSelection(engine::Array* items, int& selectedIndex, int index) {
  if (!items || index < 0 || std::size_t(index) >= items->count()) return false;
  // This comes before the same-index test, so pressing the current tab again restores its selected
  // look although the function then returns false.
  setTabSelected(items->objectAtIndex(std::size_t(index)), true);
  if (index == selectedIndex) return false;
  // The old index may lie outside the items, such as -1 when nothing is selected yet; then there
  // is no tab to return to normal.
  if (selectedIndex >= 0 && std::size_t(selectedIndex) < items->count()) {
    setTabSelected(items->objectAtIndex(std::size_t(selectedIndex)), false);
  }
  selectedIndex = index;
  return true;
}

int FeatureScreen::tabIndexOf(engine::Array* items, engine::Ref* tab) {
  if (!items || !items->containsObject(tab)) return -1;
  return int(items->indexOfObject(tab));
}

void FeatureScreen::scrollToTop(engine::TableView* table) {
  // The y axis points up, so the lowest container offset is the one that brings the top of the
  // content into view. The jump is not animated.
  if (table) table->setContentOffset({0, table->minContainerOffset().y}, false);
}

double FeatureScreen::sideMargin(double visibleWidth) {
  return std::max(0.05 * visibleWidth, 20.0);
}

float FeatureScreen::listPanelWidth(float visibleWidth) {
  // The 5 percent margin takes over from the fixed 20 above a width of 400: a width of 960 gives
  // margins of 48 and a panel of 864, a width of 300 gives 20 and 260.
  const float margin = std::max(0.05f * visibleWidth, 20.0f);
  return visibleWidth - 2 * margin;
}

engine::Size FeatureScreen::listSize(const engine::Size& visible) {
  return {listPanelWidth(visible.width) - 40, visible.height - 109};
}

void FeatureScreen::addListBackdrop(engine::Node* scene, engine::Node* backdrop) {
  if (!backdrop) return;
  const engine::Size visible = visibleSize();
  // The children added by addListPanel and addList count from this point, which is why their
  // positions are zero or negative.
  backdrop->setPosition(visible.width / 2, visible.height / 2);
  scene->addChild(backdrop, 0);
}

void FeatureScreen::addListTitle(engine::Node* scene, const char* markup) {
  const engine::Size visible = visibleSize();
  engine::RichLabel* title = createTitle(markup, TitleLook::kList);
  title->setPosition(visible.width / 2, visible.height - 50);
  scene->addChild(title, 1);
}

void FeatureScreen::addBackButton(engine::Node* scene, KyControlButton* button) {
  if (!button) return;
  button->setPosition(40, visibleSize().height - 50);
  scene->addChild(button, 1);
}

void FeatureScreen::addPlayerStrip(engine::Node* scene, KyProfileLayer* strip) {
  if (!strip) return;
  strip->setAnchorPoint({0.5f, 0.5f});
  strip->setPosition(visibleSize().width / 2, 22);
  // The strip is filled from the current user data before it joins the scene.
  strip->resetData(UserDataManager::sharedManager()->getData());
  scene->addChild(strip, 1);
}

void FeatureScreen::addListPanel(engine::Node* backdrop) {
  if (!backdrop) return;
  const engine::Size visible = visibleSize();
  auto* panel = engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1});
  if (!panel) return;
  // On a 960 x 640 screen this is 874 x 552, around a list of 824 x 531.
  panel->setContentSize({listPanelWidth(visible.width) + 10, visible.height - 88});
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(0, 0);
  backdrop->addChild(panel, 1);
}

void FeatureScreen::addList(engine::Node* backdrop, engine::Node* list) {
  if (!backdrop || !list) return;
  const engine::Size visible = visibleSize();
  const float listHeight = listSize(visible).height;
  // On a 960 x 640 screen the corner is (-412, -271.5), so the list spans x from -412 to 412 and y
  // from -271.5 to 259.5. The shift of 6 leaves more room above the list than below it inside the
  // panel.
  list->setPosition(-listPanelWidth(visible.width) / 2 + 20, -listHeight / 2 - 6);
  backdrop->addChild(list, 1);
}

namespace {

engine::Label* unknownAmount() {
  engine::Label* label = engine::Label::create("???", ButtonHelper::kFontName, 20);
  label->setColor({187, 165, 90});
  label->setAnchorPoint({0, 0.5f});
  return label;
}

engine::Scale9Sprite* amountBox() {
  engine::Scale9Sprite* box =
      engine::Scale9Sprite::createWithSpriteFrameName("money_bg.png", {25, 0, 1, 0});
  if (box) box->setAnchorPoint({0, 0.5f});
  return box;
}

}  // namespace

FeatureScreen::AmountBoxes FeatureScreen::addPlayerAmounts(KyProfileLayer* strip) {
  // The boxes get no size here. The caller has to keep them and pass them to layOutPlayerAmounts,
  // which stretches them to fit the labels.
  AmountBoxes boxes;
  if (engine::Sprite* icon =
          engine::Sprite::createWithSpriteFrameName("icon_duihuanjuan_little.png")) {
    strip->setVoucherIcon(icon);
    strip->addChild(icon, 2);
  }
  // The stored amount is -1 while the label shows the unknown text.
  strip->setVoucherInt(-1);
  strip->setVoucher(unknownAmount());
  strip->addChild(strip->getVoucher(), 1);
  boxes.voucher = amountBox();
  if (boxes.voucher) strip->addChild(boxes.voucher, 0);

  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("icon_money_little.png")) {
    strip->setGoldIcon(icon);
    strip->addChild(icon, 2);
  }
  strip->setGoldInt(-1);
  strip->setGold(unknownAmount());
  strip->addChild(strip->getGold(), 1);
  boxes.gold = amountBox();
  if (boxes.gold) strip->addChild(boxes.gold, 0);
  return boxes;
}

float FeatureScreen::layOutPlayerAmounts(KyProfileLayer* strip, engine::Node* voucherBox,
                                         engine::Node* goldBox, float x, float y) {
  // The icons may be absent, but both amount labels must exist before this runs.
  if (strip->getVoucherIcon()) strip->getVoucherIcon()->setPosition(x + 15, y);
  strip->getVoucher()->setPosition(x + 30, y);
  // The 40 is the label's offset of 30 plus 10 of space on its right. With x = 0 and a label 30
  // wide, the box is 70 wide and the gold part starts at 75.
  float box = std::max(widthOf(strip->getVoucher()) + 40, 50.0f);
  if (voucherBox) {
    voucherBox->setContentSize({box, kAmountBoxHeight});
    voucherBox->setPosition(x, y);
  }
  x += box + kStripGap;

  if (strip->getGoldIcon()) strip->getGoldIcon()->setPosition(x + 13, y - 1);
  strip->getGold()->setPosition(x + 25, y);
  // Here box still holds the voucher width, which becomes the lower limit. Continuing with a gold
  // label 20 wide, max(70, 55) keeps 70 and the function returns 75 + 70 + 5 = 150.
  box = std::max(box, widthOf(strip->getGold()) + 35);
  if (goldBox) {
    goldBox->setContentSize({box, kAmountBoxHeight});
    goldBox->setPosition(x, y);
  }
  return x + box + kStripGap;
}

float FeatureScreen::layOutPlayerRow(KyProfileLayer* strip, engine::Node* voucherBox,
                                     engine::Node* goldBox, float y) {
  float x = 0;
  strip->getName()->setPosition(x, y);
  x += widthOf(strip->getName()) + kStripGap;
  if (engine::Sprite* badge = strip->getVipIcon()) {
    // The badge is placed by its centre, hence the half width. After a name 80 wide x is 85; a
    // badge 24 wide is centred at 97 and the title starts at 114.
    badge->setPosition(x + widthOf(badge) / 2, y);
    x += widthOf(badge) + kStripGap;
  }
  strip->getTitle()->setPosition(x, y);
  x += widthOf(strip->getTitle()) + kStripGap;
  return layOutPlayerAmounts(strip, voucherBox, goldBox, x, y);
}

bool FeatureScreen::mayShowPage(const char* url) {
  // A null address is refused before the policy is asked.
  return url && ShellAddressPolicy::mayOpenPage(url);
}

bool FeatureScreen::showWebView(const char* url, float x, float y, float width, float height) {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Without a bridge the call ends before the address check, so no warning is logged.
  if (!bridge) return false;
  if (!mayShowPage(url)) {
    engine::log(
        "Warning: FeatureScreen::showWebView: \"%s\" is not http or https on an "
        "allowed host",
        url ? url : "");
    return false;
  }
  bridge->showWebView(url, x, y, width, height);
  return true;
}

void FeatureScreen::removeWebView() {
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) bridge->removeWebView();
}
