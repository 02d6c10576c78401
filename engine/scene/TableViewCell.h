#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A row of a table view. The table sets its index when it shows the cell;
// a recycled cell waits under its reuse identifier until `dequeueCell`
// hands it out again, still carrying the index of the row it showed last.
class TableViewCell : public Node {
 public:
  static TableViewCell* create();
  bool init() override;

  static constexpr unsigned kInvalidIndex = ~0u;
  unsigned getIdx() const { return idx_; }
  void setIdx(unsigned idx) { idx_ = idx; }
  const std::string& getReuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
  // Called when the cell is recycled; the index is kept (see above).
  virtual void reset() {}

  std::string describe() const override;

 protected:
  TableViewCell() = default;

 private:
  unsigned idx_ = kInvalidIndex;
  std::string reuseIdentifier_;
};

}  // namespace engine
