/*
 * Supplies the two things its base leaves open: the text as styled spans, and the drawing of the
 * finished layout.
 */
#include "engine/scene/Label.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"
#include "engine/scene/GlyphDrawing.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

Label* Label::create() {
  auto* label = new Label();
  return finishCreate(label, label->init());
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical) {
  auto* label = new Label();
  return finishCreate(
      label, label->initWithText(text, fontName, fontSize, dimensions, horizontal, vertical));
}

std::vector<TextSpan> Label::makeSpans() {
  Font* font = FontLibrary::shared().font(getFontName(), getFontSize());
  // The whole string is one span, so a single font and style cover it.
  return {TextSpan{decodeUtf8(getString()), TextStyle{font, false, false, {}}}};
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  // Colour and opacity are multiplied together here because drawGlyphs blends as premultiplied.
  Color4B color = premultipliedColor(getColor(), getOpacity());
  drawGlyphs(renderer, nodeToWorld, getLayout(), {},
             [color](const LaidGlyph&, float) { return color; });
}

}  // namespace engine
