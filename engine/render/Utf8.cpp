/*
 * Converts between UTF-8 and code points and tells which characters allow a line break beside
 * them. decodeUtf8 checks a longer sequence in steps: the lead byte gives the length, the
 * continuation bytes add six bits each, and the finished code is tested for range.
 */
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

// 0xc0 and 0xc1 are refused because they could only start overlong forms, and 0xf5 upwards would
// pass U+10FFFF; 0 means the byte cannot lead.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xc0) == 0x80;
}

char32_t minimumFor(int length) {
  switch (length) {
    case 2:
      return 0x80;
    case 3:
      return 0x800;
    default:
      return 0x10000;
  }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    auto lead = static_cast<unsigned char>(text[at]);
    int length = sequenceLength(lead);
    if (length == 1) {
      out.push_back(lead);
      ++at;
      continue;
    }
    bool valid = length > 0 && at + length <= text.size();
    // The shift leaves the lead's payload bits, 0x0f for length 3: E2 82 AC builds 0x2, 0x82, then
    // 0x20ac.
    char32_t code = valid ? char32_t(lead & (0x7f >> length)) : 0;
    for (int i = 1; valid && i < length; ++i) {
      auto byte = static_cast<unsigned char>(text[at + i]);
      valid = isContinuation(byte);
      code = (code << 6) | (byte & 0x3f);
    }
    valid = valid && code >= minimumFor(length) && code <= 0x10ffff &&
            !(code >= 0xd800 && code <= 0xdfff);
    if (!valid) {
      out.push_back(kReplacement);
      // Moves one byte only, so a good character after a broken lead survives: C3 41 gives U+FFFD
      // and then A.
      ++at;
      continue;
    }
    out.push_back(code);
    at += length;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t code : text) {
    if (code < 0x80) {
      out.push_back(char(code));
    } else if (code < 0x800) {
      out.push_back(char(0xc0 | (code >> 6)));
      out.push_back(char(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
      out.push_back(char(0xe0 | (code >> 12)));
      out.push_back(char(0x80 | ((code >> 6) & 0x3f)));
      out.push_back(char(0x80 | (code & 0x3f)));
    } else {
      out.push_back(char(0xf0 | (code >> 18)));
      out.push_back(char(0x80 | ((code >> 12) & 0x3f)));
      out.push_back(char(0x80 | ((code >> 6) & 0x3f)));
      out.push_back(char(0x80 | (code & 0x3f)));
    }
  }
  return out;
}

// Emoji such as U+1F600 lie outside these ranges and give no break by themselves; half-width
// katakana fall inside the full-width range.
bool isWideCharacter(char32_t code) {
  return (code >= 0x2e80 && code <= 0x9fff) ||  // radicals, punctuation, kana, ideographs
         (code >= 0xac00 && code <= 0xd7af) ||  // Hangul syllables
         (code >= 0xf900 && code <= 0xfaff) ||  // compatibility ideographs
         (code >= 0xfe30 && code <= 0xfe4f) ||  // compatibility forms
         (code >= 0xff00 && code <= 0xffef) ||  // full-width forms
         (code >= 0x20000 && code <= 0x3ffff);  // supplementary ideographs
}

}  // namespace engine
