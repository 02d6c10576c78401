#pragma once

#include <string>
#include <vector>

#include "engine/scene/TextLabel.h"

namespace engine {

// A label whose text carries markup: [b], [u], [size=N] and
// [color=AARRGGBB] (see RichTextParser for how odd markup is treated: it
// never fails, bad tags show as text). `getString` returns the text with
// its markup, as it was set.
//
// - Layout as Label: measured by FreeType, dimensions, wrapping, "\n",
//   alignment; the content size is the measured size.
// - Colours: text without a [color] tag is drawn in the fill colour (the
//   node's colour), or with a vertical gradient from the top colour at the
//   top of the box to the bottom colour at its bottom; [color] text keeps its
//   own colour. The node's opacity multiplies every colour.
// - Shadow: a copy of the text under it, moved by the offset, in the shadow
//   colour; a blur above 0 spreads it over four copies around the offset.
// - The anchor is the centre.
class RichLabel : public TextLabel {
 public:
  static RichLabel* create();
  static RichLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions = {},
                           TextHAlignment horizontal = TextHAlignment::kLeft,
                           TextVAlignment vertical = TextVAlignment::kTop);
  // The text without its markup.
  std::string getPlainString() const;

  void setFillColor(const Color3B& color) { setColor(color); }
  void enableGradient(const Color3B& top, const Color3B& bottom);
  void disableGradient() { gradient_ = false; }
  bool hasGradient() const { return gradient_; }
  void enableShadow(const Vec2& offset, const Color4B& color, float blur = 0);
  void disableShadow() { shadow_ = false; }
  bool hasShadow() const { return shadow_; }

  // The colour a glyph is drawn in at height y of the box (for tests).
  Color4B colorFor(const LaidGlyph& glyph, float y) const;

  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

 protected:
  RichLabel() = default;
  std::vector<TextSpan> makeSpans() override;

 private:
  std::vector<TextSpan> spans_;
  bool gradient_ = false;
  Color3B gradientTop_;
  Color3B gradientBottom_;
  bool shadow_ = false;
  Vec2 shadowOffset_;
  Color4B shadowColor_{0, 0, 0, 255};
  float shadowBlur_ = 0;
};

}  // namespace engine
