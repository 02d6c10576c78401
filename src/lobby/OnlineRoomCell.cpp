#include "lobby/OnlineRoomCell.h"

#include <cinttypes>
#include <cstdio>

#include "engine/scene/Menu.h"
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"

namespace {

constexpr engine::Color3B kDetailColor{255, 241, 0};
constexpr engine::Color3B kNameTop{255, 65, 0};
constexpr engine::Color3B kNameBottom{255, 255, 0};

}  // namespace

OnlineRoomCell* OnlineRoomCell::create() {
  auto* cell = new OnlineRoomCell();
  return engine::finishCreate(cell, cell->init());
}

OnlineRoomCell::~OnlineRoomCell() {
  setName(nullptr);
  setNameLabel(nullptr);
  setDetail(nullptr);
}

bool OnlineRoomCell::init() {
  if (!RoomCell::init()) return false;
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0, 0});

  engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("match_bg.png");
  engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName("match_bg.png");
  if (selected) selected->setOpacity(180);
  if (KyMenuItemSprite* plate = KyMenuItemSprite::create(
          normal, selected, this, engine::menuSelector(&RoomCell::cellOnClick))) {
    plate->setPosition(kWidth / 2, kHeight / 2);
    engine::Menu* menu = engine::Menu::createWithItem(plate);
    menu->setPosition(0, 0);
    menu->setTouchPriority(0);
    addChild(menu, 0);
  }

  engine::Label* detail = engine::Label::create(" ", ButtonHelper::kFontName, 20);
  detail->setColor(kDetailColor);
  detail->setAnchorPoint({0.5f, 0.5f});
  detail->setPosition(kWidth / 2, 55);
  addChild(detail, 1);
  setDetail(detail);

  engine::RichLabel* name =
      engine::RichLabel::create(" ", ButtonHelper::kFontName, 24, {kWidth, 40},
                                engine::TextHAlignment::kCenter, engine::TextVAlignment::kCenter);
  name->enableGradient(kNameTop, kNameBottom);
  name->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(kWidth / 2, 108);
  addChild(name, 2);
  setNameLabel(name);
  return true;
}

std::string OnlineRoomCell::detailText(RoomData* room) {
  // The entry gold is a 64-bit amount and is written as one, so that a
  // limit beyond two thousand million is not shown wrapped.
  char text[160];
  std::snprintf(text, sizeof text, "%" PRId64 "金币准入\n%d金币/番+%d番起胡", room->getMinGold(),
                room->getEachPoint(), room->getMinPoint());
  return text;
}

void OnlineRoomCell::resetData(RoomData* data) {
  RoomCell::resetData(data);
  if (!data) return;
  if (engine::RichLabel* name = getNameLabel()) {
    name->setString("[b]" + std::string(data->getName() ? data->getName()->getCString() : "") +
                    "[/b]");
  }
  if (engine::Label* detail = getDetail()) detail->setString(detailText(data));
}
