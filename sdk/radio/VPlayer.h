#pragma once
// The radio as the game sees it: play, pause, stop, next and the choice of
// playlist, the catalogue's playlists once they came, and events for
// loading, playback, ads, errors and song details. It also decides when a
// promoted track replaces the next song: on a playlist that
// "BREVUND_CP_RADIOS" lists, every song start counts, and when the count
// comes round (VPlayerCrosspromo::CheckCrosspromo) the next Next plays the
// prepared track instead; the radio goes on when the track ends.
//
// One facade a process, made empty on first use; the radio's provider
// calls Initialize once it built the radio. Without a radio there is no
// controller to drive: call the transport only once Available is true.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/RunWide.h"
#include "sdk/radio/SongLinks.h"

namespace BrevundMusicStreaming {
class Playlist;
}

namespace PM {

class VPlayerCrosspromo;

class VPlayer {
 public:
  using PlaylistPointer = std::shared_ptr<::BrevundMusicStreaming::Playlist>;
  using Links = ::BrevundMusicStreaming::OptionalSongLinks;
  using Banner = ::BrevundMusicStreaming::BannerImage;

  static constexpr const char* CrosspromoRadiosKey = "BREVUND_CP_RADIOS";

  static VPlayer& Instance();

  ::Engine::Event<> LoadingStartEvent;
  ::Engine::Event<> LoadingEndEvent;
  ::Engine::Event<> AdStartedEvent;
  ::Engine::Event<> AdFinishedEvent;
  ::Engine::Event<const std::string&, const std::string&> PlaybackStartedEvent;  // song, artist
  ::Engine::Event<> PlaybackStoppedEvent;
  ::Engine::Event<const std::string&> ErrorEvent;
  ::Engine::Event<const Links&, const Banner&> AdditionalInfoEvent;
  ::Engine::Event<const std::string&, const std::string&> PlaybackResumedEvent;  // song, artist
  ::Engine::Event<> PlaylistReadyEvent;

  // Reads the promoting playlists, keeps the promoted-track player and
  // listens to it and to the radio's controller.
  void Initialize(VPlayerCrosspromo* crosspromo);

  void Play();
  void Pause();
  void Stop();
  void Next();
  void ChangePlaylist(PlaylistPointer playlist);

  const std::vector<PlaylistPointer>& Playlists() const { return playlists_; }
  bool Available() const { return available_; }
  void SetAvailable(bool) {}  // readiness is the catalogue's to tell
  const PlaylistPointer& CurrentPlaylist() const { return currentPlaylist_; }

  int32_t SongCounter() const { return _songCounter; }
  bool CrosspromoNext() const { return _crosspromoNext; }
  const std::vector<std::string>& CrosspromoAvailablePlaylists() const { return _crosspromoAvailablePlaylists; }
  const Links& CurrentAdditionalLinks() const { return _currentAdditionalLinks; }
  const Banner& CurrentBannerTex() const { return _currentBannerTex; }

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void LoadingStart() { LoadingStartEvent.Raise(); }
  void LoadingEnd() { LoadingEndEvent.Raise(); }
  void AdStarted() { AdStartedEvent.Raise(); }
  void AdFinished() { AdFinishedEvent.Raise(); }
  void PlaybackStarted(const std::string& songName, const std::string& artistName);
  void AdditionalInfo(const Links& links, const Banner& banner);
  void PlaybackStopped() { PlaybackStoppedEvent.Raise(); }
  void errorHandler(const std::string& text) { ErrorEvent.Raise(text); }
  void PlaybackResumed();
  void CatalogueReady();
  void CrosspromoEnded() { Play(); }
  bool OnPromotingPlaylist() const;
  VPlayerCrosspromo* Crosspromo() const { return _crosspromo.Get(); }

  std::vector<PlaylistPointer> playlists_;
  bool available_ = false;
  PlaylistPointer currentPlaylist_;
  std::string _currentSongName;
  std::string _currentArtistName;
  Links _currentAdditionalLinks;
  Banner _currentBannerTex;
  int32_t _songCounter = 0;
  ::Engine::Handle<VPlayerCrosspromo> _crosspromo;
  bool _crosspromoNext = false;
  std::vector<std::string> _crosspromoAvailablePlaylists;

  static inline std::shared_ptr<VPlayer> instance_;

  ::Engine::LifetimeGuard guard_;

 public:
  static inline ::Engine::RunWide runWide_{instance_};
};

}  // namespace PM
