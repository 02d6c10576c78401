#pragma once

#include "engine/scene/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// Told of touches on rows (see TableView for when). Not retained.
class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView*, TableViewCell*) {}
  virtual void tableCellHighlight(TableView*, TableViewCell*) {}
  virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
  virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

}  // namespace engine
