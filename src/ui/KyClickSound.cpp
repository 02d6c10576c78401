/*
 * Hands the fixed click file to the audio engine's effect player.
 */
#include "ui/KyClickSound.h"

#include "engine/audio/AudioEngine.h"

void KyClickSound::play() {
  engine::AudioEngine::getInstance()->playEffect(kFile);
}
