#pragma once

namespace engine {
class String;
}  // namespace engine

class KyLoginLayer;

// What the switch-account dialog (`KyLoginLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyLoginLayerDelegate {
 public:
  virtual void loginLayerOnClickClose(KyLoginLayer* /*layer*/) {}
  virtual void loginLayerDidConfirm(KyLoginLayer* /*layer*/, engine::String* /*userID*/,
                                    engine::String* /*password*/) {}

 protected:
  ~KyLoginLayerDelegate() = default;
};
