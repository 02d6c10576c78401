#pragma once

#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"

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
class Label : public Node, public LabelProtocol {
 public:
  static Label* create();
  static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                       const Size& dimensions = {},
                       TextHAlignment horizontal = TextHAlignment::kLeft,
                       TextVAlignment vertical = TextVAlignment::kTop);
  bool init() override;

  void setString(const std::string& text) override;
  const std::string& getString() const override { return text_; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return horizontal_; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return vertical_; }

  const TextLayout& getLayout() const { return layout_; }

  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 protected:
  Label() = default;

 private:
  void relayout();

  std::string text_;
  std::string fontName_ = "Arial";
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment horizontal_ = TextHAlignment::kLeft;
  TextVAlignment vertical_ = TextVAlignment::kTop;
  TextLayout layout_;
};

}  // namespace engine
