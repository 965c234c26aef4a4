#pragma once
// The colosseum's fight: the run's counters (the same numbers the fight's
// death rules raise), the depths free for opponents, the pool's batch size
// and the perks the hero receives, offered to the fight while it lives.
// Debt: the colosseum's HUD and the perks' effects come with the game
// modes; a perk is only counted. Instance is set when created and cleared
// when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <vector>

#include "combat/fight/FightNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/EnumPerkType.h"
#include "combat/records/ModeRunCounters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class CompetitiveGameplayManager : public ::Engine::Behaviour,
                                   public ::Engine::SceneSingleton<CompetitiveGameplayManager> {
 public:
  static inline int32_t& enemyId = CompetitiveGameplayCounters::enemyId;
  static inline int32_t& WIN = CompetitiveGameplayCounters::WIN;
  // Opponents the pool prepares at once.
  static constexpr int32_t CompetitiveMaxAmountOfEnemiesLoad = 10;
  // Opponents of one run: the remote "_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES" (250).
  static int32_t CompetitiveMaxAmountOfEnemies();

  // Starts a run's fight: no perk given yet.
  void Init();
  // A free depth for a new opponent; the colosseum shows one at a time, so
  // always the same one.
  float GetAvailableZOrder() const { return 1; }
  void AddPerk(EnumPerkType perk) { ++perks[perk]; }
  std::map<EnumPerkType, int32_t> perks;

 private:
  NeighbourEntry<float()> depthEntry_{FightNeighbours::CompetitiveAvailableZOrder,
                                      [this] { return GetAvailableZOrder(); }};
  NeighbourEntry<int32_t()> loadEntry_{FightNeighbours::CompetitiveMaxAmountOfEnemiesLoad,
                                       [] { return CompetitiveMaxAmountOfEnemiesLoad; }};
  NeighbourEntry<void(EnumPerkType)> perkEntry_{FightNeighbours::CompetitiveAddPerk,
                                                [this](EnumPerkType perk) { AddPerk(perk); }};
  NeighbourEntry<int32_t()> maximumEntry_{FighterNeighbours::CompetitiveMaxAmountOfEnemies,
                                          [] { return CompetitiveMaxAmountOfEnemies(); }};
};

}  // namespace Quenthal
