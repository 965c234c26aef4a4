#pragma once
// The radio's transport: chooses the playlist and the next song, plays
// songs through the music playback and ad breaks through the ad playback
// (a pre-roll before the first song of the process, then a mid-roll after
// every VSettings::AdFrequency songs), keeps the state an interface would
// show, remembers the last played playlist on the device
// ("BREVUND_LAST_PLAYED"), reports songs and listening time, and asks for
// the catalogue again after an error. The radio player adds it to its own
// object; the first one is Instance and the only one that does anything.
//
// Only one set of handlers listens at a time: the music playback's outside
// ad breaks, the ad playback's during them. Main thread; handlers may call
// Play from inside a playback's callback.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "sdk/radio/SongLinks.h"
#include "sdk/radio/VAdPlayback.h"
#include "sdk/radio/VPlayerState.h"

namespace BrevundMusicStreaming {

class Playlist;
class VCatalogue;
class VMusicPlayback;
class VPlayableAd;
struct Song;

class VPlayerController final
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<VPlayerController, ::Engine::Registration::WhenFound>,
      public VAdPlaybackHost {
 public:
  static constexpr const char* NoInternetConnection = "No internet connection: ";

  ::Engine::Event<> controllerLoadingStartEvent;
  ::Engine::Event<> controllerLoadingEndEvent;  // for listeners; the controller never raises it
  ::Engine::Event<> controllerAdStartedEvent;
  ::Engine::Event<> controllerAdFinishedEvent;
  ::Engine::Event<const std::string&, const std::string&> controllerPlaybackStartedEvent;  // title, artist
  ::Engine::Event<> controllerPlaybackResumedEvent;
  // For listeners; the controller never raises it.
  ::Engine::Event<const OptionalSongLinks&, const BannerImage&> additionalSongInfoEvent;
  ::Engine::Event<> controllerPlaybackStoppedEvent;
  ::Engine::Event<const std::string&> controllerErrorEvent;
  ::Engine::Event<> controllerCatalogueReadyEvent;
  ::Engine::Event<> controllerPlayCrosspromoEvent;  // for listeners; the controller never raises it

  void Play();
  void Play(std::shared_ptr<Playlist> playlist);
  void Pause();
  void Skip();
  void Stop();
  void OpenURL();

  bool IsPaused() const { return m_currentState.IsPaused; }
  bool IsStopped() const { return m_currentState.IsStopped; }
  bool IsInteractable() const override { return m_currentState.ButtonsEnabled; }

  // Told by the catalogue when it was built.
  void CatalogueReady();
  void TryRelogin();
  void StartAdPlayback();
  void StopAdPlayback();
  void LoadLastPlayedPlaylist();
  void SaveLastPlayedPlaylist(const Playlist& playlist);
  void AddMusicPlaybackListeners();
  void RemoveMusicPlaybackListeners();
  void AddAdPlaybackListeners();
  void RemoveAdPlaybackListeners();

  // The ad playback's banner and splash: this radio has no interface to
  // show them in, so they do nothing.
  void SetAdBannerActive(bool) override {}
  void SetTextureForAdBanner(BannerImage) override {}
  void SetURLForBannerClick(const std::string&) override {}
  void SetSplashActive(bool) override {}
  void AdBannerClicked();

  // Music handlers.
  void OnPlaybackStarted();
  void OnPlaybackGetNext();
  void OnPlaybackStopped();
  void OnPlaybackLoading();
  void OnPlaybackError(const std::string& text);
  void OnPlaybackTimedOut();
  // Ad handlers.
  void OnAdPlaybackStarted(std::shared_ptr<VPlayableAd> ad);
  void OnAdPlaybackCompleted();
  void OnAdPlaybackLoading();
  void OnAdPlaybackError(const std::string& text);
  void OnAdPlaybackSkippable();

  const VPlayerState& CurrentState() const { return m_currentState; }
  const std::shared_ptr<Playlist>& CurrentPlaylist() const { return m_currentPlaylist; }
  const std::shared_ptr<Song>& CurrentSong() const { return m_currentSong; }
  const std::shared_ptr<Song>& BufferNextSong() const { return m_bufferNextSong; }
  const std::shared_ptr<VPlayableAd>& CurrentAd() const { return m_currentAd; }
  VCatalogue* Catalogue() const;
  VMusicPlayback* MusicPlayback() const { return m_musicPlayback.Get(); }
  VAdPlayback* AdPlayback() const { return m_adPlayback.Get(); }
  int32_t SongCounter() const { return m_songCounter; }
  bool PlayAdNext() const { return m_playAdNext; }
  int32_t TimeCounter() const { return m_timeCounter; }
  bool PlayerSessionActive() const { return m_playerSessionActive; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static std::string SongLine(const Playlist* playlist, const Song& song);

  // The catalogue is the radio player's, which may rebuild it: it is asked
  // for each time, once the first one was ready.
  bool m_catalogueTaken = false;
  ::Engine::Handle<VMusicPlayback> m_musicPlayback;  // on this object
  ::Engine::Handle<VAdPlayback> m_adPlayback;        // on this object
  VPlayerState m_currentState;
  std::shared_ptr<Playlist> m_currentPlaylist;
  std::shared_ptr<Song> m_currentSong;
  std::shared_ptr<VPlayableAd> m_currentAd;
  int32_t m_songCounter = 0;
  bool m_playAdNext = false;
  int32_t m_timeCounter = 0;
  float m_playerSessionStartTime = 0;
  bool m_playerSessionActive = false;
  std::shared_ptr<Song> m_bufferNextSong;
  bool m_musicListening = false;
  bool m_adListening = false;
};

}  // namespace BrevundMusicStreaming
