/*
 * Shows a fixed set of settings rows and passes what the user does to the settings manager or the
 * delegate. buildRows creates the cells once and keeps them in dataSource_, from which the table
 * methods read count, heights and cells. Changes of the mute switch and the volumes arrive through
 * the cells' own delegates and go straight to the manager.
 */
#include "features/SettingScrollView.h"

SettingScrollView* SettingScrollView::create(int width, int height) {
  auto* view = new SettingScrollView();
  return engine::finishCreate(view, view->initWithSize(width, height));
}

SettingScrollView::~SettingScrollView() {
  // The table and the two sound cells point back to this view, so those links are cut before the
  // references are given up, in case one of them lives longer.
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
  if (muteCell_) muteCell_->setMuteDelegate(nullptr);
  if (soundCell_) soundCell_->setSoundDelegate(nullptr);
  setTableView(nullptr);
  setDataSource(nullptr);
  setSettingManager(nullptr);
  setMuteCell(nullptr);
  setSoundCell(nullptr);
  setVerCell(nullptr);
  setPrivacyCell(nullptr);
  setProtocolCell(nullptr);
}

bool SettingScrollView::initWithSize(int width, int height) {
  if (!engine::Layer::init()) return false;
  width_ = width;
  height_ = height;
  setContentSize({float(width), float(height)});
  // The manager comes first because buildRows reads the version from it, and the rows come before
  // the table because the table asks this view for them.
  setSettingManager(SettingDataManager::sharedManager());
  buildRows();
  setTableView(engine::TableView::create(this, {float(width), float(height)}));
  if (!tableView_) return false;
  tableView_->setDirection(engine::ScrollViewDirection::kVertical);
  tableView_->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  tableView_->setTableDelegate(this);
  tableView_->setPosition(kTableX, kTableY);
  addChild(tableView_, 0);
  tableView_->reloadData();
  return true;
}

void SettingScrollView::buildRows() {
  setDataSource(engine::Array::create());
  auto add = [this](engine::TableViewCell* cell) {
    // A cell that could not be created is left out, so the rows after it move up. Touches are
    // matched by cell and not by index for that reason to matter little.
    if (cell) dataSource_->addObject(cell);
  };
  add(TitleCell::create(" "));
  add(TitleCell::create("声音"));
  setMuteCell(MuteModeCell::create());
  if (muteCell_) muteCell_->setMuteDelegate(this);
  add(muteCell_);
  setSoundCell(SoundsCell::create());
  if (soundCell_) soundCell_->setSoundDelegate(this);
  add(soundCell_);
  add(TitleCell::create("版本"));
  // A null or empty version falls back to kUnknownVersion, so the row is never blank for lack of
  // one.
  engine::String* version = settingManager_->getCurVersion();
  setVerCell(NormalCell::create(version && !version->getString().empty() ? version->getCString()
                                                                         : kUnknownVersion));
  add(verCell_);
  add(TitleCell::create("其他"));
  setPrivacyCell(NormalCell::create("隐私政策"));
  add(privacyCell_);
  setProtocolCell(NormalCell::create("服务协议"));
  add(protocolCell_);
}

// ------------------------------------------------------------ rows

unsigned SettingScrollView::numberOfCellsInTableView(engine::TableView*) {
  return dataSource_ ? unsigned(dataSource_->count()) : 0;
}

engine::Size SettingScrollView::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
  engine::TableViewCell* cell = nullptr;
  if (dataSource_ && idx < dataSource_->count()) {
    cell = engine::as<engine::TableViewCell>(dataSource_->objectAtIndex(idx));
  }
  // The height is the cell's own, which lets title, switch and slider rows differ. An index
  // without a cell gets 0.
  return {float(width_), cell ? cell->getContentSize().height : 0};
}

engine::TableViewCell* SettingScrollView::tableCellAtIndex(engine::TableView*, unsigned idx) {
  if (!dataSource_ || idx >= dataSource_->count()) return nullptr;
  // The stored cell itself is returned and nothing is dequeued, since each row is a single lasting
  // object with its own state.
  return engine::as<engine::TableViewCell>(dataSource_->objectAtIndex(idx));
}

void SettingScrollView::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  // Only rows that are a NormalCell take the pressed look; the cast gives null for others.
  if (auto* row = engine::as<NormalCell>(cell)) row->setPressed(true);
}

void SettingScrollView::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  if (auto* row = engine::as<NormalCell>(cell)) row->setPressed(false);
}

void SettingScrollView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  // Null has to be ruled out first, as it would equal verCell_ if that row had not been created.
  if (!cell) return;
  if (cell == verCell_) {
    versionOnClick(cell);
  } else if (cell == privacyCell_) {
    if (delegate_) delegate_->settingScrollViewDidClickedPrivacy(this);
  } else if (cell == protocolCell_) {
    if (delegate_) delegate_->settingScrollViewDidClickedProtocol(this);
  }
}

void SettingScrollView::versionOnClick(engine::Ref*) {
  settingManager_->checkUpdata();
}

// ------------------------------------------------------------ sound

void SettingScrollView::muteModeCellDidChangeValue(MuteModeCell*, bool isOn) {
  settingManager_->setMuteStatus(isOn);
  // The sound row is refreshed after the new mute status is stored, so that it can pick up that
  // status.
  if (soundCell_) soundCell_->updateView();
}

void SettingScrollView::musicVolDidChangeValue(SoundsCell*, float value) {
  // The volume is handed on with each reported change; nothing waits for a confirmation or for the
  // screen to close.
  settingManager_->setBgMusicVol(value);
}

void SettingScrollView::soundVolDidChangeValue(SoundsCell*, float value) {
  settingManager_->setEffectVol(value);
}
