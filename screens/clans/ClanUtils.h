#pragma once
// The fixed rules and tables of clans: the fourteen upgrade ids and the
// stat each raises, the price of every upgrade level, the bonus per level
// and the caps, what a clan has donated, the clan level that gives and
// where each level ends, the member limit, the device country, the country
// chooser's list, a country-to-region table and the game server's error
// names. Static only; the tables never change, except the player's clan
// bonuses, which FillClanUpgrades replaces whole. Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/RunWide.h"

namespace OPLUX {
class Clan;
}

namespace Quenthal {

class ClanUtils {
 public:
  // The donation key of clan experience; it belongs to no upgrade.
  static constexpr std::string_view ClanXPKey = "CLAN_XP";
  // The upgrades and the stat each raises, in the order the clan screens
  // list them.
  static constexpr std::array<std::pair<std::string_view, EnumItemStat>, 14> ClansUpgradesIds{{
      {"CU_DMG", EnumItemStat::Damage},
      {"CU_HP", EnumItemStat::HP},
      {"CU_ATS", EnumItemStat::AttackSpeed},
      {"CU_HR", EnumItemStat::HPRegeneration},
      {"CU_MS", EnumItemStat::MovementSpeed},
      {"CU_SL", EnumItemStat::SlowChance},
      {"CU_CD", EnumItemStat::DecreaseSkillCooldown},
      {"CU_S", EnumItemStat::StunChance},
      {"CU_LS", EnumItemStat::LifeSteal},
      {"CU_B", EnumItemStat::BleedingChance},
      {"CU_DO", EnumItemStat::DodgeChance},
      {"CU_IM", EnumItemStat::ImmobilityTimeReduction},
      {"CU_DR", EnumItemStat::DamagePercentReduction},
      {"CU_IGG", EnumItemStat::IncreaseGoldGained},
  }};
  // The same pairs, stat to id.
  static const std::map<EnumItemStat, std::string_view>& ClansUpgradesIdsReversed();
  // The price of each upgrade level in turn; past the last every level
  // costs the last price.
  static constexpr std::array<int64_t, 25> PricePerClanUpgradeLevel{
      50,   100,   250,   500,   750,   1000,  2000,  3000,  4000,  5000,  6000,  7000, 8000,
      9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 19000, 20000};
  static constexpr int64_t DontationDiffRequiredPerClanLevelOverLevel99 = 100000;

  // The player's clan bonus per stat, in percent; empty without a clan.
  static inline std::map<EnumItemStat, float> ClansUpgradeValues;
  static inline ::Engine::RunWide runWide_{ClansUpgradeValues};

  // Country code to the English name the country chooser shows, in the
  // chooser's order; and the same pairs, name to code.
  static const std::vector<std::pair<std::string_view, std::string_view>>& ClanRegions();
  static const std::map<std::string_view, std::string_view>& ClanRegionsReverse();
  // Country code to region ("asia", "jp", "eu", "us", "au", "none").
  static const std::map<std::string_view, std::string_view>& CodeToRegion();
  // The game server's error codes and their names.
  static const std::map<std::string_view, std::string_view>& errorCodes();

  // Remote "_GAME_MAX_CLAN_MEMBERS_AMOUNT", read at each use.
  static int32_t MaxClanMembersAmount();
  // The device's ISO 3166-1 alpha-2 country, empty when unknown.
  static std::string MyDeviceCountry();
  // The highest level of an upgrade: 1000 for HP and gold, 250 for damage,
  // 25 for the rest.
  static int32_t UpgradeMaxLevel(EnumItemStat upgrade);
  // The bonus of one upgrade level, in percent; 0 for a stat no upgrade raises.
  static float EnumItemStatToValuePerLevel(EnumItemStat itemStat);
  // How many levels a donation to one upgrade buys (not capped).
  static int32_t GetClanUpgradeLevelPerDontation(int64_t donation);
  // The donation to one upgrade that reaches the level; 0 for 0 or below.
  static int64_t GetClanUpgradeSumDonationCostPerLevel(int32_t level);
  // The clan's donations to the fourteen upgrades (a missing one counts 0):
  // what the clan analytics report as its XP. The sums saturate, since the
  // server sends the donations.
  static int64_t GetClanUpgradeDonationsSum(const OPLUX::Clan& clan);
  // The upgrades' donations plus the clan experience; other keys are not
  // counted.
  static int64_t GetClanDonationsSum(const OPLUX::Clan& clan);
  // The smallest level whose end lies above the total: 0 to 99 is level 1,
  // 100 to 499 level 2; a negative total is level 0.
  static int32_t GetClanLevel(int64_t donation);
  static int32_t GetClanLevel(const OPLUX::Clan& clan);
  // The donation total at which a level ends; past the table each level
  // adds 100000.
  static int64_t GetDonationRequiredOnClanLevel(int32_t level);
  // Rebuilds the clan bonuses and the stored gold multiplier from the clan's
  // donations; without a clan both go back to none (multiplier 1).
  static void FillClanUpgrades(const OPLUX::Clan* clan);
  // The name of a server error code, or the code itself when unknown.
  static std::string GetErrorMessage(const std::string& code);
};

}  // namespace Quenthal
