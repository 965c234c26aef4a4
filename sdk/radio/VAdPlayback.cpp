/*
 * Runs an ad break as a chain of callbacks over one set of flags. Play subscribes to the handler
 * and starts its request, OnAdReady leads to PrepareAd, the arrived audio leads to StartPlayback,
 * and Update follows the ad until OnCompleted. OnCompleted and OnError both pass through Reset,
 * which unsubscribes, stops the downloads and clears the flags before the closing event is raised.
 * Event handlers may end the break themselves, so steps that follow an event test m_currentAd or
 * the state again.
 */
#include "sdk/radio/VAdPlayback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Time.h"
#include "sdk/radio/VAdHandler.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VPlayableAd.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {

void VAdPlayback::Awake() {
  // At once rather than at the first frame: the controller may ask for a
  // break in the frame it adds the playback.
  m_audioSource = ::Engine::GetOrAddComponent<::Engine::AudioSource>(*GetGameObject());
  m_adHandler = ::Engine::GetOrAddComponent<VAdHandler>(*GetGameObject());
  ChangeState(PlayerState::Standby);
}

VAdHandler* VAdPlayback::Handler() const { return m_adHandler.Get(); }

::Engine::AudioSource* VAdPlayback::Source() const { return m_audioSource.Get(); }

void VAdPlayback::Subscribe() {
  VAdHandler* handler = Handler();
  if (!handler) return;
  handler->OnAdReady.Add(::Engine::Delegate<void(std::shared_ptr<VPlayableAd>)>::Bind(this, &VAdPlayback::OnAdReady));
  handler->OnAdError.Add(::Engine::Delegate<void(const std::string&, bool)>::Bind(this, &VAdPlayback::OnAdError));
}

// Removal goes by delegates bound to the same object and methods as in Subscribe; a change to one
// list needs the same change in the other, or a handler would stay attached after the break.
void VAdPlayback::Unsubscribe() {
  VAdHandler* handler = Handler();
  if (!handler) return;
  handler->OnAdReady.Remove(::Engine::Delegate<void(std::shared_ptr<VPlayableAd>)>::Bind(this, &VAdPlayback::OnAdReady));
  handler->OnAdError.Remove(::Engine::Delegate<void(const std::string&, bool)>::Bind(this, &VAdPlayback::OnAdError));
}

void VAdPlayback::Play() {
  ::Engine::AudioSource* source = Source();
  // While the audio is still downloading this branch is taken too, and Resume then does nothing
  // because m_isAdStarted is false. So an impatient Play neither starts a second request nor plays
  // a missing clip.
  if (m_isAdPrepared && source && !source->IsPlaying()) {
    Resume();
    return;
  }
  // The flag stays raised until Reset, not just until the ad arrives, so Play is also ignored
  // while the ad is being heard.
  if (m_adRequested) return;
  OnLoading();
  Subscribe();
  VAdHandler* handler = Handler();
  if (!handler) return;
  // Raised before the request starts: a break that fails at once (no
  // network to ask) resets it there, and the next break must find it clear.
  m_adRequested = true;
  StartRoutine(handler->DoAdRequest());
}

void VAdPlayback::Pause() {
  ::Engine::AudioSource* source = Source();
  if (!m_currentAd || !source || !source->IsPlaying()) return;
  TrackEvent("pause");
  // Update takes a silent source in the Playing state for the end of the ad, so a pause has to
  // leave that state.
  ChangeState(PlayerState::Standby);
  // Measured now, not at the last frame, so a resume goes on where it stopped.
  m_currentAd->TimeLeft = m_currentAd->Duration - (::Engine::Time::RealtimeSinceStartup() - m_currentAd->StartTime);
  // The remainder becomes the new Duration because Resume restarts StartTime. An ad of 30 s paused
  // after 12 s keeps 18 s; 5 s after the resume, TimeLeft is 18 - 5 = 13.
  m_currentAd->Duration = m_currentAd->TimeLeft;
  source->Pause();
}

void VAdPlayback::Resume() {
  if (!m_currentAd) {
    PM::QZLogger::Warning("Could not resume ad playback");
    return;
  }
  ::Engine::AudioSource* source = Source();
  if (!source || source->IsPlaying() || !m_isAdStarted) return;
  m_currentAd->StartTime = ::Engine::Time::RealtimeSinceStartup();
  if (source->IsPaused()) {
    source->UnPause();
  } else {
    source->Play();
  }
  TrackEvent("resume");
  ChangeState(PlayerState::Playing);
}

void VAdPlayback::Skip() {
  if (!m_currentAd) {
    Play();
    return;
  }
  TrackEvent("skip");
  OnCompleted();
}

// Silences the ad without ending the break: no event is raised, and the ad and its flags stay, so
// a later Play takes the Resume path. Standby keeps Update from reading the silence as completion.
void VAdPlayback::Stop() {
  ChangeState(PlayerState::Standby);
  if (::Engine::AudioSource* source = Source()) source->Stop();
}

void VAdPlayback::OnAdReady(std::shared_ptr<VPlayableAd> ad) {
  if (!ad) {
    OnError(CurrentAdIsNull);
    return;
  }
  if (VAdPlaybackHost* host = Host()) host->SetSplashActive(false);
  m_currentAd = std::move(ad);
  PrepareAd(m_currentAd->GetMediaUrl());
}

void VAdPlayback::OnAdError(const std::string& error, bool retryable) {
  // The handler is still asking the other networks.
  if (retryable) return;
  OnError(error);
}

void VAdPlayback::PrepareAd(const std::string& mediaUrl) {
  m_isAdPrepared = true;
  const std::string bannerUrl = m_currentAd ? m_currentAd->GetBannerImageUrl() : std::string();
  m_adContainsBanner = !bannerUrl.empty();
  // The download callbacks hold a handle instead of this, since a reply may come after the
  // component is gone.
  const ::Engine::Handle<VAdPlayback> self(this);
  if (m_adContainsBanner) {
    bannerDownload_ = StartRoutine(VNetwork::GetTexture(bannerUrl, [self](std::shared_ptr<::Orvandel::Assets::Texture2D> texture) {
      if (VAdPlayback* playback = self.Get()) playback->TextureReceivedCallback(std::move(texture));
    }));
  }
  // The banner download may already be running here; the Reset inside OnError stops it.
  if (mediaUrl.empty()) {
    OnError(AdUrlIsEmpty);
    return;
  }
  audioDownload_ = StartRoutine(VNetwork::GetAudioClip(
      mediaUrl,
      [self](std::shared_ptr<::Engine::AudioClip> clip) {
        if (VAdPlayback* playback = self.Get()) playback->AudioClipReceivedCallback(std::move(clip));
      },
      ::Engine::AudioType::MPEG));
}

void VAdPlayback::TextureReceivedCallback(std::shared_ptr<::Orvandel::Assets::Texture2D> texture) {
  m_isBannerTextureLoaded = true;
  if (!texture || !m_currentAd) return;
  if (VAdPlaybackHost* host = Host()) {
    host->SetTextureForAdBanner(std::move(texture));
    host->SetURLForBannerClick(m_currentAd->GetBannerClickUrl());
  }
}

void VAdPlayback::AudioClipReceivedCallback(std::shared_ptr<::Engine::AudioClip> clip) {
  // A reply for a break that has ended since.
  if (!m_currentAd) return;
  if (!clip) {
    OnError(CouldNotGetAudioClip);
    return;
  }
  StartPlayback(std::move(clip));
}

void VAdPlayback::DisposeCurrentAudio() {
  ::Engine::AudioSource* source = Source();
  if (!source || !source->Clip()) return;
  source->Stop();
  source->SetClip(nullptr);
}

void VAdPlayback::StartPlayback(std::shared_ptr<::Engine::AudioClip> clip) {
  // The source is shared with the music, so the clip found here may be a song.
  DisposeCurrentAudio();
  if (m_isBannerTextureLoaded) {
    if (VAdPlaybackHost* host = Host()) host->SetAdBannerActive(true);
    if (m_adContainsBanner) TrackEvent("creativeView");
  }
  TrackEvent("start");
  // An ad that names no impression URL is not played: the break ends as an error before the clip
  // reaches the source.
  if (m_currentAd->GetImpressionUrls().empty()) {
    OnError(ErrorCallingImpressions);
    return;
  }
  if (IsAdswizzMedia()) RequestImpressions();
  // From here on Resume is allowed to act on the source.
  m_isAdStarted = true;
  ::Engine::AudioSource* source = Source();
  source->SetClip(std::move(clip));
  source->Play();
  OnStarted();
}

void VAdPlayback::OnStarted() {
  OnPlaybackStarted.Raise(m_currentAd);
  // A handler may have ended the break already.
  if (!m_currentAd) return;
  m_currentAd->StartTime = ::Engine::Time::RealtimeSinceStartup();
  m_currentAd->UpdateEventTimeValues();
  ChangeState(PlayerState::Playing);
}

void VAdPlayback::Update() {
  if (m_currentState != PlayerState::Playing) return;
  DoAdTracking();
  ::Engine::AudioSource* source = Source();
  // The state is tested again because a skippable handler may have ended the break inside
  // DoAdTracking. Reset has then stopped the source, and without the test this would run
  // OnCompleted with no ad and raise an error.
  if (m_currentState == PlayerState::Playing && source && !source->IsPlaying()) {
    OnCompleted();
    ChangeState(PlayerState::Standby);
  }
}

void VAdPlayback::DoAdTracking() {
  if (!m_currentAd) return;
  VPlayableAd& ad = *m_currentAd;
  ad.TimeLeft = ad.Duration - (::Engine::Time::RealtimeSinceStartup() - ad.StartTime);
  // Counted from TotalDuration, because Duration shrinks with each pause. With a total of 30 s and
  // 13 s left the position is 17 s, pauses left out, which keeps the quartile limits valid after a
  // resume.
  ad.CurrentTimePosition = ad.TotalDuration - ad.TimeLeft;
  VAdPlaybackHost* host = Host();
  const bool interactable = host && host->IsInteractable();
  // Raised again in each frame past SkipTime until the host reports itself interactable, so
  // listeners must bear repeated calls.
  if (!interactable && ad.CurrentTimePosition > ad.SkipTime && ad.Skippable) OnSkippable();
  // A skippable handler may end the break.
  if (!m_currentAd) return;
  if (ad.CurrentTimePosition > ad.FirstQuartile) TrackEvent("firstQuartile");
  if (ad.CurrentTimePosition > ad.Midpoint) TrackEvent("midpoint");
  if (ad.CurrentTimePosition > ad.ThirdQuartile) TrackEvent("thirdQuartile");
}

void VAdPlayback::OnCompleted() {
  if (!m_currentAd || m_currentAd->GetImpressionUrls().empty()) {
    OnError(ErrorCallingImpressions);
    return;
  }
  // AdsWizz media sent its impressions in StartPlayback. This and the two steps below need the
  // current ad or the handler's data, so they come before Reset.
  if (!IsAdswizzMedia()) RequestImpressions();
  TrackEvent("complete");
  if (VAdHandler* handler = Handler()) handler->NotifyBackend();
  // Reset comes before the event so that a listener finds the playback ready and can ask for the
  // next break at once.
  Reset();
  OnPlaybackCompleted.Raise();
  ChangeState(PlayerState::Standby);
}

void VAdPlayback::OnError(const std::string& text) {
  Reset();
  OnPlaybackError.Raise(text);
  ChangeState(PlayerState::Standby);
}

// Ends a break from whatever step it reached, also when no ad ever came. The player state is left
// to the callers, which set Standby after raising their event.
void VAdPlayback::Reset() {
  Unsubscribe();
  // A download of the ended ad must not land in the next break: its banner
  // would count as loaded there, and its audio would play as that ad.
  StopRoutine(bannerDownload_);
  StopRoutine(audioDownload_);
  if (::Engine::AudioSource* source = Source()) {
    source->Stop();
    source->SetClip(nullptr);
  }
  if (VAdPlaybackHost* host = Host()) host->SetAdBannerActive(false);
  if (VAdHandler* handler = Handler()) handler->Reset();
  m_isBannerTextureLoaded = false;
  m_isAdStarted = false;
  m_adRequested = false;
  m_isAdPrepared = false;
  m_adContainsBanner = false;
  m_currentAd = nullptr;
}

void VAdPlayback::OnLoading() {
  OnPlaybackLoading.Raise();
  ChangeState(PlayerState::Standby);
}

void VAdPlayback::OnSkippable() {
  if (m_currentAd && m_currentAd->Skippable) OnPlaybackSkippable.Raise();
}

void VAdPlayback::OnApplicationFocus(bool focused) {
  // Without a prepared ad, regaining focus would fall through to Play and request a break nobody
  // asked for.
  if (!m_isAdPrepared) return;
  ::Engine::AudioSource* source = Source();
  if ((source && source->IsPlaying()) || !focused) {
    Pause();
  } else {
    Play();
  }
}

void VAdPlayback::TrackEvent(const std::string& eventName) {
  if (m_currentAd) m_currentAd->DoEventTracking(eventName);
}

// Needs a current ad; both callers have checked for one.
void VAdPlayback::RequestImpressions() {
  for (const std::string& url : m_currentAd->GetImpressionUrls()) VNetwork::Get(url);
}

// Decides when impressions are sent. The match is case-sensitive and may lie anywhere in the media
// URL.
bool VAdPlayback::IsAdswizzMedia() const {
  return m_currentAd && m_currentAd->GetMediaUrl().find("adswizz") != std::string::npos;
}

}  // namespace BrevundMusicStreaming
