#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

// The spinner every screen shows while it waits for an answer (the scene
// base's loading layer): a small spinning picture, and below it, in a frame,
// the text of the wait. Without a text only the spinner shows.
//
// A modal one also dims the whole screen and swallows every touch (a
// screen-sized blocker at touch priority -138); a plain one lets touches
// through. The layer is laid out around its own origin, which its owner
// puts where the spinner should be (normally the centre of the visible
// area). Main thread only.
class SimpleLoadingLayer : public engine::Node {
 public:
  static constexpr int kBlockerPriority = -138;

  // Null when the layer cannot be built. The text may be null.
  static SimpleLoadingLayer* create(bool modal, const char* text);

  virtual engine::Scale9Sprite* getBackground() const { return background_.get(); }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual engine::Sprite* getLoadingSprite() const { return loadingSprite_.get(); }
  virtual void setLoadingSprite(engine::Sprite* sprite) { loadingSprite_ = sprite; }
  virtual engine::Label* getLabel() const { return label_.get(); }
  virtual void setLabel(engine::Label* label) { label_ = label; }

  using engine::Node::init;
  virtual bool init(bool modal, const char* text);
  // A non-empty text shows the frame and the text; none hides both.
  virtual void setLabelString(const char* text);

 protected:
  SimpleLoadingLayer() = default;

 private:
  void addModalBackdrop();

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<engine::Sprite> loadingSprite_;
  engine::RefPtr<engine::Label> label_;
};
