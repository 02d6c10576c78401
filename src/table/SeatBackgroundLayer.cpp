/*
 * Builds the table's backdrop from three pictures around a centred origin; a picture that cannot
 * be created is left out and init still succeeds.
 */
#include "table/SeatBackgroundLayer.h"

#include "engine/core/Director.h"

SeatBackgroundLayer* SeatBackgroundLayer::create() {
  auto* layer = new SeatBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

SeatBackgroundLayer::~SeatBackgroundLayer() {
  setBackground(nullptr);
}

bool SeatBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  if (auto* felt = engine::Sprite::create("all_bg.jpg")) {
    felt->setPosition(0, 0);
    addChild(felt, 0);
    setBackground(felt);
  }
  if (auto* frame = engine::Sprite::create("chupai_bg02.png")) {
    frame->setPosition(0, 0);
    frame->setScale(kDiscardFrameScale);
    addChild(frame, 1);
  }
  if (auto* rim = engine::Sprite::createWithSpriteFrameName("mukuang_xia.png")) {
    // The flip about the bottom anchor makes the rim hang down from the top edge, its right end 60
    // points short of the right edge: x 420 for a width of 960.
    rim->setScaleY(-1);
    rim->setAnchorPoint({1, 0});
    rim->setPosition(visible.width / 2 - 60, visible.height / 2);
    addChild(rim, 0);
  }
  return true;
}
