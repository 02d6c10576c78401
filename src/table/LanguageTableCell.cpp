/*
 * Builds one chooser cell whose views are made in init and refilled by resetData, while
 * setSelected switches the tick separately.
 */
#include "table/LanguageTableCell.h"

#include "data/UserDataManager.h"

LanguageTableCell* LanguageTableCell::create(const engine::Size& size) {
  auto* cell = new LanguageTableCell();
  return engine::finishCreate(cell, cell->init(size));
}

LanguageTableCell::~LanguageTableCell() {
  setIcon(nullptr);
  setMark(nullptr);
  setData(nullptr);
}

bool LanguageTableCell::init(const engine::Size& size) {
  if (!engine::TableViewCell::init()) return false;
  setContentSize(size);
  KyImageLayer* icon = KyImageLayer::create({kIconSize, kIconSize});
  if (!icon) return false;
  icon->setMode(kImageLayerModeAspectFit);
  icon->setPosition(13, 8);
  addChild(icon, 1);
  setIcon(icon);
  // The tick is optional: without its frame the cell still loads and setSelected does nothing.
  if (auto* tick = engine::Sprite::createWithSpriteFrameName("gou.png")) {
    tick->setAnchorPoint({1, 1});
    tick->setPosition(size.width - 5, size.height);
    tick->setVisible(false);
    addChild(tick, 2);
    setMark(tick);
  }
  return true;
}

void LanguageTableCell::resetData(ItemData* data) {
  // The same pointer returns early, so grey state and picture are not read again for it. Null is
  // stored, but the previous picture stays up.
  if (data == data_) return;
  setData(data);
  if (!data || !icon_) return;
  icon_->setGrey(!UserDataManager::sharedManager()->isHasLanguageWithData(data));
  if (engine::String* url = data->iconUrl()) {
    icon_->setImageWithURL(url->getCString(), kPlaceholder);
  } else if (auto* placeholder = engine::Sprite::createWithSpriteFrameName(kPlaceholder)) {
    // A pack without an icon URL shows the placeholder itself.
    icon_->setImage(placeholder);
  }
}

void LanguageTableCell::setSelected(bool selected) {
  if (mark_) mark_->setVisible(selected);
}
