/*
 * Names the places text can take across and down its box.
 */
#pragma once

namespace engine {

enum class TextHAlignment { kLeft, kCenter, kRight };
enum class TextVAlignment { kTop, kCenter, kBottom };

}  // namespace engine
