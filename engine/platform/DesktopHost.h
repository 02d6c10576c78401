#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/DesktopGLView.h"

namespace engine {

// The desktop's stand-in for the phone's shell around the engine: opens the
// view (a window of a phone's landscape shape, or an offscreen surface), makes
// it the director's, plays sound through SDL_mixer, and runs the director's
// loop at 60 frames a second until the loop ends or the window is closed.
//
// Options on the command line:
//   --size WIDTHxHEIGHT   the window's size in pixels (854x480 by default)
//   --offscreen           no window: SDL's offscreen driver (also chosen by
//                         SDL_VIDEODRIVER=offscreen)
//   --frames N            end the loop once N frames are shown (smoke runs)
//   --mute                no sound device
class DesktopHost {
 public:
  struct Options {
    int width = 854;
    int height = 480;
    bool offscreen = false;
    long frames = -1;  // -1: until the loop ends
    bool mute = false;
    std::string title;
  };

  // False with a message for the user on a malformed option; arguments the
  // host does not know are left in `rest` for the program.
  static bool parseArguments(const std::vector<std::string>& arguments, Options& options,
                             std::vector<std::string>& rest, std::string& error);

  DesktopHost() = default;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;
  ~DesktopHost();

  // Opens the view and the sound; false (with a warning) when no view can be
  // made.
  bool open(const Options& options);
  DesktopGLView* getView() const { return view_.get(); }
  const Options& getOptions() const { return options_; }

  // Runs the director's loop until it ends; 0 then. The director's scenes,
  // timers and actions are purged when it returns.
  int run();
  // Leaves the director and the sound as they were before open.
  void close();

 private:
  void endAfterFrames(long frames);

  Options options_;
  RefPtr<DesktopGLView> view_;
  bool audioInstalled_ = false;
};

}  // namespace engine
