#include "game/DragonPung.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

DragonPung* DragonPung::create() {
  auto* type = new DragonPung();
  return engine::finishCreate(type, type->init());
}

bool DragonPung::init() {
  return initPointType("箭刻", 2, 42, {}, occurrences);
}

bool DragonPung::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                           engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int DragonPung::occurrences(const FanHand& h) {
  return h.triples.countIf(FanHand::isDragon) == 1;
}
