// The VIP benefits screen as the game builds it, over eleven levels of all
// 21 benefits: filling its twenty slots for a previewed level (with the next
// level's locked ones and the markers against the player's own level; goal:
// under 0.5 ms), and building and starting its in sequence (goal: under
// 0.3 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/DataCoreWorld.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/UIAtlases.h"
#include "game/content/VipContent.h"
#include "screens/engagement/vip/UIVipBenefitSlot.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

// Level n grants every kind from n / 2 on, worth n; the player has 250
// points (level 2 of thresholds 0, 100, 200, ...).
std::string Document() {
  std::string text = "{\"jsonRevision\":1,\"vipLevels\":[";
  for (int n = 0; n < 11; ++n) {
    text += (n ? "," : "") + std::string("{\"pointsNeeded\":") + std::to_string(n * 100) + ",\"bonuses\":{";
    for (int k = 0; k < kBonusTypeCount; ++k)
      text += (k ? "," : "") + std::string("\"") + kBonusTypeNames[k] + "\":" + std::to_string(k >= n / 2 ? n : 0);
    text += "}}";
  }
  return text + "],\"vipPointCurrency\":{\"forVideo\":5,\"forRubies1\":250,\"forRubies5\":1500,"
                "\"forRubies50\":15000,\"forBaseCostDollar\":100},\"vipDailyReward\":[10,20,30]}";
}

struct Screen {
  VipBenefitsPopupController* controller = nullptr;
  VipBenefitsPopupTweens* tweens = nullptr;
};

Screen Build(Engine::TestHost& host) {
  Engine::Resources::SetRoot({});
  RegisterUIAtlases();
  RegisterVipTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  VipManager* vip = VipManager::Instance();
  const Engine::JsonReadResult document = Engine::JsonReader::Parse(Document());
  if (!document.ok) return {};
  vip->SetVipPoints(250);
  vip->SetRemoteData(document.value);
  Engine::GameObject* root = Engine::GameObject::Create("VARNPopupVipBenefits");
  VipBenefitsScreenParts()(*root);
  host.Step();
  Screen screen{root->GetComponent<VipBenefitsPopupController>(), nullptr};
  if (!screen.controller) return {};
  screen.tweens = screen.controller->tweensController.Get();
  screen.controller->Setup();
  return screen;
}

void BM_VipSetupSlots(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("vip_benefits")};
  const Screen screen = Build(world.Host());
  if (!screen.controller || screen.controller->benefitSlotsTotal.size() != 20) {
    state.SkipWithError("no screen of twenty slots");
    return;
  }
  int level = 3;
  for (auto _ : state) {
    screen.controller->currentlyPreviewdLevel = level;
    screen.controller->SetupSlots(level, true);
    level = level == 3 ? 4 : 3;
    benchmark::ClobberMemory();
  }
  // The work was whole: level 4 grants kinds 2..20 and level 5 adds none of
  // 0 and 1, so 19 slots read and one stays empty.
  screen.controller->SetupSlots(4, true);
  int normal = 0, empty = 0;
  for (const auto& slot : screen.controller->benefitSlotsTotal) {
    normal += slot->currentSlotState == UIVipBenefitSlot::SlotState::Normal;
    empty += slot->currentSlotState == UIVipBenefitSlot::SlotState::Empty;
  }
  if (normal != 19 || empty != 1) state.SkipWithError("the slots do not read level 4");
}
BENCHMARK(BM_VipSetupSlots)->Unit(benchmark::kMicrosecond);

void BM_VipInSequenceStart(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("vip_benefits_in")};
  const Screen screen = Build(world.Host());
  if (!screen.tweens) {
    state.SkipWithError("no screen");
    return;
  }
  int built = 0;
  for (auto _ : state) {
    screen.tweens->InPopup({});
    ++built;
    if (built % 256 == 0) {
      state.PauseTiming();
      Engine::Tweens::KillAll();
      state.ResumeTiming();
    }
  }
  if (!screen.tweens->isTweening) state.SkipWithError("the in sequence is not running");
  world.Host().StepSeconds(1.5);
  if (screen.tweens->isTweening) state.SkipWithError("the in sequence did not end");
  Engine::Tweens::KillAll();
}
BENCHMARK(BM_VipInSequenceStart)->Unit(benchmark::kMicrosecond);

}  // namespace
