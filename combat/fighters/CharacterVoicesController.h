#pragma once
// A fighter's voice set: the clip-name lists of its voice lines and body
// sounds, one set per body (and optionally per outfit), read from
// "Audio/AudioPrefabs/{Body}Audio" or "{Body}_{Outfit}Audio" (a JSON object
// of lists of clip names under the list names below; any list may be missing
// or empty). Each getter draws one clip uniformly from its list through the
// game's single random stream, or none from an empty list. Main thread.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

class CharacterVoicesController {
 public:
  using Clips = std::vector<std::string>;

  Clips hurt;
  Clips attack;
  Clips show_force_1;
  Clips show_force_2;
  Clips dying;
  Clips use_skill_1;
  Clips use_skill_2;
  Clips use_skill_3;
  Clips impactArcher;
  Clips impactMage;
  Clips impactWarrior;
  Clips alternative_Impact;
  Clips whoosh;
  Clips additional_whoosh;
  Clips bleeding;
  Clips jumping;
  Clips landing;
  Clips fall;
  Clips slow_start;
  Clips stun;
  Clips Archer_bowPrepareWhoosh;
  Clips Mage_notImpact;
  Clips Mage_teleport;
  Clips Warrior_blockImpact;

  // The list names as the voice files spell them, in the order above.
  static constexpr std::size_t ListCount = 24;
  static const std::array<std::string_view, ListCount>& ListNames();

  // The set under that resource path; none when there is no such resource
  // or it is no JSON object (logged). Entries that are not texts are skipped.
  static std::shared_ptr<const CharacterVoicesController> Load(std::string_view resourcePath);
  static CharacterVoicesController FromJSON(const Engine::JsonValue& json);

  std::optional<std::string> GetHurtAudio() const { return Draw(hurt); }
  std::optional<std::string> GetAttackAudio() const { return Draw(attack); }
  // show_force_1 for group 0, show_force_2 otherwise.
  std::optional<std::string> GetShowForceAudio(int group) const {
    return Draw(group == 0 ? show_force_1 : show_force_2);
  }
  std::optional<std::string> GetDyingAudio() const { return Draw(dying); }
  std::optional<std::string> GetUseSkill1Audio() const { return Draw(use_skill_1); }
  std::optional<std::string> GetUseSkill2Audio() const { return Draw(use_skill_2); }
  std::optional<std::string> GetUseSkill3Audio() const { return Draw(use_skill_3); }
  // The alternative list when asked and not empty; else by the attacker's
  // class (the bow and the staff have their own, every other class the
  // warriors'); none for a value that is no class.
  std::optional<std::string> GetImpactAudio(EnumClass attackerClass, bool alternativeImpact) const;
  std::optional<std::string> GetWhooshAudio() const { return Draw(whoosh); }
  std::optional<std::string> GetAdditionalWhooshAudio() const { return Draw(additional_whoosh); }
  std::optional<std::string> Archer_GetBowPrepareWhooshAudio() const { return Draw(Archer_bowPrepareWhoosh); }
  std::optional<std::string> Mage_GetNotImpactAudio() const { return Draw(Mage_notImpact); }
  std::optional<std::string> Warrior_GetBlockImpactAudio() const { return Draw(Warrior_blockImpact); }
  std::optional<std::string> Mage_GetTeleportAudio() const { return Draw(Mage_teleport); }
  std::optional<std::string> GetBleedingAudio() const { return Draw(bleeding); }
  std::optional<std::string> GetJumpingAudio() const { return Draw(jumping); }
  std::optional<std::string> GetLandingAudio() const { return Draw(landing); }
  std::optional<std::string> GetFallAudio() const { return Draw(fall); }
  std::optional<std::string> GetSlowStartAudio() const { return Draw(slow_start); }
  std::optional<std::string> GetStunAudio() const { return Draw(stun); }

 private:
  static std::optional<std::string> Draw(const Clips& clips);
  std::array<Clips*, ListCount> Lists();
};

}  // namespace Quenthal
