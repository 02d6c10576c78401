#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// A stretch of rich text with the tags that are open over it.
struct RichSpan {
  std::u32string text;
  bool bold = false;
  bool underline = false;
  float size = 0;  // 0: the label's own size
  bool hasColor = false;
  Color4B color;
};

// The rich-text markup of labels: paired, nestable [b]…[/b], [u]…[/u],
// [size=N]…[/size] (N a number from 1 to 200) and [color=AARRGGBB]…[/color]
// (eight hex digits, "0x" before them accepted). Tag names are
// case-insensitive.
//
// The parser is total, whatever the input:
// - an unknown tag, a tag with a bad or absurd value and a "[" without "]"
//   are plain text, shown as written;
// - a closing tag closes the most recent open tag of its kind, even if
//   others were opened after it (they stay open); one with nothing to close
//   is dropped;
// - tags still open at the end apply to the end of the text;
// - beyond 32 open tags, further opening tags are shown as text.
// Inner tags win: the innermost size and colour apply; bold and underline
// apply while any of theirs is open.
class RichTextParser {
 public:
  static std::vector<RichSpan> parse(std::string_view text);
  static constexpr std::size_t kMaxDepth = 32;
  static constexpr float kMaxSize = 200;
};

}  // namespace engine
