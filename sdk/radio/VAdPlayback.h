#pragma once
// Plays one audio ad for the radio's ad break: asks its VAdHandler for an
// ad, downloads the ad's companion banner and its audio side by side, plays
// the audio on the object's audio source (shared with the music), fires the
// ad's tracking at start, at the quartiles, on pause, resume, skip and
// completion, and tells the one who runs the breaks how the break ended.
// A banner that arrives after the audio started is neither shown nor
// tracked. Impressions fire before the audio for AdsWizz media, at the end
// for the others.
//
// The controller listens to the five events and fills the host slot with
// its banner hooks. After either end of a break the playback is reset and
// ready for the next. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "sdk/radio/VMusicPlayback.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Orvandel::Assets {
class Texture2D;
}

namespace BrevundMusicStreaming {

class VAdHandler;
class VPlayableAd;

// What the playback asks of the one who runs its breaks: the ad banner and
// the splash it shows, and whether its buttons take taps yet.
class VAdPlaybackHost {
 public:
  virtual void SetSplashActive(bool active) = 0;
  virtual void SetTextureForAdBanner(std::shared_ptr<::Orvandel::Assets::Texture2D> texture) = 0;
  virtual void SetURLForBannerClick(const std::string& url) = 0;
  virtual void SetAdBannerActive(bool active) = 0;
  virtual bool IsInteractable() const = 0;

 protected:
  ~VAdPlaybackHost() = default;
};

class VAdPlayback final : public ::Engine::Behaviour {
 public:
  static constexpr const char* CurrentAdIsNull = "Current ad is null";
  static constexpr const char* AdUrlIsEmpty = "Ad URL is empty";
  static constexpr const char* CouldNotGetAudioClip = "Could not get audio clip";
  static constexpr const char* ErrorCallingImpressions = "Error calling impressions!";

  ::Engine::Event<const std::string&> OnPlaybackError;
  ::Engine::Event<std::shared_ptr<VPlayableAd>> OnPlaybackStarted;
  ::Engine::Event<> OnPlaybackCompleted;
  ::Engine::Event<> OnPlaybackLoading;
  ::Engine::Event<> OnPlaybackSkippable;

  // The host slot: filled by VPlayerController, which adds the playback to
  // its own object; empty, the banner hooks do nothing and the buttons
  // count as not interactable.
  template <class T>
    requires std::is_base_of_v<::Engine::Behaviour, T> && std::is_base_of_v<VAdPlaybackHost, T>
  void SetHost(T* host) {
    hostObject_ = ::Engine::Handle<::Engine::Behaviour>(host);
    host_ = host;
  }

  // Resumes a prepared ad, or starts a request unless one is under way.
  void Play();
  void Pause();
  void Resume();
  // Skips the current ad (tracked "skip", then completed); without one, Play.
  void Skip();
  void Stop();

  // The steps of a break, in the order they come.
  void OnAdReady(std::shared_ptr<VPlayableAd> ad);
  void OnAdError(const std::string& error, bool retryable);
  void PrepareAd(const std::string& mediaUrl);
  void TextureReceivedCallback(std::shared_ptr<::Orvandel::Assets::Texture2D> texture);
  void AudioClipReceivedCallback(std::shared_ptr<::Engine::AudioClip> clip);
  void StartPlayback(std::shared_ptr<::Engine::AudioClip> clip);
  void DisposeCurrentAudio();
  void OnStarted();
  void DoAdTracking();
  void OnCompleted();
  void OnError(const std::string& text);
  void Reset();
  void ChangeState(PlayerState state) { m_currentState = state; }
  void OnLoading();
  void OnSkippable();

  const std::shared_ptr<VPlayableAd>& CurrentAd() const { return m_currentAd; }
  PlayerState State() const { return m_currentState; }
  bool IsAdRequested() const { return m_adRequested; }
  bool IsAdPrepared() const { return m_isAdPrepared; }
  bool IsAdStarted() const { return m_isAdStarted; }
  bool AdContainsBanner() const { return m_adContainsBanner; }
  bool IsBannerTextureLoaded() const { return m_isBannerTextureLoaded; }
  VAdHandler* Handler() const;
  ::Engine::AudioSource* Source() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  VAdPlaybackHost* Host() const { return hostObject_ ? host_ : nullptr; }
  void Subscribe();
  void Unsubscribe();
  void TrackEvent(const std::string& eventName);
  void RequestImpressions();
  bool IsAdswizzMedia() const;

  ::Engine::Handle<::Engine::AudioSource> m_audioSource;
  ::Engine::Handle<VAdHandler> m_adHandler;
  std::shared_ptr<VPlayableAd> m_currentAd;
  bool m_adRequested = false;
  bool m_isAdPrepared = false;
  bool m_isAdStarted = false;
  bool m_adContainsBanner = false;
  bool m_isBannerTextureLoaded = false;
  PlayerState m_currentState = PlayerState::Standby;

  ::Engine::RoutineHandle bannerDownload_;
  ::Engine::RoutineHandle audioDownload_;

  ::Engine::Handle<::Engine::Behaviour> hostObject_;
  VAdPlaybackHost* host_ = nullptr;
};

}  // namespace BrevundMusicStreaming
