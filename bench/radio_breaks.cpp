// The radio's ad breaks, two costs.
// The four audio-ad networks built from their settings blocks with every
// parameter they can append (located in Europe, GDPR in effect, delivered
// ads to list) and asked for their request URLs; the URLs are checked after
// the loop. Goal: the four under 20 us (network_urls_us below 20).
// A pass over four networks that all answer empty, on the loopback audio-ad
// networks, from the first request to the break's final error, against four
// bare GETs of the same addresses one after another through the same web
// client and frame loop. Every pass must end with four retried errors and
// the final one, every GET with its reply. Goal: ratio under 1.2.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/PeerRatio.h"
#include "core/threading/ThreadUtility.h"
#include "core/web/WebRequest.h"
#include "core/web/WebRequestRoutine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "sdk/radio/AdNetworks.h"
#include "sdk/radio/BrevundPlayer.h"
#include "sdk/radio/VAdHandler.h"
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VSettings.h"
#include "tests/support/AudioAdNetworksFake.h"
#include "tests/support/MusicServiceFake.h"

namespace {

using namespace BrevundMusicStreaming;

struct RunWideReset {
  ~RunWideReset() { ::Engine::RunWideState::Reset(); }
};

AdNetworkSettings Block(const std::string& base) {
  AdNetworkSettings settings;
  settings.priority = 1;
  settings.vastversion = 3;
  const std::string query = "?lt=<<<LISTENERTYPE>>>&lid=<<<LISTENERID>>>&cb=<<<CACHEBUSTER>>>&g=<<<GDPR_BOOL>>>"
                            "&gi=<<<GDPR_INT>>>&gs=<<<GDPR_STRING>>>&station=quenthal-radio&format=mp3";
  settings.urls = {{"preroll", base + "/preroll" + query}, {"midroll", base + "/midroll" + query}};
  return settings;
}

void BM_NetworkUrls(benchmark::State& state) {
  RunWideReset reset;
  VSettings::SetAdvertisingID("6f1c2b9a-93d4-4c4e-8a55-0f3e7c1d2b4a");
  VSettings::SetIsAdTrackingEnabled(false);
  VSettings::SetGDPRInEffect(true);
  VSettings::SetGDPRConsent(true);
  VSettings::SetGDPRConsentString("CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
  GeoLocationRecord location;
  location.countryCode = "PL";
  location.zip = "00-001";
  location.query = "203.0.113.9";
  location.lat = 52.2297f;
  location.lon = 21.0122f;
  location.timezone = "Europe/Warsaw";
  VSettings::SetGeoLocation(location);
  const std::vector<std::pair<AdNetworkKind, AdNetworkSettings>> blocks = {
      {AdNetworkKind::AdsWizz, Block("https://adswizz.test/vast")},
      {AdNetworkKind::TritonDigital, Block("https://triton.test/vast")},
      {AdNetworkKind::TargetSpot, Block("https://targetspot.test/vast")},
      {AdNetworkKind::Instreamatic, Block("https://instreamatic.test/vast")}};
  std::vector<std::string> urls(4);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      const std::shared_ptr<AdNetworkBase> network = MakeAdNetwork(blocks[i].first, blocks[i].second);
      network->AddCompletedAdId("ad-1");
      network->AddCompletedAdId("ad-2");
      urls[i] = network->GetRequestUrl(i % 2 ? Enums::AdType::Midroll : Enums::AdType::Preroll);
    }
    benchmark::DoNotOptimize(urls);
  }
  const double totalUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const bool ok = urls[0].find("&aw_0_azn.pcountry=PL&aw_0_req.gdpr=true&aw_0_1st=1") != std::string::npos &&
                  urls[0].find("<<<CACHEBUSTER>>>") == std::string::npos && urls[0].find("lt=&lid=6f1c") != std::string::npos &&
                  urls[1].ends_with("&country=PL&postalcode=00-001&agent-os=android&gdpr=1&gdpr_consent="
                                    "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA") &&
                  urls[1].find("/midroll?lt=app&lid=6f1c2b9a") != std::string::npos &&
                  urls[2].find("&ip=203.0.113.9&lat=52.2297&lon=21.0122&gdpr=1") != std::string::npos &&
                  urls[2].ends_with("&fid[]=ad-1&fid[]=ad-2") && urls[2].find("<<<CACHEBUSTER>>>") == std::string::npos &&
                  urls[3].find("&g=true&gi=1&gs=CPXx") != std::string::npos;
  if (!ok) state.SkipWithError("a network's URL differs from its parameters");
  state.counters["network_urls_us"] = totalUs / static_cast<double>(state.iterations());
  state.SetLabel("four networks; target: under 20 us");
}
BENCHMARK(BM_NetworkUrls)->Unit(benchmark::kMicrosecond);

// Runs the bare GETs' routine.
class GetRunner final : public ::Engine::Behaviour {};

::Engine::Routine FourGets(const std::vector<std::string>& urls, int* replies) {
  for (const std::string& url : urls) {
    auto request = std::make_shared<::Orvandel::Web::WebRequest>(url);
    request->Method = "GET";
    request->DispatchEventsInMainThread = true;
    co_await ::Orvandel::Web::SendAndWait(request);
    if (request->Response && request->Response->success && request->Response->code == 200) ++*replies;
  }
}

// A radio logged in to the loopback music service with the four loopback
// networks, all answering empty, and a handler of its own.
struct FailingPassRig {
  FailingPassRig() {
    ::Orvandel::RegisterFrameworkTypes();
    ::Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    service.SetCatalogueReply(TestSupport::MusicServiceFake::Reply(
        "[]", R"({"appsettings":{"session_data_frequency":180,"ad_frequency":3,"geolocation_api":""},)" + ads.NetworkBlocks() + "}",
        "token-1"));
    bool catalogue = false;
    VCatalogue::CatalogueReady = [&] { catalogue = true; };
    player = ::Engine::GameObject::Create(BrevundPlayer::ObjectName)->AddComponent<BrevundPlayer>();
    player->BrevundApplicationID = service.ApplicationId();
    player->SetGDPR(false, false, "");
    host.RunUntil([&] { return catalogue && player->GetAdManager()->Networks().size() == 4; }, 1000000);
    VCatalogue::CatalogueReady = nullptr;
    for (const auto& network : player->GetAdManager()->Networks())
      urls.push_back(network->GetRequestUrl(Enums::AdType::Preroll));
    handler = ::Engine::GameObject::Create("AdHandler")->AddComponent<VAdHandler>();
    handler->OnAdError.Add([this](const std::string& text, bool retryable) {
      if (retryable) {
        ++retries;
      } else {
        finalError = text;
      }
    });
    runner = ::Engine::GameObject::Create("Gets")->AddComponent<GetRunner>();
  }

  // One break from its first request to its final error; false when it
  // did not fail as four empty networks make it fail.
  bool Pass() {
    retries = 0;
    finalError.clear();
    handler->Reset();
    handler->RequestAd();
    host.RunUntil([&] { return !finalError.empty(); }, 1000000);
    return retries == 4 && finalError == VAdHandler::ResponseTextIsNullOrError;
  }
  bool BareGets() {
    int replies = 0;
    const ::Engine::RoutineHandle routine = runner->StartRoutine(FourGets(urls, &replies));
    host.RunUntil([&] { return !routine.IsRunning(); }, 1000000);
    return replies == 4;
  }

  RunWideReset reset;
  ::Engine::TestHost host{{.frameTime = 0.1f}};
  TestSupport::MusicServiceFake service;
  TestSupport::AudioAdNetworksFake ads;
  BrevundPlayer* player = nullptr;
  VAdHandler* handler = nullptr;
  GetRunner* runner = nullptr;
  std::vector<std::string> urls;
  int retries = 0;
  std::string finalError;
};

void BM_FailingPassOfFourNetworks(benchmark::State& state) {
  FailingPassRig rig;
  if (rig.urls.size() != 4) {
    state.SkipWithError("the radio did not get its four networks");
    return;
  }
  bool passesOk = true;
  bool getsOk = true;
  Bench::RunAgainstPeer(
      state, "failing_pass", "bare_gets", [&] { passesOk = rig.Pass() && passesOk; },
      [&] { getsOk = rig.BareGets() && getsOk; });
  if (!passesOk) state.SkipWithError("a pass did not end with four retried errors and the final one");
  else if (!getsOk) state.SkipWithError("a bare GET went unanswered");
  state.SetLabel("four empty networks on loopback HTTPS; target: ratio under 1.2");
}
BENCHMARK(BM_FailingPassOfFourNetworks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
