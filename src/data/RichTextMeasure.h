#pragma once

#include <functional>
#include <string>

// The height of rich text (the markup of the engine's rich label) laid out
// in a font at a size within a width, with unlimited height: what the rows
// of the message centre and the activity list are sized by. Measured with
// the engine's real text layout; tests may put a fixed measurer in place.
class RichTextMeasure {
 public:
  using Measurer =
      std::function<float(const std::string& text, const char* font, float size, float width)>;

  static float height(const std::string& text, const char* font, float size, float width);
  // Null puts the engine's layout back.
  static void setMeasurer(Measurer measurer);
};
