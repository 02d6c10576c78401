#pragma once

#include "data/ItemData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"

class KyControlButton;
class KyPayTypeCell;

// What a payment-channel cell reports to its picker.
class KyPayTypeCellDelegate {
 public:
  virtual void payTypeCellOnClick(KyPayTypeCell* /*cell*/) {}

 protected:
  ~KyPayTypeCellDelegate() = default;
};

// One payment channel of the pay-type picker: the channel's icon as a
// button (touch priority -140, 96 × 54, anchored at its bottom centre) above
// the channel's name, both centred on the cell's origin. A disabled cell
// shows the icon in grey and takes no touches. An enabled Alipay cell wears
// the sale badge while the deployment's Alipay discount is below 100.
//
// A channel without an icon gives an empty cell. Releasing a touch inside
// the button reports `payTypeCellOnClick` to the delegate (not retained).
class KyPayTypeCell : public engine::Layer {
 public:
  static constexpr int kTouchPriority = -140;
  static constexpr const char* kSaleBadgeFrame = "icon_sale_big.png";

  static KyPayTypeCell* create(KyPayType type, bool enabled);

  virtual KyPayType getType() const { return type_; }
  virtual void setType(KyPayType type) { type_ = type; }
  virtual KyPayTypeCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyPayTypeCellDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithType(KyPayType type, bool enabled);

  bool isEnabled() const { return enabled_; }
  // The icon button, or null for a channel without an icon.
  KyControlButton* getButton() const { return button_; }
  // The discount badge's text ("[b]8\n折[/b]"), or null without a badge.
  engine::Node* getBadgeLabel() const { return badgeLabel_; }

  // The number on the badge: tenths for a multiple of 10 (80 gives 8),
  // otherwise the discount itself (95 gives 95).
  static int badgeNumber(int discount);

 protected:
  KyPayTypeCell() = default;

 private:
  void buttonOnClick(engine::Ref* sender, engine::ControlEvent event);
  KyControlButton* makeButton(const char* icon);
  void addSaleBadge();

  bool enabled_ = false;
  KyPayType type_ = KyPayType{};
  KyPayTypeCellDelegate* delegate_ = nullptr;
  KyControlButton* button_ = nullptr;
  engine::Node* badgeLabel_ = nullptr;
};
