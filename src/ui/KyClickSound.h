#pragma once

// The click every button of the system makes: "button.mp3" as a sound
// effect, played once at the audio engine's current effect volume.
class KyClickSound {
 public:
  static constexpr const char* kFile = "button.mp3";
  static void play();
};
