#pragma once
// The chest-token manager as the rest of the game reads it: the boost token
// pool, the tokens a story win brings (its base and the bonus the pool
// adds), the daily refills of the pool by video and by diamonds, and the
// request to work the token limits and chest timers out again when a
// chest-related skill changes. Debt: the base tokens of a level, the chests
// and their limits come with the chests; until then the base is the settable
// tokensFromLevelBase and the request does nothing (virtual, so a test can
// record it). Exists only in the scenes
// that create it: Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstdint>

#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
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

  // The refill and boost values of the token model.
  struct ChestTokensData {
    int32_t tokensBoostRefilledByAds = 30;
    int32_t adsLimitDaily = 5;
    int32_t tokensBoostRefilledByDiamonds = 30;
    int32_t refillByDiamondsLimit = 5;
    int32_t costRefillInDiamonds = 20;
    // A win's tokens are multiplied by this while the boost pool lasts.
    float tokensBoostMultiplier = 2;
  };
  ChestTokensData chestTokensData;

  // The boost pool.
  int32_t currentChestTokensBoost = 0;
  // The base tokens of a win on the current level (settable until the
  // chests work them out).
  int32_t tokensFromLevelBase = 10;
  // What the last win added and took from the pool, for the result widgets.
  int32_t justAddedBase = 0;
  int32_t justAddedBonus = 0;
  int32_t justReducedPool = 0;

  int32_t TokensFromCurrentArenaLevelBase(bool justWinBestArena) const;
  // (multiplier - 1) x min(pool, base); isMaxOnLevel: the pool covers the
  // whole base. With justAdded, the bonus of the win just added.
  int32_t TokensFromCurrentArenaLevelBonus(bool& isMaxOnLevel, bool justWinBestArena, bool justAdded) const;
  // (multiplier - 1) x base: the bonus of a full pool.
  int32_t GetMaxBonus(bool justWinBestArena) const;
  // Adds a won arena fight's tokens to the current chest (justWinBestArena:
  // a new best level); answers the tokens added. Debt: the chests' tokens
  // come with the chests; none are added yet. Virtual, so a test can record
  // the wins.
  virtual int32_t AddTokensFormArena(bool /*justWinBestArena*/) { return 0; }
  void ClearJustAddedVariables();

  // Refills left today: cloud ints "CurrentAdsLimit" and
  // "CurrentRefillByDiamondsLimit" (5 each by default).
  int32_t currentAdsLimit() const;
  void SetcurrentAdsLimit(int32_t value);
  int32_t currentRefillByDiamondsLimit() const;
  void SetcurrentRefillByDiamondsLimit(int32_t value);
  // 10 until the tutorial's refill is done (cloud int "TutorialRefill" < 2).
  int32_t GetCostRefillInDiamonds() const;
  // A rewarded video refills the pool, when refills are left and a video is available.
  void RefillByAds();
  // Diamonds refill the pool, when refills are left; the tutorial's first
  // refill costs 10 and tops the balance up to pay it.
  void RefillByDiamonds();

  static inline ::Engine::Event<> OnRefillByTime;
  static inline ::Engine::Event<> OnRefillByAds;
  static inline ::Engine::Event<> OnRefillByDiamonds;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{OnRefillByTime, OnRefillByAds, OnRefillByDiamonds};

 private:
  void OnChestSkillsChanged();
  void OnRefillVideo(bool watched);
  // The end of each refill: the summary may remind of a full pool again.
  void AfterRefill();
  int32_t ChestTokensBoost() const override { return currentChestTokensBoost; }
  NeighbourEntry<void()> initializeEntry_{SharedManagerNeighbours::ChestsInitialize, [this] { Initialize(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::ChestsOnDayChange, [this] { OnDayChange(); }};
};

}  // namespace Quenthal
