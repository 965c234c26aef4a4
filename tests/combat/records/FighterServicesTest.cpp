// What the widgets read of the fighters: the stat icons and the per-class
// wear of the player's heroes.

#include <gtest/gtest.h>

#include "combat/records/ItemStats.h"
#include "combat/records/PlayersDataController.h"

namespace {

using namespace Quenthal;

TEST(StatIcons, EveryStatWithAnIconNamesItAndTheRestGiveNone) {
  const std::pair<EnumItemStat, const char*> cases[] = {
      {EnumItemStat::HP, "iconBaseStatisticDefense"},
      {EnumItemStat::Damage, "iconBaseStatisticDamage"},
      {EnumItemStat::HPRegeneration, "iconEffectHpRegeneration"},
      {EnumItemStat::MovementSpeed, "iconEffectMovementSpeed"},
      {EnumItemStat::DodgeChance, "iconEffectDodgeChance"},
      {EnumItemStat::SlowChance, "iconEffectSlow"},
      {EnumItemStat::DecreaseSkillCooldown, "iconEffectCooldownReduction"},
      {EnumItemStat::StunChance, "iconEffectStun"},
      {EnumItemStat::LifeSteal, "iconEffectVamp"},
      {EnumItemStat::LethalPoisonChance, "iconEffectPoison"},
      {EnumItemStat::BleedingChance, "iconEffectBleeding"},
      {EnumItemStat::AttackSpeed, "iconEffectAttackSpeed"},
      {EnumItemStat::DamagePercentReduction, "iconEffectDamagePercentReduction"},
      {EnumItemStat::ImmobilityTimeReduction, "iconEffectImmobilityTimeReduction"},
      {EnumItemStat::CriticalHitChance, ""},
      {EnumItemStat::CriticalHitDamage, ""},
      {EnumItemStat::DamageFromElement, ""},
      {EnumItemStat::IncreaseGoldGained, ""},
      {EnumItemStat::POWER, ""},
      {static_cast<EnumItemStat>(-1), ""},
  };
  for (auto [stat, name] : cases) EXPECT_EQ(ItemStats::GetStatIconName(stat), name) << static_cast<int>(stat);
}

class HeroWear : public ::testing::Test {
 protected:
  void TearDown() override { PlayersDataController::Reset(); }
};

TEST_F(HeroWear, DefaultsThenWhatWasSetWithMythicHelmetsReadAsLegendaryWhenAsked) {
  EXPECT_EQ(PlayersDataController::GetHelmetRarity(EnumClass::Mage, false), EnumItemRarity::Common);
  EXPECT_EQ(PlayersDataController::GetOutfit(EnumClass::Mage), 0);
  EXPECT_EQ(PlayersDataController::GetSkeletonType(EnumClass::Archer), EnumSkeleton::HumanFemale);
  EXPECT_EQ(PlayersDataController::GetSkeletonType(EnumClass::Shinobi), EnumSkeleton::HumanMale6);

  PlayersDataController::SetHelmetRarity(EnumClass::Mage, EnumItemRarity::Mythic);
  PlayersDataController::SetOutfit(EnumClass::Mage, -1);
  PlayersDataController::SetSkeletonType(EnumClass::Mage, EnumSkeleton::DrowMale2);
  EXPECT_EQ(PlayersDataController::GetHelmetRarity(EnumClass::Mage, false), EnumItemRarity::Mythic);
  EXPECT_EQ(PlayersDataController::GetHelmetRarity(EnumClass::Mage, true), EnumItemRarity::Legendary);
  EXPECT_EQ(PlayersDataController::GetOutfit(EnumClass::Mage), 0) << "a stored -1 is no outfit";
  EXPECT_EQ(PlayersDataController::GetSkeletonType(EnumClass::Mage), EnumSkeleton::DrowMale2);
  EXPECT_EQ(PlayersDataController::GetHelmetRarity(EnumClass::Archer, true), EnumItemRarity::Common);
}

}  // namespace
