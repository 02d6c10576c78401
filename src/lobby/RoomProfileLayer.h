#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "lobby/ProfileAmountButton.h"
#include "ui/KyProfileLayer.h"

// The player bar along the bottom edge of the room lists, laid out from
// the screen's bottom-left corner (the scene adds it at (0, 0)): a plate
// the width of the screen, the avatar, the name and, on the title's line,
// either the title with the voucher and gold buttons (online and
// tournament lists) or the single-player currency on its own plate (the
// single-player list, whose avatar cannot be pressed). Every reset lays the
// line out again from the measured widths.
class RoomProfileLayer : public KyProfileLayer {
 public:
  static constexpr float kBarHeight = 89;
  static constexpr float kNameY = 57.85f;
  static constexpr float kLineY = 31.15f;
  static constexpr float kLineStart = 80;
  static constexpr float kButtonHeight = ProfileAmountButton::kHeight;
  static constexpr int kTouchPriority = -2;

  static RoomProfileLayer* create(bool isAlone);
  ~RoomProfileLayer() override;
  virtual bool initWithIsAlone(bool isAlone);

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* v) { background_ = v; }
  virtual engine::Scale9Sprite* getGoldBG() const { return goldBG_; }
  virtual void setGoldBG(engine::Scale9Sprite* v) { goldBG_ = v; }
  virtual engine::ControlButton* getGoldBTN() const { return goldBTN_; }
  virtual void setGoldBTN(engine::ControlButton* v) { goldBTN_ = v; }
  virtual engine::ControlButton* getVoucherBTN() const { return voucherBTN_; }
  virtual void setVoucherBTN(engine::ControlButton* v) { voucherBTN_ = v; }
  virtual engine::RichLabel* getAddGold() const { return addGold_; }
  virtual void setAddGold(engine::RichLabel* v) { addGold_ = v; }
  virtual engine::RichLabel* getAddVoucher() const { return addVoucher_; }
  virtual void setAddVoucher(engine::RichLabel* v) { addVoucher_ = v; }
  virtual bool getIsAlone() const { return isAlone_; }
  virtual void setIsAlone(bool v) { isAlone_ = v; }

  // The base's reset, then the line's layout; nothing more for null.
  void resetData(PlayerData* data) override;

  engine::ControlButton* getAvatarButton() const { return avatar_; }

 protected:
  RoomProfileLayer() = default;

 private:
  void addPlate();
  void addAvatar();
  void addName();
  void addOnlineLine();
  void addAloneLine();
  engine::ControlButton* addAmountButton(const char* mark, float markSize, const char* icon,
                                         engine::RefPtr<engine::RichLabel>& markLabel,
                                         void (KyProfileLayer::*handler)(engine::Ref*,
                                                                         engine::ControlEvent));
  // Sizes the button to its amount, places it with its left edge at x and
  // returns its width.
  float placeAmountButton(engine::ControlButton* button, engine::RichLabel* mark,
                          std::int64_t amount, float x);
  void layOut();

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<engine::Scale9Sprite> goldBG_;
  engine::RefPtr<engine::ControlButton> goldBTN_;
  engine::RefPtr<engine::ControlButton> voucherBTN_;
  engine::RefPtr<engine::RichLabel> addGold_;
  engine::RefPtr<engine::RichLabel> addVoucher_;
  bool isAlone_ = false;
  engine::RefPtr<engine::ControlButton> avatar_;
  engine::RefPtr<engine::Sprite> aloneIcon_;
};
