#pragma once

#include <functional>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Application.h"

namespace engine {
class GLView;
}

// The application of the system: its launch creates the process-wide
// services in a fixed order and runs the launch screen; going to the
// background drops the game-server connection and stops the frame loop and
// the sound; coming back restarts them and logs in again. Main (GL) thread.
//
// The launch, in this order (it returns true):
//   1. the platform bridge, made by the bridge maker, into appMiddleLayer;
//   2. the GL view attached to the director's frame loop;
//   3. 60 frames a second (kAnimationInterval);
//   4. the design resolution designSizeForFrame(frame size), no border;
//   5. compressed textures carry premultiplied alpha;
//   6. the texture key of the deployment settings, parts 0 to 3 in order;
//   7. the cross-thread queue drained every kQueueDrainInterval, and the
//      relay of the shell's calls made;
//   8. the twenty managers made by their accessors (achievements, activities,
//      chat, guides, halls, help, items, launch record, messages, online
//      seats, tournaments, rankings, rooms, tables, settings, store, tasks,
//      treasure, account, then the server client), so that they see every
//      notification ("kDidStartServer" above all) in that order;
//   9. the stored sound state applied: the mute flag, and when it is off
//      the music volume and then the effects volume re-applied;
//  10. the screens' makers handed to the scene base (GameScenes), then the
//      launch screen run as the first scene.
// The download and single-player managers are made on first use.
class GameApplication : public engine::Application, public GameApplicationBridge {
 public:
  // Makes the bridge of step 1; the application owns what it returns.
  using BridgeMaker = std::function<AppMiddleLayer*()>;

  static constexpr double kAnimationInterval = 1.0 / 60;
  static constexpr float kQueueDrainInterval = 1.0f / 60;
  static constexpr float kDesignHeight = 480;

  // Posted by the renderer's entry when the GL context was made again and
  // its resources restored: no object.
  static constexpr const char* kEventComeToForeground = "event_come_to_foreground";

  // `view` is the engine's shared GL view with its frame size set; step 2
  // attaches it. Without a bridge maker step 1 makes the phone's bridge
  // (AndroidAppMiddleLayer).
  explicit GameApplication(engine::GLView* view, BridgeMaker makeBridge = {});
  // Deletes the bridge and sets appMiddleLayer back to null.
  ~GameApplication() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The design area of a frame: 480 points high, as wide as the frame's
  // shape asks (frame width × 480 / frame height, multiplication first).
  static engine::Size designSizeForFrame(engine::Size frame);

  // appMiddleLayer, the one platform bridge of the process, comes from
  // GameApplicationBridge.

 private:
  void installBridge();
  void setUpFrameLoop();
  void setUpTextures();
  void startMainThreadHandOffs();
  static void createManagers();
  static void applyStoredSound();
  static void runLaunchScreen();

  engine::RefPtr<engine::GLView> view_;
  BridgeMaker makeBridge_;
};
