#pragma once
// The chest-token manager as the rest of the game reads it: the boost token
// pool and the request to work the token limits and chest timers out again
// when a chest-related skill changes. The limits themselves come with the
// chests; until then the request does nothing (virtual, so a test can record
// it). Exists only in the scenes
// that create it: Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstdint>

#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ChestManager : public ::Engine::Behaviour,
                     public ::Engine::SceneSingleton<ChestManager>,
                     private IChestTokens {
 public:
  // Listens to the chest skills while it exists.
  ChestManager();
  ~ChestManager() override;

  // Works the token limits and the tokens each chest kind needs out again
  // from the chest skills and the VIP chest-time reductions.
  virtual void RefreshOnPassiveSkills() {}
  // Reads the chests' state and timers from the save.
  void Initialize();
  // The chests' daily reset. Debt: the daily chest limits come with the
  // chests; nothing resets yet.
  void OnDayChange() {}

  int32_t currentChestTokensBoost = 0;

  // Adds a won arena fight's tokens to the current chest (justWinBestArena:
  // a new best level); answers the tokens added. Debt: the chests' tokens
  // come with the chests; none are added yet. Virtual, so a test can record
  // the wins.
  virtual int32_t AddTokensFormArena(bool /*justWinBestArena*/) { return 0; }

 private:
  void OnChestSkillsChanged();
  int32_t ChestTokensBoost() const override { return currentChestTokensBoost; }
  NeighbourEntry<void()> initializeEntry_{SharedManagerNeighbours::ChestsInitialize, [this] { Initialize(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::ChestsOnDayChange, [this] { OnDayChange(); }};
};

}  // namespace Quenthal
