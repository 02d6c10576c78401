#pragma once

#include <cstdint>

namespace engine {

// Colour without alpha, components 0 to 255.
struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

// Colour with alpha, components 0 to 255.
struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

// Colour with alpha, components 0 to 1.
struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace engine
