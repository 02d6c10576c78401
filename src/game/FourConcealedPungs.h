/*
 * Declares a fan type obtained through create(); the protected constructor keeps outside code from
 * building one without init().
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 四暗刻 (64 fan): four concealed triples.
class FourConcealedPungs : public PointTypeBase {
 public:
  static FourConcealedPungs* create();

 protected:
  FourConcealedPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
