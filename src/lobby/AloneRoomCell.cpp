#include "lobby/AloneRoomCell.h"

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"

namespace {

constexpr engine::Color3B kDetailColor{252, 168, 221};
constexpr engine::Color3B kNameTop{255, 65, 0};
constexpr engine::Color3B kNameBottom{255, 255, 0};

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

  engine::Scale9Sprite* normal = stadiumPlate();
  engine::Scale9Sprite* selected = stadiumPlate();
  if (selected) selected->setOpacity(180);
  if (KyMenuItemSprite* plate = KyMenuItemSprite::create(
          normal, selected, this, engine::menuSelector(&RoomCell::cellOnClick))) {
    plate->setPosition(w / 2, 140);
    engine::Menu* menu = engine::Menu::createWithItem(plate);
    menu->setPosition(0, 0);
    menu->setTouchPriority(0);
    addChild(menu, 0);
  }

  engine::Label* detail = engine::Label::create(" ", ButtonHelper::kFontName, 20);
  detail->setColor(kDetailColor);
  detail->setAnchorPoint({0.5f, 0.5f});
  detail->setPosition(w / 2, 45);
  addChild(detail, 1);
  setDetail(detail);

  engine::RichLabel* name =
      engine::RichLabel::create(" ", ButtonHelper::kFontName, 36, {w, 40},
                                engine::TextHAlignment::kCenter, engine::TextVAlignment::kCenter);
  name->enableGradient(kNameTop, kNameBottom);
  name->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(w / 2, 79);
  addChild(name, 2);
  setNameLabel(name);

  if (KyImageLayer* icon = KyImageLayer::create({175, 164})) {
    icon->setMode(kImageLayerModeStretch);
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
  if (!data) return;
  if (engine::RichLabel* name = getNameLabel()) {
    name->setString("[b]" + std::string(data->getName() ? data->getName()->getCString() : "") +
                    "[/b]");
  }
  if (engine::Label* detail = getDetail()) {
    detail->setString(std::to_string(data->getEachPoint()) + "禾风豆/番");
  }
  if (KyImageLayer* icon = getIconLayer()) {
    engine::String* url = data->iconUrl();
    engine::String* fallback = data->getDefaultIcon();
    icon->setImageWithURL(url ? url->getCString() : nullptr,
                          fallback ? fallback->getCString() : nullptr);
  }
}
