#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Scene;
}

// One set of the screenshot tool's scenes: each scene's maker by its name,
// and what the set does before making any of them (loading the sprite
// sheets its scenes draw from, say).
class SceneMenu {
 public:
  using Maker = std::function<engine::Scene*()>;

  explicit SceneMenu(std::map<std::string, Maker> makers, std::function<void()> prepare = {});

  bool has(const std::string& name) const;
  // The scene of that name, or null when the set has none.
  engine::Scene* create(const std::string& name) const;

 private:
  std::map<std::string, Maker> makers_;
  std::function<void()> prepare_;
};
