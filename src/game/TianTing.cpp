/*
 * Tests the status of the first own discard together with the hand size.
 */
#include "game/TianTing.h"

#include "game/FanHand.h"

TianTing* TianTing::create() {
  auto* type = new TianTing();
  return engine::finishCreate(type, type->init());
}

bool TianTing::init() {
  return initPointType("天听", 16, 26, {}, occurrences, kReadsTableOnly);
}

int TianTing::occurrences(const FanHand& h) {
  const std::size_t held = h.hand.size();
  // The status counts only if a discard exists; 11 held tiles fail.
  return h.ownDiscards > 0 && h.ownFirstDiscardStatus == kTileStatusTingDiscard &&
         (held == 13 || held == 14);
}
