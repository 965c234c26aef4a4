#pragma once
// What the fighters ask of the managers above the fight: the experience
// level of a save slot, the clans' upgrade bonuses, the colosseum's perk
// caps, the big events' bonuses, the raid and world bosses and the
// tutorial's mentor. Each owner fills its own entry while it
// lives (or the game's start-up wiring fills it); an empty one answers the
// default named beside it. The slots' rules are config/NeighbourSlot.h's.
// Main thread.

#include <cstdint>
#include <functional>
#include <optional>

#include "balance/types/ItemStatEnums.h"
#include "combat/records/EnumEventBonus.h"
#include "combat/records/EnumPerkType.h"
#include "config/NeighbourSlot.h"
#include "engine/math/Vector2.h"

namespace Quenthal {

class CharacterBase;
class SkeletonController;

struct FighterNeighbours {
  // The level reached with the experience stored for a save slot. Empty:
  // the record's own level stands.
  static inline NeighbourSlot<int32_t(int32_t saveID)> LevelOfSaveSlot;
  // The player's clan upgrade bonus of a stat, in percent; none where the
  // clans hold no such bonus. Empty: no clan bonus.
  static inline NeighbourSlot<std::optional<float>(EnumItemStat stat)> ClansUpgradeValue;
  // The colosseum's cap of a perk. Empty: no cap.
  // filled by CompetitiveGameplayManager while it lives
  static inline NeighbourSlot<float(EnumPerkType perk)> PerkMaxValue;
  // The bought level of an event bonus, and a bonus's value at a level.
  // Empty: level 0, value 0. Both filled by Event_BonusesManager while it lives.
  static inline NeighbourSlot<int32_t(Enum_Bonus bonus)> EventBonusLevel;
  static inline NeighbourSlot<float(int32_t level, Enum_Bonus bonus)> EventBonusValue;
  // The level of the clan's raid boss. Empty: level 0 (no reduction).
  static inline NeighbourSlot<int32_t()> ClanRaidBossLevel;
  // The world boss fight's count of a hit on its boss. Empty: not counted.
  static inline NeighbourSlot<void(float damage)> WorldBossGotDamage;
  // The tutorial's mentor over a fighter knocked down in its first fight:
  // shows its heal texts and calls standUp once they are read. Empty: the
  // fighter stands up at once.
  static inline NeighbourSlot<void(std::function<void()> standUp)> TutorialHealMentor;

  // ---- death and the controllers ----
  // The developer's character gallery is the scene: nobody dies there.
  // Empty: not the gallery.
  // filled by CharactersGalleryManager (tools/debug/) while it lives
  static inline NeighbourSlot<bool()> IsCharacterGallery;
  // The colosseum: shows its counter, takes an enemy's death, and the
  // enemies of one run. Empty: nothing shown, 250 enemies.
  // filled by CompetitiveGameplayManager while it lives
  static inline NeighbourSlot<void(int32_t value)> CompetitiveSetValue;
  static inline NeighbourSlot<void(CharacterBase* fighter)> CompetitiveOnEnemyDie;
  static inline NeighbourSlot<int32_t()> CompetitiveMaxAmountOfEnemies;
  // The survival tower: frees an enemy's depth slot, shows its counter,
  // takes an enemy's death, and the enemies of one run. Empty: nothing
  // freed or shown, 50 enemies.
  // filled by SurvivalTowerGameplayManager while it lives
  static inline NeighbourSlot<void(float depth)> SurvivalTowerReleaseZOrder;
  static inline NeighbourSlot<void(int32_t value)> SurvivalTowerSetValue;
  static inline NeighbourSlot<void(CharacterBase* fighter)> SurvivalTowerOnEnemyDie;
  static inline NeighbourSlot<int32_t()> SurvivalTowerMaxAmountOfEnemies;
  // The Survival event's counter. Empty: nothing shown.
  // filled by SpecialGameEventUI_SurvivalChallenge in game/FightServicesTeams.cpp
  static inline NeighbourSlot<void(int32_t value)> SurvivalChallengeSetValue;
  // The special event of the fight is against a boss. Empty: it is not.
  // filled by SpecialGameEventsManager in game/FightServicesTeams.cpp
  static inline NeighbourSlot<bool()> IsVsBoss;
  // The tutorial's fight-and-inventory track stands at its seventh fight.
  // Empty: it does not.
  static inline NeighbourSlot<bool()> IsTutorialSeventhFight;

  // ---- status effects ----
  // The colosseum's perk-choice popup is open. Empty: it is not.
  // filled by CompetitiveGameplayManager while it lives
  static inline NeighbourSlot<bool()> PerksPopupActive;

  // ---- weapons ----
  // The world boss's fixed point in its fight, which an arrow passing it
  // hits. Empty: no boss to pass.
  static inline NeighbourSlot<std::optional<Engine::Vector2>()> WorldBossPosition2D;
  // A world boss's rig was made; the world boss fight puts its dragon on it.
  // filled by WorldBossServices (screens/modes/worldboss/) while the game runs
  static inline NeighbourSlot<void(SkeletonController& rig)> WorldBossRigCreated;

  // ---- computer opponent ----
  // The player's points in the running special event, which soften the
  // Sumo opponent. Empty: no points.
  // filled by SpecialEventsManager (screens/events/) in game/FightServicesTeams.cpp
  static inline NeighbourSlot<int32_t()> PointsInEvent;
};

}  // namespace Quenthal
