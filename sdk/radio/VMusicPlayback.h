#pragma once
// Plays the radio's songs one at a time on the object's audio source: asks
// the service for a song's audio address, downloads and plays the audio,
// tells when the song ended, and keeps one further song downloaded in
// advance so the next can start without waiting. The audio-ad playback on
// the same object shares the audio source.
//
// Replies are not matched to the song that asked: audio that arrives for an
// earlier request still starts, and a later arrival replaces it. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace BrevundMusicStreaming {

struct Song;

enum class PlayerState : int32_t { Standby = 0, Playing = 1 };

class VMusicPlayback final : public ::Engine::Behaviour {
 public:
  static constexpr const char* NoSongSpecified = "No song specified";
  static constexpr const char* CouldNotGetAudioClip = "Could not get audio clip";

  // The song's audio-source address: base + "api/v2/genres/<playlist>/musics/<id>",
  // the id percent-encoded as one path segment (a decimal id is unchanged).
  static std::string SongUrl(const Song& song);

  ::Engine::Event<const std::string&> OnPlaybackError;
  ::Engine::Event<> OnPlaybackStarted;
  ::Engine::Event<> OnPlaybackGetNext;  // the current song ended
  ::Engine::Event<> OnPlaybackStopped;
  ::Engine::Event<> OnPlaybackLoading;
  ::Engine::Event<> OnPlaybackTimedOut;  // declared for listeners; nothing raises it

  // Stops what plays and starts the song, from the buffer when a buffered
  // clip is ready.
  void Play(std::shared_ptr<Song> song);
  // Downloads the buffered song in advance.
  void PreloadSong();
  void Preload(std::shared_ptr<Song> song);
  void StopPlayback();
  void Pause();
  void Resume();
  void ClearBuffer();

  // Raise-and-set: Started sets Playing, the others Standby.
  void OnStarted();
  void OnGetNext();
  void OnStopped();
  void OnLoading();
  void OnError(const std::string& text);
  void OnTimedOut();
  void ChangeState(PlayerState state) { state_ = state; }

  PlayerState State() const { return state_; }
  bool HasBufferedAudioClip() const { return hasBufferedAudioClip_; }
  const std::shared_ptr<Song>& CurrentSong() const { return currentSong_; }
  const std::shared_ptr<Song>& BufferedSong() const { return bufferedSong_; }
  ::Engine::AudioSource* Source();

 protected:
  void Update() override;

 private:
  void PrepareSong();
  void StartClip(std::shared_ptr<::Engine::AudioClip> clip);
  // The song's source address, then its audio, to `arrived` (no clip on failure).
  void FetchAudio(const Song& song, std::function<void(std::shared_ptr<::Engine::AudioClip>)> arrived);

  ::Engine::Handle<::Engine::AudioSource> source_;
  std::shared_ptr<Song> currentSong_;
  std::shared_ptr<Song> bufferedSong_;
  std::shared_ptr<::Engine::AudioClip> bufferedClip_;
  bool hasBufferedAudioClip_ = false;
  PlayerState state_ = PlayerState::Standby;
};

}  // namespace BrevundMusicStreaming
