#include "app/JniEntryPoints.h"

#include <memory>

#include "app/AndroidAppMiddleLayer.h"
#include "app/GameApplication.h"
#include "app/MTNotificationQueue.h"
#include "app/ShellCallRelay.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/DesktopGLView.h"
#include "engine/render/GLES2Renderer.h"
#include "shell/ShellApplication.h"
#include "shell/ShellLauncher.h"

namespace {

constexpr float kQueueDrainInterval = 1.0f / 60;

// The application of the process; it lives until the process ends.
std::unique_ptr<engine::Application> application;

// What the launch of the phone's application does before its screens: the
// bridge to the shell, the queue's drain every frame and the relay of the
// shell's calls. The application run here (the desktop program's) does not
// do them, so the entry does, before running it.
void installPlatformServices() {
  if (!GameApplication::appMiddleLayer)
    GameApplication::appMiddleLayer = new AndroidAppMiddleLayer();
  MTNotificationQueue* queue = MTNotificationQueue::sharedNotificationQueue();
  engine::Director::getInstance()->getScheduler()->schedule(
      queue, &MTNotificationQueue::postNotifications, kQueueDrainInterval,
      engine::Scheduler::kRepeatForever, 0, false);
  // Kept for the life of the process; never released, so that no exit-time
  // destructor reaches the notification centre.
  if (ShellCallRelay* relay = ShellCallRelay::create()) relay->retain();
}

void launch(int width, int height) {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = engine::GLView::create();
  view->setFrameSize(float(width), float(height));
  director->setOpenGLView(view);
  installPlatformServices();
  application = std::make_unique<ShellApplication>();
  if (application->run() != 0) engine::log("Warning: nativeInit: the launch failed");
}

// The GL context was made again: everything the renderer had uploaded is
// gone and is made anew from what it keeps.
void restoreGLResources(engine::GLView* view) {
  if (auto* desktop = dynamic_cast<engine::DesktopGLView*>(view)) {
    if (desktop->getRenderer()) desktop->getRenderer()->reloadResources();
  }
  engine::NotificationCenter::getInstance()->postNotification(
      ShellLauncher::kEventComeToForeground);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::JniHelper::setJavaVM(vm);
  return engine::JniHelper::kJniVersion;
}

JNIEXPORT void JNICALL Java_com_vamro_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                       jint height) {
  if (width <= 0 || height <= 0) {
    engine::log("Warning: nativeInit: surface of %d x %d", int(width), int(height));
    return;
  }
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (!view) {
    launch(width, height);
    return;
  }
  restoreGLResources(view);
}

}  // extern "C"
