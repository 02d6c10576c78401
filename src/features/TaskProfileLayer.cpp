/*
 * Builds the player strip on top of KyProfileLayer and keeps its width in step with its texts.
 * init() creates placeholder labels and the two amount boxes and measures the row; resetData()
 * lets the base class take the new player data, then measures again.
 */
#include "features/TaskProfileLayer.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};

engine::Label* rowLabel(const char* text, const engine::Color3B& colour) {
  engine::Label* label = engine::Label::create(text, ButtonHelper::kFontName, 20);
  label->setColor(colour);
  label->setAnchorPoint({0, 0.5f});
  return label;
}

}  // namespace

TaskProfileLayer* TaskProfileLayer::create() {
  auto* layer = new TaskProfileLayer();
  return engine::finishCreate(layer, layer->init());
}

TaskProfileLayer::~TaskProfileLayer() {
  setVoucherBG(nullptr);
  setGoldBG(nullptr);
}

bool TaskProfileLayer::init() {
  if (!KyProfileLayer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setName(rowLabel("未登录", kCaptionColor));
  addChild(getName(), 1);
  setTitle(rowLabel(" ", kTitleColor));
  addChild(getTitle(), 1);
  const FeatureScreen::AmountBoxes boxes = FeatureScreen::addPlayerAmounts(this);
  setVoucherBG(boxes.voucher);
  setGoldBG(boxes.gold);
  // Measured last, because the row needs both labels and both boxes to be in place.
  setContentSize({layoutRow(0), 0});
  return true;
}

void TaskProfileLayer::resetData(PlayerData* data) {
  KyProfileLayer::resetData(data);
  // Without data the row keeps its present layout and width.
  if (!data) return;
  // The name's current y is passed back in, so a refresh stays on the same line.
  setContentSize({layoutRow(getName()->getPositionY()), 0});
}

float TaskProfileLayer::layoutRow(float y) {
  return FeatureScreen::layOutPlayerRow(this, voucherBG_, goldBG_, y);
}
