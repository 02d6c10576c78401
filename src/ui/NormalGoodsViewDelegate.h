#pragma once

class GoodsData;
class NormalGoodsView;

// What the goods list (`NormalGoodsView`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class NormalGoodsViewDelegate {
 public:
  virtual void normalGoodsViewDidSelectedWithData(NormalGoodsView* /*view*/, GoodsData* /*goods*/) {
  }

 protected:
  ~NormalGoodsViewDelegate() = default;
};
