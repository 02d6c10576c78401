#pragma once

#include <memory>
#include <string>

#include "DesktopAppMiddleLayer.h"
#include "ShellApplication.h"
#include "engine/platform/DesktopHost.h"

namespace engine {
class Scene;
}

// The desktop program's stand-in for the phone's Java shell: it opens the
// surface, hands the platform bridge to the system, calls the renderer's
// native initialisation with the surface size, and runs the loop.
//
// The first initialisation of the process sets the frame size, makes the
// application and runs it; its launch starts what the program shows (the
// launch screen): the design resolution is 480
// points high and as wide as the surface's shape asks (frame width × 480 /
// frame height), with the no-border policy, at 60 frames a second. The
// application lives as long as the launcher is open, so minimising the
// window reaches its background and foreground hooks. Every later
// initialisation, after the GL context was lost and made again, reloads the
// renderer's shaders and textures and posts kEventComeToForeground.
class ShellLauncher {
 public:
  // A later initialisation (the GL context was made again): no object.
  static constexpr const char* kEventComeToForeground = "event_come_to_foreground";

  ShellLauncher() = default;
  ShellLauncher(const ShellLauncher&) = delete;
  ShellLauncher& operator=(const ShellLauncher&) = delete;
  ~ShellLauncher();

  // Opens the host and installs the desktop bridge; false when no surface
  // can be made.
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
  ShellApplication* getApplication() const { return application_.get(); }

  // The scene shown at the start: the launch screen.
  static engine::Scene* createFirstScene();

 private:
  engine::DesktopHost host_;
  std::unique_ptr<DesktopAppMiddleLayer> middleLayer_;
  std::unique_ptr<ShellApplication> application_;
  int initialisations_ = 0;
};
