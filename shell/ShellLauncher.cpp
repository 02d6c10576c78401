/*
 * Ties one host, one application and a count of surface initialisations together. After open, the
 * first surface with a usable size launches the application and later ones rebuild the renderer's
 * contents; run starts that first launch itself when no surface has been initialised yet.
 */
#include "ShellLauncher.h"

#include "DesktopAppMiddleLayer.h"
#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/GLSurface.h"

using namespace engine;

ShellLauncher::~ShellLauncher() {
  close();
}

bool ShellLauncher::open(const DesktopHost::Options& options) {
  DesktopHost::Options named = options;
  if (named.title.empty()) named.title = kWindowTitle;
  return host_.open(named);
}

void ShellLauncher::surfaceCreated(int width, int height) {
  DesktopGLView* view = host_.getView();
  // Turned away before the count goes up, so a 0 × 0 surface does not use up the first
  // initialisation and the next usable size still launches.
  if (!view || width <= 0 || height <= 0) return;
  ++initialisations_;
  if (initialisations_ > 1) {
    view->restoreContext();
    NotificationCenter::getInstance()->postNotification(GameApplication::kEventComeToForeground);
    return;
  }
  view->setFrameSize(float(width), float(height));
  application_ = std::make_unique<GameApplication>(
      view, [] { return static_cast<AppMiddleLayer*>(new DesktopAppMiddleLayer()); });
  if (application_->run() != 0) log("Warning: ShellLauncher::surfaceCreated: the launch failed");
}

bool ShellLauncher::recreateSurface() {
  DesktopGLView* view = host_.getView();
  if (!view || !view->getSurface()->recreateContext()) return false;
  surfaceCreated(view->getSurface()->getDrawableWidth(), view->getSurface()->getDrawableHeight());
  return true;
}

int ShellLauncher::run() {
  DesktopGLView* view = host_.getView();
  if (!view) return 1;
  if (initialisations_ == 0) {
    surfaceCreated(view->getSurface()->getDrawableWidth(), view->getSurface()->getDrawableHeight());
  }
  return host_.run();
}

void ShellLauncher::close() {
  // The application was built on the host's view, so it goes while the host is still open.
  application_.reset();
  host_.close();
}
