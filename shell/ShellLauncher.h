#pragma once

#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/platform/DesktopHost.h"

// The desktop program's stand-in for the phone's Java shell: it opens the
// surface, calls the renderer's native initialisation with the surface size,
// and runs the loop.
//
// The first initialisation of the process sets the frame size, makes the
// system's application and runs its launch, the phone's launch with the
// desktop's bridge (DesktopAppMiddleLayer) in place of the phone's: the
// design resolution 480 points high and as wide as the surface's shape asks,
// every manager, the launch screen. The application lives as long as the
// launcher is open, so minimising the window reaches its background hook
// (the connection is dropped, the loop and the sound stop) and restoring it
// the foreground hook (they restart and the player is logged in again).
// Every later initialisation, after the GL context was lost and made again,
// reloads the renderer's shaders and textures and posts
// GameApplication::kEventComeToForeground.
class ShellLauncher {
 public:
  ShellLauncher() = default;
  ShellLauncher(const ShellLauncher&) = delete;
  ShellLauncher& operator=(const ShellLauncher&) = delete;
  ~ShellLauncher();

  // The window's title unless the options name one.
  static constexpr const char* kWindowTitle = "mahjong";

  // Opens the host; false when no surface can be made.
  bool open(const engine::DesktopHost::Options& options);
  // The renderer's native initialisation.
  void surfaceCreated(int width, int height);
  // Drops the GL context and makes a new one, as a phone does when the app
  // comes back to a recreated surface, then initialises again.
  bool recreateSurface();
  int run();
  void close();

  engine::DesktopHost& getHost() { return host_; }
  int getInitialisations() const { return initialisations_; }
  // Null until the first initialisation.
  GameApplication* getApplication() const { return application_.get(); }

 private:
  engine::DesktopHost host_;
  std::unique_ptr<GameApplication> application_;
  int initialisations_ = 0;
};
