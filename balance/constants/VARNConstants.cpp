/*
 * Holds the lookup tables and computed values behind the constants class: colours, product prices,
 * per-profile save keys, refill times, per-class and per-rarity numbers, and the choice of fight
 * background. Nothing is cached here, so a result follows the save, the remote parameters and the
 * current fight at the moment of the call. The key builders read CurrentPlayerSaveID, which must
 * therefore be set before a key is used. The background choice rests on one of these keys when
 * offline, and otherwise on the current game type and, for several types, the tier from the
 * central state.
 */
#include "balance/constants/VARNConstants.h"

#include <algorithm>
#include <vector>

#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/PlayerLevel.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/utils/CentralState.h"
#include "config/CurrentSource.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/FightsTunables.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

namespace Quenthal {

using Engine::Color;
using PMBindings::PM_RemoteParameters;

// ---- Colours and prices ------------------------------------------------------------

const std::map<int32_t, Color> VARNConstants::vipNameColor = {
    {0, Color::FromBytes(255, 255, 255, 255)},
    {1, Color::FromBytes(242, 182, 44, 255)},
    {2, Color::FromBytes(184, 34, 217, 255)},
    {3, Color::FromBytes(213, 17, 26, 255)},
};

// The channels run from 0 to 1, and the last one, the opacity, differs by type: 0.25 for Normal
// but 1 for Lightning. The map is const, so operator[] does not compile on it; read it with find
// or at.
const std::map<EnumDamageType, Color> VARNConstants::DamageColor = {
    {EnumDamageType::Normal, Color(1.0f, 1.0f, 1.0f, 0.25f)},
    {EnumDamageType::Arcane, Color(1.0f, 0.0f, 1.0f, 0.5f)},
    {EnumDamageType::Fire, Color(1.0f, 0.55f, 0.0f, 0.5f)},
    {EnumDamageType::Frost, Color(0.0f, 1.0f, 1.0f, 0.5f)},
    {EnumDamageType::Lightning, Color(0.2f, 0.4f, 0.55f, 1.0f)},
    {EnumDamageType::Bleed, Color(1.0f, 0.0f, 0.0f, 0.5f)},
    {EnumDamageType::Poison, Color(0.0f, 1.0f, 0.0f, 0.75f)},
};

// Listed by price, as the price tiers go.
const std::map<std::string, std::string, std::less<>> VARNConstants::localBaseCost = [] {
  // Grouped by price for easy editing, then turned round below into the id-to-price map that
  // lookups need.
  const std::pair<const char*, std::vector<const char*>> byPrice[] = {
      {"1.99", {"small", "smallDouble"}},
      {"3.99", {"medium", "mediumDouble", "basic"}},
      {"4.99",
       {"welcomeOfferSmall", "offerHelpWarriorSmall", "offerHelpArcherSmall", "offerHelpMageSmall",
        "offerHelpAssassinSmall", "offerHelpSpearmanSmall", "offerHelpReaperSmall", "offerHelpPaladinSmall",
        "offerHelpShinobiSmall", "offerNewLandSpender1", "offerUpgradeSpender1", "offerItemsAndCurrencySpender1",
        "offerEventSpender1", "smallRubies", "smallEventCurrency"}},
      {"7.99", {"large", "largeDouble"}},
      {"9.99",
       {"offerHelpWarriorBig", "offerHelpArcherBig", "offerHelpMageBig", "offerHelpAssassinBig",
        "offerHelpSpearmanBig", "offerHelpReaperBig", "offerHelpPaladinBig", "offerHelpShinobiBig",
        "offerNewLandSpender2", "offerUpgradeSpender2", "offerItemsAndCurrencySpender2", "offerEventSpender2",
        "mediumRubies"}},
      {"14.99", {"offerNewLandSpender3", "offerUpgradeSpender3", "offerItemsAndCurrencySpender3"}},
      {"15.99", {"monstrous", "monstrousDouble"}},
      {"19.99", {"offerEventSpender3", "mediumEventCurrency"}},
      {"29.99",
       {"welcomeOfferBig", "offerNewLandSpender4", "offerUpgradeSpender4", "offerItemsAndCurrencySpender4", "infinite",
        "infiniteDouble"}},
      {"49.99",
       {"offerNewLandSpender5", "offerUpgradeSpender5", "offerItemsAndCurrencySpender5", "offerEventSpender4", "whale",
        "whaleDouble", "largeRubies", "largeEventCurrency"}},
      {"99.99", {"offerEventSpender5", "biggerWhale", "biggerWhaleDouble", "monstrousRubies"}},
  };
  // The table is filled during static initialisation, so static initialisers in other source files
  // must not rely on it being ready. The transparent std::less<> lets find take a string_view
  // without building a std::string.
  std::map<std::string, std::string, std::less<>> table;
  // emplace keeps an existing entry, so an id listed under two prices would stay at the first one,
  // the lower in this ascending list.
  for (const auto& [price, ids] : byPrice)
    for (const char* id : ids) table.emplace(id, price);
  return table;
}();

// ---- Keys ---------------------------------------------------------------------------------

std::string VARNConstants::Quenthal_SaveIDSuffix() { return "_" + std::to_string(CurrentPlayerSaveID); }

// With save id 2 this gives "Quenthal_Save_LastPassedLevel_2False". The order of the parts is part
// of the key: changing it would make existing progress unreachable.
std::string VARNConstants::Quenthal_Save_LastPassedLevel() {
  return "Quenthal_Save_LastPassedLevel" + Quenthal_SaveIDSuffix() + "False";
}

std::string VARNConstants::Quenthal_Save_ProgressOnLevel() {
  return "Quenthal_Save_ProgressOnLevel" + Quenthal_SaveIDSuffix() + "False";
}

// Takes the id from its argument, not from CurrentPlayerSaveID, so it can name the XP of a profile
// that is not the current one.
std::string VARNConstants::Quenthal_Save_XP(int32_t saveID) { return "Quenthal_Save_XP_" + std::to_string(saveID); }

// ---- Remote-backed values -------------------------------------------------------------

float VARNConstants::MageProjectileMaxDistance() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Fights::FIREBALL_MAX_DISTANCE);
}

float VARNConstants::TimeToRefillFreePack() {
  return static_cast<float>(VARNSaveLoadManager::Instance().GetIntFromCore("MaxCurrentChestTime", 7200));
}

// Must write the same key that the getter reads. Fractions are lost on the way: setting 90.7 makes
// the getter return 90.
void VARNConstants::SetTimeToRefillFreePack(float value) {
  VARNSaveLoadManager::Instance().SetIntFromCore("MaxCurrentChestTime", Engine::Mathf::ToInt(value));
}

float VARNConstants::TimeToRefillFreePack_02() {
  return static_cast<float>(PM_RemoteParameters::SPONSOR_CHEST_TIME());
}
float VARNConstants::TimeToRefillChampionsChest() {
  return static_cast<float>(PM_RemoteParameters::CHAMPIONS_CHEST_RESTORE_TIME());
}
float VARNConstants::TimeToRefillAds() { return static_cast<float>(PM_RemoteParameters::ADS_RESTORE_TIME()); }
float VARNConstants::TimeToChangeDirectDeals() {
  return static_cast<float>(PM_RemoteParameters::DIRECT_DEALS_TIME());
}
float VARNConstants::BlockDamageReduction() { return PM_RemoteParameters::BLOCK_DAMAGE_REDUCTION(); }

// ---- Tables by rarity and class -------------------------------------------------------

int32_t VARNConstants::RarityItemExtraLevel(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return 1;
    case EnumItemRarity::Rare: return 2;
    case EnumItemRarity::Epic: return 3;
    case EnumItemRarity::Legendary: {
      const IPlayerLevel* xp = CurrentSource<IPlayerLevel>::Get();
      // The && binds tighter than the ?:, so a missing model skips the level call and yields 6.
      // Level 10 gives 5 and level 11 gives 6.
      return xp && xp->PlayerLevel() < 11 ? 5 : 6;
    }
    case EnumItemRarity::Mythic: return 7;
    default: return 0;
  }
}

// The close-range flag matters for Archer and Mage alone. Paladin has no case and takes the
// default of 100.
float VARNConstants::MinimumDinstancePerWeapon(EnumClass classType, bool isCloseRange) {
  switch (classType) {
    case EnumClass::WeaponShield:
    case EnumClass::Spearman:
    case EnumClass::Reaper: return 250.0f;
    case EnumClass::Assassin: return 150.0f;
    case EnumClass::Archer: return isCloseRange ? 225.0f : 500.0f;
    case EnumClass::Mage: return isCloseRange ? 225.0f : 400.0f;
    case EnumClass::Shinobi: return 200.0f;
    default: return 100.0f;
  }
}

// The order within a pair is part of the result. The optional must be checked before use, as an
// unlisted class yields no pair.
std::optional<std::array<EnumSkillType, 2>> VARNConstants::DefaultSkillsSet(EnumClass classType) {
  using S = EnumSkillType;
  switch (classType) {
    case EnumClass::WeaponShield: return std::array{S::Charge, S::PowerField};
    case EnumClass::Spearman: return std::array{S::Stabs, S::Bash};
    case EnumClass::Reaper: return std::array{S::BoneSpike, S::LifeDrain};
    case EnumClass::Assassin: return std::array{S::ShurikenToss, S::ShadowTeleport};
    case EnumClass::Archer: return std::array{S::SuperShot, S::JumpBack};
    case EnumClass::Mage: return std::array{S::Nova, S::Heal};
    case EnumClass::Paladin: return std::array{S::HammerThrow, S::Thunderstorm};
    case EnumClass::Shinobi: return std::array{S::Whirldwind, S::ShadowStrike};
    default: return std::nullopt;
  }
}

// ---- Fight backgrounds -----------------------------------------------------------------

namespace {

// Backgrounds open up with the tiers, six of them in a cycle.
int32_t AvailableBackgroundsEnd(int32_t tier) { return std::min(tier % 6 + 2, 6); }

// Without the central state there is no progress: tier 0, as arena level 0 gives.
int32_t CurrentTier() {
  const ICentralState* shared = CurrentSource<ICentralState>::Get();
  return shared ? shared->GetCurrentTier() : 0;
}

}  // namespace

int32_t VARNConstants::GetRandomAvailableBGID(int32_t min) {
  // The upper end is at least 2 for tiers from 0 up, so a min of 1 always leaves something to
  // draw. Tier 0 gives just 1, tier 3 gives 1 to 4, and tiers 4 and 5 both give 1 to 5.
  return ::Engine::Random::Range(min, AvailableBackgroundsEnd(CurrentTier()));
}

int32_t VARNConstants::GetInGameBGID(int32_t /*level*/) {
  // Tested before the game type, so an offline fight ignores that type altogether.
  if (OfflineGameMode::IsOfflineGameMode) {
    // The offline progress has its own key, the profile's usual one plus "_OFFLINE", which keeps
    // it apart from online progress. The fallback of 1 leads to tier 0.
    const int32_t passed = VARNSaveLoadManager::Instance().GetInt(Quenthal_Save_LastPassedLevel() + "_OFFLINE", 1,
                                                                  StoryManager::PassedLevelRange);
    // Ten levels make a tier: 10 passed gives tier 0 and 11 gives tier 1. With 25 passed the tier
    // is 2 and the draw covers 0 to 3. Unlike the online draws, this one includes background 0.
    return ::Engine::Random::Range(0, AvailableBackgroundsEnd((passed - 1) / 10));
  }
  switch (CurrentFight::CurrentGameType) {
    case GameType::Dummy: return 0;
    case GameType::QuickMatch:
    // Starting at 1 keeps background 0, used for Dummy fights, out of these draws.
    case GameType::RaidBoss: return GetRandomAvailableBGID(1);
    case GameType::SpecialGameEvent:
      return SpecialGameEventsManager::GetInGameBGID(CurrentFight::CurrentSpecialGameEventType);
    // Fixed by the tier, with no draw: tier 0 shows 1, tier 5 shows 6, and tier 6 wraps back to 1.
    default: return CurrentTier() % 6 + 1;
  }
}

std::string VARNConstants::GetLocalBaseCost(std::string_view id) {
  const auto found = localBaseCost.find(id);
  return found == localBaseCost.end() ? std::string() : found->second;
}

bool VARNConstants::IsCutscene(std::string_view sceneName) {
  // Keep the size equal to the number of names. A larger size would leave empty views at the end,
  // and an empty scene name would then count as a cutscene.
  static constexpr std::array<std::string_view, 8> kCutscenes = {
      CutSceneIntro, "Cutscene_2", "Cutscene_3", "Cutscene_4", "Cutscene_5", "Cutscene_6", "Cutscene_7", "Cutscene_8",
  };
  for (std::string_view cutscene : kCutscenes)
    if (sceneName == cutscene) return true;
  return false;
}

}  // namespace Quenthal
