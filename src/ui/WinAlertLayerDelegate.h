#pragma once

class WinAlertLayer;

// What the win prompt (`WinAlertLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class WinAlertLayerDelegate {
 public:
  virtual void winAlertLayerDidSelectedWin(WinAlertLayer* /*layer*/) {}
  virtual void winAlertLayerDidSelectedRedouble(WinAlertLayer* /*layer*/) {}
  virtual void winAlertLayerDidSelectedPass(WinAlertLayer* /*layer*/) {}

 protected:
  ~WinAlertLayerDelegate() = default;
};
