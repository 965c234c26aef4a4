#pragma once
// The names of the game's sound effects: the keys of the audio manager's
// clip table, and the clip names of resources/Audio/clips.json.

#include <array>

namespace Quenthal {

struct SoundEffects {
  static constexpr std::array<const char*, 8> FootSteps_Grass = {
      "Footstep_grass_000", "Footstep_grass_001", "Footstep_grass_002", "Footstep_grass_003",
      "Footstep_grass_004", "Footstep_grass_005", "Footstep_grass_006", "Footstep_grass_007"};
  static constexpr const char* SceneIn = "SceneIn";
  static constexpr const char* SceneOut = "SceneOut";
  static constexpr const char* ShowPopup = "ShowPopup";
  static constexpr const char* SpecialOffer = "SpecialOffer";
  static constexpr const char* Diamonds_Received = "Diamonds_Received";
  static constexpr const char* Tickets = "Tickets";
  static constexpr const char* NewItem = "NewItem";
  static constexpr const char* Spear_Throw_Throw = "Spear_Throw_Throw";
  static constexpr const char* Spear_Throw_Hit = "Spear_Throw_Hit";
  static constexpr const char* Chest_Show = "Chest_Show";
};

}  // namespace Quenthal
