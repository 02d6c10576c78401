/*
 * Scores 1 for a win whose type is kActionTypeDrawWin and 0 otherwise, through the conversion from
 * bool to int.
 */
#include "game/SelfDraw.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

SelfDraw* SelfDraw::create() {
  auto* type = new SelfDraw();
  return engine::finishCreate(type, type->init());
}

bool SelfDraw::init() {
  return initPointType("自摸", 1, 57, {}, occurrences, kReadsTableOnly);
}

int SelfDraw::occurrences(const FanHand& h) {
  return h.winType == kActionTypeDrawWin;
}
