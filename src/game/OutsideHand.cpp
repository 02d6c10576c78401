/*
 * Counts melds from the first until one fails and scores once if exactly five passed, so a hand
 * with fewer melds gives 0.
 */
#include "game/OutsideHand.h"

#include "game/FanHand.h"
#include "game/Meld.h"
#include "game/SettlementData.h"

OutsideHand* OutsideHand::create() {
  auto* type = new OutsideHand();
  return engine::finishCreate(type, type->init());
}

bool OutsideHand::init() {
  return initPointType("全带幺", 4, 38, {}, occurrences);
}

int OutsideHand::occurrences(const FanHand& h) {
  int passing = 0;
  for (std::size_t i = 0; i < h.meldCount(); ++i) {
    const int type = h.meldTypes[i];
    const bool sequence = type == kMeldTypeChow || type == kMeldTypeConcealedChow;
    // A sequence is keyed by its middle tile: key 2 is 1-2-3 and key 8 is 7-8-9.
    const bool passes =
        sequence ? (h.key(i) == 2 || h.key(i) == 8) : FanHand::isTerminalOrHonour(h.key(i));
    if (!passes) break;
    ++passing;
  }
  return passing == 5;
}
