#pragma once

#include "data/SettingDataManager.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "features/MuteModeCell.h"
#include "features/MuteModeCellDelegate.h"
#include "features/NormalCell.h"
#include "features/SoundsCell.h"
#include "features/SoundsCellDelegate.h"
#include "features/TitleCell.h"
#include "ui/SettingScrollViewDelegate.h"

// The settings list: nine prebuilt rows in a table view (no reuse), top to
// bottom a spacer, "声音", the mute row, the volume row, "版本", the version
// (a tap asks the shell for a newer one), "其他", "隐私政策" and "服务协议"
// (told to the delegate), 570 points in all. Every change is stored and
// applied at once through `SettingDataManager`. The table sits 88 points in
// from the list's left edge and 20 above its bottom, so the cards (176
// narrower than the window) keep 88 points from both window edges.
class SettingScrollView : public engine::Layer,
                          public engine::TableViewDelegate,
                          public engine::TableViewDataSource,
                          public MuteModeCellDelegate,
                          public SoundsCellDelegate {
 public:
  static SettingScrollView* create(int width, int height);
  ~SettingScrollView() override;
  virtual bool initWithSize(int width, int height);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  virtual engine::TableView* getTableView() const { return tableView_; }
  virtual void setTableView(engine::TableView* value) { engine::assignRetained(tableView_, value); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* value) { engine::assignRetained(dataSource_, value); }
  virtual SettingDataManager* getSettingManager() const { return settingManager_; }
  virtual void setSettingManager(SettingDataManager* value) {
    engine::assignRetained(settingManager_, value);
  }
  virtual MuteModeCell* getMuteCell() const { return muteCell_; }
  virtual void setMuteCell(MuteModeCell* value) { engine::assignRetained(muteCell_, value); }
  virtual SoundsCell* getSoundCell() const { return soundCell_; }
  virtual void setSoundCell(SoundsCell* value) { engine::assignRetained(soundCell_, value); }
  virtual NormalCell* getVerCell() const { return verCell_; }
  virtual void setVerCell(NormalCell* value) { engine::assignRetained(verCell_, value); }
  virtual NormalCell* getPrivacyCell() const { return privacyCell_; }
  virtual void setPrivacyCell(NormalCell* value) { engine::assignRetained(privacyCell_, value); }
  virtual NormalCell* getProtocolCell() const { return protocolCell_; }
  virtual void setProtocolCell(NormalCell* value) { engine::assignRetained(protocolCell_, value); }
  virtual SettingScrollViewDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SettingScrollViewDelegate* value) { delegate_ = value; }

  virtual void versionOnClick(engine::Ref* sender);

  void muteModeCellDidChangeValue(MuteModeCell* cell, bool isOn) override;
  void musicVolDidChangeValue(SoundsCell* cell, float value) override;
  void soundVolDidChangeValue(SoundsCell* cell, float value) override;

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  static constexpr float kTableX = 88;
  static constexpr float kTableY = 20;
  static constexpr const char* kUnknownVersion = "未知版本";

 protected:
  SettingScrollView() = default;

 private:
  void buildRows();

  int width_ = 0;
  int height_ = 0;
  engine::TableView* tableView_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  SettingDataManager* settingManager_ = nullptr;
  MuteModeCell* muteCell_ = nullptr;
  SoundsCell* soundCell_ = nullptr;
  NormalCell* verCell_ = nullptr;
  NormalCell* privacyCell_ = nullptr;
  NormalCell* protocolCell_ = nullptr;
  SettingScrollViewDelegate* delegate_ = nullptr;
};
