/*
 * Plugs its own occurrences test into the base class and replaces isSatisfy, so a null candidates
 * list does not stop a match.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 九莲宝灯 (88 fan): 1112345678999 waiting on any character.
class NineGate : public PointTypeBase {
 public:
  static NineGate* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  NineGate() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
