#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/RichLabel.h"
#include "lobby/RoomCell.h"
#include "ui/KyControlButton.h"

// One tournament room card, 220 × 280: the champion's prize, the entrant
// line and the gold and voucher sign-up buttons worded by the room's
// conditions and what the player owns. The buttons stay enabled whatever
// their title: the shortfall is handled on the tap.
class RaceRoomCell : public RoomCell {
 public:
  static constexpr float kWidth = 220;
  static constexpr float kHeight = 280;
  static constexpr int kButtonPriority = -100;

  static RaceRoomCell* create();

  void resetData(RoomData* data) override;
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* label) { detail_ = label; }
  virtual engine::RichLabel* getHeadCount() const { return headCount_; }
  virtual void setHeadCount(engine::RichLabel* label) { headCount_ = label; }
  virtual KyControlButton* getGoldBTN() const { return goldBTN_; }
  virtual void setGoldBTN(KyControlButton* button) { goldBTN_ = button; }
  virtual KyControlButton* getVoucherBTN() const { return voucherBTN_; }
  virtual void setVoucherBTN(KyControlButton* button) { voucherBTN_ = button; }
  engine::Size size() override { return {kWidth, kHeight}; }
  bool init() override;

  // The card's sign-up titles for a condition (≥ 0) and what the player owns.
  static std::string goldTitle(std::int64_t condition, std::int64_t gold);
  static std::string voucherTitle(int condition, int vouchers);

 protected:
  RaceRoomCell() = default;

 private:
  void fillButtons(RoomData* data);
  void goldButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void voucherButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::RichLabel> detail_;
  engine::RefPtr<engine::RichLabel> headCount_;
  engine::RefPtr<KyControlButton> goldBTN_;
  engine::RefPtr<KyControlButton> voucherBTN_;
};
