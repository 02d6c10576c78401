#pragma once

#include <string>

#include "engine/scene/TextLabel.h"

namespace engine {

// A line or block of text in one font, measured with FreeType.
//
// - The font name is a family resolved by fontconfig ("Arial" gives an
//   installed font that covers Chinese) or a font file; the size is in
//   points, one point a pixel.
// - The content size is the measured text; with dimensions, the width (and
//   the height when it is not 0) is fixed and the text wraps at the width,
//   between any two Chinese characters and at spaces in other text. "\n"
//   starts a new line. Alignment places each line in the width and the
//   block in a fixed height (see TextLayout).
// - The anchor is the centre. It draws in its colour and opacity.
class Label : public TextLabel {
 public:
  static Label* create();
  static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                       const Size& dimensions = {},
                       TextHAlignment horizontal = TextHAlignment::kLeft,
                       TextVAlignment vertical = TextVAlignment::kTop);

  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

 protected:
  Label() = default;
  std::vector<TextSpan> makeSpans() override;
};

}  // namespace engine
