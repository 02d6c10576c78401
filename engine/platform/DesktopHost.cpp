#include "engine/platform/DesktopHost.h"

#include <malloc.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

// A phone screen's sides stay below this; larger requests are typing errors.
constexpr int kLargestSide = 8192;

bool parseNumber(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  auto [stop, failure] = std::from_chars(text.data(), end, value);
  return failure == std::errc() && stop == end;
}

bool parseSize(const std::string& text, int& width, int& height) {
  auto cross = text.find('x');
  long w = 0, h = 0;
  if (cross == std::string::npos || !parseNumber(text.substr(0, cross), w) ||
      !parseNumber(text.substr(cross + 1), h)) {
    return false;
  }
  if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return false;
  width = int(w);
  height = int(h);
  return true;
}

}  // namespace

bool DesktopHost::parseArguments(const std::vector<std::string>& arguments, Options& options,
                                 std::vector<std::string>& rest, std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    bool hasValue = i + 1 < arguments.size();
    if (argument == "--offscreen") {
      options.offscreen = true;
    } else if (argument == "--mute") {
      options.mute = true;
    } else if (argument == "--size") {
      if (!hasValue || !parseSize(arguments[++i], options.width, options.height)) {
        error = "--size wants WIDTHxHEIGHT, each side 1 to 8192 pixels";
        return false;
      }
    } else if (argument == "--frames") {
      if (!hasValue || !parseNumber(arguments[++i], options.frames) || options.frames <= 0) {
        error = "--frames wants a positive number";
        return false;
      }
    } else {
      rest.push_back(argument);
    }
  }
  if (const char* driver = std::getenv("SDL_VIDEODRIVER");
      driver && std::string(driver) == "offscreen") {
    options.offscreen = true;
  }
  return true;
}

DesktopHost::~DesktopHost() {
  close();
}

namespace {

// Large blocks (decoded pictures, whose pixels the GL driver copies and the
// engine then lets go, the driver's own buffers) are mapped from the system
// one by one and given back when freed. By default the allocator raises
// that limit to the size of the last large block freed, and the next ones
// then come from the heap, whose freed middle is never given back: the
// program's resident size kept every picture it ever decoded.
constexpr int kLargeBlock = 128 * 1024;

void keepLargeBlocksOutOfTheHeap() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace

bool DesktopHost::open(const Options& options) {
  keepLargeBlocksOutOfTheHeap();
  options_ = options;
  DesktopGLView::Options viewOptions;
  viewOptions.width = options.width;
  viewOptions.height = options.height;
  viewOptions.title = options.title;
  viewOptions.offscreen = options.offscreen;
  view_ = DesktopGLView::create(viewOptions);
  if (!view_) {
    log("Warning: DesktopHost::open: no view of %dx%d", options.width, options.height);
    return false;
  }
  Director* director = Director::getInstance();
  director->setOpenGLView(view_.get());
  director->setAnimationInterval(1.0 / 60);
  if (!options.mute) {
    if (auto backend = SdlMixerAudioBackend::create()) {
      AudioEngine::getInstance()->setBackend(std::move(backend));
      audioInstalled_ = true;
    }
  }
  return true;
}

void DesktopHost::endAfterFrames(long frames) {
  auto remaining = std::make_shared<long>(frames);
  // The view is a Ref that outlives the loop, so it can own the timer.
  Director::getInstance()->getScheduler()->scheduleUpdate(
      view_.get(), 0,
      [remaining](float) {
        if (--*remaining == 0) Director::getInstance()->end();
      },
      false);
}

int DesktopHost::run() {
  if (!view_) {
    log("Warning: DesktopHost::run: the host is not open");
    return 1;
  }
  if (options_.frames > 0) endAfterFrames(options_.frames);
  Director::getInstance()->mainLoop();
  return 0;
}

void DesktopHost::close() {
  if (audioInstalled_) {
    AudioEngine::getInstance()->setBackend(nullptr);
    audioInstalled_ = false;
  }
  if (view_) {
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleUpdate(view_.get());
    if (director->getOpenGLView() == view_.get()) director->setOpenGLView(nullptr);
    view_.reset();
  }
}

}  // namespace engine
