#pragma once
// The arena chest's token model. Won fights add tokens to the current chest,
// whose type the saga (a remote list of chest types) gives by the saved
// step; a full chest opens and the saga moves one step on, wrapping. A boost
// pool adds (multiplier - 1) times the tokens it gives up to every win; it
// refills by time up to refillBaseLimit, and by videos and diamonds within
// daily limits that the day change restores. A base-token video tops the
// chest itself up. The model also counts the champions chest's wins.
//
// Rules it keeps:
//   - every saved value is read through the save facade's cloud accessors on
//     each read and written at once; nothing is cached;
//   - the chest tokens are capped at max("_GAME_MAX_TOKENS_CAP" + the
//     ExtraTokens skill, the tokens held), the pool at
//     "_GAME_MAX_TOKENS_BOOST_CAP"; additions past a cap are cut silently;
//   - float products are computed in 32 bits and truncated toward zero;
//   - the data set's record is overwritten whole on every application; six
//     of its values are the data set's less (or plus) the skills and VIP
//     bonuses, recomputed when those change.
// Exists only in the scenes that create it: Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/save/SavedRange.h"
#include "balance/types/EnumChestType.h"
#include "combat/records/GameType.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "screens/chests/ChestTokensData.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// What a base-token video would do now.
enum class ChestTokensAdRefillState : int32_t {
  Disabled = 0,
  Refill = 1,
  RefillToOpen = 2,
  AdUnavailable = 3,
  AdUnavailableWithTime = 4,
};

class ChestManager : public ::Engine::Behaviour,
                     public ::Engine::SceneSingleton<ChestManager>,
                     private IChestTokens {
 public:
  // The saved keys (cloud container with its device mirror).
  static constexpr const char* CurrentSagaStepKey = "CurrentSagaStep";
  static constexpr const char* CurrentChestTokensKey = "CurrentChestTokens";
  static constexpr const char* CurrentChestTokensBoostKey = "CurrentChestTokensBoost";
  // The tokens held and the boost pool: counts, stored at most at their caps.
  static constexpr SavedRange<int32_t> ChestTokensRange = SavedCountRange;
  // The saga's step and the champions chest's wins only count up.
  static constexpr SavedRange<int32_t> ChestTallyRange = SavedCountRange;
  static constexpr const char* CurrentAdsLimitKey = "CurrentAdsLimit";
  static constexpr const char* CurrentAdsLimitBaseTokensKey = "CurrentAdsLimitBaseTokens";
  static constexpr const char* CurrentRefillByDiamondsLimitKey = "CurrentRefillByDiamondsLimit";
  static constexpr const char* TutorialRefillKey = "TutorialRefill";
  static constexpr const char* ChampionsChestWinsKey = "ChampionsChestWins";
  static constexpr const char* ChampionsChestIsActiveKey = "ChampionsChestIsActive";

  // Listens to the chest skills while it exists, and takes the chest data
  // set the loader already holds.
  ChestManager();
  ~ChestManager() override;

  // ---- saved values ----
  int32_t currentStepInSaga() const;
  // The saga's entry at the step, the step taken modulo the saga's length.
  EnumChestType currentChestType() const;
  int32_t currentChestTokens() const;
  // Stores min(value, maxCapChestTokens).
  void SetcurrentChestTokens(int32_t value);
  // Computed on every read; also kept in _maxCapChestTokens.
  int32_t maxCapChestTokens();
  int32_t currentChestTokensBoost() const;
  // Stores min(value, "_GAME_MAX_TOKENS_BOOST_CAP").
  void SetcurrentChestTokensBoost(int32_t value);
  int32_t currentAdsLimit() const;
  void SetcurrentAdsLimit(int32_t value);
  int32_t currentAdsLimitBaseTokens() const;
  void SetcurrentAdsLimitBaseTokens(int32_t value);
  int32_t currentRefillByDiamondsLimit() const;
  void SetcurrentRefillByDiamondsLimit(int32_t value);
  // The saga as read now: the remote list, the shipped one when that is empty
  // or holds anything but chest types (then with an error line).
  static std::vector<int32_t> Saga();

  // ---- the chest ----
  // Tokens the current chest needs, less the subscription's reduction.
  int32_t GetNeededTokensForCurrentChest() const;
  // Opens the current chest, or shows what it needs when it lacks tokens.
  // Nothing is taken while the game refuses online features (the popup
  // would open nothing and the chest would be lost). onHidden runs when the
  // opening popup has closed.
  void OpenCurrentChest(::Engine::Delegate<void()> onHidden = {});
  void ChangeStepInSaga();

  // ---- a won fight's tokens ----
  int32_t TokensFromCurrentArenaLevelBase(bool justWinBestArena) const;
  // (multiplier - 1) x min(pool, base); isMaxOnLevel: the pool covers the
  // whole base. With justAdded the tokens taken go to justReducedBoostBy.
  int32_t TokensFromCurrentArenaLevelBonus(bool& isMaxOnLevel, bool justWinBestArena, bool justAdded);
  // (multiplier - 1) x base: the bonus of a full pool.
  int32_t GetMaxBonus(bool justWinBestArena) const;
  // Adds a won fight's base and bonus tokens within the cap, takes the
  // pool's share, answers the tokens added. Virtual, so a test can record
  // the wins.
  virtual int32_t AddTokensFormArena(bool justWinBestArena);
  void ClearJustAddedVariables();
  // Counts a champions chest win while one is active.
  void MatchWinChampion();

  // ---- refills ----
  int32_t GetTokensRefiledByAds(ChestTokensAdRefillState& state);
  // The base-token video: the missing (or "tokensFromAd") tokens into the chest.
  void RefillBaseTokensByAds();
  // The time refill of so many steps, never past refillBaseLimit; true when
  // the pool reaches it.
  bool RefillByTime(int32_t steps);
  // A rewarded video refills the pool, while refills are left today.
  void RefillByAds();
  // 10 until the tutorial's refill is done ("TutorialRefill" below 2).
  int32_t GetCostRefillInDiamonds() const;
  // Diamonds refill the pool, while refills are left today; the tutorial's
  // first refill costs 10 and tops the balance up to pay it.
  void RefillByDiamonds();

  // ---- data set, day change, set-up ----
  // The three daily counters back to the data set's values.
  void OnDayChange();
  // The base-token video counter back to its daily value.
  void RefreshAdsLimit();
  // Overwrites the whole record from the document's "chestsData".
  void SetRemoteData(const ::Engine::JsonValue& document);
  // Works the six adjusted values out again from the last document.
  // Virtual, so a test can record the requests.
  virtual void RefreshOnPassiveSkills();
  // Called by the game state's set-up: everything is read when used, so it
  // only tells where the saga stands.
  void Initialize();

  ChestTokensData chestTokensData;
  int32_t _maxCapChestTokens = 0;
  GameType championsChestGameType = GameType::ArenaBattle;
  // A champions chest win was counted and is still to be shown.
  bool addChampionsChestPoint = false;
  // What the last win (or base-token video) added and took from the pool.
  int32_t justAddedTokensBase = 0;
  int32_t justAddedTokensBoost = 0;
  int32_t justReducedBoostBy = 0;

  static inline ::Engine::Event<> OnRefillByTime;
  static inline ::Engine::Event<> OnRefillByDiamonds;
  static inline ::Engine::Event<> OnRefillByAds;
  static inline ::Engine::Event<> OnRefillByAdsBaseTokens;
  static inline ::Engine::Event<> OnAdsRefilled;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{OnRefillByTime, OnRefillByDiamonds, OnRefillByAds, OnRefillByAdsBaseTokens,
                                           OnAdsRefilled};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChestSkillsChanged();
  void OnVideoAvailability(const std::string& source, bool available);
  void OnBaseTokensVideo(bool watched);
  void OnPoolVideo(bool watched);
  void ApplyAdjustedValues();
  int32_t ChestTokensBoost() const override { return currentChestTokensBoost(); }
  // The pool's bonus for that base.
  int32_t BonusOf(int32_t base, bool& isMaxOnLevel, bool justAdded);
  const std::vector<int32_t>& CurrentSaga() const;

  // The saga's remote text and its entries.
  mutable std::optional<std::pair<std::string, std::vector<int32_t>>> sagaCache_;

  // The tokens the base-token video adds once it is watched.
  int32_t pendingBaseTokens_ = 0;
  // The last document applied, for the skills' recomputation.
  std::optional<::Engine::JsonValue> lastDocument_;
  NeighbourEntry<void()> initializeEntry_{SharedManagerNeighbours::ChestsInitialize, [this] { Initialize(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::ChestsOnDayChange, [this] { OnDayChange(); }};
  NeighbourEntry<void(const ::Engine::JsonValue&)> remoteDataEntry_;
  NeighbourEntry<void()> clearJustAddedEntry_;
  NeighbourEntry<void()> matchWinEntry_;
};

}  // namespace Quenthal
