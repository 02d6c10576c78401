/*
 * Holds a text with its style and keeps the layout and content size in step with them. Setters
 * store a value and then lay out again, which asks the subclass for spans through `makeSpans`.
 * That call is virtual, so layout starts from initialisation and not from the constructor.
 */
#include "engine/scene/TextLabel.h"

namespace engine {

bool TextLabel::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool TextLabel::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextHAlignment horizontal,
                             TextVAlignment vertical) {
  if (!init()) return false;
  // Fields are set directly so that the text is laid out once, not once for each setter.
  text_ = text;
  fontName_ = fontName;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  horizontal_ = horizontal;
  vertical_ = vertical;
  relayout();
  return true;
}

void TextLabel::relayout() {
  layout_ = TextLayout(makeSpans(), dimensions_, horizontal_, vertical_);
  setContentSize(layout_.getSize());
}

void TextLabel::setString(const std::string& text) {
  // An unchanged text skips the layout; the other setters do it again even for an equal value.
  if (text == text_) return;
  text_ = text;
  relayout();
}

void TextLabel::setFontName(const std::string& name) {
  fontName_ = name;
  relayout();
}

void TextLabel::setFontSize(float size) {
  fontSize_ = size;
  relayout();
}

void TextLabel::setDimensions(const Size& dimensions) {
  dimensions_ = dimensions;
  relayout();
}

void TextLabel::setHorizontalAlignment(TextHAlignment alignment) {
  horizontal_ = alignment;
  relayout();
}

void TextLabel::setVerticalAlignment(TextVAlignment alignment) {
  vertical_ = alignment;
  relayout();
}

std::string TextLabel::describe() const {
  return "\"" + text_ + "\"";
}

}  // namespace engine
