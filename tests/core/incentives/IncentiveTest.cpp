/*
 * Checks when an incentive is available: it must be enabled, have a reward count above zero and
 * not be awarded yet. The result is held in a property that is recomputed on certain events, such
 * as an award or a change of the flag in the data service, so an older value can stand in between.
 * Each test calls Start first, because that flag needs a running data service.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Core.h"
#include "core/incentives/Incentive.h"
#include "tests/core/initialization/CoreFixture.h"

namespace {

using Orvandel::Core;
using SocialIncentive::Incentive;
using SocialIncentive::IncentiveData;
using SocialIncentive::PluginsIncentive;

class IncentiveTest : public CoreFixture {
 protected:
  // Called by the tests themselves instead of from SetUp, so that a test can adjust the fake
  // services before the core starts.
  void Start() {
    WriteConfig(Fakes::ConfigDocument());
    StartHost();
    bool started = false;
    Core::Initialize([&](bool ok) { started = ok; });
    while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
    ASSERT_TRUE(started);
  }
  // {0} in the format stands for the count: "+{0}" with 10 gives "+10", and "{0}" with 3 gives
  // "3".
  std::shared_ptr<IncentiveData> Data(bool enabled, int32_t count, std::string format = "+{0}") {
    auto data = std::make_shared<IncentiveData>();
    data->isEnabled = enabled;
    data->rewardCount = count;
    data->rewardCurrency = "gems";
    data->rewardDisplayFormat = std::move(format);
    return data;
  }
};

TEST_F(IncentiveTest, AvailableUntilAwardedAndEveryAwardIsReported) {
  Start();
  Incentive incentive;
  int awarded = 0;
  incentive.Awarded().Add(::Engine::Delegate<void()>([&] { ++awarded; }));
  incentive.Initialize("incentive_share", Data(true, 10));
  EXPECT_TRUE(incentive.IsAvailable()->Value());
  EXPECT_EQ(incentive.RewardText(), "+10");
  EXPECT_EQ(incentive.RewardCurrency(), "gems");
  incentive.SetWasAwarded(true);
  EXPECT_EQ(awarded, 1);
  EXPECT_FALSE(incentive.IsAvailable()->Value());
  // The flag is already true, yet the award is raised again: the event follows the calls, not
  // changes of the value.
  incentive.SetWasAwarded(true);
  EXPECT_EQ(awarded, 2);
  EXPECT_FALSE(incentive.IsAvailable()->Value());
  // The flag is the data service's property: a change there is followed.
  Core::Data()->GetProperty<bool>("incentive_share", false)->SetValue(false);
  EXPECT_TRUE(incentive.IsAvailable()->Value());
}

TEST_F(IncentiveTest, AvailabilityRules) {
  Start();
  struct Case {
    bool enabled;
    int32_t count;
    bool available;
  } cases[] = {{true, 10, true}, {true, 0, false}, {false, 10, false}, {true, -1, false}};
  // The cases share one key, but none of them awards anything, so only the enabled flag and the
  // count decide.
  for (const auto& c : cases) {
    Incentive incentive;
    incentive.Initialize("incentive_rule", Data(c.enabled, c.count));
    EXPECT_EQ(incentive.IsAvailable()->Value(), c.available) << c.enabled << " " << c.count;
  }
  // Disable is not published until the next recomputation.
  Incentive incentive;
  incentive.Initialize("incentive_disable", Data(true, 3, "{0}"));
  EXPECT_EQ(incentive.RewardText(), "3");
  incentive.Disable();
  EXPECT_FALSE(incentive.IsEnabled());
  EXPECT_TRUE(incentive.IsAvailable()->Value());
  // Serves only as the trigger. Nothing was awarded, but the call recomputes the availability,
  // which now sees the disabled state.
  incentive.SetWasAwarded(false);
  EXPECT_FALSE(incentive.IsAvailable()->Value());
}

TEST_F(IncentiveTest, PluginVariantIsRecomputedWhenThePluginManagerIsReady) {
  // Has to be set before Start, since the service is started there.
  Fakes::PluginsService::readyAtStart = false;
  Start();
  auto* plugins = Core::GetService<Fakes::PluginsService>();
  ASSERT_NE(plugins, nullptr);
  PluginsIncentive incentive;
  incentive.Initialize("incentive_plugins", Data(true, 5));
  EXPECT_TRUE(incentive.IsAvailable()->Value());
  EXPECT_FALSE(incentive.IsInReview());
  // Someone else's write is corrected once the plug-in manager is ready.
  incentive.IsAvailable()->SetValue(false);
  plugins->BecomeReady();
  EXPECT_TRUE(incentive.IsAvailable()->Value());
  incentive.IsAvailable()->SetValue(false);
  plugins->BecomeReady();
  EXPECT_FALSE(incentive.IsAvailable()->Value()) << "recomputed only once";
}

}  // namespace
