#include "ShellLauncher.h"

#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "ui/LoadingScene.h"

using namespace engine;

ShellLauncher::~ShellLauncher() {
  close();
}

bool ShellLauncher::open(const DesktopHost::Options& options) {
  if (!host_.open(options)) return false;
  middleLayer_ = std::make_unique<DesktopAppMiddleLayer>();
  if (!GameApplication::appMiddleLayer) GameApplication::appMiddleLayer = middleLayer_.get();
  return true;
}

Scene* ShellLauncher::createFirstScene() {
  return LoadingScene::create();
}

void ShellLauncher::surfaceCreated(int width, int height) {
  DesktopGLView* view = host_.getView();
  if (!view || width <= 0 || height <= 0) return;
  ++initialisations_;
  if (initialisations_ > 1) {
    view->getRenderer()->reloadResources();
    NotificationCenter::getInstance()->postNotification(kEventComeToForeground);
    return;
  }
  view->setFrameSize(float(width), float(height));
  application_ = std::make_unique<ShellApplication>();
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
  application_.reset();
  host_.close();
  if (GameApplication::appMiddleLayer == middleLayer_.get())
    GameApplication::appMiddleLayer = nullptr;
  middleLayer_.reset();
}
