/*
 * Turns commands and playback callbacks into one flow that meets in Play, which asks for a new
 * login, resumes, starts an ad break or starts a song. A break hands the listeners from the music
 * component to the ad component; StopAdPlayback hands them back, resets the break's conditions and
 * calls Play again. A null m_currentSong makes Pause and Skip address the ads instead of the
 * music. Awake has to create both components before Start attaches listeners, and no song starts
 * until CatalogueReady has been called.
 */
#include "sdk/radio/VPlayerController.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "sdk/radio/BrevundPlayer.h"
#include "sdk/radio/VAdPlayback.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VMusicPlayback.h"
#include "sdk/radio/VPlayableAd.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"

namespace BrevundMusicStreaming {

namespace {
using Plain = ::Engine::Delegate<void()>;
using WithText = ::Engine::Delegate<void(const std::string&)>;
}  // namespace

// ---------------------------------------------------------------- life

void VPlayerController::Awake() {
  // A second controller stops here without components, which is why the other lifecycle methods
  // test IsInstance before touching anything.
  if (Instance()) return;
  ClaimInstance();
  m_currentState = VPlayerState{};
  m_songCounter = 0;
  m_playerSessionActive = false;
  m_musicPlayback = GetGameObject()->AddComponent<VMusicPlayback>();
  VAdPlayback* ads = GetGameObject()->AddComponent<VAdPlayback>();
  ads->SetHost(this);
  m_adPlayback = ads;
  // The catalogue tells whoever fills this when it was built.
  VCatalogue::CatalogueReady = [self = ::Engine::Handle<VPlayerController>(this)] {
    // The callback is static and could outlive this object, so it holds a handle, which yields
    // null once the controller is gone.
    if (VPlayerController* controller = self.Get()) controller->CatalogueReady();
  };
}

void VPlayerController::Start() {
  if (!IsInstance()) return;
  AddMusicPlaybackListeners();
  m_timeCounter = 0;
}

// The instance test matters here: a duplicate being destroyed must not clear the static callback
// that belongs to the first controller. The handlers are bound to this object, so they come off
// before it goes.
void VPlayerController::OnDestroy() {
  if (!IsInstance()) return;
  RemoveMusicPlaybackListeners();
  RemoveAdPlaybackListeners();
  VCatalogue::CatalogueReady = nullptr;
  ReleaseInstance();
}

// Null until CatalogueReady has run, and also when the radio player is gone, so callers test the
// result on each use.
VCatalogue* VPlayerController::Catalogue() const {
  if (!m_catalogueTaken) return nullptr;
  BrevundPlayer* player = BrevundPlayer::Instance();
  return player ? player->GetCatalogueInstance() : nullptr;
}

// ---------------------------------------------------------------- transport

void VPlayerController::Play(std::shared_ptr<Playlist> playlist) {
  // A null playlist is accepted: Play then falls back to the catalogue's first one.
  m_currentPlaylist = std::move(playlist);
  Play();
}

// Also the way on from a finished song, a skip and an ended break, so the order of the tests
// decides what comes next: error, network, catalogue, resume, ad, song.
void VPlayerController::Play() {
  if (!IsInstance()) return;
  if (m_currentState.IsError) {
    TryRelogin();
    return;
  }
  // Leaves before any state changes; without a network even a paused song stays paused.
  if (::Engine::Device::InternetReachability() == ::Engine::NetworkReachability::NotReachable) return;
  if (!m_playerSessionActive) {
    m_playerSessionStartTime = ::Engine::Time::RealtimeSinceStartup();
    m_playerSessionActive = true;
  }
  if (m_currentPlaylist) SaveLastPlayedPlaylist(*m_currentPlaylist);
  VCatalogue* catalogue = Catalogue();
  if (!catalogue || catalogue->GetAllPlaylists().empty()) return;
  VMusicPlayback* music = m_musicPlayback.Get();
  if (!music) return;

  // Resuming needs the paused song to belong to the chosen playlist; picking another playlist
  // while paused falls through to a new song. This test precedes the ad test, so a song paused
  // after m_playAdNext was set is finished before the break.
  if (m_currentState.IsPaused && m_currentSong && m_currentPlaylist &&
      m_currentSong->playlist == m_currentPlaylist->id) {
    music->Resume();
    controllerPlaybackResumedEvent.Raise();
    return;
  }
  if (!VSettings::IsPreRollAdPlayed() || m_playAdNext) {
    RemoveMusicPlaybackListeners();
    AddAdPlaybackListeners();
    // Clearing the song sends Pause and Skip to the ad playback during a mid-roll, when the
    // pre-roll flag is already true.
    m_currentSong = nullptr;
    StartAdPlayback();
    return;
  }
  if (!m_currentPlaylist) m_currentPlaylist = catalogue->GetPlaylistByIndex(0);
  // The preloaded clip is used only if it was fetched for the current playlist. After a change of
  // playlist the buffer is dropped, so that the old playlist's song is not played under the new
  // one.
  if (music->HasBufferedAudioClip() && m_bufferNextSong && m_currentPlaylist->id == m_bufferNextSong->playlist) {
    m_currentSong = m_bufferNextSong;
  } else {
    m_bufferNextSong = nullptr;
    music->ClearBuffer();
    m_currentSong = m_currentPlaylist->GetNextSong();
  }
  // Taken after the current song has been settled, because both come from the same GetNextSong
  // sequence.
  m_bufferNextSong = m_currentPlaylist->GetNextSong();
  if (!m_currentSong) return;
  music->Play(m_currentSong);
  music->Preload(m_bufferNextSong);
  ++m_songCounter;
  // With a frequency of 3, starting the third song sets the flag, and the next Play that is not a
  // resume opens the break. A frequency of 0 or less leaves the flag unset, so there are no
  // mid-rolls.
  if (VSettings::AdFrequency() >= 1 && m_songCounter >= VSettings::AdFrequency()) m_playAdNext = true;
}

void VPlayerController::Pause() {
  if (VSettings::IsPreRollAdPlayed() && m_currentSong) {
    if (VMusicPlayback* music = m_musicPlayback.Get()) music->Pause();
  } else if (VAdPlayback* ads = m_adPlayback.Get()) {
    ads->Pause();
  }
  m_currentState.MusicPlaybackPause();
}

// From the stopped state this simply starts playback. Otherwise the song is reported with true,
// where OnPlaybackGetNext reports false for one that ran out, and the state is updated before Play
// reads it.
void VPlayerController::Skip() {
  if (m_currentState.IsStopped) {
    Play();
    return;
  }
  if (m_currentSong)
    if (VAnalytics* analytics = VAnalytics::Instance()) analytics->SendSongState(m_currentSong.get(), true);
  m_currentState.PlaybackSkip();
  if (!VSettings::IsPreRollAdPlayed() || !m_currentSong) {
    if (VAdPlayback* ads = m_adPlayback.Get()) ads->Skip();
    return;
  }
  Play();
}

void VPlayerController::Stop() {
  if (VMusicPlayback* music = m_musicPlayback.Get()) music->StopPlayback();
  // Set after StopPlayback, so that this text replaces the empty one if OnPlaybackStopped is
  // raised during that call.
  m_currentState.MusicPlaybackStop(VStrings::BrevundPlayer);
}

// An ad's link comes before the song's, and the ad is paused only when it has a link to open.
void VPlayerController::OpenURL() {
  std::string link;
  if (m_currentAd) {
    link = m_currentAd->GetClickUrlForStatus();
    if (!link.empty())
      if (VAdPlayback* ads = m_adPlayback.Get()) ads->Pause();
  } else if (m_currentSong) {
    link = m_currentSong->site;
  }
  // This status text stands for the radio itself, so it overrides a link found above.
  if (m_currentState.StatusText == VStrings::BrevundPlayer) link = VStrings::WebSite();
  if (!link.empty()) ::Engine::Device::OpenURL(link);
}

void VPlayerController::AdBannerClicked() {
  if (VAdPlayback* ads = m_adPlayback.Get()) ads->Pause();
}

// ---------------------------------------------------------------- catalogue and breaks

void VPlayerController::CatalogueReady() {
  m_currentState.CatalogueReady = true;
  // Has to be set before the playlist is loaded, since Catalogue returns null without it. The
  // event comes last, so listeners already find a current playlist if the catalogue has one.
  m_catalogueTaken = true;
  LoadLastPlayedPlaylist();
  controllerCatalogueReadyEvent.Raise();
}

void VPlayerController::TryRelogin() {
  if (BrevundPlayer* player = BrevundPlayer::Instance()) player->RetryLogin();
  m_currentState.RetryingLogin(VStrings::Retrying);
}

void VPlayerController::LoadLastPlayedPlaylist() {
  VCatalogue* catalogue = Catalogue();
  if (!catalogue) return;
  const int32_t id = ::Engine::PlayerPrefs::GetInt(VStrings::LAST_PLAYED, 0);
  std::shared_ptr<Playlist> found = catalogue->GetPlaylistByID(id);
  // A saved id that the catalogue does not list falls back to the first playlist.
  m_currentPlaylist = found ? found : catalogue->GetPlaylistByIndex(0);
}

void VPlayerController::SaveLastPlayedPlaylist(const Playlist& playlist) {
  ::Engine::PlayerPrefs::SetInt(VStrings::LAST_PLAYED, playlist.id);
}

void VPlayerController::StartAdPlayback() {
  if (VAdPlayback* ads = m_adPlayback.Get()) {
    // m_currentAd is set only once an ad has started, so a pause during loading leads to a new
    // Play rather than a Resume.
    if (m_currentState.IsPaused && m_currentAd) {
      ads->Resume();
    } else {
      ads->Play();
    }
  }
  m_currentState.PlayingAd("");
}

// Ends a break after success and failure alike. The pre-roll flag, m_playAdNext and the listeners
// must all be settled before the final Play: with either ad condition still standing it would open
// another break, and without the music listeners its callbacks would be missed.
void VPlayerController::StopAdPlayback() {
  m_currentState.AdPlaybackStop();
  m_currentAd = nullptr;
  VSettings::SetIsPreRollAdPlayed(true);
  RemoveAdPlaybackListeners();
  AddMusicPlaybackListeners();
  m_songCounter = 0;
  m_playAdNext = false;
  Play();
}

// ---------------------------------------------------------------- ticks

void VPlayerController::Update() {
  if (!m_playerSessionActive) return;
  const float now = ::Engine::Time::RealtimeSinceStartup();
  // With a frequency of 60 and a start at 10, the first tick at or after 70 reports 1. The next
  // interval runs from that tick, so m_timeCounter counts intervals, not seconds.
  if (now - m_playerSessionStartTime < VSettings::DataBundleFrequency()) return;
  ++m_timeCounter;
  if (VAnalytics* analytics = VAnalytics::Instance()) analytics->SendSessionDuration(m_timeCounter);
  m_playerSessionStartTime = now;
}

// ---------------------------------------------------------------- listeners

void VPlayerController::AddMusicPlaybackListeners() {
  VMusicPlayback* music = m_musicPlayback.Get();
  // The flag keeps a repeated call from attaching the handlers twice, which would run each of them
  // twice per event.
  if (!music || m_musicListening) return;
  m_musicListening = true;
  music->OnPlaybackStarted += Plain::Bind(this, &VPlayerController::OnPlaybackStarted);
  music->OnPlaybackGetNext += Plain::Bind(this, &VPlayerController::OnPlaybackGetNext);
  music->OnPlaybackStopped += Plain::Bind(this, &VPlayerController::OnPlaybackStopped);
  music->OnPlaybackLoading += Plain::Bind(this, &VPlayerController::OnPlaybackLoading);
  music->OnPlaybackError += WithText::Bind(this, &VPlayerController::OnPlaybackError);
  music->OnPlaybackTimedOut += Plain::Bind(this, &VPlayerController::OnPlaybackTimedOut);
}

void VPlayerController::RemoveMusicPlaybackListeners() {
  m_musicListening = false;
  VMusicPlayback* music = m_musicPlayback.Get();
  if (!music) return;
  // Each removal has to name the same object and method as the matching addition.
  music->OnPlaybackStarted -= Plain::Bind(this, &VPlayerController::OnPlaybackStarted);
  music->OnPlaybackGetNext -= Plain::Bind(this, &VPlayerController::OnPlaybackGetNext);
  music->OnPlaybackStopped -= Plain::Bind(this, &VPlayerController::OnPlaybackStopped);
  music->OnPlaybackLoading -= Plain::Bind(this, &VPlayerController::OnPlaybackLoading);
  music->OnPlaybackError -= WithText::Bind(this, &VPlayerController::OnPlaybackError);
  music->OnPlaybackTimedOut -= Plain::Bind(this, &VPlayerController::OnPlaybackTimedOut);
}

void VPlayerController::AddAdPlaybackListeners() {
  VAdPlayback* ads = m_adPlayback.Get();
  // Play can come here again during a break, for instance to resume a paused ad; the flag makes
  // that harmless.
  if (!ads || m_adListening) return;
  m_adListening = true;
  ads->OnPlaybackStarted += ::Engine::Delegate<void(std::shared_ptr<VPlayableAd>)>::Bind(this, &VPlayerController::OnAdPlaybackStarted);
  ads->OnPlaybackCompleted += Plain::Bind(this, &VPlayerController::OnAdPlaybackCompleted);
  ads->OnPlaybackLoading += Plain::Bind(this, &VPlayerController::OnAdPlaybackLoading);
  ads->OnPlaybackError += WithText::Bind(this, &VPlayerController::OnAdPlaybackError);
  ads->OnPlaybackSkippable += Plain::Bind(this, &VPlayerController::OnAdPlaybackSkippable);
}

void VPlayerController::RemoveAdPlaybackListeners() {
  m_adListening = false;
  VAdPlayback* ads = m_adPlayback.Get();
  if (!ads) return;
  ads->OnPlaybackStarted -= ::Engine::Delegate<void(std::shared_ptr<VPlayableAd>)>::Bind(this, &VPlayerController::OnAdPlaybackStarted);
  ads->OnPlaybackCompleted -= Plain::Bind(this, &VPlayerController::OnAdPlaybackCompleted);
  ads->OnPlaybackLoading -= Plain::Bind(this, &VPlayerController::OnAdPlaybackLoading);
  ads->OnPlaybackError -= WithText::Bind(this, &VPlayerController::OnAdPlaybackError);
  ads->OnPlaybackSkippable -= Plain::Bind(this, &VPlayerController::OnAdPlaybackSkippable);
}

// ---------------------------------------------------------------- music handlers

std::string VPlayerController::SongLine(const Playlist* playlist, const Song& song) {
  // Gives "Jazz: Dawn by Ann" for playlist "Jazz"; without a playlist the line begins with the
  // colon.
  return (playlist ? playlist->title : std::string()) + ": " + song.title + " by " + song.artist;
}

void VPlayerController::OnPlaybackStarted() {
  if (!m_currentSong) {
    m_currentState.PlayingMusic("");
    return;
  }
  m_currentState.PlayingMusic(SongLine(m_currentPlaylist.get(), *m_currentSong));
  controllerPlaybackStartedEvent.Raise(m_currentSong->title, m_currentSong->artist);
}

void VPlayerController::OnPlaybackGetNext() {
  if (VAnalytics* analytics = VAnalytics::Instance()) analytics->SendSongState(m_currentSong.get(), false);
  Play();
}

void VPlayerController::OnPlaybackStopped() {
  m_currentState.MusicPlaybackStop("");
  controllerPlaybackStoppedEvent.Raise();
}

void VPlayerController::OnPlaybackLoading() {
  m_currentState.PlaybackLoading(VStrings::Loading);
  controllerLoadingStartEvent.Raise();
}

void VPlayerController::OnPlaybackError(const std::string& text) {
  // The song never came: the Play after the relogin has nothing to resume
  // and starts the next one (resuming would replay whatever clip the source
  // still holds, under this song's name).
  m_currentSong = nullptr;
  const std::string line = NoInternetConnection + text;
  m_currentState.PlaybackError(line);
  controllerErrorEvent.Raise(line);
}

void VPlayerController::OnPlaybackTimedOut() {
  // Cleared for the same reason as in OnPlaybackError; the text goes out without the connection
  // prefix.
  m_currentSong = nullptr;
  m_currentState.PlaybackError(VStrings::TimedOut);
  controllerErrorEvent.Raise(VStrings::TimedOut);
}

// ---------------------------------------------------------------- ad handlers

void VPlayerController::OnAdPlaybackStarted(std::shared_ptr<VPlayableAd> ad) {
  m_currentAd = std::move(ad);
  controllerAdStartedEvent.Raise();
  // "Buy" has three code points and is shown as it is; "Shop" has four and gives way to the fixed
  // text. Code points are counted so that a multi-byte letter counts once.
  const std::string linkText = m_currentAd ? m_currentAd->LinkText : std::string();
  // The link text is the status line only while it is that short.
  m_currentState.PlayingAd(::Engine::CodePointCount(linkText) > 3 ? std::string(VStrings::AdvertisementBuff) : linkText);
}

void VPlayerController::OnAdPlaybackCompleted() {
  m_currentState.PlayerReady(VStrings::BrevundPlayer);
  // Calls Play, so the finished event below goes out after the next song has been requested.
  StopAdPlayback();
  controllerAdFinishedEvent.Raise();
}

void VPlayerController::OnAdPlaybackLoading() { m_currentState.PlaybackLoading(VStrings::Loading); }

// A failed ad ends the break as a completed one does, so it does not hold up the music. The state
// is not put into error, which would send that Play to TryRelogin.
void VPlayerController::OnAdPlaybackError(const std::string& text) {
  controllerErrorEvent.Raise(text);
  StopAdPlayback();
}

void VPlayerController::OnAdPlaybackSkippable() { m_currentState.PlayerReady(""); }

}  // namespace BrevundMusicStreaming
