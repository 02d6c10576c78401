#pragma once

class GoodsCell;
class GoodsData;

// What a goods row (`GoodsCell`) reports to its list: a press that should
// buy. The list derives from this besides its main base and passes itself as
// the delegate; the row keeps a plain pointer (never retained) and calls it
// on the main thread. Does nothing unless overridden.
class GoodsCellDelegate {
 public:
  virtual void goodsCellDidSelectedWithData(GoodsCell* /*cell*/, GoodsData* /*goods*/) {}

 protected:
  ~GoodsCellDelegate() = default;
};
