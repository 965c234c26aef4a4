#pragma once
// What the fight scene's manager asks of the managers above the fight (the
// tutorial, the chests, the modes, the events, the clans, the real-time
// layer, the debug menu): each owner fills its own entry while it lives, or
// the game's start-up wiring fills it (game/FightServices*.cpp); an empty
// one answers the default named beside it. The slots' rules are
// config/NeighbourSlot.h's. Main thread.

#include <cstdint>
#include <functional>

#include "config/NeighbourSlot.h"

namespace Quenthal {

struct FightNeighbours {
  // ---- the start of a fight (GameManagerStart.cpp; filled in game/FightServicesStart.cpp) ----

  // The values of the tutorial's steps the start compares
  // (EnumTutorialEntryStep, EnumTutorialFightAndInventoryStep).
  static constexpr int32_t TutorialEntryStartEasyFight = 0;
  static constexpr int32_t TutorialEntryFinished = 8;
  static constexpr int32_t TutorialFightSeventhFight = 6;
  // The tutorial's entry track. Empty: finished, as with no tutorial.
  static inline NeighbourSlot<int32_t()> TutorialEntryStep;
  // The tutorial's in-fight overlays of its first fight; done runs when
  // they end. Empty: done runs at once.
  static inline NeighbourSlot<void(std::function<void()> done)> InitializeInGameTutorialFlow;
  // The chests' just-added token counts that the result shows: zeroed.
  // Empty: nothing to zero.
  static inline NeighbourSlot<void()> ClearJustAddedChestTokens;
  // The connectivity monitor stops for the fight. Empty: none runs.
  static inline NeighbourSlot<void()> StopReachabilityCheck;
  // The debug menu's switch that makes both fighters immortal. Empty: off.
  static inline NeighbourSlot<bool()> IsCheatImmortal;
  // The survival tower's and the colosseum's run managers: their set-up,
  // and the tower's spawn timer. Empty: nothing.
  static inline NeighbourSlot<void()> SurvivalTowerInit;
  static inline NeighbourSlot<void()> SurvivalTowerStartTimer;
  static inline NeighbourSlot<void()> CompetitiveInit;
  // The world boss walks into the arena, then next runs. Empty: next runs
  // at once.
  static inline NeighbourSlot<void(std::function<void()> next)> WorldBossEnterArena;
  // Registers a world-boss fight of that hero class with the server; on
  // success the class has one free fight fewer (not below 0). Empty:
  // nothing registered.
  static inline NeighbourSlot<void(int32_t heroClass)> StartWorldBossFight;

  // ---- end of the start of a fight ----

  // ---- the player's team and the opponents (GameManagerTeams.cpp, GameManagerEnemies.cpp;
  //      filled in game/FightServicesTeams.cpp) ----

  // ---- end of the team and the opponents ----
};

}  // namespace Quenthal
