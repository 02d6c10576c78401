#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

class KyCoverFlowTableView;

// What the cover-flow scroller (`KyCoverFlowTableView`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the data source; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation has a default: no cell,
// no cells, a size of (0, 0), so that a view with the defaults is empty.
class KyCoverFlowTableViewDataSource {
 public:
  virtual engine::Node* coverFlowTableCellAtIndex(KyCoverFlowTableView* /*view*/,
                                                  unsigned /*index*/) {
    return nullptr;
  }
  virtual unsigned numberOfCellsInCoverFlowTableView(KyCoverFlowTableView* /*view*/) { return 0; }
  virtual engine::Size coverFlowTableCellSize(KyCoverFlowTableView* /*view*/) {
    return engine::Size(0, 0);
  }

 protected:
  ~KyCoverFlowTableViewDataSource() = default;
};
