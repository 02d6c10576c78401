#pragma once

#include <cstdint>

// The one generator behind every random draw of the dealer and the computer
// opponent: the 48-bit linear congruential sequence of lrand48, held here so
// that nothing else in the process moves it and a hand can be replayed from
// its seed.
//
// The process-wide instance seeds itself from the clock on its first draw
// and never again: a deal or a decision that asks for a fresh seed gets none,
// so two hands started in one second still differ. Tests call seed() to
// replay a sequence. Main thread only.
class RandomSource {
 public:
  static RandomSource& shared();

  // The lrand48 step: a value in [0, 2^31).
  long next();
  // Starts the sequence srand48(value) starts.
  void seed(long value);
  // Seeds from the clock unless seeded before; the deal and the decisions
  // call it where a fresh seed used to be taken.
  void seedOnce();
  bool isSeeded() const { return seeded_; }

 private:
  std::uint64_t state_ = 0;
  bool seeded_ = false;
};
