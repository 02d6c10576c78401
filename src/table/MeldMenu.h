#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "table/MeldMenuDelegate.h"

// The small framed chooser shown when more than one chow or kong is
// possible: the candidates side by side around the layer's origin, each a
// meld at 0.8 scale one meld width (165) apart, over the frame
// "frame_03.png" of (n × 165 + 20, 94). Its menu takes touches at -130,
// ahead of the hand rows; a tap tells the delegate the meld chosen.
class MeldMenu : public engine::Layer {
 public:
  static constexpr int kTouchPriority = -130;
  static constexpr float kItemScale = 0.8f;
  static constexpr float kFrameHeight = 94;

  // Null for a null or empty list.
  static MeldMenu* create(engine::Array* melds);
  using engine::Layer::init;
  virtual bool init(engine::Array* melds);

  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual engine::Array* getMelds() const { return melds_; }
  virtual void setMelds(engine::Array* melds) { melds_ = melds; }
  virtual MeldMenuDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(MeldMenuDelegate* delegate) { delegate_ = delegate; }

 protected:
  MeldMenu() = default;

 private:
  void itemOnClick(engine::Ref* sender);

  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::Array> melds_;
  MeldMenuDelegate* delegate_ = nullptr;
};
