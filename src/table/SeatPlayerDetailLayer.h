#pragma once

#include "data/PlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

// The small card of one player over a screen: name, title, win record,
// vouchers, gold and the row of props, those the player lacks in grey.
//
// - Built hidden (scale 0); `show` pops it in, `hide` shrinks it away; it
//   stays in its parent and keeps listening for profiles until destroyed.
// - A record without its owned-goods list asks the server for the
//   player's profile (not for short uids, the computer's and robots'), and
//   only an answer for the uid shown refills the card.
// - The win rate is wins × 100 / all games, 0 without wins.
class SeatPlayerDetailLayer : public engine::Layer {
 public:
  static constexpr float kWidth = 400;
  static constexpr float kHeight = 240;
  static constexpr float kRowStep = 35;
  static constexpr float kPropSize = 70;
  static constexpr float kPropGap = 20;
  static constexpr int kCatcherPriority = -133;
  static constexpr int kClosePriority = -136;
  static constexpr const char* kSecretBook = "雀神秘籍";

  static SeatPlayerDetailLayer* create();
  bool init() override;
  ~SeatPlayerDetailLayer() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual engine::Label* getNickName() const { return nickName_; }
  virtual void setNickName(engine::Label* label) { nickName_ = label; }
  virtual engine::Sprite* getVipIcon() const { return vipIcon_; }
  virtual void setVipIcon(engine::Sprite* sprite) { vipIcon_ = sprite; }
  virtual engine::Label* getAchievementName() const { return achievementName_; }
  virtual void setAchievementName(engine::Label* label) { achievementName_ = label; }
  virtual engine::Label* getWinPer() const { return winPer_; }
  virtual void setWinPer(engine::Label* label) { winPer_ = label; }
  virtual engine::Sprite* getVoucherIcon() const { return voucherIcon_; }
  virtual void setVoucherIcon(engine::Sprite* sprite) { voucherIcon_ = sprite; }
  virtual engine::Label* getVoucher() const { return voucher_; }
  virtual void setVoucher(engine::Label* label) { voucher_ = label; }
  virtual engine::Sprite* getGoldIcon() const { return goldIcon_; }
  virtual void setGoldIcon(engine::Sprite* sprite) { goldIcon_ = sprite; }
  virtual engine::Label* getGold() const { return gold_; }
  virtual void setGold(engine::Label* label) { gold_ = label; }
  virtual engine::Node* getGoodsNode() const { return goodsNode_; }
  virtual void setGoodsNode(engine::Node* node) { goodsNode_ = node; }
  virtual engine::Array* getProList() const { return proList_; }
  virtual void setProList(engine::Array* list) { proList_ = list; }
  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* data) { data_ = data; }
  virtual void resetData(PlayerData* data);

  bool getIsRobot() const { return isRobot_; }

  void show();
  void hide();
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void loadProp();
  void resetUI();
  void resetLoad();
  void handleProfile(engine::Ref* object);

  // The rate shown for a record: wins × 100 / all games, truncated.
  static int winRate(int wins, int losses, int draws);
  // Whether the record owns the prop, as the card draws it.
  static bool owns(PlayerData* data, const engine::Ref* prop);

 protected:
  SeatPlayerDetailLayer() = default;

 private:
  engine::Label* addRow(const char* caption, float y, const engine::Color3B& colour);

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<engine::Label> nickName_;
  engine::RefPtr<engine::Sprite> vipIcon_;
  engine::RefPtr<engine::Label> achievementName_;
  engine::RefPtr<engine::Label> winPer_;
  engine::RefPtr<engine::Sprite> voucherIcon_;
  engine::RefPtr<engine::Label> voucher_;
  engine::RefPtr<engine::Sprite> goldIcon_;
  engine::RefPtr<engine::Label> gold_;
  engine::RefPtr<engine::Node> goodsNode_;
  engine::RefPtr<engine::Array> proList_;
  engine::RefPtr<PlayerData> data_;
  bool isRobot_ = false;
};
