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
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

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
  // The week's and the day's seeds of the colosseum's random sequences, as
  // the last run start or screen set them. Debt: the seeded sequences come
  // with the colosseum's run; the records below draw from the game's own
  // generator.
  static void SetupSeed(int32_t weekSeed, int32_t daySeed) {
    SEED = weekSeed;
    SEED_DAY = daySeed;
  }
  static inline int32_t SEED = 0;
  static inline int32_t SEED_DAY = 0;
  static inline ::Engine::RunWide runWide_{SEED, SEED_DAY};
  // The hero of the week: a generated record of the class heroTypeId mod 8.
  static ::Engine::JsonValue GetPlayerJSON(int32_t heroTypeId);
  // A run's opponent number id: a generated record of a random class.
  // Debt: its strength rising with id and its shared body tier come with
  // the colosseum's run.
  static ::Engine::JsonValue GetEnemyJSON(int32_t id);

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
