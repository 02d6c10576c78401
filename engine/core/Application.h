#pragma once

namespace engine {

// The game's application: the three hooks the platform calls. The object
// registers itself as the process's application when it is made and
// unregisters when destroyed; there is one at a time.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* getInstance();

  // The launch; false stops it.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Runs the launch hook; 0 on success, 1 when the launch failed. The frame
  // loop is the host's (Director::mainLoop or stepped by tests).
  int run();
};

}  // namespace engine
