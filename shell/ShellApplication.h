#pragma once

#include "engine/core/Application.h"

// The desktop program's application until the system's own takes its place:
// its launch sets the frame rate and the design resolution, drains the
// cross-thread notification queue every frame and shows the first scene
// (the launch screen); going to the background stops the frame loop and pauses the
// sound, coming back restarts both.
class ShellApplication : public engine::Application {
 public:
  static constexpr float kDesignHeight = 480;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
