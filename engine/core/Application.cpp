/*
 * Keeps one process-wide pointer to the application constructed last and turns the launch hook's
 * answer into an exit code, without starting a loop itself.
 */
#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* instance = nullptr;
}

Application::Application() {
  if (instance) log("Warning: Application::Application: a second application replaces the first");
  instance = this;
}

Application::~Application() {
  if (instance == this) instance = nullptr;
}

Application* Application::getInstance() {
  return instance;
}

int Application::run() {
  return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
