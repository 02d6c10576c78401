#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the change from the running (outgoing) scene to an
// incoming one over a duration. The base only sequences the two scenes;
// subclasses animate them (see TransitionFade) and call `finish` when done.
//
// Order of the life-cycle calls: when the transition starts, outgoing
// onExitTransitionDidStart, then incoming onEnter; at its end (`finish`,
// applied on the next frame) outgoing onExit, then incoming
// onEnterTransitionDidFinish, and the incoming scene becomes the running
// one. A transition replaced by some other scene before it finished, or in
// the frame it finished (the last replacement asked wins), takes both its
// scenes out (outgoing onExit; incoming onExitTransitionDidStart, onExit).
//
// While a transition runs the touch dispatcher ignores touches.
//
// `sceneOrder` decides which scene is drawn on top (the incoming one unless
// a subclass says otherwise); both scenes are drawn, then the transition's
// own children. A transition made while no scene runs goes from an empty
// scene; one into the running scene itself fails (null).
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* scene);
  virtual bool initWithDuration(float duration, Scene* scene);
  ~TransitionScene() override;

  bool isTransition() const override { return true; }
  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }
  bool isInSceneOnTop() const { return inSceneOnTop_; }
  bool isFinished() const { return finished_; }

  // Sets which scene is drawn on top (the incoming one by default).
  virtual void sceneOrder();
  // Ends the transition: the incoming scene replaces it on the next frame.
  // Does nothing unless the transition is the running scene (one replaced
  // by another transition is taken out by that one).
  virtual void finish();

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
  std::string describe() const override;

  // The scene stack hands over the scene that is actually leaving.
  void takeOutScene(Scene* outgoing);

 protected:
  TransitionScene() = default;
  void setInSceneOnTop(bool onTop) { inSceneOnTop_ = onTop; }

 private:
  bool handsOverInScene() const;

  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  float duration_ = 0;
  bool inSceneOnTop_ = true;
  bool finished_ = false;
};

}  // namespace engine
