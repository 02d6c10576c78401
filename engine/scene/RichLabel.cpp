/*
 * Draws a label whose markup can change size, weight, colour and underline within the text.
 * makeSpans parses the string into styled spans, the layout supplies placed glyphs, and draw
 * paints the shadow and then the text, asking colorFor for the colours. Colours are premultiplied
 * by scaled before they reach the renderer.
 */
#include "engine/scene/RichLabel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/RichTextParser.h"
#include "engine/render/Utf8.h"
#include "engine/scene/GlyphDrawing.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float share) {
  return std::uint8_t(std::lround(float(from) + (float(to) - float(from)) * share));
}

// Joins the colour's own alpha with the opacity first, then multiplies the components by the
// result. White with alpha 128 at opacity 128 gives 64 in all four channels.
Color4B scaled(Color4B color, std::uint8_t opacity) {
  unsigned alpha = (unsigned(color.a) * opacity + 127) / 255;
  auto scale = [alpha](std::uint8_t c) { return std::uint8_t((unsigned(c) * alpha + 127) / 255); };
  return {scale(color.r), scale(color.g), scale(color.b), std::uint8_t(alpha)};
}

}  // namespace

RichLabel* RichLabel::create() {
  auto* label = new RichLabel();
  return finishCreate(label, label->init());
}

RichLabel* RichLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextHAlignment horizontal,
                             TextVAlignment vertical) {
  auto* label = new RichLabel();
  return finishCreate(
      label, label->initWithText(text, fontName, fontSize, dimensions, horizontal, vertical));
}

// Keeps the spans in the member as well as returning a copy, because getPlainString reads them
// later.
std::vector<TextSpan> RichLabel::makeSpans() {
  spans_.clear();
  for (RichSpan& span : RichTextParser::parse(getString())) {
    // A span without a size of its own takes the label's font size.
    Font* font = FontLibrary::shared().font(getFontName(),
                                            span.size > 0 ? span.size : getFontSize(), span.bold);
    spans_.push_back(
        {std::move(span.text), TextStyle{font, span.underline, span.hasColor, span.color}});
  }
  return spans_;
}

std::string RichLabel::getPlainString() const {
  std::u32string plain;
  for (const TextSpan& span : spans_) plain += span.text;
  return encodeUtf8(plain);
}

void RichLabel::enableGradient(const Color3B& top, const Color3B& bottom) {
  gradient_ = true;
  gradientTop_ = top;
  gradientBottom_ = bottom;
}

void RichLabel::enableShadow(const Vec2& offset, const Color4B& color, float blur) {
  shadow_ = true;
  shadowOffset_ = offset;
  shadowColor_ = color;
  // A negative blur counts as none, which draw shows as a single sharp copy.
  shadowBlur_ = std::max(0.0f, blur);
}

// A colour set in the markup wins over the gradient, and the gradient over the label's colour. The
// opacity applies to all three.
Color4B RichLabel::colorFor(const LaidGlyph& glyph, float y) const {
  if (glyph.style.hasColor) return scaled(glyph.style.color, getOpacity());
  if (!gradient_) {
    const Color3B& fill = getColor();
    return scaled({fill.r, fill.g, fill.b, 255}, getOpacity());
  }
  float height = getContentSize().height;
  // y counts up from the bottom, so it is turned round: at height 40, y 30 gives 0.25, a quarter
  // of the way to the bottom colour. A label without height takes the top colour.
  float fromTop = height > 0 ? std::clamp((height - y) / height, 0.0f, 1.0f) : 0;
  Color4B mixed{mix(gradientTop_.r, gradientBottom_.r, fromTop),
                mix(gradientTop_.g, gradientBottom_.g, fromTop),
                mix(gradientTop_.b, gradientBottom_.b, fromTop), 255};
  return scaled(mixed, getOpacity());
}

void RichLabel::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  if (!renderer) return;
  // The shadow is drawn first so that the text covers it, and it has one colour whatever the spans
  // say.
  if (shadow_) {
    Color4B shadow = scaled(shadowColor_, getOpacity());
    auto shadowColor = [shadow](const LaidGlyph&, float) { return shadow; };
    if (shadowBlur_ > 0) {
      Color4B spread = shadow;
      // All four components are quartered, alpha included, which keeps the colour premultiplied.
      // The blur is four faint copies, shifted diagonally by half the blur each way.
      spread.r /= 4, spread.g /= 4, spread.b /= 4, spread.a /= 4;
      auto spreadColor = [spread](const LaidGlyph&, float) { return spread; };
      float d = shadowBlur_ / 2;
      for (Vec2 around : std::array<Vec2, 4>{Vec2(-d, -d), Vec2(d, -d), Vec2(-d, d), Vec2(d, d)}) {
        drawGlyphs(renderer, nodeToWorld, getLayout(), shadowOffset_ + around, spreadColor);
      }
    } else {
      drawGlyphs(renderer, nodeToWorld, getLayout(), shadowOffset_, shadowColor);
    }
  }
  // Glyphs and underlines share this function, so an underline follows its span's colour or the
  // gradient.
  auto textColor = [this](const LaidGlyph& glyph, float y) { return colorFor(glyph, y); };
  drawGlyphs(renderer, nodeToWorld, getLayout(), {}, textColor);
  drawUnderlines(renderer, nodeToWorld, getLayout(), {}, textColor);
}

}  // namespace engine
