#pragma once
// The audio backend on SDL2_mixer: plays what the audio sources ask for.
// Clips are read from "Sounds/<clip>" (.ogg or .wav) in the resources on
// first use; a clip without a file plays silently. Each source's volume, loop
// and mute apply, and so does the listener's volume. SDL_mixer cannot change
// a sound's pitch, so pitch is not heard. Without a sound device, Open fails
// quietly and the caller keeps the recording backend; with SDL's dummy
// driver everything plays silently.

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class MixerAudioBackend final : public IAudioBackend {
 public:
  // Null, with an info line, when the sound device cannot be opened.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Submit(const AudioCommand& command) override;

  // Whether the source's sound is still playing on a channel.
  bool IsPlaying(int source) const;

  struct Key {
    explicit Key() = default;
  };
  explicit MixerAudioBackend(Key) {}

 private:
  Mix_Chunk* Clip(const std::string& name);
  int ChannelOf(int source) const;
  void ApplyVolume(int channel, const AudioCommand& command) const;

  std::unordered_map<std::string, Mix_Chunk*> clips_;  // null: no file
  std::unordered_map<int, std::pair<int, Mix_Chunk*>> channels_;  // source -> channel, chunk
};

}  // namespace Engine
