/*
 * The test leads DataPointService through three sources of providers in turn: the core's own data
 * service, an empty stand-alone source, and that source with one provider in it. It checks how a
 * container key is resolved to a provider, how a profile is resolved to a data point id, and how
 * an access code is fetched from the fake server. Source and Provider are plain maps the test
 * edits between calls, so each lookup sees the current state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/datapoints/DataPointService.h"
#include "tests/data/GameHostFixture.h"

namespace {

using Orvandel::DataPoints::DataPointService;
using Orvandel::DataPoints::IDataPointDataProvider;

// The id and the profile map are independent of each other, so the test can change the id used for
// access codes without touching the profile lookups.
struct Provider : IDataPointDataProvider {
  std::string id;
  std::map<std::string, std::string> profiles;
  std::string DataPointId() const override { return id; }
  std::optional<std::string> GetDataPointId(const std::string& profile) const override {
    auto it = profiles.find(profile);
    return it == profiles.end() ? std::nullopt : std::optional(it->second);
  }
};

// An unknown key yields null, which the service has to turn into a refused lookup and a log
// message.
struct Source : Orvandel::DataPoints::IDataPointProviderSource {
  std::map<std::string, std::shared_ptr<IDataPointDataProvider>> providers;
  std::shared_ptr<IDataPointDataProvider> GetDataPointProvider(const std::string& key) override {
    auto it = providers.find(key);
    return it == providers.end() ? nullptr : it->second;
  }
};

using DataPointServiceTest = GameHostFixture;

TEST_F(DataPointServiceTest, ContainersAreServedThroughTheirDataPointProvider) {
  StartCore(ClientSection(), R"(,"dataPointService":{"dataPointClientConfiguration":{"uniqueAppId":"app-9"}})");
  auto* service = Orvandel::Core::GetService<DataPointService>();
  ASSERT_NE(service, nullptr);
  Quenthal::Testing::LogCapture log;

  // The core's data service has no such container.
  std::shared_ptr<IDataPointDataProvider> found;
  EXPECT_FALSE(service->TryGetValidDataProvider("cloud", found));
  EXPECT_TRUE(log.Contains("'cloud' is not valid data container"));
  log.Clear();

  // The service is given a plain pointer to this local object, so the source must stay in place
  // until SetProviderSource(nullptr) at the end of the test.
  Source source;
  service->SetProviderSource(&source);
  EXPECT_FALSE(service->TryGetValidDataProvider("cloud", found));
  EXPECT_TRUE(log.Contains("'cloud' is not valid data container or it does not use DataPointDataProvider as its data provider."));
  std::optional<std::pair<bool, std::string>> answer;
  service->GetAccessCode("cloud", [&](bool ok, std::string text) { answer = {ok, text}; });
  // The failure is answered within the call, so there is no wait, and the empty exchange list
  // shows that no session was started for it either.
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, std::make_pair(false, std::string()));
  EXPECT_EQ(server.Exchanges().size(), 0u);

  auto provider = std::make_shared<Provider>();
  provider->id = "dp-7";
  provider->profiles["main"] = "dp-7";
  source.providers["cloud"] = provider;
  server.PutDataPoint("dp-7", {});
  EXPECT_EQ(service->GetDataPointId("cloud", "main"), "dp-7");
  EXPECT_EQ(service->GetDataPointId("cloud", "other"), std::nullopt);
  EXPECT_TRUE(log.Contains("Unable to find profile with key 'other'"));

  answer.reset();
  service->GetAccessCode("cloud", [&](bool ok, std::string text) { answer = {ok, text}; });
  ASSERT_TRUE(Wait([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, std::make_pair(true, std::string("code-dp-7")));

  // The provider is still found, so this time the request goes out. The server's refusal comes
  // back as text, "802", in the place where a success carries the code.
  provider->id = "dp-missing";
  answer.reset();
  service->GetAccessCode("cloud", [&](bool ok, std::string text) { answer = {ok, text}; });
  ASSERT_TRUE(Wait([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, std::make_pair(false, std::string("802")));
  service->SetProviderSource(nullptr);
}

}  // namespace
