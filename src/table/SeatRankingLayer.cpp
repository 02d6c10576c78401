/*
 * Builds a small framed caption with a second label under it, and writes the place text into that
 * second label on request. init creates the children and stores the second label through setLabel;
 * until then resetData returns without effect.
 */
#include "table/SeatRankingLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scale9Sprite.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr float kCentreX = 80;

}  // namespace

SeatRankingLayer* SeatRankingLayer::create() {
  auto* layer = new SeatRankingLayer();
  return engine::finishCreate(layer, layer->init());
}

SeatRankingLayer::~SeatRankingLayer() {
  setLabel(nullptr);
}

bool SeatRankingLayer::init() {
  if (!engine::Layer::init()) return false;
  const double height = engine::Director::getInstance()->getVisibleSize().height;
  // The two labels sit 18 above and below this line: a visible height of 640 gives 352, so the
  // caption goes to 370 and the place to 334.
  const double middle = height * 0.55;
  if (engine::Scale9Sprite* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setPreferredSize({108, 72});
    frame->setPosition(kCentreX, float(middle));
    addChild(frame, 1);
  }
  engine::RichLabel* caption = engine::RichLabel::create("当前排名", "Arial", 22);
  caption->setFillColor(kCaptionColor);
  caption->setPosition(kCentreX, float(middle + 18));
  addChild(caption, 2);

  engine::RichLabel* place = engine::RichLabel::create(" ", "Arial", 30);
  place->setFillColor(kCaptionColor);
  place->setPosition(kCentreX, float(middle - 18));
  addChild(place, 2);
  setLabel(place);
  return true;
}

void SeatRankingLayer::resetData(int total, int place) {
  if (!label_) return;
  label_->setString("[b]" + std::to_string(place) + "/" + std::to_string(total) + "[/b]");
}
