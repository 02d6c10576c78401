/*
 * Looks up a scene's maker by name and runs the set's shared preparation just before that maker;
 * an unknown name runs neither.
 */
#include "SceneMenu.h"

#include <utility>

SceneMenu::SceneMenu(std::map<std::string, Maker> makers, std::function<void()> prepare)
    : makers_(std::move(makers)), prepare_(std::move(prepare)) {}

bool SceneMenu::has(const std::string& name) const {
  return makers_.contains(name);
}

engine::Scene* SceneMenu::create(const std::string& name) const {
  auto found = makers_.find(name);
  if (found == makers_.end()) return nullptr;
  if (prepare_) prepare_();
  return found->second();
}
