#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A picture stretched in nine slices: the corners keep their size, the edges
// stretch along one axis and the centre along both.
//
// - Cap insets (x, y, w, h) are the centre slice in frame pixels from the
//   frame's top-left corner: x and y are the left and top caps, the right
//   and bottom caps are what is left of the frame beside the centre. Insets
//   reaching beyond the frame are cut to it; an axis whose inset start and
//   length are both 0 takes the middle third of the frame as its centre.
// - The content size is the preferred size; it starts as the frame's size.
//   Any size is drawn, also one smaller than the caps: the caps of an axis
//   then shrink in proportion, with no centre.
// - Made without a picture it is an empty node of its size that draws
//   nothing (a touch area); a missing frame or file gives null.
// - Opacity and colour apply to every slice.
class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file, const Rect& capInsets = {});
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                 const Rect& capInsets = {});
  ~Scale9Sprite() override;
  bool init() override;

  SpriteFrame* getSpriteFrame() const { return frame_; }
  void setSpriteFrame(SpriteFrame* frame);
  void setCapInsets(const Rect& insets) { capInsets_ = insets; }
  const Rect& getCapInsets() const { return capInsets_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  Size getOriginalSize() const;

  // The nine (or fewer) rectangles drawn, in node space, paired with the
  // frame pixels they show; exposed for tests of the slicing.
  struct Slice {
    Rect local;
    Rect pixels;
  };
  std::vector<Slice> slices() const;

  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 protected:
  Scale9Sprite() = default;

 private:
  bool initWithFrame(SpriteFrame* frame, const Rect& capInsets);

  SpriteFrame* frame_ = nullptr;
  Rect capInsets_;
  std::string sourceName_;
};

}  // namespace engine
