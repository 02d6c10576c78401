#pragma once

#include <cstdint>

#include "data/HallData.h"
#include "data/PlayerData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/KyProfileLayer.h"

// One player's strip at the table: avatar (a tap reports
// profileDidClickedEdit), name, VIP badge, title, vouchers and gold, the
// hosting and dealer marks and, for the own player at an online table, the
// blood bar of kBloodFull points with its treasure boxes (a tap reports
// profileDidClickedTreature).
//
// - The strip is visible exactly while it shows a player. `resetData` with
//   the player already shown and unchanged gold does nothing at all.
// - The bar's fill is value / 50 of the bar, at least kMinFill points while
//   above 0, hidden at 0. A full bar shows the glowing box instead of the
//   plain one, pulses its frame and keeps one endless sparkle running; a
//   rise below full sparkles once for a second.
// - `updateBlood` and `updateGold` write their new value after the delay
//   the caller gives (the online table waits for its settlement).
class SeatProfileLayer : public KyProfileLayer {
 public:
  static constexpr int kBloodFull = 50;
  static constexpr float kHeight = 70;
  static constexpr float kMinFill = 56;
  static constexpr float kBarHeight = 25;
  static constexpr float kFrameHeight = 37;
  static constexpr int kAvatarPriority = -130;
  static constexpr int kBoxPriority = -136;
  static constexpr const char* kBloodParticles = "blood_01.plist";

  static SeatProfileLayer* create(PlayerData* data, HallType type, bool isSelf, bool showDealer);
  ~SeatProfileLayer() override;

  virtual engine::Scale9Sprite* getVoucherBG() const { return voucherBG_; }
  virtual void setVoucherBG(engine::Scale9Sprite* sprite) { voucherBG_ = sprite; }
  virtual engine::Scale9Sprite* getGoldBG() const { return goldBG_; }
  virtual void setGoldBG(engine::Scale9Sprite* sprite) { goldBG_ = sprite; }
  virtual engine::Scale9Sprite* getScoreBG() const { return scoreBG_; }
  virtual void setScoreBG(engine::Scale9Sprite* sprite) { scoreBG_ = sprite; }
  virtual engine::Sprite* getHost() const { return host_; }
  virtual void setHost(engine::Sprite* sprite) { host_ = sprite; }
  virtual engine::Sprite* getDealer() const { return dealer_; }
  virtual void setDealer(engine::Sprite* sprite) { dealer_ = sprite; }
  virtual engine::Label* getBloodProgress() const { return bloodProgress_; }
  virtual void setBloodProgress(engine::Label* label) { bloodProgress_ = label; }
  virtual engine::Scale9Sprite* getBlood() const { return blood_; }
  virtual void setBlood(engine::Scale9Sprite* sprite) { blood_ = sprite; }
  virtual engine::ParticleSystem* getSystem() const { return system_; }
  virtual void setSystem(engine::ParticleSystem* system) { system_ = system; }
  virtual KyControlButton* getBox1() const { return box1_; }
  virtual void setBox1(KyControlButton* button) { box1_ = button; }
  virtual KyControlButton* getBox2() const { return box2_; }
  virtual void setBox2(KyControlButton* button) { box2_ = button; }
  virtual engine::Scale9Sprite* getBloodFrame() const { return bloodFrame_; }
  virtual void setBloodFrame(engine::Scale9Sprite* sprite) { bloodFrame_ = sprite; }
  virtual int getBloodInt() const { return bloodInt_; }
  virtual void setBloodInt(int value) { bloodInt_ = value; }
  virtual HallType getType() const { return type_; }
  virtual void setType(HallType type) { type_ = type; }
  virtual bool getIsSelf() const { return isSelf_; }
  virtual void setIsSelf(bool isSelf) { isSelf_ = isSelf; }

  bool init() override;
  virtual bool init(PlayerData* data, HallType type, bool isSelf, bool showDealer);
  virtual void updateBlood(int value, float delay);
  virtual void didUpdateBlood();
  using KyProfileLayer::updateGold;
  virtual void updateGold(long long gold, float delay);
  virtual void didUpdateGold();
  void resetData(PlayerData* data) override;

  float getBloodWidth() const { return bloodWidth_; }
  // The node holding the bar (null on strips without one).
  engine::Node* getBloodGroup() const { return bloodGroup_; }
  // The fill's width for a blood value.
  float fillWidth(int value) const;

 protected:
  SeatProfileLayer() = default;

 private:
  bool hasBar() const { return isSelf_ && type_ == kHallTypeOnline; }
  int bloodOf(PlayerData* data) const;
  void buildAvatar(PlayerData* data);
  float buildRow(PlayerData* data, bool showDealer);
  void buildBloodGroup();
  void buildBoxes(float width);
  void relayout();
  void showBoxes();
  engine::ParticleSystem* makeSparkle(float life, float duration) const;
  void clearOwnFields();

  engine::RefPtr<engine::Scale9Sprite> voucherBG_;
  engine::RefPtr<engine::Scale9Sprite> goldBG_;
  engine::RefPtr<engine::Scale9Sprite> scoreBG_;
  engine::RefPtr<engine::Sprite> host_;
  engine::RefPtr<engine::Sprite> dealer_;
  engine::RefPtr<engine::Label> bloodProgress_;
  engine::RefPtr<engine::Scale9Sprite> blood_;
  engine::RefPtr<engine::ParticleSystem> system_;
  engine::RefPtr<KyControlButton> box1_;
  engine::RefPtr<KyControlButton> box2_;
  engine::RefPtr<engine::Scale9Sprite> bloodFrame_;
  engine::RefPtr<engine::Node> bloodGroup_;
  int bloodInt_ = 0;
  HallType type_ = kHallTypeOnline;
  bool isSelf_ = false;
  float bloodWidth_ = 0;
};
