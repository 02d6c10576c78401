#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "ui/KyProfileLayer.h"

// The player strip of the tasks and activities screens: one row of the
// name, the VIP badge (when there is one), the title, the vouchers and the
// gold with their boxes, 5 points apart. Unlike a plain layer it is placed
// by its anchor point, and its content size is (row width, 0), so a centred
// anchor centres the row. The voucher box is at least 50 wide and never
// widens for the gold; the gold box is at least as wide as the voucher box.
class TaskProfileLayer : public KyProfileLayer {
 public:
  static TaskProfileLayer* create();
  ~TaskProfileLayer() override;
  bool init() override;

  virtual engine::Scale9Sprite* getVoucherBG() const { return voucherBG_; }
  virtual void setVoucherBG(engine::Scale9Sprite* value) {
    engine::assignRetained(voucherBG_, value);
  }
  virtual engine::Scale9Sprite* getGoldBG() const { return goldBG_; }
  virtual void setGoldBG(engine::Scale9Sprite* value) { engine::assignRetained(goldBG_, value); }

  void resetData(PlayerData* data) override;

 protected:
  TaskProfileLayer() = default;

 private:
  // Lays the row out from x = 0 on the line y; returns its width.
  float layoutRow(float y);

  engine::Scale9Sprite* voucherBG_ = nullptr;
  engine::Scale9Sprite* goldBG_ = nullptr;
};

// The activities screen shows the same strip.
using ActivityProfileLayer = TaskProfileLayer;
