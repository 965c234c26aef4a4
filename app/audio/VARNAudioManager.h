#pragma once
// The game's music, sound effects and voice-over, on five audio sources of
// the first scene's surviving managers object. Keeps the player's music and
// sound levels (0 to 5; level L plays at volume L / 5) in the device
// preferences; the sound level drives the effect, both stoppable and the
// voice-over sources alike.
//
// Rules it keeps:
//   - Play rule: music plays while the stored music level is above 0 and
//     stops at 0; it is started or stopped only when that differs.
//   - Voice-over ducks the music to 0.15 of the voice volume; a watch every
//     0.2 s of game time fades it back to its level once the voice ends. At
//     most one watch runs. Fades are 1 s volume tweens, one at a time (a new
//     one replaces the running one).
//   - The holiday menu music replaces the menu music while the remote switch
//     is on and its content bundle is loaded.
//   - Names missing from the clip table and absent clips are ignored.
// Main thread; Instance is set at creation and cleared when destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class VARNAudioManager final : public Engine::Behaviour {
 public:
  using Clip = std::shared_ptr<Engine::AudioClip>;

  static constexpr const char* MusicVolumeLevelKey = "SettingMusicVolumeLevel";
  static constexpr const char* SoundVolumeLevelKey = "SettingSoundVolumeLevel";
  static constexpr int32_t DefaultMusicVolumeLevel = 2;
  static constexpr int32_t DefaultSoundVolumeLevel = 5;
  static constexpr const char* HolidayBundle = "menu_christmas";
  static constexpr const char* HolidayMusic = "musicChristmas";

  static VARNAudioManager* Instance();

  // Content, set by the scene's builder.
  Engine::Handle<Engine::AudioSource> MusicAudioSource;
  Engine::Handle<Engine::AudioSource> SFXAudioSource;
  Engine::Handle<Engine::AudioSource> SFXStopableAudioSource_Player;
  Engine::Handle<Engine::AudioSource> SFXStopableAudioSource_Opponent;
  Engine::Handle<Engine::AudioSource> SFXVOSource;
  Clip MusicMenu;
  Clip MusicMenu_CutSceneResurrection;
  Clip MusicBoss;
  Clip MusicWorldBoss;
  std::vector<Clip> MusicsToGame;
  Clip ClickButton;
  // Paired by index into the clip table at the first frame.
  std::vector<std::string> SoundKey;
  std::vector<Clip> SoundValue;

  std::unordered_map<std::string, Clip> audioClips;

  int32_t MusicVolumeLevel() const;
  void SetMusicVolumeLevel(int32_t level);
  int32_t SoundVolumeLevel() const;
  void SetSoundVolumeLevel(int32_t level);

  // Sets the clip (or its holiday replacement) and loops it; does not start it.
  void SetMusic(const Clip& clip);
  void PlayMusic(const Clip& clip);
  void PlayLastMusic();
  void StopMusic();
  void PauseMusic();
  void PlayRandomGameMusic(bool isBoss, bool isWorldBoss);

  void PlayClickButton();
  void PlayOneShoot(const std::string& clipName);
  void PlayOneShoot(const Clip& clip);
  void PlayStopableSFX(const std::string& clipName, bool isPlayer, bool loop);
  void PlayStopableSFX(const Clip& clip, bool isPlayer, bool loop);
  void StopStopableSFX(bool isPlayer);
  void PlayOneShoot_FootStep_Grass();

  void InitPlayVO();
  void PlayVO(const Clip& clip, bool restoreDefaultMusicLevel);
  void StopVO();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyPlayRule();
  void FadeMusic(float volume);
  void RestoreMusicVolume();
  Engine::Routine WatchVoiceOver();
  Clip HolidayReplacement(const Clip& clip) const;

  Engine::RoutineHandle voiceOverWatch_;
  NeighbourEntry<void()> pauseMusicEntry_{SharedManagerNeighbours::PauseMusic, [this] { PauseMusic(); }};
  NeighbourEntry<void(const std::string&)> oneShotEntry_{SharedManagerNeighbours::PlayOneShot,
                                                        [this](const std::string& clip) { PlayOneShoot(clip); }};
};

}  // namespace Quenthal
