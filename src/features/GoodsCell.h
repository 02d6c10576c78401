#pragma once

#include "data/GoodsData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableViewCell.h"
#include "features/GoodsCellDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

// One row of a store tab: the frame, the goods' icon, title and
// description, and one price button. The row is `height` high inside a
// taller table slot (the frame sits at the slot's bottom).
//
// The button follows the state it was built for (`PriceBtnStatus`, the
// value of `GoodsData::btnStatus`): goods that are not dialect packs always
// buy (0); a pack shows its pending order (1) or running download (2)
// disabled, applies (3, disabled while it is the pack in use) or downloads
// (4). Goods with an item id carry the state as the button's tag, and a
// press acts by that tag: 3 applies the pack and posts "refresh_view", 4
// starts its download, 0 marks the row ordering, starts the pack's download
// at once and hands the purchase to the delegate; other goods always hand
// the purchase on. A row is rebuilt only when its goods, state or in-use
// flag changed.
class GoodsCell : public engine::TableViewCell {
 public:
  // Null when the row cannot be made.
  static GoodsCell* create(int width, int height);
  ~GoodsCell() override;

  virtual int getWidth() const { return width_; }
  virtual void setWidth(int value) { width_ = value; }
  virtual int getHeight() const { return height_; }
  virtual void setHeight(int value) { height_ = value; }
  virtual KyImageLayer* getIcon() const { return icon_; }
  virtual void setIcon(KyImageLayer* value) { engine::assignRetained(icon_, value); }
  virtual engine::Label* getNameLabel() const { return nameLabel_; }
  virtual void setNameLabel(engine::Label* value) { engine::assignRetained(nameLabel_, value); }
  virtual engine::Label* getDescLabel() const { return descLabel_; }
  virtual void setDescLabel(engine::Label* value) { engine::assignRetained(descLabel_, value); }
  virtual KyControlButton* getBTN() const { return btn_; }
  virtual void setBTN(KyControlButton* value) { engine::assignRetained(btn_, value); }
  virtual GoodsData* getData() const { return data_; }
  virtual void setData(GoodsData* value) { engine::assignRetained(data_, value); }
  virtual PriceBtnStatus getCellStatus() const { return cellStatus_; }
  virtual void setCellStatus(PriceBtnStatus value) { cellStatus_ = value; }
  virtual bool getIsUsing() const { return isUsing_; }
  virtual void setIsUsing(bool value) { isUsing_ = value; }
  virtual GoodsCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(GoodsCellDelegate* value) { delegate_ = value; }

  virtual bool initWithSize(int width, int height);
  virtual void resetData(GoodsData* goods, PriceBtnStatus status);
  virtual void btnOnClick(engine::Ref* sender, engine::ControlEvent event);

  // The width of a plain price button whose own width is `own`: raised to
  // 160 below 160 and to 200 from 160 up to (not including) 200.
  static float priceButtonWidth(float own);
  // The badge of a row: "icon_sale.png" for a discount of at most 99, else
  // "icon_hot.png" for hot goods, else "icon_new.png" for new ones, else
  // null.
  static const char* badgeFrame(GoodsData* goods);

  static constexpr int kButtonTouchPriority = -1;
  static constexpr const char* kPlaceholderFrame = "shop_demo02.png";

 protected:
  GoodsCell() = default;

 private:
  void clearProperties();
  KyControlButton* makePriceButton(GoodsData* goods, float& width);
  void applyButtonState(KyControlButton* button, PriceBtnStatus status, bool inUse);
  void fillTexts(GoodsData* goods);
  void applyPack(ItemData* item);
  void downloadPack(KyControlButton* button, ItemData* item);
  void orderPack(KyControlButton* button, ItemData* item);
  static bool canDownload(ItemData* item);
  static void startDownload(ItemData* item);

  int width_ = 0;
  int height_ = 0;
  KyImageLayer* icon_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  engine::Label* descLabel_ = nullptr;
  KyControlButton* btn_ = nullptr;
  GoodsData* data_ = nullptr;
  PriceBtnStatus cellStatus_ = kPriceBtnStatusBuy;
  bool isUsing_ = false;
  GoodsCellDelegate* delegate_ = nullptr;
};
