/*
 * Creates row cells anchored at the lower-left corner, the point that the table's row offsets
 * refer to, and describes them by index once set.
 */
#include "engine/scene/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
  auto* cell = new TableViewCell();
  return finishCreate(cell, cell->init());
}

bool TableViewCell::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0, 0});
  return true;
}

std::string TableViewCell::describe() const {
  return idx_ == kInvalidIndex ? std::string() : "idx=" + std::to_string(idx_);
}

}  // namespace engine
