/*
 * Plays music and effects through SDL_mixer, holding one loaded music file at a time and a cache
 * of decoded effects. Creation starts SDL audio, then opens the device, then allocates channels;
 * flags note how far it got so that the destructor undoes just those steps. Effects go to
 * whichever channel is free, and the channel pool grows when none is.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The pool doubles when it runs out, so it goes from 16 to 32 to 64 and then stays there.
constexpr int kFirstChannels = 16;
// A burst of effects beyond this many at once is not worth a louder mix.
constexpr int kMostChannels = 64;

// Scales 0..1 to SDL_mixer's whole steps of 0 to 128, rounding to the nearest: 0.7 gives 89.6,
// hence 90.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::create() {
  std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
  // On failure the unique_ptr runs the destructor, which closes whatever init had already started.
  if (!backend->init()) return nullptr;
  return backend;
}

bool SdlMixerAudioBackend::init() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("Warning: SdlMixerAudioBackend::create: no audio: %s", SDL_GetError());
    return false;
  }
  audioStarted_ = true;
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    // Only a warning, since other formats can still play without the mp3 decoder.
    log("Warning: SdlMixerAudioBackend::create: no mp3 decoder: %s", Mix_GetError());
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    log("Warning: SdlMixerAudioBackend::create: no audio device: %s", Mix_GetError());
    return false;
  }
  deviceOpen_ = true;
  channels_ = Mix_AllocateChannels(kFirstChannels);
  return true;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  if (deviceOpen_) {
    // Playback is halted before the music and chunks are freed, and they are freed before the
    // device closes, because the mixer may still be reading them.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
  // Halts and frees the old music first, so a file that fails to load leaves silence, not the
  // earlier track.
  stopMusic();
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    log("Warning: SdlMixerAudioBackend::playMusic: cannot load %s: %s", path.c_str(),
        Mix_GetError());
    return false;
  }
  // SDL_mixer counts plays here: -1 repeats without end and 1 plays once.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    log("Warning: SdlMixerAudioBackend::playMusic: cannot play %s: %s", path.c_str(),
        Mix_GetError());
    stopMusic();
    return false;
  }
  return true;
}

void SdlMixerAudioBackend::stopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

void SdlMixerAudioBackend::pauseMusic() {
  Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
  Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
  // Mix_PlayingMusic stays nonzero while music is paused, so paused music counts as playing here.
  return music_ != nullptr && Mix_PlayingMusic() != 0;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerAudioBackend::chunkFor(const std::string& path) {
  // The cache owns its chunks until the destructor. A failed load is not stored, so the next
  // request for that path tries the file again.
  if (auto found = chunks_.find(path); found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log("Warning: SdlMixerAudioBackend::playEffect: cannot load %s: %s", path.c_str(),
        Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(path, chunk);
  return chunk;
}

int SdlMixerAudioBackend::startOnFreeChannel(Mix_Chunk* chunk) {
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 && channels_ < kMostChannels) {
    channels_ = Mix_AllocateChannels(std::min(kMostChannels, channels_ * 2));
    // Newly allocated channels start at full volume, so the effects volume is applied again before
    // one of them is used.
    Mix_Volume(-1, effectsVolume_);
    channel = Mix_PlayChannel(-1, chunk, 0);
  }
  return channel;
}

unsigned SdlMixerAudioBackend::playEffect(const std::string& path) {
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return 0;
  if (startOnFreeChannel(chunk) < 0) {
    log("Warning: SdlMixerAudioBackend::playEffect: every channel is busy");
    return 0;
  }
  return nextEffectId_++;
}

void SdlMixerAudioBackend::pauseAllEffects() {
  Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
  Mix_Resume(-1);
}

void SdlMixerAudioBackend::stopAllEffects() {
  Mix_HaltChannel(-1);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine
