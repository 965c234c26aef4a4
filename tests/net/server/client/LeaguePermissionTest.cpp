#include <gtest/gtest.h>

#include "balance/calculator/LeagueConfig.h"
#include "data/IDataService.h"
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

}  // namespace
