/*
 * Supplies the pieces the derived cards assemble: a plate that turns a tap into cellOnClick, the
 * detail and name labels, and the marked-up name text. The label helpers read the card's content
 * size when called, so a card must set its size first; a later change of size does not move them.
 */
#include "lobby/RoomCell.h"

#include "engine/scene/Menu.h"
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"

namespace {

constexpr engine::Color3B kNameTop{255, 65, 0};
constexpr engine::Color3B kNameBottom{255, 255, 0};

}  // namespace

RoomCell::~RoomCell() {
  setBackground(nullptr);
  setData(nullptr);
}

void RoomCell::cellOnClick(engine::Ref*) {
  if (delegate_) delegate_->roomCellDidSelected(this);
}

void RoomCell::goldOnClick(engine::Ref*) {
  if (delegate_) delegate_->roomCellDidClickedGold(this);
}

void RoomCell::voucherOnClick(engine::Ref*) {
  if (delegate_) delegate_->roomCellDidClickedVoucher(this);
}

void RoomCell::addPlate(engine::Node* normal, engine::Node* selected, engine::Vec2 position) {
  if (selected) selected->setOpacity(180);
  // The pressed face may be null here, and if no item can be made the card simply has no plate.
  KyMenuItemSprite* plate = KyMenuItemSprite::create(normal, selected, this,
                                                     engine::menuSelector(&RoomCell::cellOnClick));
  if (!plate) return;
  plate->setPosition(position);
  engine::Menu* menu = engine::Menu::createWithItem(plate);
  // The menu sits at the card's origin, so the plate's position counts in card coordinates.
  menu->setPosition(0, 0);
  menu->setTouchPriority(0);
  addChild(menu, 0);
}

engine::Label* RoomCell::addDetailLabel(engine::Color3B color, float y) {
  engine::Label* detail = engine::Label::create(" ", ButtonHelper::kFontName, 20);
  detail->setColor(color);
  detail->setAnchorPoint({0.5f, 0.5f});
  detail->setPosition(getContentSize().width / 2, y);
  addChild(detail, 1);
  return detail;
}

engine::RichLabel* RoomCell::addNameLabel(float fontSize, float y) {
  const float width = getContentSize().width;
  engine::RichLabel* name =
      engine::RichLabel::create(" ", ButtonHelper::kFontName, fontSize, {width, 40},
                                engine::TextHAlignment::kCenter, engine::TextVAlignment::kCenter);
  name->enableGradient(kNameTop, kNameBottom);
  name->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(width / 2, y);
  addChild(name, 2);
  return name;
}

// A null room or name is replaced by "" before the string is built, because a std::string must not
// be made from a null pointer; the result is then "[b][/b]".
std::string RoomCell::boldName(RoomData* room) {
  engine::String* name = room ? room->getName() : nullptr;
  return "[b]" + std::string(name ? name->getCString() : "") + "[/b]";
}
