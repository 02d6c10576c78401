/*
 * Scores a hand once, for 8 points under id 32, when its win type is kActionTypeKongDrawWin; a
 * match also strikes type 57 from the candidates.
 */
#include "game/OutWithReplaceMentTile.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

OutWithReplaceMentTile* OutWithReplaceMentTile::create() {
  auto* type = new OutWithReplaceMentTile();
  return engine::finishCreate(type, type->init());
}

bool OutWithReplaceMentTile::init() {
  return initPointType("杠上开花", 8, 32, {57}, occurrences, kReadsTableOnly);
}

int OutWithReplaceMentTile::occurrences(const FanHand& h) {
  return h.winType == kActionTypeKongDrawWin;
}
