#pragma once

#include <cstdint>
#include <string>

#include "data/RoomData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/ScrollView.h"
#include "ui/KyControlButton.h"
#include "ui/RaceRoomInfoDelegate.h"

// The modal details of one tournament room: the room's name, its rules and
// prizes as text that scrolls, and (the variant of the room list) the gold
// and voucher sign-up buttons worded like the room card's. A blocker of the
// visible size under the panel swallows every touch no control of the popup
// takes. The popup only reports presses to its delegate (not retained); the
// owner adds it at z 10 and removes it when told to close.
class RaceRoomInfoLayer : public engine::Layer {
 public:
  static constexpr int kBlockerPriority = -133;
  static constexpr int kControlPriority = -135;
  static constexpr float kButtonWidth = 211;
  static constexpr float kButtonY = 120;

  // With showSignUp the two sign-up buttons are made and the text area is
  // 195 high, without them 250.
  static RaceRoomInfoLayer* create(bool showSignUp);

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual KyControlButton* getCancelBTN() const { return cancelBTN_; }
  virtual void setCancelBTN(KyControlButton* button) { cancelBTN_ = button; }
  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* label) { title_ = label; }
  virtual engine::ScrollView* getScrollView() const { return scrollView_; }
  virtual void setScrollView(engine::ScrollView* view) { scrollView_ = view; }
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* label) { detail_ = label; }
  virtual KyControlButton* getGoldBTN() const { return goldBTN_; }
  virtual void setGoldBTN(KyControlButton* button) { goldBTN_ = button; }
  virtual KyControlButton* getVoucherBTN() const { return voucherBTN_; }
  virtual void setVoucherBTN(KyControlButton* button) { voucherBTN_ = button; }
  virtual RoomData* getData() const { return data_; }
  virtual void setData(RoomData* data) { data_ = data; }
  virtual RaceRoomInfoDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RaceRoomInfoDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithSignUp(bool showSignUp);

  // Fills the popup for a room; the same room again changes nothing, also
  // when the player's gold or vouchers changed meanwhile.
  void resetData(RoomData* room);

  // The sign-up titles of the popup for a condition and what the player owns.
  static const char* goldTitle(std::int64_t condition, std::int64_t gold);
  static std::string voucherTitle(int condition, int vouchers);

 protected:
  RaceRoomInfoLayer() = default;

 private:
  void addBlocker();
  void addPanel(bool showSignUp);
  void addSignUpButtons();
  void fillDetail(RoomData* room);
  void fillButtons(RoomData* room);
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void goldOnClick(engine::Ref* sender, engine::ControlEvent event);
  void voucherOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<KyControlButton> cancelBTN_;
  engine::RefPtr<engine::RichLabel> title_;
  engine::RefPtr<engine::ScrollView> scrollView_;
  engine::RefPtr<engine::RichLabel> detail_;
  engine::RefPtr<KyControlButton> goldBTN_;
  engine::RefPtr<KyControlButton> voucherBTN_;
  engine::RefPtr<RoomData> data_;
  RaceRoomInfoDelegate* delegate_ = nullptr;
  engine::Vec2 centre_;
};
