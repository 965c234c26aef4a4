// The helmet position table: the HumanMale2 grid with its rarity bands, the
// bodies whose place depends on the helmet, the human outfits, the bodies
// that share a row, and everything the table does not cover.

#include <gtest/gtest.h>

#include <utility>

#include "combat/fight/RelationsArmorElements.h"

namespace {

using namespace Quenthal;
using S = EnumSkeleton;
using V = Engine::Vector3;

// Looks up helmet places and compares them with the expected vectors. Each test runs its own cases
// through this wrapper, whose arguments are body, outfit, helmet rarity and armour rarity. A
// combination without a place comes back as the zero vector, which the later tests use both as an
// expected result and as the sign that a row is absent.
V Place(S body, int outfit, int helmet, int armour) {
  return RelationsArmorElements::GetHelmetPositon(body, outfit, helmet, armour);
}

TEST(HelmetPositions, TheHumanMale2GridCountsRaritiesBelowOneAsOneAndAboveFourAsFour) {
  struct Case {
    int helmet, armour;
    V place;
  };
  // Both rarities are held between 1 and 4 before the lookup: helmet 8 with armour 1 lands where
  // helmet 4 with armour 0 does, and {3, 7} reads helmet 3, armour 4.
  const Case cases[] = {
      {1, 1, {10, 417, 0}},       {0, 0, {10, 417, 0}},        {-3, -1, {10, 417, 0}},
      {2, 1, {10, 417, -3.4f}},   {4, 0, {-19, 417, -2.1f}},   {8, 1, {-19, 417, -2.1f}},
      {3, 2, {-10, 417, -0.99f}}, {3, 3, {-6, 417, -1}},       {4, 3, {-21, 410, -2.1f}},
      {1, 4, {10, 417, -3.4f}},   {2, 5, {10, 417, 0}},        {3, 7, {8, 417, 0.8f}},
      {5, 8, {0, 417, 0}},        {9, 9, {0, 417, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "helmet " << c.helmet << ", armour " << c.armour);
    EXPECT_EQ(Place(S::HumanMale2, 0, c.helmet, c.armour), c.place);
  }
  // The grid is indexed armour first and both from 0, so [2][3] is armour 3 with helmet 4, the
  // same place as the {4, 3} case.
  EXPECT_EQ(RelationsArmorElements::MageHumanRelations[2][3], (V{-21, 410, -2.1f}));
}

TEST(HelmetPositions, SomeBodiesMoveTheHeadWithTheHelmetsRarityAndTheRestDoNot) {
  struct Case {
    S body;
    int outfit, helmet;
    V place;
  };
  // Armour is 2 throughout, so only body, outfit and helmet move the result. HumanMale3 rises from
  // 317 to 344 to 355 for helmets 2, 3 and 4, and helmet 8 counts as 4.
  const Case cases[] = {
      {S::HumanMale3, 0, 2, {53, 317, 0}},     {S::HumanMale3, 0, 3, {53, 344, 0}},
      {S::HumanMale3, 0, 4, {53, 355, 0}},     {S::HumanMale3, 0, 8, {53, 355, 0}},
      {S::BeastFemale, 0, 3, {-14, 251, -6}},  {S::BeastFemale2, 0, 4, {-14, 251, 0}},
      {S::HumanMale, 0, 4, {53, 317, 0}},      {S::DrowBoss, 0, 0, {69, 297.4f, -1}},
      {S::ChaosBoss, 0, 5, {254, 526, -2.01f}}, {S::HumanMale6, 0, 1, {42, 375, 0}},
      {S::HumanMale, 1, 2, {55, 413, -5}},     {S::HumanMale2, 2, 4, {-43, 439, -5}},
      {S::HumanMale3, 3, 3, {94, 305, -3}},    {S::HumanMale6, 3, 0, {58, 412, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.body) << " outfit " << c.outfit << " helmet " << c.helmet);
    EXPECT_EQ(Place(c.body, c.outfit, c.helmet, 2), c.place);
  }
}

TEST(HelmetPositions, BodiesThatShareARowGiveEqualPlaces) {
  const std::pair<S, S> pairs[] = {
      {S::OrcMale, S::OrcMale3},         {S::OrcFemale, S::OrcFemale2},     {S::OrcMale2, S::OrcMale4},
      {S::DrowMale, S::DrowMale3},       {S::DrowFemale, S::DrowFemale2},   {S::DrowMale2, S::DrowMale4},
      {S::UndeadMale, S::UndeadMale3},   {S::UndeadMale2, S::UndeadMale4},  {S::UndeadFemale, S::UndeadFemale2},
      {S::BeastMale, S::BeastMale3},     {S::BeastMale2, S::BeastMale4},    {S::BeastFemale, S::BeastFemale2},
      {S::DemonMale, S::DemonMale3},     {S::DemonMale2, S::DemonMale4},    {S::DemonFemale, S::DemonFemale2},
      {S::ChaosMale, S::ChaosMale3},     {S::ChaosMale2, S::ChaosMale4},    {S::ChaosFemale, S::ChaosFemale2},
  };
  for (const auto& [first, second] : pairs)
    for (int helmet = 0; helmet <= 8; ++helmet) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " helmet " << helmet);
      EXPECT_EQ(Place(first, 0, helmet, 3), Place(second, 0, helmet, 3));
      // Two bodies without a row would both give zero and pass the comparison above, so the place
      // must also differ from zero.
      EXPECT_NE(Place(first, 0, helmet, 3), V::zero());
    }
}

TEST(HelmetPositions, OutfitsFromFourOnOtherBodiesOutfitsAndDragonsHaveNoPlace) {
  for (int body = 0; body <= 50; ++body)
    for (int outfit : {4, 5, 9, -1}) {
      SCOPED_TRACE(testing::Message() << body << " outfit " << outfit);
      EXPECT_EQ(Place(static_cast<S>(body), outfit, 3, 3), V::zero());
    }
  for (S body : {S::OrcMale, S::BeastFemale, S::ChaosBoss}) EXPECT_EQ(Place(body, 1, 2, 2), V::zero());
  // Outfit 0 does have a place on the bodies tested above, so a zero here comes from the body
  // value itself, be it a dragon or a number outside the table.
  for (S body : {S::RedDragon, S::BlueDragon, S::Count, static_cast<S>(51), static_cast<S>(-1)})
    EXPECT_EQ(Place(body, 0, 2, 2), V::zero());
}

}  // namespace
