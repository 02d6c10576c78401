#pragma once

#include "ui/SeatAnimateType.h"

class ActionData;
class MahjongLayer;

// What the play area (`MahjongLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class MahjongLayerDelegate {
 public:
  virtual void mahjongLayerDidDoneAction(MahjongLayer* /*layer*/, ActionData* /*action*/) {}
  virtual void mahjongLayerDidPlayedAnimate(MahjongLayer* /*layer*/, SeatAnimateType /*type*/,
                                            bool /*flag*/) {}
  virtual void mahjongLayerDidPlayedStartAnimate(MahjongLayer* /*layer*/) {}

 protected:
  ~MahjongLayerDelegate() = default;
};
