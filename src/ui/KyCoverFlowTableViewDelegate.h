#pragma once

class KyCoverFlowTableView;

// What the cover-flow scroller (`KyCoverFlowTableView`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the delegate; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation does nothing unless
// overridden.
class KyCoverFlowTableViewDelegate {
 public:
  virtual void coverFlowTableDidSelectedCell(KyCoverFlowTableView* /*view*/, unsigned /*index*/) {}
  virtual void coverFlowTableDidChangeCenterCell(KyCoverFlowTableView* /*view*/,
                                                 unsigned /*index*/) {}

 protected:
  ~KyCoverFlowTableViewDelegate() = default;
};
