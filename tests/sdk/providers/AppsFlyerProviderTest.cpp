/*
 * Checks that attribution events wait in a queue until the provider behind them has started, and
 * then leave in the order they were logged. LogEvent, NotifyStarted and SetBackend can each empty
 * the queue, but only into a provider that says it is started. The queue belongs to the static
 * facade and not to a provider, so waiting events pass on when the provider is replaced. The test
 * steers a late provider by hand and reads what it received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "sdk/providers/AppsFlyerProvider.h"
#include "sdk/providers/DesktopAppsFlyerBackend.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using PM::AppsFlyerProvider;
using PM::PropertyMap;

// A provider that starts when the test says so, keeping what it was sent.
class LateProvider : public PM::IAppsFlyerBackend {
 public:
  bool IsStarted() const override { return started; }
  void LogEvent(const std::string& eventName, const PropertyMap& values) override {
    sent.emplace_back(eventName, values);
  }
  // Set directly by a test, which the facade does not notice by itself. It finds out at the next
  // LogEvent, NotifyStarted or SetBackend.
  bool started = false;
  std::vector<std::pair<std::string, PropertyMap>> sent;
};

class AppsFlyerProviderTest : public ::testing::Test {
 protected:
  // The backend is static, so it is removed here and the next test does not send into a provider
  // left over from this one.
  void TearDown() override { AppsFlyerProvider::SetBackend(nullptr); }
};

TEST_F(AppsFlyerProviderTest, EventsWaitInOrderUntilTheProviderStarts) {
  auto provider = std::make_shared<LateProvider>();
  AppsFlyerProvider::SetBackend(provider);
  AppsFlyerProvider::LogEvent("af_ad_value_0_05", "");
  AppsFlyerProvider::LogEvent("af_value_0_05", "0.06");
  EXPECT_TRUE(provider->sent.empty());
  EXPECT_EQ(AppsFlyerProvider::QueuedCount(), 2u);

  // A start that is not reported yet still keeps the order: the next event
  // goes behind the waiting ones.
  provider->started = true;
  // This one call sends three events: the two waiting ones first and then its own. Sending its own
  // at once would put it ahead of older events.
  AppsFlyerProvider::LogEvent("af_tutorial_finished", "");
  ASSERT_EQ(provider->sent.size(), 3u);
  EXPECT_EQ(provider->sent[0].first, "af_ad_value_0_05");
  // The value travels under the single key af_value, and an empty value is sent as an empty text
  // and not left out.
  EXPECT_EQ(provider->sent[0].second, (PropertyMap{{"af_value", ""}}));
  EXPECT_EQ(provider->sent[1].first, "af_value_0_05");
  EXPECT_EQ(provider->sent[1].second, (PropertyMap{{"af_value", "0.06"}}));
  EXPECT_EQ(provider->sent[2].first, "af_tutorial_finished");
  EXPECT_EQ(AppsFlyerProvider::QueuedCount(), 0u);
}

TEST_F(AppsFlyerProviderTest, ReportedStartAndNewProviderSendTheQueue) {
  auto late = std::make_shared<LateProvider>();
  AppsFlyerProvider::SetBackend(late);
  AppsFlyerProvider::LogEvent("first", "1");
  AppsFlyerProvider::NotifyStarted();  // not started: nothing moves
  EXPECT_EQ(AppsFlyerProvider::QueuedCount(), 1u);
  late->started = true;
  AppsFlyerProvider::NotifyStarted();
  ASSERT_EQ(late->sent.size(), 1u);

  auto other = std::make_shared<LateProvider>();
  // The queue is empty at this point, as "first" went to the earlier provider. This one has not
  // started, so "second" has to wait.
  AppsFlyerProvider::SetBackend(other);
  AppsFlyerProvider::LogEvent("second", "");
  auto ready = std::make_shared<LateProvider>();
  ready->started = true;
  // Setting a provider that is already started sends the queue without a call of NotifyStarted.
  AppsFlyerProvider::SetBackend(ready);
  ASSERT_EQ(ready->sent.size(), 1u);
  EXPECT_EQ(ready->sent[0].first, "second");
  EXPECT_TRUE(other->sent.empty());
}

TEST_F(AppsFlyerProviderTest, DesktopSendsAtOnceToTheLogAndTheRecorderKeepsIt) {
  Engine::TestHost host;
  Orvandel::RegisterFrameworkTypes();
  Quenthal::Testing::LogCapture logs;
  // No backend is set in this test, so the event goes to the desktop one, which counts as started
  // and leaves nothing in the queue.
  AppsFlyerProvider::LogEvent("af_value_0_10", "");
  EXPECT_EQ(AppsFlyerProvider::QueuedCount(), 0u);
  EXPECT_TRUE(logs.Contains(R"(AppsFlyer event af_value_0_10 {"af_value":""})"));

  logs.Clear();
  Quenthal::Testing::AnalyticsRecorder recorder;
  AppsFlyerProvider::LogEvent("af_ad_value_0_05", "0.05");
  // The recorder holds one entry because the earlier event was logged before it existed.
  ASSERT_EQ(recorder.Attributions().size(), 1u);
  EXPECT_EQ(recorder.Attributions()[0].name, "af_ad_value_0_05");
  EXPECT_EQ(recorder.Attributions()[0].value, "0.05");
  EXPECT_TRUE(logs.Contains(R"(AppsFlyer event af_ad_value_0_05 {"af_value":"0.05"})"));
  EXPECT_TRUE(recorder.Events().empty());  // not an analytics event
}

}  // namespace
