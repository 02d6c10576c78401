#pragma once

#include <vector>

#include "engine/input/KeypadDelegate.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// A hand of nine character tiles on a felt table, drawn from textures made in
// code: the sample the desktop program shows until the launch screen exists.
// A tap on a tile raises it (or lowers it again), as picking a tile does at
// the table. The back key leaves the program, as it does on the first screen
// of a phone.
class SampleTableLayer : public engine::Layer, public engine::KeypadDelegate {
 public:
  static SampleTableLayer* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onEnter() override;
  void onExit() override;
  void keyBackClicked() override;

  static constexpr float kRaise = 16;
  std::size_t getTileCount() const { return tiles_.size(); }
  engine::Sprite* getTile(std::size_t index) const { return tiles_.at(index); }
  bool isRaised(std::size_t index) const { return raised_.at(index); }

 private:
  SampleTableLayer() = default;
  void addHand(engine::Size design);
  void addPanel(engine::Size design);
  int tileAt(engine::Vec2 worldPoint) const;

  std::vector<engine::Sprite*> tiles_;  // children of the layer
  std::vector<bool> raised_;
  int pressed_ = -1;
};
