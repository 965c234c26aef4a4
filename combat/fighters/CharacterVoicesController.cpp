/*
 * Reads a voice set from JSON into its clip lists and picks clips from them. Load fetches and
 * parses the text, FromJSON sorts the clip names into the lists, and the getters then go through
 * Draw, which copies out one name or gives none. The names and the lists are matched purely by
 * position, so the two tables must stay in step.
 */
#include "combat/fighters/CharacterVoicesController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

// Entry i here names the list at entry i of Lists(). Swapping two entries in only one of them
// would file clips under the wrong list without any error.
const std::array<std::string_view, CharacterVoicesController::ListCount>& CharacterVoicesController::ListNames() {
  static constexpr std::array<std::string_view, ListCount> names = {
      "hurt",         "attack",           "show_force_1",       "show_force_2",          "dying",
      "use_skill_1",  "use_skill_2",      "use_skill_3",        "impactArcher",          "impactMage",
      "impactWarrior", "alternative_Impact", "whoosh",          "additional_whoosh",     "bleeding",
      "jumping",      "landing",          "fall",               "slow_start",            "stun",
      "Archer_bowPrepareWhoosh", "Mage_notImpact", "Mage_teleport", "Warrior_blockImpact",
  };
  return names;
}

// The pointers lead into this very object, so they must not outlive it; FromJSON uses them only
// while its local set is alive.
std::array<CharacterVoicesController::Clips*, CharacterVoicesController::ListCount> CharacterVoicesController::Lists() {
  return {&hurt,          &attack,         &show_force_1, &show_force_2,        &dying,
          &use_skill_1,   &use_skill_2,    &use_skill_3,  &impactArcher,        &impactMage,
          &impactWarrior, &alternative_Impact, &whoosh,   &additional_whoosh,   &bleeding,
          &jumping,       &landing,        &fall,         &slow_start,          &stun,
          &Archer_bowPrepareWhoosh, &Mage_notImpact, &Mage_teleport, &Warrior_blockImpact};
}

CharacterVoicesController CharacterVoicesController::FromJSON(const Engine::JsonValue& json) {
  CharacterVoicesController voices;
  const auto lists = voices.Lists();
  for (std::size_t i = 0; i < ListCount; ++i) {
    const Engine::JsonValue* list = json.Find(ListNames()[i]);
    // Such a list simply stays empty, and its getter later answers none.
    if (!list || !list->IsArray()) continue;
    for (const Engine::JsonValue& clip : list->Items())
      if (auto name = clip.GetString(); name && !name->empty()) lists[i]->emplace_back(*name);
  }
  return voices;
}

std::shared_ptr<const CharacterVoicesController> CharacterVoicesController::Load(std::string_view resourcePath) {
  const std::optional<std::string> text = Engine::Resources::LoadText(resourcePath);
  if (!text) return nullptr;
  auto parsed = Engine::JsonReader::Parse(*text);
  if (!parsed.ok || !parsed.value.IsObject()) {
    Engine::Debug::LogError(fmt::format("CharacterVoicesController: \"{}\" is not a JSON object.", resourcePath));
    return nullptr;
  }
  return std::make_shared<const CharacterVoicesController>(FromJSON(parsed.value));
}

std::optional<std::string> CharacterVoicesController::Draw(const Clips& clips) {
  // Has to come first: an empty list has no index that could be drawn.
  if (clips.empty()) return std::nullopt;
  // Relies on Range leaving out its upper bound: three clips ask for Range(0, 3) and need an index
  // from 0 to 2.
  return clips[static_cast<std::size_t>(Engine::PresentationRandom::Range(0, static_cast<int32_t>(clips.size())))];
}

std::optional<std::string> CharacterVoicesController::GetImpactAudio(EnumClass attackerClass,
                                                                     bool alternativeImpact) const {
  if (alternativeImpact && !alternative_Impact.empty()) return Draw(alternative_Impact);
  // A class added to the enum needs a case here, or its blows yield no clip.
  switch (attackerClass) {
    case EnumClass::WeaponShield:
    case EnumClass::Spearman:
    case EnumClass::Reaper:
    case EnumClass::Assassin:
    case EnumClass::Paladin:
    case EnumClass::Shinobi:
      return Draw(impactWarrior);
    case EnumClass::Archer:
      return Draw(impactArcher);
    case EnumClass::Mage:
      return Draw(impactMage);
    default:
      return std::nullopt;
  }
}

}  // namespace Quenthal
