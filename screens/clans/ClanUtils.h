#pragma once
// The fixed rules of clans: the fourteen upgrade ids, what a clan has
// donated, the clan level that gives and where each level ends, and the
// member limit. Static only; the tables never change.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "balance/types/ItemStatEnums.h"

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

  // Remote "_GAME_MAX_CLAN_MEMBERS_AMOUNT", read at each use.
  static int32_t MaxClanMembersAmount();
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
};

}  // namespace Quenthal
