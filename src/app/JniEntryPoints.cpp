#include "app/JniEntryPoints.h"

#include <memory>

#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/jni/JniHelper.h"

namespace {

// The application of the process; it lives until the process ends.
std::unique_ptr<GameApplication> application;

// The first surface of the process: the shared GL view gets its frame size,
// and the application's launch (which attaches the view, makes the phone's
// bridge and everything else) runs.
void launch(int width, int height) {
  engine::GLView* view = engine::GLView::create();
  view->setFrameSize(float(width), float(height));
  application = std::make_unique<GameApplication>(view);
  if (application->run() != 0) engine::log("Warning: nativeInit: the launch failed");
}

// The GL context was made again: everything the renderers had uploaded is
// gone and is made anew from what they keep.
void restoreGLResources(engine::GLView* view) {
  view->restoreContext();
  engine::NotificationCenter::getInstance()->postNotification(
      GameApplication::kEventComeToForeground);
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
