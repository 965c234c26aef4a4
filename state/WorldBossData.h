#pragma once
// The world boss as the central game state holds it: the current boss and
// the end of its period as the game server last sent them, the fights and
// damage of the last fight report, and a callback list run after every
// update of that information. The timer, the boss's state and the server
// exchange come with the world boss; until then a refresh only marks the
// boss's information as asked for, and the boss's information is what
// SetBossInfo was last given. Main thread.

#include <cstdint>
#include <map>
#include <utility>

#include "balance/types/EnumClass.h"
#include "engine/core/Event.h"

namespace Quenthal {

class WorldBossData {
 public:
  // Run once the game-server state is initialised: stops the world-boss
  // timer and asks the server for the boss's information.
  void UpdateWorldBossInfo() { infoRequested = true; }
  // Set by a refresh; the answer that clears it comes with the server exchange.
  bool infoRequested = false;

  // The server's answer to a fight report: the free and paid fights left
  // per hero class, the heroes' damage per class (keyed by the save class
  // id, SharedManager::GetClassId) and the number of fighters.
  void UpdateWorldBossInfo(std::map<int32_t, int32_t> freeFights, std::map<int32_t, int32_t> paidFights,
                           std::map<int32_t, float> heroesDamage, int32_t fighters);
  std::map<int32_t, int32_t> bossFreeFights;
  std::map<int32_t, int32_t> bossPaidFights;
  std::map<int32_t, float> bossHeroesDamage;
  int32_t numberOfFighters = 0;
  // Free fights left for the class this event: 0 before the server's
  // answer, 1 for a class the answer leaves out.
  int32_t GetBossFreeFights(EnumClass heroClass) const;
  // Damage the class dealt this event; 0 when unknown.
  float GetBossHeroesDamage(EnumClass heroClass) const;

  // The server's boss information: the boss type (0 between bosses) and the
  // end of the current period, in the server's seconds since 1970.
  void SetBossInfo(int32_t bossId, int64_t periodEnd);
  // The current boss type once the information is ready, else 0.
  int32_t GetBossID() const { return infoReady_ ? bossId_ : 0; }
  // The period's end minus the game server's current time; past the end,
  // below zero.
  int32_t GetRemainingTimeInSeconds() const;
  // A reward named "world_boss" or "rwd_wboss" waits on the game server.
  bool IsRewardAvailable() const;
  // Run after every update of the information.
  ::Engine::Event<> onInfoUpdate;

 private:
  bool infoReady_ = false;
  // Set by the first answer to a fight report.
  bool heroesInfoLoaded_ = false;
  int32_t bossId_ = 0;
  int64_t periodEnd_ = 0;
};

}  // namespace Quenthal
