#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "ui/KyAlertView.h"
#include "ui/KyAlertViewDelegate.h"
#include "ui/WinAlertLayerDelegate.h"

// The win prompt shown when the local player may win: win now, redouble
// (decline the win and double the stake) or give up. An alert titled "吃   胡"
// (a win on a discard) or "自   摸" (self-drawn) around the layer's origin.
//
// - The stake is gold = fans × perPoint, worked out in 64 bits, for the
//   message and for the minimum test: a hand is below the minimum when
//   minPoint >= 0 and gold < perPoint × minPoint.
// - Below the minimum the only button is "加   倍" (also with the redoubles
//   used up); with the redoubles used up (redouble >= maxRedouble > 0) the
//   choice is "放   弃" or the win; otherwise the win or "加   倍".
// - The pressed button's title decides what the delegate hears; the prompt
//   never removes itself (the table scene does). The close event does
//   nothing.
class WinAlertLayer : public engine::Layer, public KyAlertViewDelegate {
 public:
  static WinAlertLayer* create(engine::String* uid, MahjongTile* tile, ActionType type, int fans,
                               int perPoint, int minPoint, int redouble, int maxRedouble);
  using engine::Layer::init;
  virtual bool init(engine::String* uid, MahjongTile* tile, ActionType type, int fans, int perPoint,
                    int minPoint, int redouble, int maxRedouble);

  void alertViewDidCancel(KyAlertView* alertView) override;
  void alertViewDidClickedButton(KyAlertView* alertView, engine::ControlButton* button) override;

  // The message for the situation, Chinese text in the alert's markup.
  static std::string messageFor(bool winOnDiscard, std::int64_t gold, int fans, int minPoint,
                                bool belowMinimum, int redouble, int maxRedouble, int hallType);

  virtual engine::String* getUid() const { return uid_; }
  virtual void setUid(engine::String* uid) { uid_ = uid; }
  virtual MahjongTile* getHuTile() const { return huTile_; }
  virtual void setHuTile(MahjongTile* tile) { huTile_ = tile; }
  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(std::int64_t gold) { gold_ = gold; }
  virtual ActionType getType() const { return type_; }
  virtual void setType(ActionType type) { type_ = type; }
  virtual WinAlertLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(WinAlertLayerDelegate* delegate) { delegate_ = delegate; }
  KyAlertView* getAlertView() const { return alert_; }

 protected:
  WinAlertLayer() = default;

 private:
  engine::RefPtr<engine::String> uid_;
  engine::RefPtr<MahjongTile> huTile_;
  engine::RefPtr<KyAlertView> alert_;
  std::int64_t gold_ = 0;
  ActionType type_ = kActionTypeChowWin;
  WinAlertLayerDelegate* delegate_ = nullptr;
};
