#pragma once

#include <cstdint>

#include "data/PlayerData.h"
#include "engine/base/String.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/KyImageLayer.h"
#include "ui/KyProfileDelegate.h"

// The base of every player card. A derived card builds its avatar box,
// labels, icons and buttons, stores them in these properties and wires its
// buttons to the click handlers; the base fills whatever is set and skips
// what is null. Each label is updated only when its value changes, and each
// change flashes it red twice (0.5 s per tint, 2 s in all) before it rests
// in its own colour. The signed-in player's card carries an unread badge on
// the avatar ("!" for news without a count).
//
// Giving `resetData` the record already shown refreshes nothing unless its
// gold changed (the card counts as up to date otherwise).
class KyProfileLayer : public engine::Layer {
 public:
  static constexpr engine::Color3B kFlashColor{255, 0, 0};
  static constexpr engine::Color3B kVipNameColor{238, 0, 102};
  static constexpr engine::Color3B kValueColor{229, 195, 51};
  static constexpr engine::Color3B kTitleColor{255, 102, 0};
  static constexpr float kFlashTint = 0.5f;
  static constexpr int kShortcutLimit = 100;

  // Null when the layer cannot be made; the record may be null.
  static KyProfileLayer* create(PlayerData* data);
  ~KyProfileLayer() override;

  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* layer) { engine::assignRetained(iconLayer_, layer); }
  virtual engine::Sprite* getIconPr() const { return iconPr_; }
  virtual void setIconPr(engine::Sprite* sprite) { engine::assignRetained(iconPr_, sprite); }
  virtual engine::Label* getName() const { return name_; }
  virtual void setName(engine::Label* label) { engine::assignRetained(name_, label); }
  virtual engine::Sprite* getVipIcon() const { return vipIcon_; }
  virtual void setVipIcon(engine::Sprite* sprite) { engine::assignRetained(vipIcon_, sprite); }
  virtual engine::Label* getTitle() const { return title_; }
  virtual void setTitle(engine::Label* label) { engine::assignRetained(title_, label); }
  virtual engine::Label* getGold() const { return gold_; }
  virtual void setGold(engine::Label* label) { engine::assignRetained(gold_, label); }
  virtual engine::Sprite* getGoldIcon() const { return goldIcon_; }
  virtual void setGoldIcon(engine::Sprite* sprite) { engine::assignRetained(goldIcon_, sprite); }
  virtual engine::Label* getVoucher() const { return voucher_; }
  virtual void setVoucher(engine::Label* label) { engine::assignRetained(voucher_, label); }
  virtual engine::Sprite* getVoucherIcon() const { return voucherIcon_; }
  virtual void setVoucherIcon(engine::Sprite* sprite) {
    engine::assignRetained(voucherIcon_, sprite);
  }
  virtual engine::Label* getScore() const { return score_; }
  virtual void setScore(engine::Label* label) { engine::assignRetained(score_, label); }
  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* data) { engine::assignRetained(data_, data); }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* name) { engine::assignRetained(iconName_, name); }
  virtual engine::String* getNickName() const { return nickName_; }
  virtual void setNickName(engine::String* name) { engine::assignRetained(nickName_, name); }
  virtual engine::String* getTitleName() const { return titleName_; }
  virtual void setTitleName(engine::String* name) { engine::assignRetained(titleName_, name); }
  virtual std::int64_t getGoldInt() const { return goldInt_; }
  virtual void setGoldInt(std::int64_t value) { goldInt_ = value; }
  virtual int getVoucherInt() const { return voucherInt_; }
  virtual void setVoucherInt(int value) { voucherInt_ = value; }
  virtual std::int64_t getScoreInt() const { return scoreInt_; }
  virtual void setScoreInt(std::int64_t value) { scoreInt_ = value; }
  virtual int getVIPLevel() const { return vipLevel_; }
  virtual void setVIPLevel(int value) { vipLevel_ = value; }
  virtual engine::Label* getUnreadGoods() const { return unreadGoods_; }
  virtual void setUnreadGoods(engine::Label* label) { engine::assignRetained(unreadGoods_, label); }
  virtual engine::Scale9Sprite* getUnreadGoodsBG() const { return unreadGoodsBG_; }
  virtual void setUnreadGoodsBG(engine::Scale9Sprite* sprite) {
    engine::assignRetained(unreadGoodsBG_, sprite);
  }
  virtual KyProfileDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyProfileDelegate* delegate) { delegate_ = delegate; }

  virtual void editOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void goldOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void voucherOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void treatureOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void resetData(PlayerData* data);
  virtual void reloadUnread();
  virtual void updateIcon(engine::String* frameName);
  virtual void updateName(engine::String* name, bool vip);
  virtual void updateVIP(int level);
  virtual void updateTitleName(engine::String* title);
  virtual void updateGold(std::int64_t gold);
  virtual void updateVoucher(int voucher);
  virtual void updateScore(std::int64_t score);

  bool init() override;

  // The badge frame of a VIP level (levels above 3 share "vip.png").
  static const char* vipBadgeFrame(int level);

 protected:
  KyProfileLayer() = default;
  // Red, the resting colour, red, the resting colour: 0.5 s each.
  static void flash(engine::Label* label, const engine::Color3B& resting);

 private:
  void clearProperties();
  bool showsSignedInPlayer() const;

  KyImageLayer* iconLayer_ = nullptr;
  engine::Sprite* iconPr_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Sprite* vipIcon_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* gold_ = nullptr;
  engine::Sprite* goldIcon_ = nullptr;
  engine::Label* voucher_ = nullptr;
  engine::Sprite* voucherIcon_ = nullptr;
  engine::Label* score_ = nullptr;
  PlayerData* data_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* nickName_ = nullptr;
  engine::String* titleName_ = nullptr;
  std::int64_t goldInt_ = 0;
  int voucherInt_ = 0;
  std::int64_t scoreInt_ = 0;
  int vipLevel_ = 0;
  engine::Label* unreadGoods_ = nullptr;
  engine::Scale9Sprite* unreadGoodsBG_ = nullptr;
  KyProfileDelegate* delegate_ = nullptr;
};
