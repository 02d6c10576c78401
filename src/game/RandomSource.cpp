/*
 * Steps a 48-bit state for each draw, seeding it first if nothing has, and returns the state's top
 * 31 bits.
 */
#include "game/RandomSource.h"

#include <chrono>

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
// srand48 puts this constant in the low 16 bits of the state.
constexpr std::uint64_t kSeedLowBits = 0x330E;

}  // namespace

RandomSource& RandomSource::shared() {
  static RandomSource source;
  return source;
}

long RandomSource::next() {
  seedOnce();
  // Overflow past 64 bits is harmless, since only the low 48 are kept.
  state_ = (kMultiplier * state_ + kIncrement) & kMask;
  return static_cast<long>(state_ >> 17);
}

void RandomSource::seed(long value) {
  // Only the low 32 bits of the value matter.
  state_ = ((static_cast<std::uint64_t>(value) & 0xFFFFFFFFULL) << 16) | kSeedLowBits;
  seeded_ = true;
}

void RandomSource::seedOnce() {
  if (seeded_) return;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  seed(static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}
