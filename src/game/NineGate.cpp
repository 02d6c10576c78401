#include "game/NineGate.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

NineGate* NineGate::create() {
  auto* type = new NineGate();
  return engine::finishCreate(type, type->init());
}

bool NineGate::init() {
  return initPointType("九莲宝灯", 88, 4, {21, 39, 43, 52}, occurrences, kReadsTableOnly);
}

bool NineGate::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                         engine::Array* matched) {
  // The only test that needs no candidates list.
  if (!settlement) return false;
  return recordMatch(candidates, matched, occurrencesIn(*settlement, occurrences));
}

int NineGate::occurrences(const FanHand& h) {
  if (!FanHand::isCharacter(h.winTile) || h.hand.size() <= 12) return 0;
  // A self-drawn hand holds the winning tile: its first copy is left out.
  bool skipped = h.hand.size() != 14;
  CodeList rest;
  for (short code : h.hand) {
    if (!skipped && code == h.winTile) {
      skipped = true;
      continue;
    }
    rest.push(code);
  }
  return rest == CodeList{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
}
