#pragma once

#include "engine/scene/ControlButton.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "lobby/ProfileAmountButton.h"
#include "ui/KyProfileLayer.h"

// The lobby's player card, hung from the top left corner: the lobby places
// it at (10, H), so the card hangs down from its origin. The avatar (opens
// the user centre), the name with the VIP badge, and two buttons in a row
// beneath the name: the vouchers (marked "兑") and the gold (marked "＋").
// Every reset lays the row out again and stretches the plate behind it to
// the longer of the row and the name line.
class HallProfileLayer : public KyProfileLayer {
 public:
  static constexpr float kPlateHeight = 111;
  static constexpr float kRowY = -70;
  static constexpr float kButtonHeight = ProfileAmountButton::kHeight;
  static constexpr int kTouchPriority = -2;

  static HallProfileLayer* create();
  ~HallProfileLayer() override;
  bool init() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* v) { engine::assignRetained(background_, v); }
  virtual engine::ControlButton* getGoldBTN() const { return goldBTN_; }
  virtual void setGoldBTN(engine::ControlButton* v) { engine::assignRetained(goldBTN_, v); }
  virtual engine::ControlButton* getVoucherBTN() const { return voucherBTN_; }
  virtual void setVoucherBTN(engine::ControlButton* v) { engine::assignRetained(voucherBTN_, v); }
  virtual engine::RichLabel* getAddGold() const { return addGold_; }
  virtual void setAddGold(engine::RichLabel* v) { engine::assignRetained(addGold_, v); }
  virtual engine::RichLabel* getAddVoucher() const { return addVoucher_; }
  virtual void setAddVoucher(engine::RichLabel* v) { engine::assignRetained(addVoucher_, v); }

  // The base's reset of the labels, then the card's layout; nothing more
  // for a null record.
  void resetData(PlayerData* data) override;

 protected:
  HallProfileLayer() = default;

 private:
  void clearProperties();
  void addAvatar();
  void addName();
  engine::ControlButton* addAmountButton(const char* mark, float markSize, const char* icon,
                                         engine::RichLabel** markLabel,
                                         void (KyProfileLayer::*handler)(engine::Ref*,
                                                                         engine::ControlEvent));
  void layOut();

  engine::Scale9Sprite* background_ = nullptr;
  engine::ControlButton* goldBTN_ = nullptr;
  engine::ControlButton* voucherBTN_ = nullptr;
  engine::RichLabel* addGold_ = nullptr;
  engine::RichLabel* addVoucher_ = nullptr;
};
