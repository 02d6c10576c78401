#pragma once

#include "engine/scene/Control.h"
#include "ui/KyScene.h"

// A screen that is not built yet: its class name in the middle, a back
// button at the top left, and the back key, both going back one screen
// (`popScene`). Each such screen is a few lines deriving from this one; the
// real screens replace them.
class StandInScene : public KyScene {
 public:
  // The class name is also the analytics page name.
  bool initWithName(const char* name);
  void backOnClick() override;

 protected:
  StandInScene() = default;
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  // Two-phase construction shared by the stand-ins.
  template <class Screen>
  static Screen* make() {
    auto* screen = new Screen();
    if (!screen->init()) {
      delete screen;
      return nullptr;
    }
    screen->autorelease();
    return screen;
  }
};
