/*
 * Feeds synthetic SDL events to an offscreen desktop view and checks what comes out as touches,
 * keys, text, application hooks and frames. Tests push events into SDL's queue, and nothing
 * happens until pollEvents takes them out and hands them to the dispatchers, the text handler or
 * the view itself. The fixture makes one view per test with a design size equal to its window, so
 * a pixel is one design point unless a test changes that. Handlers and delegates sit in singletons
 * and are cleared afterwards.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/platform/DesktopGLView.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "engine/scene/EditBox.h"

using namespace engine;

namespace {

// Claims every touch so that it also hears the later phases. The two lists grow together:
// locations[i] belongs to events[i].
struct RecordingHandler : TouchHandler {
  std::vector<std::string> events;
  std::vector<Vec2> locations;
  bool onTouchBegan(Touch* touch) override {
    record("began", touch);
    return true;
  }
  void onTouchMoved(Touch* touch) override { record("moved", touch); }
  void onTouchEnded(Touch* touch) override { record("ended", touch); }
  void onTouchCancelled(Touch* touch) override { record("cancelled", touch); }
  void record(const char* what, Touch* touch) {
    events.emplace_back(what);
    // The location is copied at each call, since later phases of the same touch bring other
    // values.
    locations.push_back(touch->getLocation());
  }
};

struct RecordingKeys : KeypadDelegate {
  std::vector<std::string> keys;
  void keyBackClicked() override { keys.emplace_back("back"); }
  void keyMenuClicked() override { keys.emplace_back("menu"); }
};

// Is not handed to the view anywhere: constructing one is enough for its hooks to be called.
struct RecordingApplication : Application {
  std::vector<std::string> hooks;
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { hooks.emplace_back("background"); }
  void applicationWillEnterForeground() override { hooks.emplace_back("foreground"); }
};

class DesktopGLViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesktopGLView::Options options;
    options.width = 854;
    options.height = 480;
    options.offscreen = true;
    view_ = DesktopGLView::create(options);
    ASSERT_NE(view_, nullptr);
    // Keeps the view until TearDown releases it, whatever happens to the autorelease pool in
    // between.
    view_->retain();
    view_->setDesignResolutionSize(854, 480, ResolutionPolicy::kNoBorder);
    windowId_ = SDL_GetWindowID(view_->getSurface()->getWindow());
    // Opening the window may queue events of its own; they are thrown away so that a test polls
    // only what it pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    TouchDispatcher::getInstance().removeAllHandlers();
    KeypadDispatcher::getInstance().removeAllDelegates();
    // TearDown also runs when SetUp stopped at its assertion, and view_ is null then.
    if (view_) view_->release();
    AutoreleasePool::shared().drain();
  }

  // SDL_Event is a union, so only the member that fits the type may be filled in. SDL_PushEvent
  // copies the event, which lets the local one go out of scope.
  void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = windowId_;
      event.motion.x = x;
      event.motion.y = y;
      // Each motion claims that the left button is held, even one pushed after the release. The
      // view must therefore go by the presses and releases it has seen, not by this field.
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.windowID = windowId_;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }
  void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId_;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  void pushWindow(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId_;
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  DesktopGLView* view_ = nullptr;
  Uint32 windowId_ = 0;
};

// A pixel counts by its centre and SDL's y runs downwards: (0, 0) becomes x = 0 + 0.5 and y = 480
// - 0.5 = 479.5, while the last pixel (853, 479) becomes (853.5, 0.5).
TEST_F(DesktopGLViewTest, TheLeftButtonIsAFingerInDesignPoints) {
  RecordingHandler handler;
  TouchDispatcher::getInstance().addTargetedHandler(&handler, 0, true);
  pushMouse(SDL_MOUSEBUTTONDOWN, 0, 0);
  pushMouse(SDL_MOUSEMOTION, 426, 239);
  pushMouse(SDL_MOUSEBUTTONUP, 853, 479);
  pushMouse(SDL_MOUSEMOTION, 10, 10);  // no finger down: no touch
  view_->pollEvents();
  ASSERT_EQ(handler.events, (std::vector<std::string>{"began", "moved", "ended"}));
  // Pixel centres, with y turned upwards.
  EXPECT_EQ(handler.locations[0], Vec2(0.5f, 479.5f));
  EXPECT_EQ(handler.locations[1], Vec2(426.5f, 240.5f));
  EXPECT_EQ(handler.locations[2], Vec2(853.5f, 0.5f));
}

TEST_F(DesktopGLViewTest, TouchesScaleWithTheDesignResolution) {
  // Halves the design size against the 854 x 480 window. Pixel (425, 239) has its centre at 425.5
  // and, from the bottom, 240.5; half of that is (212.75, 120.25).
  view_->setDesignResolutionSize(427, 240, ResolutionPolicy::kNoBorder);
  RecordingHandler handler;
  TouchDispatcher::getInstance().addTargetedHandler(&handler, 0, true);
  pushMouse(SDL_MOUSEBUTTONDOWN, 425, 239);
  view_->pollEvents();
  ASSERT_EQ(handler.locations.size(), 1u);
  EXPECT_EQ(handler.locations[0], Vec2(212.75f, 120.25f));
}

TEST_F(DesktopGLViewTest, LosingFocusCancelsTheFinger) {
  RecordingHandler handler;
  TouchDispatcher::getInstance().addTargetedHandler(&handler, 0, true);
  pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // The cancel ends the touch, so the button release that follows finds no finger and yields no
  // second ending.
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
  view_->pollEvents();
  EXPECT_EQ(handler.events, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(DesktopGLViewTest, EscapeIsBackAndF1IsMenu) {
  RecordingKeys keys;
  KeypadDispatcher::getInstance().addDelegate(&keys);
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_F1);
  // A key without a meaning for the keypad; it must leave no entry.
  pushKey(SDLK_a);
  view_->pollEvents();
  EXPECT_EQ(keys.keys, (std::vector<std::string>{"back", "menu"}));
}

TEST_F(DesktopGLViewTest, TypedTextGoesToTheTextHandler) {
  std::vector<std::string> typed;
  // The callbacks are matched by position: typed text, backspace, return, delete, and a cursor
  // move in characters. Left arrives at the last one as -1 and Right as 1.
  view_->setTextInputHandler(
      {[&](const std::string& text) { typed.push_back(text); },
       [&] { typed.emplace_back("<backspace>"); }, [&] { typed.emplace_back("<return>"); },
       [&] { typed.emplace_back("<delete>"); },
       [&](int characters) { typed.push_back(std::to_string(characters)); }});
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = windowId_;
  // SDL's text field is an array of fixed size; snprintf keeps within it and ends the string with
  // a zero.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "麻将");
  SDL_PushEvent(&text);
  pushKey(SDLK_BACKSPACE);
  pushKey(SDLK_DELETE);
  pushKey(SDLK_LEFT);
  pushKey(SDLK_RIGHT);
  pushKey(SDLK_RETURN);
  view_->pollEvents();
  EXPECT_EQ(typed,
            (std::vector<std::string>{"麻将", "<backspace>", "<delete>", "-1", "1", "<return>"}));
}

TEST_F(DesktopGLViewTest, TypedTextReachesTheFocusedEditBox) {
  EditBox* box = EditBox::create({200, 40});
  ASSERT_NE(box, nullptr);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = windowId_;
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "雀");
  SDL_PushEvent(&text);  // no box has the focus yet: dropped
  view_->pollEvents();
  // Text input is switched on by the box that is being edited, not by the view when it opens.
  EXPECT_FALSE(SDL_IsTextInputActive());
  box->beginEditing();
  EXPECT_TRUE(SDL_IsTextInputActive());
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "麻将");
  SDL_PushEvent(&text);
  // Backspace takes a whole character, not one byte: 麻将 is six bytes in UTF-8, and the three of 麻
  // remain.
  pushKey(SDLK_BACKSPACE);
  view_->pollEvents();
  EXPECT_EQ(box->getText(), "麻");
  // Left and Home move the cursor, typing goes in at it, Delete takes the
  // character after it, End goes back after the text.
  pushKey(SDLK_LEFT);
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "打");
  SDL_PushEvent(&text);
  pushKey(SDLK_HOME);
  pushKey(SDLK_DELETE);
  pushKey(SDLK_END);
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "将");
  SDL_PushEvent(&text);
  view_->pollEvents();
  EXPECT_EQ(box->getText(), "麻将");
  box->endEditing();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DesktopGLViewTest, MinimiseAndRestoreCallTheApplicationHooksOnce) {
  RecordingApplication application;
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  // The repeated event finds the view already in the background and must not call the hook again;
  // the same goes for the second restore.
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  view_->pollEvents();
  EXPECT_TRUE(view_->isInBackground());
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  view_->pollEvents();
  EXPECT_FALSE(view_->isInBackground());
  EXPECT_EQ(application.hooks, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(DesktopGLViewTest, ClosingTheWindowAsksTheLoopToEnd) {
  EXPECT_FALSE(view_->windowShouldClose());
  // Closing only raises a flag for the loop to look at; the view itself stays usable.
  pushWindow(SDL_WINDOWEVENT_CLOSE);
  view_->pollEvents();
  EXPECT_TRUE(view_->windowShouldClose());
}

TEST_F(DesktopGLViewTest, TheDesignWidthFollowsAResizedWindow) {
  SDL_SetWindowSize(view_->getSurface()->getWindow(), 640, 480);
  // Pushed by hand, so the poll reports the change whether or not the window system sent an event
  // of its own.
  pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
  view_->pollEvents();
  // The expected sizes are read from the surface, since a window system need not grant the size
  // asked for.
  int width = view_->getSurface()->getDrawableWidth();
  int height = view_->getSurface()->getDrawableHeight();
  ASSERT_GT(height, 0);
  EXPECT_EQ(view_->getFrameSize(), Size(float(width), float(height)));
  // The design height stays 480 and the width takes the window's proportions: a drawable of 640 x
  // 480 gives 640 * 480 / 480 = 640.
  EXPECT_FLOAT_EQ(view_->getDesignResolutionSize().height, 480);
  EXPECT_FLOAT_EQ(view_->getDesignResolutionSize().width, float(width) * 480 / float(height));
  EXPECT_EQ(view_->getRenderer()->getSurfaceWidth(), width);
}

TEST_F(DesktopGLViewTest, AFrameIsShownOnlyOnceDrawn) {
  // With no frame drawn yet there is nothing to swap, so neither counter moves.
  view_->present();
  EXPECT_EQ(view_->getRenderer()->getFrameCount(), 0u);
  EXPECT_EQ(view_->getPresentedFrames(), 0u);
  view_->drawScene();
  EXPECT_EQ(view_->getRenderer()->getFrameCount(), 1u);
  // The process id keeps test runs going on at the same time from writing to the same file.
  std::string path =
      ::testing::TempDir() + "desktop_view_frame_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(view_->saveFrame(path));
  std::remove(path.c_str());
  view_->present();
  EXPECT_EQ(view_->getPresentedFrames(), 1u);
  view_->present();  // nothing new drawn: nothing swapped
  view_->pollEvents();
  EXPECT_EQ(view_->getPresentedFrames(), 1u);
  // Both counters carry on over a new context: the next frame drawn is the second, and so is the
  // next one shown.
  EXPECT_TRUE(view_->recreateContext());
  view_->drawScene();
  EXPECT_EQ(view_->getRenderer()->getFrameCount(), 2u);
  view_->present();
  EXPECT_EQ(view_->getPresentedFrames(), 2u);
}

}  // namespace
