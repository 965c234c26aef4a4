#pragma once
// Plays the maker's promotional tracks inside the radio. The tracks are the
// cross-promotion document's radio tracks, taken once when the component
// first runs; they come round in the document's order. The next track's
// audio and banner are downloaded in advance, and a track plays only once
// its audio is there. The radio facade asks CheckCrosspromo at each song
// start and calls PlayCrosspromo when the player presses next.
//
// "BREVUND_CP_FREQUENCY" (a plug-in manager parameter, a decimal integer;
// absent or unreadable: 0) is the song count between tracks; 0 turns the
// tracks off. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "sdk/radio/SongLinks.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace PM {

using ::BrevundMusicStreaming::BannerImage;
using ::BrevundMusicStreaming::OptionalSongLinks;

struct CrosspromoSongInfo {
  int32_t id = 0;  // position in the playlist
  std::string songUrl;
  std::string title;
  std::string artist;
  OptionalSongLinks additionalLinks;
  std::string bannerUrl;
};

struct CrosspromoPlaylist {
  std::vector<CrosspromoSongInfo> songs;
};

class VPlayerCrosspromo final : public ::Engine::Behaviour {
 public:
  static constexpr const char* FrequencyKey = "BREVUND_CP_FREQUENCY";

  ::Engine::Event<const std::string&, const std::string&> CpPlaybackStartedEvent;  // song, artist
  ::Engine::Event<> CpPlaybackResumedEvent;
  ::Engine::Event<const OptionalSongLinks&, const BannerImage&> CpAdditionalSongInfoEvent;
  ::Engine::Event<> CpPlaybackStoppedEvent;  // declared for listeners; nothing raises it
  ::Engine::Event<> CpPlaybackEndedEvent;
  ::Engine::Event<const std::string&> CpErrorEvent;  // declared for listeners; nothing raises it

  // The counter is a non-zero multiple of the frequency (negative ones too).
  bool CheckCrosspromo(int32_t songCounter) const;
  // Plays the prepared track; nothing while the next one is not downloaded.
  void PlayCrosspromo();
  void PauseCrosspromo();
  void StopCrosspromo();
  void CrosspromoEnd();
  void LoadNextAudio(const std::string& url);
  void LoadNextBanner(const std::string& url);

  bool Playing() const { return playing_; }
  bool Paused() const { return paused_; }
  bool NextSongReady() const { return nextSongReady_; }
  const BannerImage& Banner() const { return banner_; }  // the next track's, once downloaded
  int32_t CurrentCrosspromoId() const { return currentCrosspromoId_; }
  int32_t CrosspromoFrequency() const { return crosspromoFrequency_; }
  const CrosspromoPlaylist& Playlist() const { return crosspromoPlaylist_; }
  ::Engine::AudioSource* Source() const { return audioSource_.Get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void LoadNext();

  int32_t crosspromoFrequency_ = 0;
  CrosspromoPlaylist crosspromoPlaylist_;
  ::Engine::Handle<::Engine::AudioSource> audioSource_;
  std::shared_ptr<::Engine::AudioClip> audioClip_;
  int32_t currentCrosspromoId_ = 0;
  bool nextSongReady_ = false;
  BannerImage banner_;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace PM
