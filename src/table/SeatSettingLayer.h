#pragma once

#include <string>

#include "data/ItemData.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/ControlSwitch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/SeatSettingDelegate.h"

// The table's menu: the menu button (top right) and the chat button (bottom
// right) always shown, and the settings panel the menu button opens: the
// dialect pack chooser, the switch that reads discards aloud, the music and
// effect volumes, and music on or off, hosting and leaving.
//
// - Volumes, the read-tile switch and the chosen pack are stored in the
//   settings manager at once; music, hosting, leaving and chat are the
//   delegate's.
// - A pack the player does not own is refused with a notice to buy it. An
//   owned pack whose sounds are missing is fetched unless its folder is
//   already being downloaded; a pack is used only by a plain name
//   ([A-Za-z0-9_-]), as its folder "sound/<name>/" is built from it.
class SeatSettingLayer : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
 public:
  static constexpr float kPanelWidth = 445;
  static constexpr float kPanelHeight = 395;
  static constexpr int kClosedZOrder = 4;
  static constexpr int kOpenZOrder = 18;
  static constexpr int kCornerPriority = -129;
  static constexpr int kOutsidePriority = -140;
  static constexpr int kPanelPriority = -141;
  static constexpr int kControlPriority = -142;
  static constexpr float kCellWidth = 90;
  static constexpr float kCellHeight = 80;
  static constexpr int kDialectPackType = 7;
  static constexpr const char* kNoticeButton = "确   定";

  static SeatSettingLayer* create();
  bool init() override;
  ~SeatSettingLayer() override;

  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { node_ = node; }
  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual KyControlButton* getSwitchBTN() const { return switchBTN_; }
  virtual void setSwitchBTN(KyControlButton* button) { switchBTN_ = button; }
  virtual KyControlButton* getMusicOpenBTN() const { return musicOpenBTN_; }
  virtual void setMusicOpenBTN(KyControlButton* button) { musicOpenBTN_ = button; }
  virtual KyControlButton* getMusicCloseBTN() const { return musicCloseBTN_; }
  virtual void setMusicCloseBTN(KyControlButton* button) { musicCloseBTN_ = button; }
  virtual KyControlButton* getRobBTN() const { return robBTN_; }
  virtual void setRobBTN(KyControlButton* button) { robBTN_ = button; }
  virtual KyControlButton* getExitBTN() const { return exitBTN_; }
  virtual void setExitBTN(KyControlButton* button) { exitBTN_ = button; }
  virtual KyControlButton* getChatBTN() const { return chatBTN_; }
  virtual void setChatBTN(KyControlButton* button) { chatBTN_ = button; }
  virtual engine::Label* getLanguage() const { return language_; }
  virtual void setLanguage(engine::Label* label) { language_ = label; }
  virtual engine::TableView* getLanguageTable() const { return languageTable_; }
  virtual void setLanguageTable(engine::TableView* table) { languageTable_ = table; }
  virtual engine::ControlSlider* getMusicSlider() const { return musicSlider_; }
  virtual void setMusicSlider(engine::ControlSlider* slider) { musicSlider_ = slider; }
  virtual engine::ControlSlider* getEffectSlider() const { return effectSlider_; }
  virtual void setEffectSlider(engine::ControlSlider* slider) { effectSlider_ = slider; }
  virtual engine::ControlSwitch* getReadTile() const { return readTile_; }
  virtual void setReadTile(engine::ControlSwitch* control) { readTile_ = control; }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* packs) { dataSource_ = packs; }
  virtual SeatSettingDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SeatSettingDelegate* delegate) { delegate_ = delegate; }

  bool getIsHidden() const { return isHidden_; }
  bool getIsMusicOn() const { return isMusicOn_; }
  void setIsMusicOn(bool on) { isMusicOn_ = on; }

  // engine::TableViewDataSource / TableViewDelegate
  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override {}
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}

  void onEnter() override;
  void onExit() override;

  void show();
  void hide();
  void switchOnClick(engine::Ref* sender, engine::ControlEvent event);
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void musicOnClick(engine::Ref* sender, engine::ControlEvent event);
  void robOnClick(engine::Ref* sender, engine::ControlEvent event);
  void exitOnClick(engine::Ref* sender, engine::ControlEvent event);
  void chatOnClick(engine::Ref* sender, engine::ControlEvent event);
  void musicChangeValue(engine::Ref* sender, engine::ControlEvent event);
  void effectChangeValue(engine::Ref* sender, engine::ControlEvent event);
  void readTileChangeValue(engine::Ref* sender, engine::ControlEvent event);

  // A pack's file name is used only when it is one plain name.
  static bool isPlainPackName(const std::string& name);
  // The download-list folder of a pack: "sound/" + name + "/".
  static std::string packFolder(const std::string& name);

 protected:
  SeatSettingLayer() = default;

 private:
  KyControlButton* cornerButton(const char* frame, const engine::Size& size, const engine::Vec2& at,
                                void (SeatSettingLayer::*action)(engine::Ref*,
                                                                 engine::ControlEvent));
  KyControlButton* panelButton(const char* frame, float x,
                               void (SeatSettingLayer::*action)(engine::Ref*,
                                                                engine::ControlEvent));
  engine::Label* caption(const std::string& text, float y);
  void addLine(float y);
  engine::ControlSlider* slider(float y, float value,
                                void (SeatSettingLayer::*action)(engine::Ref*,
                                                                 engine::ControlEvent));
  void showMusicButtons();
  void refreshLanguageLabel();
  void choosePack(ItemData* pack);
  void reloadTableKeepingOffset();

  engine::RefPtr<engine::Node> node_;
  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<KyControlButton> switchBTN_;
  engine::RefPtr<KyControlButton> musicOpenBTN_;
  engine::RefPtr<KyControlButton> musicCloseBTN_;
  engine::RefPtr<KyControlButton> robBTN_;
  engine::RefPtr<KyControlButton> exitBTN_;
  engine::RefPtr<KyControlButton> chatBTN_;
  engine::RefPtr<engine::Label> language_;
  engine::RefPtr<engine::TableView> languageTable_;
  engine::RefPtr<engine::ControlSlider> musicSlider_;
  engine::RefPtr<engine::ControlSlider> effectSlider_;
  engine::RefPtr<engine::ControlSwitch> readTile_;
  engine::RefPtr<engine::Array> dataSource_;
  SeatSettingDelegate* delegate_ = nullptr;
  bool isHidden_ = true;
  bool isMusicOn_ = true;
};
