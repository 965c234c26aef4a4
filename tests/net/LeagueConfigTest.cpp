#include "balance/calculator/LeagueConfig.h"

#include <gtest/gtest.h>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using OPLUX::LeagueCalculator;

class Leagues : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    OPLUX::RegisterLeagueTypes();
  }
};

TEST_F(Leagues, NoSectionMeansNoLeagues) {
  EXPECT_TRUE(LeagueCalculator::Config()->leagues.empty()) << "before the core runs";
  StartCore();
  EXPECT_TRUE(LeagueCalculator::Config()->leagues.empty());
}

TEST_F(Leagues, TheSectionIsReadOnceAndForgottenWithTheCore) {
  StartCore();
  Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(
      R"({"Leagues":{"demoteUserWithZeroScore":true,"leagues":[)"
      R"({"Id":1,"LeagueNameLocaleKey":"ID_LEAGUE_BRONZE","Bonus":0.1,"promotionRanges":[{"from":1,"to":3,"promotion":1}]},)"
      R"({"Id":2,"LeagueNameLocaleKey":"ID_LEAGUE_SILVER","Bonus":0.25}]}})"));
  auto config = LeagueCalculator::Config();
  EXPECT_TRUE(config->demoteUserWithZeroScore);
  ASSERT_EQ(config->leagues.size(), 2u);
  EXPECT_EQ(config->leagues[0].LeagueNameLocaleKey, "ID_LEAGUE_BRONZE");
  ASSERT_EQ(config->leagues[0].promotionRanges.size(), 1u);
  EXPECT_EQ(config->leagues[0].promotionRanges[0].to, 3);
  EXPECT_FLOAT_EQ(config->leagues[1].Bonus, 0.25f);
  EXPECT_EQ(LeagueCalculator::Config(), config);

  Orvandel::Core::Reset();
  EXPECT_TRUE(LeagueCalculator::Config()->leagues.empty());
}

}  // namespace
