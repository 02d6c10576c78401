#pragma once

class FlowLayer;

// What the drawn-game banner (`FlowLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class FlowLayerDelegate {
 public:
  virtual void flowLayerWillRemove(FlowLayer* /*layer*/) {}

 protected:
  ~FlowLayerDelegate() = default;
};
