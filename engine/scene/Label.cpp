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
  if (!label->init()) return finishCreate(label, false);
  label->text_ = text;
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->horizontal_ = horizontal;
  label->vertical_ = vertical;
  label->relayout();
  return finishCreate(label, true);
}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void Label::relayout() {
  Font* font = FontLibrary::shared().font(fontName_, fontSize_);
  std::vector<TextSpan> spans{TextSpan{decodeUtf8(text_), TextStyle{font, false, false, {}}}};
  layout_ = TextLayout(spans, dimensions_, horizontal_, vertical_);
  setContentSize(layout_.getSize());
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::setFontName(const std::string& name) {
  fontName_ = name;
  relayout();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  relayout();
}

void Label::setDimensions(const Size& dimensions) {
  dimensions_ = dimensions;
  relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  horizontal_ = alignment;
  relayout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  vertical_ = alignment;
  relayout();
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  Color4B color = premultipliedColor(getColor(), getOpacity());
  drawGlyphs(renderer, nodeToWorld, layout_, {},
             [color](const LaidGlyph&, float) { return color; });
}

std::string Label::describe() const {
  return "\"" + text_ + "\"";
}

}  // namespace engine
