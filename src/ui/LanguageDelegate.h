#pragma once

namespace engine {
class String;
}  // namespace engine

// What the dialect-pack chooser (`ChoseLanguageLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class LanguageDelegate {
 public:
  virtual void showLanguageLayer() {}
  virtual void gotoStoreLanguageTab() {}
  virtual void updateLanguageCell(engine::String* /*language*/) {}

 protected:
  ~LanguageDelegate() = default;
};
