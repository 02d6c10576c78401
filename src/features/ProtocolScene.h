#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Control.h"
#include "ui/KyScene.h"

// The web page screen (scene id 17): one address in the shell's embedded
// web view, framed by the screen backdrop, the optional title (markup such
// as "[b]隐私协议[/b]"), the back button and a panel 5 points outside the
// page on every side. With m = max(0.05 W, 20) the page is W − 2m wide and
// H − 135 high, m points from the left and 110 from the top; the shell gets
// that rectangle in screen pixels. Only an http or https address on an
// allowed host is shown. Back (the button or the key) removes the page and
// goes back without a transition; leaving the screen any other way removes
// it too.
class ProtocolScene : public KyScene {
 public:
  static ProtocolScene* create(const char* title, const char* url);
  ~ProtocolScene() override;
  virtual bool initWithTitleAndURL(const char* title, const char* url);

  void onExitTransitionDidStart() override;
  void backOnClick() override;

  // The page's rectangle in screen pixels for a visible size and the
  // screen's pixel size.
  static engine::Rect webRect(const engine::Size& visible, const engine::Size& frame);

 protected:
  ProtocolScene() = default;

 private:
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
};
