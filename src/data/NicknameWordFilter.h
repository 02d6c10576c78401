#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/Array.h"

// The forbidden words of nicknames, checked in time that grows with the
// nickname and not with the list: the distinct words are kept in a hash set,
// and a check looks up each piece of the text of a length some word has. A
// list of half a million words costs a check no more than a list of ten.
class NicknameWordFilter {
 public:
  // The engine strings of the list; other entries and empty words are left
  // out.
  void assign(const engine::Array* words);
  // True when a word occurs in the text as a byte substring (letter case
  // kept).
  bool matches(std::string_view text) const;
  bool empty() const { return words_.empty(); }

 private:
  std::string storage_;  // the words back to back; the set points into it
  std::unordered_set<std::string_view> words_;
  std::vector<std::size_t> lengths_;  // the distinct lengths of the words, ascending
};
