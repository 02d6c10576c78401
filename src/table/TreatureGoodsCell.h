#pragma once

#include <string>

#include "data/ItemData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableViewCell.h"
#include "ui/KyImageLayer.h"

// One row of the treasure prize list: two prizes side by side, each an
// icon (aspect fit, 0.9 of the row's height) and its text. A side without a
// prize shows nothing.
class TreatureGoodsCell : public engine::TableViewCell {
 public:
  static TreatureGoodsCell* create(float width, float height);
  using engine::TableViewCell::init;
  virtual bool init(float width, float height);
  virtual KyImageLayer* getIcon1() const { return icon1_; }
  virtual void setIcon1(KyImageLayer* icon) { icon1_ = icon; }
  virtual engine::Label* getTitle1() const { return title1_; }
  virtual void setTitle1(engine::Label* title) { title1_ = title; }
  virtual ItemData* getData1() const { return data1_; }
  virtual void setData1(ItemData* data) { data1_ = data; }
  virtual KyImageLayer* getIcon2() const { return icon2_; }
  virtual void setIcon2(KyImageLayer* icon) { icon2_ = icon; }
  virtual engine::Label* getTitle2() const { return title2_; }
  virtual void setTitle2(engine::Label* title) { title2_ = title; }
  virtual ItemData* getData2() const { return data2_; }
  virtual void setData2(ItemData* data) { data2_ = data; }

  void resetData(ItemData* left, ItemData* right);

  // A prize as the treasure screens write it: its name ("" without one),
  // "/%d天" with the remaining days above 0, then on a second line the first
  // value that applies: "(价值%s元)" (at least 1 yuan, cut to whole yuan),
  // "(价值%s兑换券)" (at least 1 voucher) or "(价值%s金币)" (gold above 0).
  static std::string prizeText(const ItemData* prize, const char* noName = "");

 protected:
  TreatureGoodsCell() = default;

 private:
  void showSide(ItemData* prize, KyImageLayer* icon, engine::Label* title);

  engine::RefPtr<KyImageLayer> icon1_;
  engine::RefPtr<engine::Label> title1_;
  engine::RefPtr<ItemData> data1_;
  engine::RefPtr<KyImageLayer> icon2_;
  engine::RefPtr<engine::Label> title2_;
  engine::RefPtr<ItemData> data2_;
  float width_ = 0;
  float height_ = 0;
};
