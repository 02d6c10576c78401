/*
 * Sends each height request through one replaceable measuring function that all callers share.
 */
#include "data/RichTextMeasure.h"

#include "engine/scene/RichLabel.h"

namespace {

float layoutHeight(const std::string& text, const char* font, float size, float width) {
  engine::RichLabel* label = engine::RichLabel::create(text, font, size, engine::Size(width, 0));
  return label ? label->getContentSize().height : 0;
}

RichTextMeasure::Measurer& measurer() {
  // Created on first use, so it is ready even for a call made during static initialisation.
  static RichTextMeasure::Measurer current = layoutHeight;
  return current;
}

}  // namespace

float RichTextMeasure::height(const std::string& text, const char* font, float size, float width) {
  return measurer()(text, font, size, width);
}

void RichTextMeasure::setMeasurer(Measurer replacement) {
  // Calling an empty std::function throws, so null is turned into layoutHeight before it is
  // stored.
  measurer() = replacement ? std::move(replacement) : Measurer(layoutHeight);
}
