#pragma once

#include "engine/base/Ref.h"
#include "game/Meld.h"
#include "table/MeldLayer.h"
#include "ui/KyMenuItem.h"

// One candidate of the meld chooser: the meld drawn lying with its top tile
// shown, as a menu item of the meld view's size.
class MeldItem : public KyMenuItem {
 public:
  // Null for a null meld.
  static MeldItem* create(Meld* meld, engine::Ref* target = nullptr,
                          engine::MenuSelector selector = nullptr);
  virtual bool initWithMeld(Meld* meld, engine::Ref* target, engine::MenuSelector selector);

  virtual MeldLayer* getLayer() const { return layer_; }
  virtual void setLayer(MeldLayer* layer) { layer_ = layer; }
  virtual Meld* getData() const { return data_; }
  virtual void setData(Meld* meld) { data_ = meld; }

 protected:
  MeldItem() = default;

 private:
  engine::RefPtr<MeldLayer> layer_;
  engine::RefPtr<Meld> data_;
};
