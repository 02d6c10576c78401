#pragma once

class SettingScrollView;

// What the settings list (`SettingScrollView`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class SettingScrollViewDelegate {
 public:
  virtual void settingScrollViewDidClickedPrivacy(SettingScrollView* /*view*/) {}
  virtual void settingScrollViewDidClickedProtocol(SettingScrollView* /*view*/) {}

 protected:
  ~SettingScrollViewDelegate() = default;
};
