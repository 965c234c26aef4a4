#pragma once
// The special events' fights: each event type's set-up (the fight manager's
// forced fighters and opponents, scaled to the player's party), the Survival
// and Skillsinger opponents it generates, and what the fight asks during it:
// the background of an event's fight and the skills of its given hero. The
// set-ups are defined with the events (screens/events/SpecialGameEventsSetups.cpp);
// what the fight reads lives here, below the fight.
//
// Rules it keeps:
//   - every set-up reseeds the shared random generator from the time of day;
//   - EvasionMaster and ArcaneMarksman have no set-up: they start no fight
//     (HasSetup tells the screen before it takes the entry);
//   - health and damage are floored before any multiplier, and a generated
//     opponent has at least 50 health and 10 damage.
// Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/SpecialGameEventType.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

// What the set-ups read of the player: the party's best values over the
// three hub heroes, the hub heroes' classes and whether each is unlocked,
// and the saved hero records.
struct SpecialEventParty {
  float damage = 0;
  float maxHP = 0;
  float attackSpeed = 0;
  float movementSpeed = 0;
  float stunChance = 0;
  float lifeSteal = 0;
  float cdReduction = 0;
  float hpRegen = 0;
  std::array<EnumClass, 3> hubClasses{EnumClass::WeaponShield, EnumClass::WeaponShield, EnumClass::WeaponShield};
  std::array<bool, 3> hubUnlocked{true, false, false};
  // The saved record of a class's hero; null when there is none.
  std::function<::Engine::JsonValue(EnumClass)> recordOfClass;
  // A saved record at random, never the previous one twice in a row; reload
  // reads the records from the save first. None without records.
  std::function<std::optional<::Engine::JsonValue>(bool reload)> randomRecord;

  // The party of the game's central state and roster.
  static SpecialEventParty FromGame();
};

class SpecialGameEventsManager {
 public:
  static constexpr int32_t SurvivalSpecialGameEvent_MaxAmountOfEnemies = 20;

  // EvasionMaster 2, Sumo and ClimbFast 100, ArcaneMarksman 0; any other
  // event one of the six story backgrounds, 0 to 5, drawn.
  static int32_t GetInGameBGID(SpecialGameEventType type);

  // The two skills of the first two skill buttons: of the boss the player
  // controls (1 to 6; none for another id), and of the sumo hero.
  static std::optional<std::array<EnumSkillType, 2>> BossControlDefaultSkillsSet(int32_t bossId);
  static std::array<EnumSkillType, 2> SumoDefaultSkillsSet();

  // The fight against the special event: the game type, then its set-up,
  // which starts the fight through the hub's story-fight door.
  static void StartSpecialEvent(SpecialGameEventType specialGameEventType);
  static void SetupSpecialEvent(SpecialGameEventType specialGameEventType);
  // The set-up alone, on the given party; false (nothing more written) for a
  // type without one.
  static bool SetupSpecialEvent(SpecialGameEventType specialGameEventType, const SpecialEventParty& party);
  // Whether the type has a fight to start.
  static bool HasSetup(SpecialGameEventType specialGameEventType);

  // A generated opponent of the Survival event (id 0 to 19), or with
  // forceModifier of the Skillsinger event.
  static ::Engine::JsonValue SpecialEvent_Survival_GetEnemyJSON(int32_t id, bool forceModifier);
  static ::Engine::JsonValue SpecialEvent_Survival_GetEnemyJSON(int32_t id, bool forceModifier,
                                                                const SpecialEventParty& party);

  // The fight manager's event checks: the opponent is a boss (BossKiller).
  static bool IsVsBoss();

  // The survival event's current enemy number; its fights set it.
  static inline int32_t CurrentSpecialGameEvent_Survival_EnemyId = 0;
  // The boss the player controls in the BossControl event; its set-up sets it.
  static inline int32_t CurrentSpecialGameEvent_BossControl_BossId = 0;
  // Two bodies per class for the generated opponents, drawn with opponent 0.
  static inline std::map<EnumClass, std::vector<int32_t>> survivalAvailableSkins;

 private:
  static inline ::Engine::RunWide runWide_{CurrentSpecialGameEvent_Survival_EnemyId,
                                           CurrentSpecialGameEvent_BossControl_BossId, survivalAvailableSkins};
};

}  // namespace Quenthal
