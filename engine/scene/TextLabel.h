#pragma once

#include <string>
#include <vector>

#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"

namespace engine {

// What Label and RichLabel have in common: the text with its font, size,
// dimensions and alignment, laid out again whenever one of them changes.
// Subclasses say how the text becomes styled spans and how it is drawn.
//
// - The font name is a family resolved by fontconfig ("Arial" gives an
//   installed font that covers Chinese) or a font file; the size is in
//   points, one point a pixel.
// - The content size is the layout's box (see TextLayout). The anchor is
//   the centre.
class TextLabel : public Node, public LabelProtocol {
 public:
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

  std::string describe() const override;

 protected:
  TextLabel() = default;
  bool initWithText(const std::string& text, const std::string& fontName, float fontSize,
                    const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical);
  // The text as styled spans, each with its font.
  virtual std::vector<TextSpan> makeSpans() = 0;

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
