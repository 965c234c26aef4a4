/*
 * Pins the names and numeric values of four enums by joining each enum's entries into one string
 * and comparing it with a literal list. Adding, renaming or moving a member therefore means
 * changing the matching list too.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/EnumCause.h"
#include "config/EnumLocation.h"
#include "config/EnumRewardSource.h"
#include "config/EnumVideoAction.h"

namespace {

using Quenthal::EnumNames;

// Member names in value order, joined by spaces; each value must equal its
// position, because events and saves name the members by both.
template <class E>
std::string NamesInValueOrder() {
  // A non-fatal check is used for the values, so one shifted member does not hide the others and
  // the full list of names is still returned for comparison.
  std::string joined;
  int expected = 0;
  for (const auto& entry : EnumNames<E>::entries) {
    EXPECT_EQ(static_cast<int>(entry.value), expected) << entry.name;
    ++expected;
    if (!joined.empty()) joined += ' ';
    joined += entry.name;
  }
  return joined;
}

// Spelling is compared letter by letter, and "_" is a real member that holds its place: in
// EnumLocation it must have the value 13.
TEST(AnalyticsEnumNames, LocationAndCauseNamesAreTheOnesTheDashboardsKnow) {
  EXPECT_EQ(NamesInValueOrder<Quenthal::EnumLocation>(),
            "boost_popup chest_popup shop_popup trophy_road party_formation charactersSelectior reward_popup "
            "free_reward_popup mailbox skins_shop chest_tokens_refill restore challange _");
  EXPECT_EQ(NamesInValueOrder<Quenthal::EnumCause>(),
            "boost cardUpgrade create bossFightPaid donate coinPurchase chestPurchase chestSpeedup "
            "freeDiamondPack freeReward new_skin new_random_skin add_vip_points survival_paid_entry "
            "add_spin_tokens");
}

TEST(AnalyticsEnumNames, RewardSourceAndVideoStageNamesAreTheOnesTheDashboardsKnow) {
  // Here "_" keeps value 11, so SkillsReset stays at 12.
  EXPECT_EQ(NamesInValueOrder<Quenthal::EnumRewardSource>(),
            "Match_Win Chest Redeem RaidBoss Video INAPP VideoAdDiamondPack Bribe DailyDeal LeagueReward GoldPack _ "
            "SkillsReset ConvertToIngot Upgrade TrophyRoadReward ResetTrophy FreeReward SpecialOffer OfflineTraining "
            "WorldBoss_Leaderboards WorldBoss_Dmg WorldBoss SurvivalTowerDaily SurvivalTower FriendShop "
            "WheelOfFortune StoryReset SkipTokensShop");
  EXPECT_EQ(NamesInValueOrder<Quenthal::EnumVideoAction>(), "request fill offered declined played exit finished");
}

}  // namespace
