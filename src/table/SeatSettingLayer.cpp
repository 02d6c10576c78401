/*
 * Builds the seat menu once in init(), then opens and closes it by scaling one container node,
 * node_, between 1 and 0, with isHidden_ tracking the same state. The corner buttons sit on the
 * layer itself and the panel's contents on that node, so the corner buttons stay when the panel
 * closes. The dialect table reads its packs from dataSource_, which onEnter() fills. A tap on a
 * pack runs through tableCellTouched() to choosePack(), which stores the choice, may start a
 * download and reloads the table so that each cell works out its selection again.
 */
#include "table/SeatSettingLayer.h"

#include <algorithm>

#include "data/DownloadDataManager.h"
#include "data/ItemDataManager.h"
#include "data/SettingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "table/LanguageTableCell.h"
#include "ui/KyAlertView.h"
#include "ui/KyClickSound.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kCaptionSize = 24;
const engine::Color3B kCaptionColour{187, 165, 90};
const engine::Color3B kLineColour{56, 56, 43};
constexpr float kLineWidth = 395;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// Turns a null string into an empty one, so the empty() tests in choosePack() cover absent and
// blank fields alike.
std::string text(engine::String* value) {
  return value ? value->getString() : std::string();
}

}  // namespace

SeatSettingLayer* SeatSettingLayer::create() {
  auto* layer = new SeatSettingLayer();
  return engine::finishCreate(layer, layer->init());
}

SeatSettingLayer::~SeatSettingLayer() {
  // The table was given this layer as data source and delegate. Both links are cut first, so a
  // table still referenced elsewhere cannot call into a destroyed layer.
  if (languageTable_) {
    languageTable_->setDataSource(nullptr);
    languageTable_->setTableDelegate(nullptr);
  }
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Compares byte by byte against ASCII ranges, so the result does not depend on the locale and the
// bytes of Chinese characters fail. "sc_2" passes; "a/b" and "a.b" do not. The empty test is
// needed because all_of() is true for an empty range.
bool SeatSettingLayer::isPlainPackName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// Puts the name in unchecked, so callers must test it first. The trailing slash is part of the key
// looked up in the download list.
std::string SeatSettingLayer::packFolder(const std::string& name) {
  return "sound/" + name + "/";
}

// Adds the button to the layer, not to node_, so closing the panel leaves it in place. Returns
// null when the frame or the button cannot be made.
KyControlButton* SeatSettingLayer::cornerButton(
    const char* frame, const engine::Size& size, const engine::Vec2& at,
    void (SeatSettingLayer::*action)(engine::Ref*, engine::ControlEvent)) {
  auto* back = engine::Scale9Sprite::createWithSpriteFrameName(frame);
  KyControlButton* button = back ? KyControlButton::create(back) : nullptr;
  if (!button) return nullptr;
  button->setPreferredSize(size);
  button->setPosition(at);
  button->setTouchPriority(kCornerPriority);
  button->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::kTouchUpInside);
  addChild(button, 1);
  return button;
}

// Adds the button to node_, so it scales away with the panel, and puts every such button on one
// row; only x varies. Needs node_ to be set.
KyControlButton* SeatSettingLayer::panelButton(
    const char* frame, float x,
    void (SeatSettingLayer::*action)(engine::Ref*, engine::ControlEvent)) {
  auto* back = engine::Scale9Sprite::createWithSpriteFrameName(frame);
  KyControlButton* button = back ? KyControlButton::create(back) : nullptr;
  if (!button) return nullptr;
  button->setPreferredSize({54, 53});
  button->setPosition(x, visibleSize().height / 2 - 132.5f);
  button->setTouchPriority(kControlPriority);
  button->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::kTouchUpInside);
  node_->addChild(button, 1);
  return button;
}

// The anchor is the middle of the left edge, so captions of any length start at the same left
// margin and y is their vertical centre.
engine::Label* SeatSettingLayer::caption(const std::string& words, float y) {
  engine::Label* label = engine::Label::create(words, kFont, kCaptionSize);
  if (!label) return nullptr;
  label->setColor(kCaptionColour);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(visibleSize().width / 2 - 197.5f, y);
  node_->addChild(label, 3);
  return label;
}

// Runs from W/2 - 197.5 to W/2 + 197.5, which leaves 25 on either side of the 445 wide panel.
void SeatSettingLayer::addLine(float y) {
  if (auto* line = engine::LayerColor::create({kLineColour.r, kLineColour.g, kLineColour.b, 255},
                                              kLineWidth, 2)) {
    line->setPosition(visibleSize().width / 2 - 197.5f, y);
    node_->addChild(line, 3);
  }
}

// Makes a 0 to 1 slider on the panel, or returns null if any of its three sprites is missing. The
// action is attached after the starting value is set, so setting up the slider does not write that
// value back to the settings.
engine::ControlSlider* SeatSettingLayer::slider(
    float y, float value, void (SeatSettingLayer::*action)(engine::Ref*, engine::ControlEvent)) {
  auto* track = engine::Sprite::createWithSpriteFrameName("match-setting-voice02.png");
  auto* progress = engine::Sprite::createWithSpriteFrameName("match-setting-voice01.png");
  auto* thumb = engine::Sprite::createWithSpriteFrameName("setting_button01.png");
  engine::ControlSlider* made =
      track && progress && thumb ? engine::ControlSlider::create(track, progress, thumb) : nullptr;
  if (!made) return nullptr;
  made->setMinimumValue(0);
  made->setMaximumValue(1);
  made->setValue(value);
  made->setPosition(visibleSize().width / 2 + 30, y);
  made->setTouchPriority(kControlPriority);
  made->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::kValueChanged);
  node_->addChild(made, 3);
  return made;
}

bool SeatSettingLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = visibleSize();
  const float W = visible.width;
  const float H = visible.height;
  // The panel's top edge: its centre is at H/2 + 20 and half its height is 197.5. The rows below
  // are placed by their distance down from here.
  const float y0 = H / 2 + 217.5f;
  SettingDataManager* settings = SettingDataManager::sharedManager();

  engine::Node* node = engine::Node::create();
  node->setContentSize(visible);
  // With the size of the screen and its top right corner pinned at (W, H), the node shrinks into
  // that corner, beside the menu button. At scale 1 its coordinates match the layer's, so children
  // can use screen positions.
  node->setAnchorPoint({1, 1});
  node->setPosition(W, H);
  node->setScale(0);
  addChild(node, 2);
  // Must come before the first panelButton(), caption(), addLine() or slider() call, since these
  // add to node_ without a null check.
  setNode(node);

  // The two catchers are silent: only the controls click.
  if (engine::ControlButton* outside =
          engine::ControlButton::create(engine::Scale9Sprite::create())) {
    outside->setPreferredSize(visible);
    outside->setPosition(W / 2, H / 2);
    outside->setTouchPriority(kOutsidePriority);
    outside->addTargetWithActionForControlEvents(this, &SeatSettingLayer::cancelOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
    node->addChild(outside, 0);
  }
  // This catcher has no action: it takes touches that land on the panel between the controls,
  // which would otherwise reach the outside catcher and close the panel. Its priority, -141, lies
  // between the outside's -140 and the controls' -142.
  if (engine::ControlButton* panel =
          engine::ControlButton::create(engine::Scale9Sprite::create())) {
    panel->setPreferredSize({kPanelWidth, kPanelHeight});
    panel->setPosition(W / 2, H / 2 + 20);
    panel->setTouchPriority(kPanelPriority);
    node->addChild(panel, 1);
  }
  if (auto* dim = engine::LayerColor::create({0, 0, 0, 100}, W, W)) {
    dim->setPosition(0, 0);
    node->addChild(dim, 0);
  }
  if (auto* back = engine::Scale9Sprite::createWithSpriteFrameName("match_setting_bg.png",
                                                                   {65, 60, 1, 10})) {
    back->setPreferredSize({kPanelWidth, kPanelHeight});
    back->setPosition(W / 2, H / 2 + 20);
    node->addChild(back, 0);
    setBackground(back);
  }

  setSwitchBTN(
      cornerButton("menu.png", {73, 73}, {W - 30, H - 30}, &SeatSettingLayer::switchOnClick));
  setChatBTN(cornerButton("liaotian.png", {46, 46}, {W - 30, 30}, &SeatSettingLayer::chatOnClick));

  // The two music buttons share one spot and one action; showMusicButtons() leaves just one of
  // them visible.
  setMusicCloseBTN(
      panelButton("mach_setting_voise_stop.png", W / 2, &SeatSettingLayer::musicOnClick));
  setMusicOpenBTN(panelButton("mach_setting_voise.png", W / 2, &SeatSettingLayer::musicOnClick));
  setRobBTN(panelButton("mach_setting_tuoguan.png", W / 2 - 100, &SeatSettingLayer::robOnClick));
  setExitBTN(panelButton("mach_setting_esc.png", W / 2 + 100, &SeatSettingLayer::exitOnClick));

  setLanguage(caption("方言包", y0 - 35));
  refreshLanguageLabel();

  // The view is 395 wide and a cell 90, so four whole packs and part of a fifth fit; the rest are
  // reached by scrolling sideways.
  engine::TableView* table = engine::TableView::create(this, {kLineWidth, kCellHeight});
  if (table) {
    table->setDirection(engine::ScrollViewDirection::kHorizontal);
    table->setTableDelegate(this);
    table->setPosition(W / 2 - 197.5f, y0 - 130);
    table->setTouchPriority(kControlPriority);
    node->addChild(table, 3);
    setLanguageTable(table);
  }
  addLine(y0 - 140);

  caption("语音读牌", y0 - 170);
  auto* mask = engine::Sprite::create("setting_switch_mask.png");
  auto* on = engine::Sprite::create("setting_switch_on.png");
  auto* off = engine::Sprite::create("setting_switch_off.png");
  auto* thumb = engine::Sprite::createWithSpriteFrameName("setting_button01.png");
  if (thumb) thumb->setAnchorPoint({0.65f, 0.5f});
  if (mask && on && off && thumb) {
    if (engine::ControlSwitch* readTile = engine::ControlSwitch::create(mask, on, off, thumb)) {
      // Set before the action is attached, so loading the stored state neither plays the click nor
      // saves it again.
      readTile->setOn(settings->getReadTileStatus());
      readTile->setPosition(W / 2 + 152.5f, y0 - 170);
      readTile->setTouchPriority(kControlPriority);
      readTile->addTargetWithActionForControlEvents(this, &SeatSettingLayer::readTileChangeValue,
                                                    engine::ControlEvent::kValueChanged);
      node->addChild(readTile, 3);
      setReadTile(readTile);
    }
  }
  addLine(y0 - 200);

  caption("音乐", y0 - 230);
  setMusicSlider(slider(y0 - 230, settings->getBgMusicVol(), &SeatSettingLayer::musicChangeValue));
  caption("音效", y0 - 275);
  setEffectSlider(slider(y0 - 275, settings->getEffectVol(), &SeatSettingLayer::effectChangeValue));
  addLine(y0 - 310);
  showMusicButtons();
  return true;
}

void SeatSettingLayer::onEnter() {
  engine::Layer::onEnter();
  // Packs are fetched again on each entry. A null or empty result keeps the previous list, and the
  // table is reloaded either way.
  engine::Array* packs = ItemDataManager::sharedManager()->itemsWithType(kDialectPackType, false);
  if (packs && packs->count() > 0) setDataSource(packs);
  if (languageTable_) languageTable_->reloadData();
}

void SeatSettingLayer::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::Layer::onExit();
}

// Shows the bare caption while no pack name is stored, otherwise the name in brackets after it. It
// reads the settings, so choosePack() calls it after storing the new name.
void SeatSettingLayer::refreshLanguageLabel() {
  if (!language_) return;
  const std::string name = SettingDataManager::sharedManager()->getCurLanguageStr();
  language_->setString(name.empty() ? std::string("方言包") : "方言包（" + name + "）");
}

void SeatSettingLayer::showMusicButtons() {
  if (musicOpenBTN_) musicOpenBTN_->setVisible(isMusicOn_);
  if (musicCloseBTN_) musicCloseBTN_->setVisible(!isMusicOn_);
}

// Raises the layer from z-order 4 to 18, above siblings in between, while the panel is open. The
// music buttons are refreshed here because setIsMusicOn() changes only the flag.
void SeatSettingLayer::show() {
  isHidden_ = false;
  setZOrder(kOpenZOrder);
  if (node_) node_->setScale(1);
  showMusicButtons();
}

void SeatSettingLayer::hide() {
  isHidden_ = true;
  if (node_) node_->setScale(0);
  setZOrder(kClosedZOrder);
}

void SeatSettingLayer::switchOnClick(engine::Ref*, engine::ControlEvent) {
  if (isHidden_) {
    show();
  } else {
    hide();
  }
}

void SeatSettingLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  hide();
}

// The flag is flipped before the delegate is called, so getIsMusicOn() already gives the new state
// there.
void SeatSettingLayer::musicOnClick(engine::Ref*, engine::ControlEvent) {
  isMusicOn_ = !isMusicOn_;
  showMusicButtons();
  if (delegate_) delegate_->seatSettingDidSelectedMusic(this);
}

// Like leaving and chat, this only notifies the delegate; the panel stays as it is unless hide()
// is called.
void SeatSettingLayer::robOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->seatSettingDidSelectedRob(this);
}

void SeatSettingLayer::exitOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->seatSettingDidSelectedExit(this);
}

void SeatSettingLayer::chatOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->seatSettingDidSelectedChat(this);
}

void SeatSettingLayer::musicChangeValue(engine::Ref*, engine::ControlEvent) {
  if (musicSlider_) SettingDataManager::sharedManager()->setBgMusicVol(musicSlider_->getValue());
}

void SeatSettingLayer::effectChangeValue(engine::Ref*, engine::ControlEvent) {
  if (effectSlider_) SettingDataManager::sharedManager()->setEffectVol(effectSlider_->getValue());
}

void SeatSettingLayer::readTileChangeValue(engine::Ref*, engine::ControlEvent) {
  KyClickSound::play();
  if (readTile_) SettingDataManager::sharedManager()->setReadTileStatus(readTile_->isOn());
}

// ---- the pack chooser ------------------------------------------------------------

engine::Size SeatSettingLayer::cellSizeForTable(engine::TableView*) {
  return {kCellWidth, kCellHeight};
}

unsigned SeatSettingLayer::numberOfCellsInTableView(engine::TableView*) {
  return dataSource_ ? unsigned(dataSource_->count()) : 0;
}

engine::TableViewCell* SeatSettingLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<LanguageTableCell>(table->dequeueCell());
  if (!cell) cell = LanguageTableCell::create({kCellWidth, kCellHeight});
  if (!cell) return nullptr;
  auto* pack = dataSource_ && idx < dataSource_->count()
                   ? engine::as<ItemData>(dataSource_->objectAtIndex(idx))
                   : nullptr;
  // A reused cell may still show another pack, so data and selection are both reset every time,
  // even when the pack is null.
  cell->resetData(pack);
  cell->setSelected(pack && SettingDataManager::sharedManager()->isUsingLanguageWithData(pack));
  return cell;
}

void SeatSettingLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  KyClickSound::play();
  auto* entry = engine::as<LanguageTableCell>(cell);
  if (!entry || !entry->getData()) return;
  // A visible mark ends the tap after the click sound, so nothing is stored again and no download
  // starts.
  if (entry->getMark() && entry->getMark()->isVisible()) return;
  choosePack(entry->getData());
}

// Expects a non-null pack, which tableCellTouched() ensures. Ownership and the folder name are
// both checked before anything is stored, so a refused pack leaves the current choice untouched.
void SeatSettingLayer::choosePack(ItemData* pack) {
  if (!UserDataManager::sharedManager()->isHasLanguageWithData(pack)) {
    const std::string notice =
        "需要到商城购买[color=ffff6600]" + text(pack->getName()) + "[/color]方言包，才能设置！";
    if (KyAlertView* alert = KyAlertView::create("提   示", notice.c_str(), false, kNoticeButton,
                                                 "match_bt_05.png", nullptr, nullptr, {0, 0})) {
      // Laid out around its origin: centred, its button closes it.
      alert->setPosition(visibleSize().width / 2, visibleSize().height / 2);
      addChild(alert, 10);
    }
    return;
  }
  const std::string file = text(pack->getFileName());
  // An empty file name is let through: the pack can be chosen, but the download below is skipped
  // for it.
  if (!file.empty() && !isPlainPackName(file)) {
    engine::log("Warning: SeatSettingLayer::choosePack: pack %d has no plain folder name",
                pack->getId());
    return;
  }
  SettingDataManager* settings = SettingDataManager::sharedManager();
  settings->setCurLanguage(pack->getId(), file.c_str());
  settings->setCurLanguageStr(text(pack->getName()));
  refreshLanguageLabel();

  const std::string sound = text(pack->getSoundUrl());
  const std::string voice = text(pack->getVoiceUrl());
  DownloadDataManager* downloads = DownloadDataManager::sharedManager();
  // Both addresses must be present, as one request fetches sound and voice together. The choice is
  // already stored by now, so it does not wait for the download.
  if (!file.empty() && !sound.empty() && !voice.empty() && !pack->isDidDownloadSound() &&
      !downloads->isContainInDownloadList(packFolder(file).c_str())) {
    downloads->downloadOneLangSource(file.c_str(), sound.c_str(), voice.c_str());
  }
  reloadTableKeepingOffset();
}

// Saves the scroll position around the reload and puts it back, so the row does not jump under the
// player's finger after a choice.
void SeatSettingLayer::reloadTableKeepingOffset() {
  if (!languageTable_) return;
  const engine::Vec2 offset = languageTable_->getContentOffset();
  languageTable_->reloadData();
  languageTable_->setContentOffset(offset);
}
