#pragma once

namespace engine {
class Ref;
}  // namespace engine

class KyGuideLayer;

// What the guide popup and the payment waiting form (`KyGuideLayer`) reports to its owner. The
// owner derives from this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyGuideLayerDelegate {
 public:
  virtual void guideCancelOnClick(KyGuideLayer* /*guide*/) {}
  virtual void guideButtonOnClicked(KyGuideLayer* /*guide*/, engine::Ref* /*sender*/) {}
  virtual void guideServiceOnClicked(KyGuideLayer* /*guide*/) {}

 protected:
  ~KyGuideLayerDelegate() = default;
};
