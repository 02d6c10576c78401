#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// A short list of tile codes held inline, so that the fan tests read a hand
// without touching the heap. The capacity covers every tile of the set;
// anything beyond it is dropped.
class CodeList {
 public:
  static constexpr std::size_t kCapacity = 64;

  CodeList() = default;
  CodeList(std::initializer_list<int> codes) {
    for (int code : codes) push(code);
  }

  void push(int code) {
    if (size_ < kCapacity) codes_[size_++] = static_cast<short>(code);
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // 0 past the end, so tests of missing positions simply fail.
  int operator[](std::size_t index) const { return index < size_ ? codes_[index] : 0; }
  int back() const { return size_ ? codes_[size_ - 1] : 0; }
  const short* begin() const { return codes_.data(); }
  const short* end() const { return codes_.data() + size_; }

  template <class Predicate>
  int countIf(Predicate predicate) const {
    int count = 0;
    for (short code : *this) {
      if (predicate(code)) ++count;
    }
    return count;
  }
  template <class Predicate>
  bool all(Predicate predicate) const {
    return countIf(predicate) == static_cast<int>(size_);
  }
  bool contains(int code) const {
    return countIf([code](int c) { return c == code; }) > 0;
  }
  bool operator==(const CodeList& other) const {
    if (size_ != other.size_) return false;
    for (std::size_t i = 0; i < size_; ++i) {
      if (codes_[i] != other.codes_[i]) return false;
    }
    return true;
  }

 private:
  std::array<short, kCapacity> codes_{};
  std::size_t size_ = 0;
};
