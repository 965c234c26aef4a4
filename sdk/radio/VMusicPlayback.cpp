/*
 * Plays one song at a time and can hold the next one's audio ready. Play uses the buffered clip if
 * there is one; otherwise PrepareSong fetches the audio in two steps, first the reply that names
 * its address, then the clip. Both ways meet in StartClip. Update notices when a playing source
 * falls silent and asks for the next song through OnPlaybackGetNext, so each deliberate stop or
 * pause must leave the Playing state.
 */
#include "sdk/radio/VMusicPlayback.h"

#include "core/web/UrlEncodedPayload.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/json/JsonReader.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VStrings.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {

namespace {

// The id is the catalogue's text: escaped, it stays one path segment, so a
// "/", "?" or "#" in it cannot point the request elsewhere. "." and ".." are
// escaped too, or the address would be read as a step up.
std::string PathSegment(const std::string& text) {
  if (text == "." || text == "..") return text == "." ? "%2E" : "%2E%2E";
  return ::Orvandel::Web::UrlEncodedPayload::EscapeDataString(text);
}

}  // namespace

// Playlist 7 and id "42" end in "genres/7/musics/42"; an id "a/b" ends in "a%2Fb". The song's
// playlist must be tagged before this is called.
std::string VMusicPlayback::SongUrl(const Song& song) {
  return VStrings::BaseUrl() + VStrings::APIV2 + "genres/" + std::to_string(song.playlist) + "/musics/" +
         PathSegment(song.id);
}

::Engine::AudioSource* VMusicPlayback::Source() {
  if (!source_) source_ = ::Engine::GetOrAddComponent<::Engine::AudioSource>(*GetGameObject());
  return source_.Get();
}

void VMusicPlayback::Play(std::shared_ptr<Song> song) {
  // Listeners of OnPlaybackStopped are told while currentSong_ is still the old song.
  StopPlayback();
  currentSong_ = std::move(song);
  // The clip is not compared with the song given, so the caller passes the song it preloaded. It
  // is moved out first because ClearBuffer drops whatever the buffer holds.
  if (hasBufferedAudioClip_) {
    std::shared_ptr<::Engine::AudioClip> clip = std::move(bufferedClip_);
    ClearBuffer();
    StartClip(std::move(clip));
    return;
  }
  PrepareSong();
}

void VMusicPlayback::PrepareSong() {
  if (!currentSong_) {
    OnError(NoSongSpecified);
    return;
  }
  OnLoading();
  const ::Engine::Handle<VMusicPlayback> self(this);
  FetchAudio(*currentSong_, [self](std::shared_ptr<::Engine::AudioClip> clip) {
    VMusicPlayback* playback = self.Get();
    if (!playback) return;
    if (!clip) {
      playback->OnError(CouldNotGetAudioClip);
      return;
    }
    playback->StartClip(std::move(clip));
  });
}

// Calls arrived with null when the reply is empty, is not JSON or names no source; otherwise the
// clip download calls it. If the playback is gone when the reply comes, arrived is not called at
// all.
void VMusicPlayback::FetchAudio(const Song& song, std::function<void(std::shared_ptr<::Engine::AudioClip>)> arrived) {
  const ::Engine::Handle<VMusicPlayback> self(this);
  VNetwork::Get(SongUrl(song), [self, arrived = std::move(arrived)](const std::string& reply) {
    VMusicPlayback* playback = self.Get();
    if (!playback) return;
    std::string source;
    if (!reply.empty()) {
      const auto read = ::Engine::JsonReader::Parse(reply);
      if (read) source = read.value["music"]["source"].AsString();
    }
    if (source.empty()) {
      PM::QZLogger::Warning("VMusicPlayback: the song-source reply names no audio");
      arrived(nullptr);
      return;
    }
    playback->StartRoutine(VNetwork::GetAudioClip(source, arrived, ::Engine::AudioType::MPEG));
  });
}

void VMusicPlayback::StartClip(std::shared_ptr<::Engine::AudioClip> clip) {
  ::Engine::AudioSource* source = Source();
  // The old clip is stopped and released before the new one is set, whether it belonged to a song
  // or to an ad on the shared source.
  if (source->Clip()) {
    source->Stop();
    source->SetClip(nullptr);
  }
  source->SetClip(std::move(clip));
  source->Play();
  OnStarted();
}

void VMusicPlayback::Preload(std::shared_ptr<Song> song) {
  bufferedSong_ = std::move(song);
  PreloadSong();
}

void VMusicPlayback::PreloadSong() {
  if (!bufferedSong_) return;
  if (PM::QZLogger::DEBUG()) PM::QZLogger::Info("Buffering... " + bufferedSong_->title);
  const ::Engine::Handle<VMusicPlayback> self(this);
  FetchAudio(*bufferedSong_, [self](std::shared_ptr<::Engine::AudioClip> clip) {
    VMusicPlayback* playback = self.Get();
    // A failed preload raises no error: the buffer flag stays as it was, and with it unset the
    // next Play fetches the song in the ordinary way.
    if (!playback || !clip) return;
    playback->bufferedClip_ = std::move(clip);
    playback->hasBufferedAudioClip_ = true;
  });
}

void VMusicPlayback::StopPlayback() {
  OnStopped();
  Source()->Stop();
}

void VMusicPlayback::Pause() {
  ::Engine::AudioSource* source = Source();
  if (!source->IsPlaying()) return;
  // Without Standby, Update would take the paused source for a finished song and ask for the next.
  ChangeState(PlayerState::Standby);
  source->Pause();
}

void VMusicPlayback::Resume() {
  ::Engine::AudioSource* source = Source();
  if (!currentSong_ || !source->Clip() || source->IsPlaying()) return;
  ChangeState(PlayerState::Playing);
  // A paused song goes on where it stopped; a stopped one starts again.
  if (source->IsPaused()) {
    source->UnPause();
  } else {
    source->Play();
  }
  // Listeners get the same event as for a new song, so it does not by itself mean that the song
  // changed.
  OnPlaybackStarted.Raise();
}

void VMusicPlayback::ClearBuffer() {
  hasBufferedAudioClip_ = false;
  bufferedSong_ = nullptr;
  bufferedClip_ = nullptr;
}

void VMusicPlayback::Update() {
  // The source gives no signal at the end of a song; silence in the Playing state is the sign.
  if (state_ == PlayerState::Playing && !Source()->IsPlaying()) OnGetNext();
}

void VMusicPlayback::OnStarted() {
  ChangeState(PlayerState::Playing);
  OnPlaybackStarted.Raise();
}

void VMusicPlayback::OnGetNext() {
  // The state changes before the event, here and in the helpers below. A listener may call Play at
  // once, and a buffered clip sets Playing inside that call; a later change to Standby would undo
  // it, and the end of that song would go unnoticed.
  ChangeState(PlayerState::Standby);
  OnPlaybackGetNext.Raise();
}

void VMusicPlayback::OnStopped() {
  ChangeState(PlayerState::Standby);
  OnPlaybackStopped.Raise();
}

void VMusicPlayback::OnLoading() {
  ChangeState(PlayerState::Standby);
  OnPlaybackLoading.Raise();
}

void VMusicPlayback::OnError(const std::string& text) {
  ChangeState(PlayerState::Standby);
  OnPlaybackError.Raise(text);
}

void VMusicPlayback::OnTimedOut() {
  ChangeState(PlayerState::Standby);
  OnPlaybackTimedOut.Raise();
}

}  // namespace BrevundMusicStreaming
