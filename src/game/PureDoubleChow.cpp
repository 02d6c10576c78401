/*
 * Counts equal neighbours in the list of sequences.
 */
#include "game/PureDoubleChow.h"

#include "game/FanHand.h"

PureDoubleChow* PureDoubleChow::create() {
  auto* type = new PureDoubleChow();
  return engine::finishCreate(type, type->init());
}

bool PureDoubleChow::init() {
  return initPointType("一般高", 1, 49, {}, occurrences);
}

int PureDoubleChow::occurrences(const FanHand& h) {
  int times = 0;
  for (std::size_t i = 1; i < h.sequences.size(); ++i) {
    // Overlapping pairs each count: keys 2, 2, 2 give 2, and so do 2, 2, 8, 8.
    if (h.sequences[i] == h.sequences[i - 1]) ++times;
  }
  return times;
}
