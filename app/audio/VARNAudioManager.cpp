/*
 * Drives music, effects and voice-over and keeps source volumes in step with the stored levels.
 * Music takes two steps: SetMusic puts a clip on the source, then ApplyPlayRule decides from the
 * stored level whether it sounds. Effects asked for by name are looked up in the table that Start
 * builds. For voice-over, InitPlayVO ducks the music, PlayVO starts the voice and may start a
 * watch, and the watch or StopVO brings the music back.
 */
#include "app/audio/VARNAudioManager.h"

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/random/Random.h"
#include "engine/text/GeneralFormat.h"
#include "engine/tween/Tweens.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

VARNAudioManager* gInstance = nullptr;

constexpr float kDuckShare = 0.15f;
constexpr float kFadeSeconds = 1.0f;
constexpr double kVoiceOverWatchStep = 0.2;

// Level 2 gives 0.4 and level 5 gives 1.0; nothing is clamped here, so callers keep the level
// within 0 to 5.
float VolumeOf(int32_t level) { return static_cast<float>(level) / 5.0f; }

}  // namespace

VARNAudioManager* VARNAudioManager::Instance() { return gInstance; }

void VARNAudioManager::Awake() { gInstance = this; }

void VARNAudioManager::OnDestroy() {
  // An object that goes after a newer one has woken must not clear the newer one's entry.
  if (gInstance == this) gInstance = nullptr;
}

void VARNAudioManager::Start() {
  SetMusic(MusicMenu);
  // Writing the stored levels back applies them and starts the menu music.
  SetMusicVolumeLevel(MusicVolumeLevel());
  SetSoundVolumeLevel(SoundVolumeLevel());
  audioClips.clear();
  // The lists are expected to match one to one; extra entries on either
  // side are left out, and a repeated key keeps its first clip.
  const size_t pairs = std::min(SoundKey.size(), SoundValue.size());
  for (size_t i = 0; i < pairs; ++i) audioClips.emplace(SoundKey[i], SoundValue[i]);
}

// --- levels -----------------------------------------------------------------

// Plain device preferences, the save facade's plain family.
int32_t VARNAudioManager::MusicVolumeLevel() const {
  return VARNSaveLoadManager::Instance().GetInt(MusicVolumeLevelKey, DefaultMusicVolumeLevel);
}

void VARNAudioManager::SetMusicVolumeLevel(int32_t level) {
  // Stored before ApplyPlayRule runs, because the rule reads the level back from the store: going
  // from 0 to 3 sets volume 0.6 and then starts the clip, and going to 0 ends in a stop.
  VARNSaveLoadManager::Instance().SetInt(MusicVolumeLevelKey, level);
  if (auto* music = MusicAudioSource.Get()) music->SetVolume(VolumeOf(level));
  ApplyPlayRule();
}

int32_t VARNAudioManager::SoundVolumeLevel() const {
  return VARNSaveLoadManager::Instance().GetInt(SoundVolumeLevelKey, DefaultSoundVolumeLevel);
}

void VARNAudioManager::SetSoundVolumeLevel(int32_t level) {
  VARNSaveLoadManager::Instance().SetInt(SoundVolumeLevelKey, level);
  // The voice source shares this volume, so the level also moves the duck target in InitPlayVO:
  // 0.15 at level 5, 0.06 at level 2.
  const float volume = VolumeOf(level);
  for (const auto* source : {&SFXAudioSource, &SFXStopableAudioSource_Player, &SFXStopableAudioSource_Opponent,
                             &SFXVOSource})
    if (auto* s = source->Get()) s->SetVolume(volume);
}

// --- music ------------------------------------------------------------------

void VARNAudioManager::ApplyPlayRule() {
  auto* music = MusicAudioSource.Get();
  if (!music) return;
  // Read from the store, not from the source, whose volume a duck or fade may have changed.
  const int32_t level = MusicVolumeLevel();
  if (level > 0 && !music->IsPlaying()) {
    music->Play();
    if (music->IsPlaying())
      ::Orvandel::Log::Info([&] {
        return "Music '" + music->Clip()->Name() + "' plays at volume " + Engine::FloatToText(music->Volume());
      });
  } else if (level == 0 && music->IsPlaying()) {
    music->Stop();
  }
}

void VARNAudioManager::SetMusic(const Clip& clip) {
  auto* music = MusicAudioSource.Get();
  if (!music) return;
  Clip chosen = HolidayReplacement(clip);
  // A source plays one clip: another clip ends what played, so the play
  // rule starts the new one.
  if (chosen != music->Clip() && music->IsPlaying()) music->Stop();
  music->SetClip(std::move(chosen));
  music->SetLoop(true);
}

void VARNAudioManager::PlayMusic(const Clip& clip) {
  SetMusic(clip);
  SetMusicVolumeLevel(MusicVolumeLevel());
  ApplyPlayRule();
}

// Starts whatever clip SetMusic left on the source; does nothing if it already plays or the level
// is 0.
void VARNAudioManager::PlayLastMusic() { ApplyPlayRule(); }

void VARNAudioManager::StopMusic() {
  if (auto* music = MusicAudioSource.Get()) music->Stop();
}

void VARNAudioManager::PauseMusic() {
  if (auto* music = MusicAudioSource.Get()) music->Pause();
}

void VARNAudioManager::PlayRandomGameMusic(bool isBoss, bool isWorldBoss) {
  // The world boss track wins when both flags are set; with neither set and no game tracks listed,
  // the current music goes on.
  if (isWorldBoss) {
    PlayMusic(MusicWorldBoss);
  } else if (isBoss) {
    PlayMusic(MusicBoss);
  } else if (!MusicsToGame.empty()) {
    PlayMusic(MusicsToGame[Engine::PresentationRandom::Range(0, static_cast<int32_t>(MusicsToGame.size()))]);
  }
}

VARNAudioManager::Clip VARNAudioManager::HolidayReplacement(const Clip& clip) const {
  if (!PM::PluginManager::IsPluginManagerReady() || !PMBindings::PM_RemoteParameters::CHRISTMAS_MENU()) return clip;
  // Matched by name, so another object for the same track counts as the menu music too; the null
  // tests guard the Name calls.
  if (!clip || !MusicMenu || clip->Name() != MusicMenu->Name()) return clip;
  auto* assets = SharedManager::AssetsManager();
  if (!assets || !assets->AssetBundleExist(HolidayBundle)) return clip;
  const auto bundle = assets->GetAssetBundleForID(HolidayBundle);
  if (!bundle || !bundle->Contains(HolidayMusic)) return clip;
  // Debt: sources play clips by name from resources/Sounds, so the bundle's
  // own sound is not heard yet; its clip takes the table's length.
  return Engine::AudioClip::Find(HolidayMusic);
}

// --- effects ----------------------------------------------------------------

void VARNAudioManager::PlayClickButton() { PlayOneShoot(ClickButton); }

void VARNAudioManager::PlayOneShoot(const std::string& clipName) {
  auto it = audioClips.find(clipName);
  if (it != audioClips.end()) PlayOneShoot(it->second);
}

void VARNAudioManager::PlayOneShoot(const Clip& clip) {
  if (!clip) return;
  if (auto* sfx = SFXAudioSource.Get()) sfx->PlayOneShot(clip);
}

void VARNAudioManager::PlayStopableSFX(const std::string& clipName, bool isPlayer, bool loop) {
  auto it = audioClips.find(clipName);
  if (it != audioClips.end()) PlayStopableSFX(it->second, isPlayer, loop);
}

void VARNAudioManager::PlayStopableSFX(const Clip& clip, bool isPlayer, bool loop) {
  // The two sides have a source each, so a new sound replaces the earlier one of its own side and
  // leaves the other side's running.
  auto* source = (isPlayer ? SFXStopableAudioSource_Player : SFXStopableAudioSource_Opponent).Get();
  if (!source) return;
  source->SetClip(clip);
  source->SetLoop(loop);
  source->Play();
}

void VARNAudioManager::StopStopableSFX(bool isPlayer) {
  if (auto* source = (isPlayer ? SFXStopableAudioSource_Player : SFXStopableAudioSource_Opponent).Get())
    source->Stop();
}

void VARNAudioManager::PlayOneShoot_FootStep_Grass() {
  const auto& names = SoundEffects::FootSteps_Grass;
  PlayOneShoot(names[Engine::PresentationRandom::Range(0, static_cast<int32_t>(names.size()))]);
}

// --- voice-over -------------------------------------------------------------

void VARNAudioManager::FadeMusic(float volume) {
  auto* music = MusicAudioSource.Get();
  if (!music) return;
  // The tween outlives this call, so it holds a handle it can test at each step instead of the raw
  // pointer.
  Engine::Handle<Engine::AudioSource> target = MusicAudioSource;
  // One fade at a time: an older one still running would pull the other way.
  Engine::Tweens::Kill(music);
  // Starting from the current volume avoids a jump when a fade is cut short: a duck stopped at 0.3
  // climbs from 0.3. The target set below lets Kill and IsTweening find this tween by its source.
  Engine::Tweens::To([target] { return target ? target->Volume() : 0.0f; },
                     [target](float v) {
                       if (target) target->SetVolume(v);
                     },
                     volume, kFadeSeconds)
      .SetTarget(music);
}

void VARNAudioManager::RestoreMusicVolume() {
  auto* music = MusicAudioSource.Get();
  if (!music) return;
  const float level = VolumeOf(MusicVolumeLevel());
  // A duck that has only just started still reads the full level.
  if (music->Volume() != level || Engine::Tweens::IsTweening(music)) FadeMusic(level);
}

void VARNAudioManager::InitPlayVO() {
  auto* music = MusicAudioSource.Get();
  auto* voice = SFXVOSource.Get();
  if (!music || !voice) return;
  const float ducked = kDuckShare * voice->Volume();
  // With the voice at 1.0 the target is 0.15: music at 0.4 fades down, while music at 0 is left
  // alone, as a fade would raise it.
  if (music->Volume() > ducked) FadeMusic(ducked);
}

// Ducking is a separate step, InitPlayVO. Without the restore flag no watch is started here, and
// one from an earlier call keeps running.
void VARNAudioManager::PlayVO(const Clip& clip, bool restoreDefaultMusicLevel) {
  if (auto* voice = SFXVOSource.Get(); voice && clip) voice->PlayOneShot(clip);
  if (!restoreDefaultMusicLevel) return;
  StopRoutine(voiceOverWatch_);
  voiceOverWatch_ = StartRoutine(WatchVoiceOver());
}

void VARNAudioManager::StopVO() {
  // Stopped first, or the watch would also find the voice silent and start the restoring fade over
  // again.
  StopRoutine(voiceOverWatch_);
  if (auto* voice = SFXVOSource.Get()) voice->Stop();
  RestoreMusicVolume();
}

Engine::Routine VARNAudioManager::WatchVoiceOver() {
  // Waits one step before the first look, so the music starts back up to about 0.2 s after the
  // voice ends, or after one step if PlayVO had no clip to play and the voice is idle.
  do {
    co_await Engine::WaitForSeconds{kVoiceOverWatchStep};
  } while (SFXVOSource && SFXVOSource->IsPlaying());
  RestoreMusicVolume();
}

}  // namespace Quenthal
