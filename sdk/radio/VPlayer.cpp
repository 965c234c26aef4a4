/*
 * Passes the game's transport calls to either the radio's controller or the promoted-track player,
 * and passes both sources' events back as one set. Initialize binds the handlers, so the
 * controller must exist by then to be heard. PlaybackStarted and PlaybackResumed keep the song
 * count and from it set _crosspromoNext, which Next reads to choose between the two sources. The
 * song's names, links and banner are remembered so that a resume can announce them again.
 */
#include "sdk/radio/VPlayer.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VPlayerController.h"
#include "sdk/radio/VPlayerCrosspromo.h"

namespace PM {

namespace {
using ::BrevundMusicStreaming::VPlayerController;
using Plain = ::Engine::Delegate<void()>;
using WithText = ::Engine::Delegate<void(const std::string&)>;
using WithNames = ::Engine::Delegate<void(const std::string&, const std::string&)>;
using WithInfo = ::Engine::Delegate<void(const VPlayer::Links&, const VPlayer::Banner&)>;

// Looked up afresh for each use and possibly null, so the callers check it before driving the
// radio.
VPlayerController* Controller() { return VPlayerController::Instance(); }

// ";"-separated pieces, empty ones kept, as the parameter is written.
std::vector<std::string> SplitAtSemicolons(const std::string& text) {
  // "Pop;;Rock" gives "Pop", "" and "Rock". An empty text would give one empty piece, which is why
  // Initialize tests for it first.
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pieces;
}
}  // namespace

VPlayer& VPlayer::Instance() {
  if (!instance_) instance_ = std::make_shared<VPlayer>();
  return *instance_;
}

// Meant to run once: a second call would append the titles again and bind every handler again. A
// null crosspromo is accepted and leaves the radio without promoted tracks.
void VPlayer::Initialize(VPlayerCrosspromo* crosspromo) {
  const std::string radios = PluginManager::GetParameter(CrosspromoRadiosKey);
  if (!radios.empty())
    for (auto& title : SplitAtSemicolons(radios)) _crosspromoAvailablePlaylists.push_back(std::move(title));
  _crosspromo = crosspromo;
  if (VPlayerController* controller = Controller()) {
    controller->controllerLoadingStartEvent += Plain::Bind(this, &VPlayer::LoadingStart);
    controller->controllerLoadingEndEvent += Plain::Bind(this, &VPlayer::LoadingEnd);
    controller->controllerAdStartedEvent += Plain::Bind(this, &VPlayer::AdStarted);
    controller->controllerAdFinishedEvent += Plain::Bind(this, &VPlayer::AdFinished);
    controller->controllerPlaybackStartedEvent += WithNames::Bind(this, &VPlayer::PlaybackStarted);
    controller->additionalSongInfoEvent += WithInfo::Bind(this, &VPlayer::AdditionalInfo);
    controller->controllerPlaybackStoppedEvent += Plain::Bind(this, &VPlayer::PlaybackStopped);
    controller->controllerErrorEvent += WithText::Bind(this, &VPlayer::errorHandler);
    controller->controllerPlaybackResumedEvent += Plain::Bind(this, &VPlayer::PlaybackResumed);
    controller->controllerCatalogueReadyEvent += Plain::Bind(this, &VPlayer::CatalogueReady);
  }
  if (crosspromo) {
    // Both sources feed the same handlers, so a promoted track's start goes through the song count
    // too, and listeners are not told which source is playing.
    crosspromo->CpPlaybackStartedEvent += WithNames::Bind(this, &VPlayer::PlaybackStarted);
    crosspromo->CpPlaybackStoppedEvent += Plain::Bind(this, &VPlayer::PlaybackStopped);
    crosspromo->CpPlaybackResumedEvent += Plain::Bind(this, &VPlayer::PlaybackResumed);
    crosspromo->CpErrorEvent += WithText::Bind(this, &VPlayer::errorHandler);
    crosspromo->CpAdditionalSongInfoEvent += WithInfo::Bind(this, &VPlayer::AdditionalInfo);
    crosspromo->CpPlaybackEndedEvent += Plain::Bind(this, &VPlayer::CrosspromoEnded);
  }
}

// Titles must match exactly, case and blanks included; without a current playlist the answer is
// false.
bool VPlayer::OnPromotingPlaylist() const {
  return currentPlaylist_ && std::find(_crosspromoAvailablePlaylists.begin(), _crosspromoAvailablePlaylists.end(),
                                       currentPlaylist_->title) != _crosspromoAvailablePlaylists.end();
}

// Without a controller or catalogue the list becomes empty, yet Available still turns true.
void VPlayer::CatalogueReady() {
  VPlayerController* controller = Controller();
  const ::BrevundMusicStreaming::VCatalogue* catalogue = controller ? controller->Catalogue() : nullptr;
  playlists_ = catalogue ? catalogue->GetAllPlaylists() : std::vector<PlaylistPointer>{};
  available_ = true;
  currentPlaylist_ = controller ? controller->CurrentPlaylist() : nullptr;
  // Told last, so that a listener finds the playlists, Available and the
  // current playlist already set.
  PlaylistReadyEvent.Raise();
}

void VPlayer::PlaybackStarted(const std::string& songName, const std::string& artistName) {
  PlaybackStartedEvent.Raise(songName, artistName);
  _currentSongName = songName;
  _currentArtistName = artistName;
  // Drops the previous song's details, so a resume before new ones arrive does not announce the
  // old links and banner.
  _currentAdditionalLinks.reset();
  _currentBannerTex = nullptr;
  if (OnPromotingPlaylist()) {
    // If CheckCrosspromo accepts a count of 3, say, the third counted start sets the flag and the
    // following Next plays the promoted track. Other playlists clear the flag but leave the count
    // as it is, so it carries on when a promoting playlist returns.
    ++_songCounter;
    _crosspromoNext = Crosspromo() && Crosspromo()->CheckCrosspromo(_songCounter);
  } else {
    _crosspromoNext = false;
  }
}

void VPlayer::PlaybackResumed() {
  // Resuming a radio song raises the controller's start first, which
  // counted it: this takes that count back.
  if (OnPromotingPlaylist()) {
    // With a count of 4, resuming goes to 5 in PlaybackStarted and back to 4 here. The flag is
    // then worked out again, because the start had set it for 5.
    --_songCounter;
    _crosspromoNext = Crosspromo() && Crosspromo()->CheckCrosspromo(_songCounter);
  } else {
    _crosspromoNext = false;
  }
  PlaybackResumedEvent.Raise(_currentSongName, _currentArtistName);
  // Repeated only when both links and banner are held; one alone is not announced.
  if (_currentAdditionalLinks && _currentBannerTex) AdditionalInfoEvent.Raise(_currentAdditionalLinks, _currentBannerTex);
}

void VPlayer::AdditionalInfo(const Links& links, const Banner& banner) {
  AdditionalInfoEvent.Raise(links, banner);
  // Kept for PlaybackResumed, which has no details of its own to pass on.
  _currentAdditionalLinks = links;
  _currentBannerTex = banner;
}

void VPlayer::Play() {
  // A paused promoted track has precedence over the radio. PauseCrosspromo serves here to continue
  // and in Pause to halt; Paused() and Playing() decide which applies. CrosspromoEnded also comes
  // through here to bring the radio back.
  if (VPlayerCrosspromo* crosspromo = Crosspromo(); crosspromo && crosspromo->Paused()) {
    crosspromo->PauseCrosspromo();
    return;
  }
  if (VPlayerController* controller = Controller()) controller->Play();
}

void VPlayer::Pause() {
  if (VPlayerCrosspromo* crosspromo = Crosspromo(); crosspromo && crosspromo->Playing()) {
    crosspromo->PauseCrosspromo();
    return;
  }
  if (VPlayerController* controller = Controller()) controller->Pause();
}

void VPlayer::Stop() {
  if (VPlayerCrosspromo* crosspromo = Crosspromo(); crosspromo && crosspromo->Playing()) {
    crosspromo->StopCrosspromo();
    return;
  }
  if (VPlayerController* controller = Controller()) controller->Stop();
}

// A due promoted track comes first, then leaving one that is playing, then an ordinary skip. In
// the first two cases one source is stopped before the other starts, so that they do not sound
// together. The flag is not cleared here; the next start or resume works it out again.
void VPlayer::Next() {
  VPlayerController* controller = Controller();
  VPlayerCrosspromo* crosspromo = Crosspromo();
  if (_crosspromoNext) {
    if (controller) controller->Stop();
    if (crosspromo) crosspromo->PlayCrosspromo();
  } else if (crosspromo && crosspromo->Playing()) {
    crosspromo->StopCrosspromo();
    if (controller) controller->Play();
  } else if (controller) {
    controller->Skip();
  }
}

void VPlayer::ChangePlaylist(PlaylistPointer playlist) {
  // Stored before the controller plays, so that a start event is checked against the new
  // playlist's title. The copy also has to come before the move below, which empties the argument.
  currentPlaylist_ = playlist;
  if (VPlayerController* controller = Controller()) controller->Play(std::move(playlist));
}

}  // namespace PM
