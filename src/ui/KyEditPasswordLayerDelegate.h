#pragma once

namespace engine {
class String;
}  // namespace engine

class KyEditPasswordLayer;

// What the password dialog (`KyEditPasswordLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyEditPasswordLayerDelegate {
 public:
  virtual void editPasswordLayerDidChangePassword(KyEditPasswordLayer* /*layer*/,
                                                  engine::String* /*oldPassword*/,
                                                  engine::String* /*newPassword*/) {}
  virtual void editPasswordLayerDidClickClose(KyEditPasswordLayer* /*layer*/) {}

 protected:
  ~KyEditPasswordLayerDelegate() = default;
};
