#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "ui/KyProfileLayer.h"

// The one-row player strip of the achievements screen and the player card
// of the tournament waiting room: name, VIP badge, title, then the voucher
// and gold amounts on their boxes, left to right on the row y = 0.
// Positioned by its anchor point; its content size is (row width, 0), so
// the anchor (0.5, 0.5) centres the row on its position.
class AchievementProfileLayer : public KyProfileLayer {
 public:
  static AchievementProfileLayer* create();

  virtual engine::Scale9Sprite* getVoucherBG() const { return voucherBG_; }
  virtual void setVoucherBG(engine::Scale9Sprite* sprite) { voucherBG_ = sprite; }
  virtual engine::Scale9Sprite* getGoldBG() const { return goldBG_; }
  virtual void setGoldBG(engine::Scale9Sprite* sprite) { goldBG_ = sprite; }
  bool init() override;
  // The base's refresh, then the row laid out again for the new widths.
  void resetData(PlayerData* data) override;

 protected:
  AchievementProfileLayer() = default;

 private:
  engine::Label* addText(const char* text, const engine::Color3B& colour, float x, float y);
  engine::Sprite* addIcon(const char* frame, float x, float y);
  engine::Scale9Sprite* addBox(float x, float y, float width);
  void layOut();

  engine::RefPtr<engine::Scale9Sprite> voucherBG_;
  engine::RefPtr<engine::Scale9Sprite> goldBG_;
};
