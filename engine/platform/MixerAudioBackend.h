#pragma once
// The audio backend on SDL2_mixer: plays what the audio sources ask for.
// Clips are read from "Sounds/<clip>" (.ogg or .wav) in the resources on
// first use; a clip without a file plays silently, and one that cannot be
// read logs one warning and plays silently. Each source's volume, loop and
// mute apply, and so does the listener's volume. SDL_mixer cannot change a
// sound's pitch, so pitch is not heard. Without a sound device, Open fails
// quietly and the caller keeps the recording backend; with SDL's dummy
// driver everything plays silently.
//
// Music streams: a clip the clip table makes StreamSeconds or longer plays
// through SDL_mixer's single music stream, decoded as it plays (a track
// decoded whole would take tens of megabytes); a second streamed clip takes
// the stream over. Shorter clips are decoded once into chunks and kept.
//
// Clips made at run time (decoded MPEG audio) have no file: their samples
// become a chunk of their source's, freed when that source stops or plays
// another clip.

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class MixerAudioBackend final : public IAudioBackend {
 public:
  static constexpr float StreamSeconds = 10;

  // Null, with an info line, when the sound device cannot be opened.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Submit(const AudioCommand& command) override;

  // Whether the source's sound is still playing on a channel or the stream.
  bool IsPlaying(int source) const;
  // The clip the music stream plays for a source, empty when none does.
  std::string StreamedClip() const { return streamed_.source != 0 ? streamed_.name : std::string(); }

  struct Key {
    explicit Key() = default;
  };
  explicit MixerAudioBackend(Key) {}

 private:
  struct Stream {
    std::string name;
    Mix_Music* music = nullptr;
    int source = 0;  // 0: the stream plays for no source
  };

  Mix_Chunk* Clip(const std::string& name);
  // The chunk of a clip made at run time; null for any other.
  Mix_Chunk* RuntimeChunk(const AudioCommand& command);
  void ReleaseRuntimeChunk(int source);
  int ChannelOf(int source) const;
  // Starts the chunk on an idle channel already set to `volume`; -1 when
  // every channel is busy.
  int StartOnFreeChannel(Mix_Chunk* chunk, int loops, int volume);
  static int MixerVolume(const AudioCommand& command);
  void PlayStream(const AudioCommand& command);
  void SubmitToStream(const AudioCommand& command);

  std::unordered_map<std::string, Mix_Chunk*> clips_;  // null: no file
  std::unordered_map<int, std::pair<int, Mix_Chunk*>> channels_;  // source -> channel, chunk
  std::unordered_map<int, Mix_Chunk*> runtimeChunks_;              // source -> its decoded clip's chunk
  Stream streamed_;
  std::unordered_set<std::string> unreadableStreams_;  // warned once, then silent
};

}  // namespace Engine
