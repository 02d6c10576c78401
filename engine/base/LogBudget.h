#pragma once

#include <string>

namespace engine {

// The warning lines of one file or reply: the first `limit` are written,
// the others only counted, and when the budget goes one more line says how
// many were left out. A hostile file of a million bad entries so writes a
// few lines, not a million.
class LogBudget {
 public:
  static constexpr int kDefaultLimit = 20;

  explicit LogBudget(std::string origin, int limit = kDefaultLimit);
  ~LogBudget();
  LogBudget(const LogBudget&) = delete;
  LogBudget& operator=(const LogBudget&) = delete;

  // One line through engine::log while the budget lasts, else a count.
  void warn(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int leftOut() const { return leftOut_; }

 private:
  std::string origin_;
  int limit_;
  int written_ = 0;
  int leftOut_ = 0;
};

}  // namespace engine
