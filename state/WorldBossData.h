#pragma once
// The world boss as the central game state holds it. The timer, the boss's
// state and the server exchange come with the world boss; until then a
// refresh only marks the boss's information as asked for.
// Main thread.

#include <cstdint>
#include <map>
#include <utility>

namespace Quenthal {

class WorldBossData {
 public:
  // Run once the game-server state is initialised: stops the world-boss
  // timer and asks the server for the boss's information.
  void UpdateWorldBossInfo() { infoRequested = true; }
  // Set by a refresh; the answer that clears it comes with the server exchange.
  bool infoRequested = false;

  // The server's answer to a fight report: the free and paid fights left
  // per hero class, the heroes' damage per class and the number of fighters.
  void UpdateWorldBossInfo(std::map<int32_t, int32_t> freeFights, std::map<int32_t, int32_t> paidFights,
                           std::map<int32_t, float> heroesDamage, int32_t fighters) {
    bossFreeFights = std::move(freeFights);
    bossPaidFights = std::move(paidFights);
    bossHeroesDamage = std::move(heroesDamage);
    numberOfFighters = fighters;
  }
  std::map<int32_t, int32_t> bossFreeFights;
  std::map<int32_t, int32_t> bossPaidFights;
  std::map<int32_t, float> bossHeroesDamage;
  int32_t numberOfFighters = 0;

  // A reward of the world boss waits on the game server. Debt: the world
  // boss's own reading of the server's rewards replaces this; none waits yet.
  bool IsRewardAvailable() const { return false; }
};

}  // namespace Quenthal
