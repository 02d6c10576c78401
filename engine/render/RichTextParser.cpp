/*
 * Splits label markup into spans of uniform style in one pass from left to right. The parse loop
 * separates plain text from bracketed groups, readTag decides whether a group is a tag, and
 * Builder keeps the tags now open and the spans made so far. A group that is refused goes back
 * through the same text path, so no input is an error. A change of tags is only noted, and a new
 * span starts when text follows it.
 */
#include "engine/render/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

enum class TagKind { kBold, kUnderline, kSize, kColor };

// For a closing tag only `kind` counts; `size` and `color` are meaningful just in an opening tag
// of that kind.
struct Tag {
  TagKind kind;
  bool closing = false;
  float size = 0;
  Color4B color;

  static Tag opening(TagKind kind) { return {kind, false, 0, {}}; }
  static Tag closer(TagKind kind) { return {kind, true, 0, {}}; }
};

std::string lowered(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // of UTF-8 text can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::optional<float> parseSize(std::string_view value) {
  int number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must fill the whole value: "12px", "12.5" and an empty value are refused.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (number < 1 || number > RichTextParser::kMaxSize) return std::nullopt;
  return float(number);
}

std::optional<Color4B> parseColor(std::string_view value) {
  // from_chars does not accept a "0x" prefix in base 16, so it is removed before the digits are
  // counted.
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
    value.remove_prefix(2);
  }
  if (value.size() != 8) return std::nullopt;
  std::uint32_t argb = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), argb, 16);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // Each cast keeps the low byte, so "80ff1020" becomes red 255, green 16, blue 32, alpha 128.
  return Color4B{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                 std::uint8_t(argb >> 24)};
}

// The tag written between the brackets, or nothing when it is not one.
std::optional<Tag> readTag(std::string_view inside) {
  std::string body = lowered(inside);
  if (body == "b") return Tag::opening(TagKind::kBold);
  if (body == "u") return Tag::opening(TagKind::kUnderline);
  if (body == "/b") return Tag::closer(TagKind::kBold);
  if (body == "/u") return Tag::closer(TagKind::kUnderline);
  if (body == "/size") return Tag::closer(TagKind::kSize);
  if (body == "/color") return Tag::closer(TagKind::kColor);
  if (body.starts_with("size=")) {
    auto size = parseSize(std::string_view(body).substr(5));
    if (size) return Tag{TagKind::kSize, false, *size, {}};
  }
  if (body.starts_with("color=")) {
    auto color = parseColor(std::string_view(body).substr(6));
    if (color) return Tag{TagKind::kColor, false, 0, *color};
  }
  return std::nullopt;
}

// While `dirty_` is false and there is a span, the last span has the style of the open tags; text
// can then simply be appended to it.
class Builder {
 public:
  void text(std::string_view utf8) {
    // Leaving early keeps `dirty_` set, so tags that touch, as in "[b][u]x", give one span and no
    // empty ones.
    if (utf8.empty()) return;
    std::u32string decoded = decodeUtf8(utf8);
    if (spans_.empty() || dirty_) {
      spans_.push_back(currentStyle());
      dirty_ = false;
    }
    spans_.back().text += decoded;
  }

  // False when the tag cannot be taken and must show as text.
  bool tag(const Tag& tag) {
    if (!tag.closing) {
      if (open_.size() >= RichTextParser::kMaxDepth) return false;
      open_.push_back(tag);
      dirty_ = true;
      return true;
    }
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      if (it->kind == tag.kind) {
        // A reverse iterator's base() is one element further on, so next() is needed to erase the
        // tag that was found. The erase invalidates `it`, hence the break.
        open_.erase(std::next(it).base());
        dirty_ = true;
        break;
      }
    }
    return true;
  }

  std::vector<RichSpan> take() { return std::move(spans_); }

 private:
  // Replays the open tags from oldest to newest, so the innermost size or colour is written last.
  // After "[size=20][size=30]" one "[/size]" brings back 20, because the outer tag is still in the
  // list.
  RichSpan currentStyle() const {
    RichSpan span;
    for (const Tag& tag : open_) {
      switch (tag.kind) {
        case TagKind::kBold:
          span.bold = true;
          break;
        case TagKind::kUnderline:
          span.underline = true;
          break;
        case TagKind::kSize:
          span.size = tag.size;
          break;
        case TagKind::kColor:
          span.hasColor = true;
          span.color = tag.color;
          break;
      }
    }
    return span;
  }

  std::vector<Tag> open_;
  std::vector<RichSpan> spans_;
  bool dirty_ = false;
};

}  // namespace

std::vector<RichSpan> RichTextParser::parse(std::string_view text) {
  Builder builder;
  std::size_t at = 0;
  while (at < text.size()) {
    // Cutting at bracket bytes cannot split a character: in UTF-8 an ASCII byte never occurs
    // inside a longer sequence.
    std::size_t open = text.find('[', at);
    if (open == std::string_view::npos) {
      builder.text(text.substr(at));
      break;
    }
    // Added before the tag is looked at, so this text still gets the earlier style.
    builder.text(text.substr(at, open - at));
    std::size_t close = text.find(']', open + 1);
    // In "a[[b]c" the first bracket is at 1, the next at 2 and the closing one at 4, so the first
    // is text and "[b]" is read in the next round. With no further bracket this is npos, which is
    // never below `close`.
    std::size_t nextOpen = text.find('[', open + 1);
    if (close == std::string_view::npos || nextOpen < close) {
      // Not a tag: the bracket is text, and scanning goes on after it.
      builder.text(text.substr(open, 1));
      at = open + 1;
      continue;
    }
    auto tag = readTag(text.substr(open + 1, close - open - 1));
    if (!tag || !builder.tag(*tag)) builder.text(text.substr(open, close - open + 1));
    at = close + 1;
  }
  return builder.take();
}

}  // namespace engine
