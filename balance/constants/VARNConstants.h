#pragma once
// The game's fixed names and numbers, as static members: scene names, the
// names of stored values, and the values play reads everywhere. Everything
// here is constant except VARNDefaultTimeScale, which the fight writes while
// auto battle runs. Grouped as the game reads them; each group grows here
// as the features that read it arrive.

#include <string_view>

namespace Quenthal {

class VARNConstants {
 public:
  // ---- Scene names ------------------------------------------------------------
  static constexpr std::string_view SplashSceneName = "SplashScene";
  static constexpr std::string_view IntroSceneName = "Main_Scene";
  // Prefix of the numbered cutscene scenes.
  static constexpr std::string_view CutsceneName = "Cutscene_";
  static constexpr std::string_view MainSceneName = "Main_Scene";
  static constexpr std::string_view FightSceneName = "FightScene";
  static constexpr std::string_view EventMenuSceneName = "Event";
  static constexpr std::string_view CutSceneIntro = "Cutscene_Intro";
  static constexpr std::string_view HostGameSceneName = "HostGameScene";
  static constexpr std::string_view ClientGameSceneName = "ClientGameScene";
  static constexpr std::string_view ChristmasSceneName = "ChristmasEventScene";

  // ---- Names of stored values ---------------------------------------------------
  static constexpr std::string_view VARNMusicVolumeLevel = "SettingMusicVolumeLevel";
  static constexpr std::string_view VARNSoundVolumeLevel = "SettingSoundVolumeLevel";

  // ---- Presentation, limits and switches -----------------------------------------
  // The time scale of normal play; the fight keeps the auto-battle speed
  // here while auto battle is on, and closing the pause popup restores it.
  static inline float VARNDefaultTimeScale = 1.0f;
  // Steps of the music and sound volume settings.
  static constexpr int VARNVolumeLevels = 5;

  // ---- Members computed on each call -----------------------------------------------
  // "Cutscene_Intro" and "Cutscene_2" to "Cutscene_8", exactly; there is no
  // cutscene 1.
  static bool IsCutscene(std::string_view sceneName);
};

}  // namespace Quenthal
