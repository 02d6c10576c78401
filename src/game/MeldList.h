#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "game/MeldShape.h"

// The melds of one decomposition, held inline so that the search and the
// scorer find and keep decompositions without touching the heap. The
// capacity covers a complete part of every tile of the set (21 melds and a
// pair); anything beyond it is dropped.
class MeldList {
 public:
  static constexpr std::size_t kCapacity = 22;

  MeldList() = default;
  MeldList(std::initializer_list<MeldShape> melds) {
    for (const MeldShape& meld : melds) push_back(meld);
  }

  void push_back(const MeldShape& meld) {
    if (size_ < kCapacity) melds_[size_++] = meld;
  }
  void pop_back() {
    if (size_ > 0) --size_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const MeldShape& operator[](std::size_t index) const { return melds_[index]; }
  const MeldShape& front() const { return melds_[0]; }
  const MeldShape& back() const { return melds_[size_ - 1]; }
  const MeldShape* begin() const { return melds_.data(); }
  const MeldShape* end() const { return melds_.data() + size_; }

 private:
  std::array<MeldShape, kCapacity> melds_{};
  std::size_t size_ = 0;
};
