/*
 * Keeps one track prepared ahead of the one playing. Start copies the track list and begins the
 * first download; PlayCrosspromo hands the finished clip to the audio source, announces it, moves
 * the index on and begins the next download. currentCrosspromoId_ therefore names the track being
 * prepared, not the one heard. Update watches the source to notice the end of a track.
 */
#include "sdk/radio/VPlayerCrosspromo.h"

#include "core/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberParse.h"
#include "sdk/crosspromo/PMCrossPromoMusicDataCollection.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/radio/VNetwork.h"

namespace PM {

bool VPlayerCrosspromo::CheckCrosspromo(int32_t songCounter) const {
  // With a frequency of 3, counts 3 and 6 match and 0 does not. The zero test on the frequency
  // must come before the remainder, which would otherwise divide by zero.
  return songCounter != 0 && crosspromoFrequency_ != 0 && songCounter % crosspromoFrequency_ == 0;
}

void VPlayerCrosspromo::Start() {
  crosspromoFrequency_ =
      ::Engine::ParseInt(PM::PluginManager::GetParameter(FrequencyKey),
                         ::Engine::ParseStyle::Whitespace | ::Engine::ParseStyle::Sign)
          .value_or(0);
  audioSource_ = GetGameObject()->AddComponent<::Engine::AudioSource>();
  const auto& tracks = PM::PMCrossPromoMusicDataCollection::musicData;
  for (size_t index = 0; index < tracks.size(); ++index) {
    const PM::PMCrossPromoMusicData& track = tracks[index];
    // Missing texts become empty ones, so each track keeps its place and its id equals its index.
    CrosspromoSongInfo song{static_cast<int32_t>(index), track.songUrl.value_or(""), track.title.value_or(""),
                            track.artist.value_or(""), std::nullopt, track.bannerUrl.value_or("")};
    if (track.additionalLinks) {
      song.additionalLinks.emplace();
      for (const auto& [name, url] : *track.additionalLinks) (*song.additionalLinks)[name] = url.value_or("");
    }
    crosspromoPlaylist_.songs.push_back(std::move(song));
  }
  // LoadNext indexes the list unchecked, so an empty one has to stop here.
  if (crosspromoPlaylist_.songs.empty()) return;
  LoadNext();
}

void VPlayerCrosspromo::LoadNext() {
  const CrosspromoSongInfo& next = crosspromoPlaylist_.songs[static_cast<size_t>(currentCrosspromoId_)];
  LoadNextAudio(next.songUrl);
  LoadNextBanner(next.bannerUrl);
}

void VPlayerCrosspromo::LoadNextAudio(const std::string& url) {
  const ::Engine::Handle<VPlayerCrosspromo> self(this);
  StartRoutine(::BrevundMusicStreaming::VNetwork::GetAudioClip(
      url,
      [self](std::shared_ptr<::Engine::AudioClip> clip) {
        VPlayerCrosspromo* player = self.Get();
        // The component may be gone when the download ends, and a missing clip leaves the track
        // unready.
        if (!player || !clip) return;
        player->audioClip_ = std::move(clip);
        player->nextSongReady_ = true;
      },
      ::Engine::AudioType::MPEG));
}

void VPlayerCrosspromo::LoadNextBanner(const std::string& url) {
  const ::Engine::Handle<VPlayerCrosspromo> self(this);
  // Remembered to recognise a late banner. With a single track the index stays 0, so a late banner
  // still fits.
  const int32_t track = currentCrosspromoId_;
  StartRoutine(::BrevundMusicStreaming::VNetwork::GetTexture(url, [self, track](BannerImage image) {
    VPlayerCrosspromo* player = self.Get();
    // A banner that comes after its track was played belongs to no track
    // still to come: it would show beside the wrong one.
    if (!player || !image || player->currentCrosspromoId_ != track) return;
    player->banner_ = std::move(image);
  }));
}

void VPlayerCrosspromo::PlayCrosspromo() {
  if (!nextSongReady_ || crosspromoPlaylist_.songs.empty()) return;
  ::Engine::AudioSource* source = audioSource_.Get();
  if (!source) return;
  source->SetClip(audioClip_);
  source->Play();
  playing_ = true;
  const CrosspromoSongInfo& song = crosspromoPlaylist_.songs[static_cast<size_t>(currentCrosspromoId_)];
  CpPlaybackStartedEvent.Raise(song.title, song.artist);
  // The banner may still be null here, because only the audio is waited for.
  CpAdditionalSongInfoEvent.Raise(song.additionalLinks, banner_);
  nextSongReady_ = false;
  banner_ = nullptr;
  // Three tracks give 0, 1, 2, 0. The ready flag and banner are reset before LoadNext, so they
  // describe the new track only.
  currentCrosspromoId_ = (currentCrosspromoId_ + 1) % static_cast<int32_t>(crosspromoPlaylist_.songs.size());
  LoadNext();
}

// A toggle: the second call resumes. Only resuming raises an event.
void VPlayerCrosspromo::PauseCrosspromo() {
  ::Engine::AudioSource* source = audioSource_.Get();
  if (paused_) {
    CpPlaybackResumedEvent.Raise();
    if (source) source->UnPause();
    paused_ = false;
  } else {
    if (source) source->Pause();
    paused_ = true;
  }
}

void VPlayerCrosspromo::StopCrosspromo() {
  // Cleared so that Update does not take the silent source for a finished track and raise the
  // ended event.
  playing_ = false;
  if (::Engine::AudioSource* source = audioSource_.Get()) source->Stop();
}

void VPlayerCrosspromo::CrosspromoEnd() {
  playing_ = false;
  CpPlaybackEndedEvent.Raise();
}

void VPlayerCrosspromo::Update() {
  ::Engine::AudioSource* source = audioSource_.Get();
  // A paused source can also report that it is not playing, hence the paused_ test. CrosspromoEnd
  // clears playing_, so the end is announced once per track.
  if (playing_ && !paused_ && source && !source->IsPlaying()) CrosspromoEnd();
}

}  // namespace PM
