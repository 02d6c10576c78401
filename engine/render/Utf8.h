#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points. A malformed sequence (bad lead byte, truncated or
// overlong form, surrogate, beyond U+10FFFF) becomes one U+FFFD per bad
// byte, so decoding never fails and never reads past the end.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// Characters across which a line may break without a space: the CJK
// ideographs, kana, Hangul and the full-width forms and punctuation.
bool isWideCharacter(char32_t code);

}  // namespace engine
