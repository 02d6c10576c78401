#pragma once

#include "ui/SceneID.h"

namespace engine {
class Scene;
}

// The makers of the screens that the scene base opens by `SceneID`, filled
// by the launch (GameScenes::registerMakers), so that the scene base knows
// no lobby, table or feature screen. A maker returns the screen autoreleased,
// or null when it could not be made; an id without a maker makes nothing.
// Main thread; the table lives for the process.
class SceneMakers {
 public:
  using Maker = engine::Scene* (*)();
  // The web page's maker takes its title and address.
  using PageMaker = engine::Scene* (*)(const char* title, const char* url);

  static void set(SceneID id, Maker maker);
  // The tournament list opened on its voucher tab.
  static void setVoucherRace(Maker maker);
  static void setProtocol(PageMaker maker);
  // Forgets every maker.
  static void clear();

  static engine::Scene* make(SceneID id);
  static engine::Scene* makeVoucherRace();
  static engine::Scene* makeProtocol(const char* title, const char* url);
};
