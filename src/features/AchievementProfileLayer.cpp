/*
 * Lays out the player row from left to right with placeholder texts, then lays it out again once
 * real player data arrives. During init a running x marks the left edge of the next element, and
 * each width is measured from the label just created. Later refreshes go through resetData, which
 * leaves the measuring to FeatureScreen::layOutPlayerRow.
 */
#include "features/AchievementProfileLayer.h"

#include <algorithm>

#include "features/FeatureScreen.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr float kGap = 5;
constexpr float kBoxHeight = 25;

// A missing node counts as width 0, so the running x just moves on by the gap.
float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

}  // namespace

AchievementProfileLayer* AchievementProfileLayer::create() {
  auto* layer = new AchievementProfileLayer();
  return engine::finishCreate(layer, layer->init());
}

engine::Label* AchievementProfileLayer::addText(const char* text, const engine::Color3B& colour,
                                                float x, float y) {
  engine::Label* label = engine::Label::create(text, "Arial", 20);
  label->setColor(colour);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(x, y);
  addChild(label, 1);
  return label;
}

engine::Sprite* AchievementProfileLayer::addIcon(const char* frame, float x, float y) {
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
  if (!icon) return nullptr;
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(x, y);
  addChild(icon, 2);
  return icon;
}

engine::Scale9Sprite* AchievementProfileLayer::addBox(float x, float y, float width) {
  // The box is kept without its frame too, so that the row still lays out.
  auto* box = engine::Scale9Sprite::createWithSpriteFrameName("money_bg.png", {25, 0, 1, 0});
  if (!box) box = engine::Scale9Sprite::create();
  box->setAnchorPoint({0, 0.5f});
  box->setContentSize({width, kBoxHeight});
  box->setPosition(x, y);
  addChild(box, 0);
  return box;
}

bool AchievementProfileLayer::init() {
  if (!KyProfileLayer::init()) return false;
  // Makes the anchor point count for the position, which the row's centring relies on.
  ignoreAnchorPointForPosition(false);
  float x = 0;
  setName(addText("未登录", kCaptionColor, x, 0));
  x += widthOf(getName()) + kGap;
  setTitle(addText(" ", kTitleColor, x, 0));
  x += widthOf(getTitle()) + kGap;

  setVoucherIcon(addIcon("icon_duihuanjuan_little.png", x + 15, 0));
  setVoucherInt(-1);
  setVoucher(addText("???", kCaptionColor, x + 30, 0));
  // The text starts 30 into the box, so 40 leaves 10 to its right. A text 30 wide gives a box of
  // 70; one 5 wide would give 45 and is raised to 50.
  float box = std::max(widthOf(getVoucher()) + 40, 50.0f);
  setVoucherBG(addBox(x, 0, box));
  x += box + kGap;

  setGoldIcon(addIcon("icon_money_little.png", x + 13, -1));
  setGoldInt(-1);
  setGold(addText("???", kCaptionColor, x + 25, 0));
  // Here box still holds the voucher box's width, so the gold box is never narrower: after a
  // voucher box of 70, a gold text 30 wide asks for 65 and gets 70.
  box = std::max(box, widthOf(getGold()) + 35);
  setGoldBG(addBox(x, 0, box));
  x += box + kGap;
  setContentSize({x, 0});
  return true;
}

void AchievementProfileLayer::resetData(PlayerData* data) {
  KyProfileLayer::resetData(data);
  // Null data still reaches the base class but leaves the row's layout as it is.
  if (data) layOut();
}

void AchievementProfileLayer::layOut() {
  // The name label's y serves as the row's y, so the label must exist by now; init creates it.
  setContentSize(
      {FeatureScreen::layOutPlayerRow(this, voucherBG_, goldBG_, getName()->getPositionY()), 0});
}
