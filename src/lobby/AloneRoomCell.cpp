/*
 * Builds a room card once in init() and refills it through resetData() whenever it is given
 * another room. The name, detail and icon parts are kept in reference-holding fields, and
 * resetData() skips a part that was not created.
 */
#include "lobby/AloneRoomCell.h"

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Scale9Sprite.h"

namespace {

constexpr engine::Color3B kDetailColor{252, 168, 221};

engine::Scale9Sprite* stadiumPlate() {
  engine::Scale9Sprite* plate =
      engine::Scale9Sprite::createWithSpriteFrameName("stadium_bg.png", {70, 70, 17, 17});
  if (plate) plate->setPreferredSize({200, 255});
  return plate;
}

}  // namespace

AloneRoomCell* AloneRoomCell::create() {
  auto* cell = new AloneRoomCell();
  return engine::finishCreate(cell, cell->init());
}

AloneRoomCell::~AloneRoomCell() {
  setNameLabel(nullptr);
  setIconLayer(nullptr);
  setDetail(nullptr);
}

engine::Size AloneRoomCell::aloneSizeFor(float visibleWidth) {
  // A third of the width, clamped: 960 gives 320 and is cut to 250, 690 gives 230, 600 gives 200
  // and is raised to 210.
  return {std::clamp(visibleWidth / 3, kMinWidth, kMaxWidth), kHeight};
}

engine::Size AloneRoomCell::aloneSize() {
  return aloneSizeFor(engine::Director::getInstance()->getVisibleSize().width);
}

bool AloneRoomCell::init() {
  if (!RoomCell::init()) return false;
  const engine::Size card = aloneSize();
  const float w = card.width;
  setContentSize(card);
  setAnchorPoint({0, 0});

  addPlate(stadiumPlate(), stadiumPlate(), {w / 2, 140});
  setDetail(addDetailLabel(kDetailColor, 45));
  setNameLabel(addNameLabel(36, 79));

  if (KyImageLayer* icon = KyImageLayer::create({175, 164})) {
    icon->setMode(kImageLayerModeStretch);
    // With its anchor honoured, the icon stands on y 99 and its 164 points reach y 263, inside the
    // card's 280.
    icon->ignoreAnchorPointForPosition(false);
    icon->setAnchorPoint({0.5f, 0});
    icon->setPosition(w / 2, 99);
    addChild(icon, 2);
    setIconLayer(icon);
  }
  return true;
}

void AloneRoomCell::resetData(RoomData* data) {
  RoomCell::resetData(data);
  // The base class is told about a null room too, but the texts and icon below then keep their
  // previous contents.
  if (!data) return;
  if (engine::RichLabel* name = getNameLabel()) {
    name->setString(boldName(data));
  }
  if (engine::Label* detail = getDetail()) {
    detail->setString(std::to_string(data->getEachPoint()) + "禾风豆/番");
  }
  if (KyImageLayer* icon = getIconLayer()) {
    engine::String* url = data->iconUrl();
    engine::String* fallback = data->getDefaultIcon();
    // Either string may be absent, so each is tested before its characters are read.
    icon->setImageWithURL(url ? url->getCString() : nullptr,
                          fallback ? fallback->getCString() : nullptr);
  }
}
