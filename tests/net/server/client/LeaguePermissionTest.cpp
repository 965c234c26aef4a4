#include <gtest/gtest.h>

#include "balance/calculator/LeagueConfig.h"
#include "data/IDataService.h"
#include "net/server/betting/Manager.h"
#include "tests/net/server/client/ClientFixture.h"

namespace {

using Quenthal::Testing::ClientFixture;
using OPLUX::LeagueCalculator;

// The client keeps the league rules' manual promotion permission in its
// data container, so one granted promotion survives a restart.
TEST_F(ClientFixture, TheClientKeepsThePromotionPermissionInItsContainer) {
  auto& data = *Orvandel::Core::Data();
  const std::string container = Client::Config().dataContainerKey;
  ASSERT_NE(Start(), nullptr);
  LeagueCalculator::SetpromotionAllowed(true);
  EXPECT_TRUE(data.GetPropertyValue<bool>(LeagueCalculator::PromotionAllowedKey, false, container));
  LeagueCalculator::SetpromotionAllowed(false);
  EXPECT_FALSE(data.GetPropertyValue<bool>(LeagueCalculator::PromotionAllowedKey, true, container));

  data.SetPropertyValue<bool>(LeagueCalculator::PromotionAllowedKey, true, container);
  EXPECT_TRUE(LeagueCalculator::StoredPromotionAllowed());
  Client::Deinitialize();
  host.Step();
  EXPECT_FALSE(LeagueCalculator::StoredPromotionAllowed) << "a client that ended leaves the slot empty";
}

// With the betting module on, its level leagues widen the league count
// the league rules clamp to, while the client runs.
TEST_F(ClientFixture, TheBettingConfigurationsLeaguesCountWhileTheClientRuns) {
  using OPLUX::Betting::Manager;
  const int32_t configured = LeagueCalculator::GetLeaguesCount();
  ASSERT_NE(Start(), nullptr);
  OPLUX::Betting::BettingConfig betting;
  betting.leagues.resize(static_cast<size_t>(configured) + 4);
  Manager::UseConfig(betting);
  EXPECT_EQ(LeagueCalculator::GetLeaguesCount(), configured + 4);
  Manager::UseConfig(std::nullopt);
  EXPECT_EQ(LeagueCalculator::GetLeaguesCount(), configured);

  Manager::UseConfig(OPLUX::Betting::BettingConfig{});
  Client::Deinitialize();
  host.Step();
  EXPECT_FALSE(LeagueCalculator::BettingLeaguesCount) << "a client that ended leaves the slot empty";
  Manager::UseConfig(std::nullopt);
}

}  // namespace
