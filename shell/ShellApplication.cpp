/*
 * Connects application events to the engine: launch sets up view, scheduler and first scene in
 * that order, going to the background stops the animation and pauses sound, and coming back undoes
 * both.
 */
#include "ShellApplication.h"

#include "ShellLauncher.h"
#include "app/MTNotificationQueue.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

using namespace engine;

bool ShellApplication::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  // Without a view, launch reports failure before anything has been set up.
  if (!view) return false;
  director->setAnimationInterval(1.0 / 60);
  // The design height is fixed and the width follows the frame's shape: a frame twice as wide as
  // it is high gets a design width of 2 * kDesignHeight.
  Size frame = view->getFrameSize();
  // Multiplication first, as the phone's launch computes it.
  view->setDesignResolutionSize(frame.width * kDesignHeight / frame.height, kDesignHeight,
                                ResolutionPolicy::kNoBorder);
  // What the workers hand to the main thread arrives once a frame.
  director->getScheduler()->schedule(MTNotificationQueue::sharedNotificationQueue(),
                                     &MTNotificationQueue::postNotifications, 1.0f / 60);
  director->runWithScene(ShellLauncher::createFirstScene());
  return true;
}

void ShellApplication::applicationDidEnterBackground() {
  Director::getInstance()->stopAnimation();
  AudioEngine::getInstance()->pauseBackgroundMusic();
  AudioEngine::getInstance()->pauseAllEffects();
}

void ShellApplication::applicationWillEnterForeground() {
  Director::getInstance()->startAnimation();
  AudioEngine::getInstance()->resumeBackgroundMusic();
  AudioEngine::getInstance()->resumeAllEffects();
}
