#pragma once
// The trophy road's model: the ladder of sections read from the trophy-road
// data set, each asking for a total of trophies and carrying one reward,
// the fallback rewards that replace a hero or talisman the player owns, the
// player's totals (the sum over the eight hero classes), the saved reward
// and fallback states per section, and the model side of the season reset
// with its diamond reward.
//
// Rules it keeps:
//   - applying a document refills the lists, so loading twice (before and
//     after the plug-in manager is ready) leaves one record per element;
//   - settings without members keep the previous threshold and percentage;
//   - the stored highest total never goes down on a refresh and is clamped
//     to 0 ... the last section's requirement;
//   - a reset table that is not an object of whole numbers pays nothing,
//     logs one error line, and the reward is still taken and the state saved.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/loader/TrophyRoadDataHandler.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "screens/league/TrophyRoadEnums.h"
#include "state/SharedManagerNeighbours.h"
#include "state/TalismanType.h"

namespace Quenthal {

class TrophyRoadManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TrophyRoadManager> {
 public:
  static constexpr const char* SectionsStatesKey = "TrophyRoadSectionsStates";
  static constexpr const char* FallbacksStatesKey = "TrophyRoadFallbacksStates";
  static constexpr const char* SeasonResetAvailableKey = "TrophyRoadSeasonResetAvailable";
  static constexpr const char* TrophiesHighestAmountKey = "TrophyRoadTrophiesHighestAmount";
  static constexpr const char* CurrentSeasonKey = "TrophyRoadCurrentSeason";

  // What a section or a fallback gives; the kind's own fields are read, the
  // others keep these values.
  struct TrophyRoadReward {
    TrophyRoadRewardType rewardType = TrophyRoadRewardType::Currency;
    int32_t quantity = 0;
    EnumCurrencyType currencyType = EnumCurrencyType::Gold;
    EnumChestType chestType = EnumChestType::Regular;
    EnumItemRarity itemRarity = EnumItemRarity::Basic;
    EnumClass characterClass = EnumClass::WeaponShield;
    TalismanType talismanType = TalismanType{};
    std::string skinId;
  };
  struct TrophyRoadRewardFallback : TrophyRoadReward {
    int32_t fallbackId = 0;
  };
  struct TrophyRoadSection : TrophyRoadReward {
    // Also the section's place in the list.
    int32_t sectionId = 0;
    bool visibility = false;
    int32_t trophiesRequirement = 0;
    TrophyRoadRank rank = TrophyRoadRank::None;
    TrophyRoadRewardState rewardState = TrophyRoadRewardState::NotReached;
    // Place in the fallback list; negative for none.
    int32_t fallbackId = -1;
  };

  static TrophyRoadManager* instance() { return Instance(); }

  std::vector<TrophyRoadSection> sectionsTrophyRoad;
  std::vector<TrophyRoadRewardFallback> rewardFallbackTrophyRoad;
  int32_t trophiesCollected = 0;
  // The total the screen showed last; it animates from here to trophiesCollected.
  int32_t trophiesCollectedBeforeGames = 0;
  int32_t trophiesDifferenceAfterRefresh = 0;
  int32_t trophiesCollectedPreviousSeason = 0;
  int32_t seasonResetTrophiesResetThreshold = 0;
  int32_t seasonResetTrophiesResetPercentage = 0;
  std::map<EnumClass, int32_t> trophiesPerClass;
  // Section id in decimal -> saved state number.
  std::map<std::string, double> trophyRoadSectionsStates;
  std::map<std::string, double> trophyRoadFallbackStates;
  ::Engine::JsonValue jsonTrophyRoadSections;
  ::Engine::JsonValue jsonTrophyRoadRewardFallbacks;
  bool seasonResetStateTemp = false;
  // The state maps changed and wait for TryToSaveSections.
  bool isMarkedForSave = false;
  bool initialTrophiesAmountIsSet = false;

  // Reads the saved state maps.
  void Init();
  void LoadSections();

  // The three steps that apply a document, in this order.
  void SetGeneralSettings(const ::Engine::JsonValue& document);
  void SetSectionsData(const ::Engine::JsonValue& document);
  void SetRewardFallbacks(const ::Engine::JsonValue& document);

  // The trophies of that class as the central game state last heard them.
  int32_t GetClassTrophies(EnumClass characterClass) const;
  // The trophies the road holds for a class (trophiesPerClass); 0 before they are known.
  int32_t TrophiesOf(EnumClass characterClass) const;
  // Once per run: the first total, the achievement, the screen's start.
  void SetInitialTrophiesAmount();
  void RefreshTrophiesAmount();

  void SetSectionsRewardStates();
  TrophyRoadRewardState GetRewardState(int32_t sectionId) const;
  void SetRewardState(int32_t sectionId, int32_t sectionState);
  // -1 for a section never claimed.
  int32_t GetFallbackState(int32_t sectionId) const;
  void SetFallbackState(int32_t sectionId, int32_t sectionState);
  void TryToSaveSections();

  // The highscore-reset event: fetch the trophies again, then raise the flag.
  void ResetSeason();
  // Pays the first pending "highscore" reward by the reset table.
  void ShowResetTrophiesPopup(bool checkLeague);
  // The diamonds the reset table gives a last-season score; 0 (with one
  // error line) for a table that is no object of whole numbers.
  static int32_t ResetTrophiesDiamonds(const std::string& table, float score);

  bool SeasonResetAvailable();
  void SetSeasonResetAvailable(bool value);
  int32_t TrophiesHighestAmount() const;
  void SetTrophiesHighestAmount(int32_t value);
  int32_t CurrentSeason() const;
  void SetCurrentSeason(int32_t value);

  // The season reset once the trophies are back: the trophy-road screen,
  // while it lives, starts it on its strip unless it is still playing its
  // entrance or exit; that screen fills this slot.
  static inline NeighbourSlot<void()> InitiateSeasonResetOnOpenScreen;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTrophiesAfterReset();
  void ReadTotals();

  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::TrophyRoadInit, [this] { Init(); }};
  NeighbourEntry<void()> initialTrophiesEntry_{SharedManagerNeighbours::SetInitialTrophiesAmount,
                                               [this] { SetInitialTrophiesAmount(); }};
  NeighbourEntry<void(const ::Engine::JsonValue&)> applyEntry_{
      TrophyRoadDataHandler::ApplyDocument, [this](const ::Engine::JsonValue& document) {
        SetGeneralSettings(document);
        SetSectionsData(document);
        SetRewardFallbacks(document);
      }};
};

}  // namespace Quenthal
