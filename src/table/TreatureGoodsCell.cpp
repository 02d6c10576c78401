/*
 * Shows two prizes in one reusable table row. init builds both sides hidden, and resetData then
 * fills or hides a side only when its prize object has changed. The text of a side comes from
 * prizeText, which is static so that it can be used without a cell.
 */
#include "table/TreatureGoodsCell.h"

#include <cstdio>

#include "util/KyUtil.h"

namespace {

const engine::Color3B kTextColour{187, 165, 90};
constexpr const char* kPlaceholder = "renwu_icon_jiangbei.png";
constexpr int kAmountLimit = 100;

std::string shortAmount(std::int64_t amount) {
  engine::String* text = KyUtil::shortcutWithNumber(amount, kAmountLimit);
  // Falls back to the plain digits when no shortened text is returned.
  return text ? text->getCString() : std::to_string(amount);
}

}  // namespace

// noName must not be null, because it is turned into a std::string both for a missing prize and
// for a prize without a name.
std::string TreatureGoodsCell::prizeText(const ItemData* prize, const char* noName) {
  if (!prize) return noName;
  std::string text = prize->getName() ? prize->getName()->getCString() : noName;
  char buffer[64];
  if (prize->getRemainDay() > 0) {
    std::snprintf(buffer, sizeof buffer, "/%d天", prize->getRemainDay());
    text += buffer;
  }
  // Only one value is written, with money before vouchers before gold. The amount is cut and not
  // rounded, so 9.9 yuan gives 9; 0.5 yuan fails this test and the voucher or gold value is tried
  // instead.
  if (prize->getRmb() >= 1) {
    text += "\n(价值" + shortAmount(std::int64_t(prize->getRmb())) + "元)";
  } else if (prize->getVoucher() >= 1) {
    text += "\n(价值" + shortAmount(prize->getVoucher()) + "兑换券)";
  } else if (prize->getGold() > 0) {
    text += "\n(价值" + shortAmount(prize->getGold()) + "金币)";
  }
  return text;
}

TreatureGoodsCell* TreatureGoodsCell::create(float width, float height) {
  auto* cell = new TreatureGoodsCell();
  return engine::finishCreate(cell, cell->init(width, height));
}

bool TreatureGoodsCell::init(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  width_ = width;
  height_ = height;
  setContentSize({width, height});
  const float side = 0.9f * height;
  for (int i = 0; i < 2; ++i) {
    // The sides start at 5% and 55% of the width. In a row 840 wide and 64 high, the left icon is
    // 57.6 wide at x 42 and its title starts at 42 + 57.6 + 3 = 102.6.
    const float x = (i == 0 ? 0.05f : 0.55f) * width;
    KyImageLayer* icon = KyImageLayer::create({side, side});
    engine::Label* title = engine::Label::create(" ", "Arial", 22);
    if (!icon || !title) return false;
    icon->setMode(kImageLayerModeAspectFit);
    icon->setPosition(x, 0.05f * height);
    icon->setVisible(false);
    addChild(icon, 1);
    title->setColor(kTextColour);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(x + side + 3, height / 2);
    title->setVisible(false);
    addChild(title, 1);
    if (i == 0) {
      setIcon1(icon);
      setTitle1(title);
    } else {
      setIcon2(icon);
      setTitle2(title);
    }
  }
  return true;
}

void TreatureGoodsCell::resetData(ItemData* left, ItemData* right) {
  // Prizes are compared by address, so a recycled row does not load the same icon again. A prize
  // object changed in place is therefore not redrawn. In a new cell both stored prizes are null
  // and both sides hidden, so a null prize needs no work.
  if (left != data1_.get()) {
    setData1(left);
    showSide(left, icon1_, title1_);
  }
  if (right != data2_.get()) {
    setData2(right);
    showSide(right, icon2_, title2_);
  }
}

void TreatureGoodsCell::showSide(ItemData* prize, KyImageLayer* icon, engine::Label* title) {
  icon->setVisible(prize != nullptr);
  title->setVisible(prize != nullptr);
  if (!prize) return;
  engine::String* url = prize->iconUrl();
  icon->setImageWithURL(url ? url->getCString() : nullptr, kPlaceholder);
  title->setString(prizeText(prize));
}
