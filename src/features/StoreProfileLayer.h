#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "ui/KyProfileLayer.h"

// The store's row of the player's vouchers and gold, every part centred on
// the layer's origin line: the voucher icon, amount and box, then the gold
// icon, amount and box 5 points after it. The voucher box is at least 50
// wide; the gold box is at least as wide as the voucher box. Each refresh
// lays the row out again for the new amounts' widths.
class StoreProfileLayer : public KyProfileLayer {
 public:
  static StoreProfileLayer* create();
  ~StoreProfileLayer() override;
  bool init() override;

  virtual engine::Scale9Sprite* getVoucherBG() const { return voucherBG_; }
  virtual void setVoucherBG(engine::Scale9Sprite* value) {
    engine::assignRetained(voucherBG_, value);
  }
  virtual engine::Scale9Sprite* getGoldBG() const { return goldBG_; }
  virtual void setGoldBG(engine::Scale9Sprite* value) { engine::assignRetained(goldBG_, value); }

  void resetData(PlayerData* data) override;

 protected:
  StoreProfileLayer() = default;

 private:
  void layoutRow();

  engine::Scale9Sprite* voucherBG_ = nullptr;
  engine::Scale9Sprite* goldBG_ = nullptr;
};
