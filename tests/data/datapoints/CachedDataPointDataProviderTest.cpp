#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/Json.h"
#include "tests/data/datapoints/CachedProviderFixture.h"
#include "tests/support/LogCapture.h"

namespace DataPointTests {
namespace {

using PersistResult = std::pair<bool, std::string>;

class CachedDataPointDataProviderTest : public CachedProviderFixture {
 protected:
  // Records what the provider reports about the server part of saves.
  void Listen(CachedDataPointDataProvider& provider) {
    provider.PersistFinished.Add([this](bool ok, const std::string& message) { persisted.emplace_back(ok, message); });
  }
  std::vector<PersistResult> persisted;
};

TEST_F(CachedDataPointDataProviderTest, WithoutNetworkTheGameStartsAndSavesOnTheDevice) {
  reachability.Set(false);
  server.SetNetworkReachable(false);
  StartProcess();
  auto& provider = Provider();
  EXPECT_TRUE(provider.IsInitialized());
  EXPECT_TRUE(provider.IsOffline());
  EXPECT_EQ(provider.InitializationError(), 11);
  Listen(provider);

  SetCoins(42);
  EXPECT_TRUE(Save()) << "the save counts once the cache is written";
  EXPECT_EQ(persisted, (std::vector<PersistResult>{{false, "No internet."}}));
  EXPECT_EQ(server.Exchanges().size(), 0u) << "nothing was tried on the network";

  RestartProcess();
  EXPECT_TRUE(Provider().IsOffline());
  EXPECT_EQ(Coins(), 42);
}

}  // namespace
}  // namespace DataPointTests
