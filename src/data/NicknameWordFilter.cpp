/*
 * Builds an index of words over one shared text buffer and looks up pieces of a nickname in it.
 * assign joins the words first and cuts the views afterwards, and matches tries each start
 * position with the lengths assign has gathered.
 */
#include "data/NicknameWordFilter.h"

#include <algorithm>

#include "engine/base/String.h"

void NicknameWordFilter::assign(const engine::Array* words) {
  words_.clear();
  lengths_.clear();
  storage_.clear();
  if (!words) return;
  std::size_t total = 0;
  for (const engine::Ref* entry : *words) {
    if (auto* word = engine::as<engine::String>(entry)) total += word->getString().size();
  }
  // Reserved whole first: the views must not move with the text.
  storage_.reserve(total);
  // The end offset of each word: "ab" and "cde" give 2 and 5, so the views cover bytes 0 to 2 and
  // 2 to 5.
  std::vector<std::size_t> ends;
  for (const engine::Ref* entry : *words) {
    auto* word = engine::as<engine::String>(entry);
    if (!word || word->getString().empty()) continue;
    storage_ += word->getString();
    ends.push_back(storage_.size());
  }
  std::size_t start = 0;
  for (std::size_t end : ends) {
    std::string_view word(storage_.data() + start, end - start);
    if (words_.insert(word).second) lengths_.push_back(word.size());
    start = end;
  }
  std::sort(lengths_.begin(), lengths_.end());
  lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
}

bool NicknameWordFilter::matches(std::string_view text) const {
  for (std::size_t start = 0; start < text.size(); ++start) {
    std::size_t left = text.size() - start;
    for (std::size_t length : lengths_) {
      // The lengths ascend, so once one exceeds the bytes left, the later ones do too.
      if (length > left) break;
      if (words_.contains(text.substr(start, length))) return true;
    }
  }
  return false;
}
