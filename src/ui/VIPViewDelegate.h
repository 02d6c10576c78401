#pragma once

class GoodsData;
class VIPView;

// What the VIP tab (`VIPView`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class VIPViewDelegate {
 public:
  virtual void VIPViewDidSelectedWithData(VIPView* /*view*/, GoodsData* /*goods*/) {}

 protected:
  ~VIPViewDelegate() = default;
};
