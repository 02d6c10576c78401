// The rich-text markup comes from the server and from configuration files:
// parsing and laying it out must hold for any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RichTextParser.h"
#include "engine/render/TextLayout.h"

// fontconfig keeps what it loads for the process; load it before the inputs
// so that it does not count against the first one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogEnabled(false);
  engine::FontLibrary::shared().font("Arial", 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::TextSpan> spans;
  for (engine::RichSpan& span : engine::RichTextParser::parse(text)) {
    engine::Font* font =
        engine::FontLibrary::shared().font("Arial", span.size > 0 ? span.size : 20, span.bold);
    spans.push_back({std::move(span.text), {font, span.underline, span.hasColor, span.color}});
  }
  engine::TextLayout layout(spans, {120, 0}, engine::TextHAlignment::kCenter,
                            engine::TextVAlignment::kTop);
  return layout.getSize().width >= 0 ? 0 : 1;
}
