// The cross-promotion engine's two hot paths.
// The document: 20 campaigns of 10 applications of 3 creatives each (a rect
// interstitial of three sizes, a banner, a screen advertisement) read into
// campaigns, against the bare JSON read of the same text. Checked after the
// timing: every campaign with all its applications and creatives. Goal: a
// document under 2 ms (document_us < 2000).
// The choice: the next interstitial application of a campaign of 100, all
// displayable, 90 of them in the best priority so that the walk and the draw
// see them all. Checked: an application of the best priority comes back.
// Goal: under 5 us.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/PeerRatio.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCampaign.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/PMCrossPromoStandardLogic.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace PM;

constexpr const char* kCreatives =
    R"([[60, [[1.7778, 720, 0, "rect/720.png"], [1.7778, 1080, 0, "rect/1080.png"], [1.5, 1080, 0, "rect/wide.png"]], 2],)"
    R"( [100, [[0.15, 1080, 0, "banner/15.png"], [0.2, 1080, 0, "banner/20.png"]], 3],)"
    R"( [100, [[0.8, 1000, 800, "screen/1.png"], [0.96, 1000, 960, "screen/2.png"]], 4, 50, 50, 50, 1]])";

std::string Application(int campaign, int app, int priority) {
  const std::string id = "com.example.game" + std::to_string(campaign) + "_" + std::to_string(app);
  return R"([")" + id + R"(", )" + kCreatives + ", 0, " + std::to_string(priority) +
         R"(, "01/01/2020 00:00:00", 1, "&app=)" + id + R"(", "market://details?id=)" + id + R"(", "sport, racing"])";
}

const std::string& Document() {
  static const std::string text = [] {
    std::string out = R"({"domain": "https://img.example.test/cp/", "tracker": "https://track.example.test/c?",
                          "bannerKeywordsSequence": "sport;racing#1;puzzle*3", "campaigns": [)";
    for (int c = 0; c < 20; ++c) {
      if (c) out += ',';
      out += R"({"name": "LOCATION_)" + std::to_string(c) + R"(", "applications": [)";
      for (int a = 0; a < 10; ++a) out += (a ? "," : "") + Application(c, a, a % 3);
      out += "]}";
    }
    return out + "]}";
  }();
  return text;
}

struct World {
  World() {
    remote.recordFetched = false;
    Engine::Screen::SetResolution(1080, 1920);
  }
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
};

void BM_DocumentIntoCampaignsAgainstJsonRead(benchmark::State& state) {
  World world;
  auto* mechanism =
      Engine::GameObject::Create(PMCrossPromoMechanism::ObjectName)->AddComponent<PMCrossPromoMechanism>();
  const std::string& text = Document();
  Engine::JsonReadResult bare;
  Bench::RunAgainstPeer(
      state, "document", "json_read", [&] { mechanism->ParseCrossPromoConfig(text, true); },
      [&] { bare = Engine::JsonReader::Parse(text); });
  bool whole = bare.ok && mechanism->Campaigns().size() == 20;
  for (const auto& [name, campaign] : mechanism->Campaigns()) {
    auto* logic = dynamic_cast<PMCrossPromoStandardLogic*>(&campaign->LogicModule());
    whole = whole && logic && logic->Queue().size() == 10;
    for (int32_t key : logic ? logic->Queue() : std::vector<int32_t>{}) {
      const auto app = logic->Application(key);
      whole = whole && app->creatives.size() == 1 && app->banners.size() == 1 && app->screenAds.size() == 1 &&
              app->creatives[0]->Link == "https://img.example.test/cp/rect/1080.png" &&
              app->screenAds[0]->Link == "https://img.example.test/cp/screen/2.png";
    }
  }
  if (!whole) state.SkipWithError("a campaign, an application or a creative is missing or wrong");
  state.SetLabel(std::to_string(text.size()) + "-byte document; goal: document_us < 2000");
}
BENCHMARK(BM_DocumentIntoCampaignsAgainstJsonRead)->Unit(benchmark::kMillisecond);

void BM_NextApplicationOfAHundred(benchmark::State& state) {
  World world;
  std::string apps;
  for (int a = 0; a < 100; ++a) apps += (a ? "," : "") + Application(0, a, a < 90 ? 0 : 1);
  const Engine::JsonReadResult read = Engine::JsonReader::Parse("[" + apps + "]");
  PMCrossPromoCampaign campaign("DEFAULT", read.value, "https://img.example.test/", "");
  IPMCrossPromoLogic::AppPointer chosen;
  bool best = true;
  for (auto _ : state) {
    chosen = campaign.GetNextCrossPromo();
    best = best && chosen && chosen->Priority() == 0;
    benchmark::DoNotOptimize(chosen);
  }
  if (!best) state.SkipWithError("a request gave no application of the best priority");
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_NextApplicationOfAHundred)->Unit(benchmark::kMicrosecond);

}  // namespace
