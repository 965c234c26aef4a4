// One pass of the hub's next-popup chain (goal: under 100 µs) on a hub set
// up as a returning player's: the popup managers, the central state, the
// tutorial with every track finished, the mentor, the hub's highlight
// elements, the shop and the hub screen past its first pass. One benchmark
// finds nothing to show; in the other the offer rule acts and the popup
// manager refuses its popup, one of the kind being queued already. Each
// pass is checked by its one log line and by what it left: the queue as it
// was, the offer's trigger kept.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/popups/VARNPopupManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/screens/hub/HubScreenFixture.h"

namespace {

using namespace Quenthal;

constexpr double kGoalPassUs = 100;

struct ReturningHub {
  using Element = ::Engine::Handle<UITutorialElement> UITutorialElementsManager::*;

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  VARNPopupManager* popups = nullptr;
  ShopManager* shop = nullptr;
  std::optional<Testing::HubScreen> screen;
  MainMenuTweens* pass = nullptr;
  // The pass's last line; the pass writes one each time.
  std::string lastPassLine;
  int64_t passLines = 0;
  Engine::Debug::Sink previousSink;

  ReturningHub() {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->currentTutorialSpecialEvents = EnumTutorialFeatureStep::Finished;
    tutorial->currentTutorialClans = EnumTutorialFeatureStep::Finished;
    tutorial->currentTutorialSkinStep = EnumTutorialFeatureStep::Finished;
    Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    auto* elements = Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
    for (Element slot : {&UITutorialElementsManager::buttonArenaBattle, &UITutorialElementsManager::buttonQuickmatch,
                         &UITutorialElementsManager::buttonSkills, &UITutorialElementsManager::buttonCharacter1,
                         &UITutorialElementsManager::buttonCharacter2, &UITutorialElementsManager::buttonCharacter3,
                         &UITutorialElementsManager::buttonSponsorChest, &UITutorialElementsManager::buttonClans,
                         &UITutorialElementsManager::buttonSkin, &UITutorialElementsManager::buttonSpecialEvents,
                         &UITutorialElementsManager::buttonMission, &UITutorialElementsManager::buttonHeroValley,
                         &UITutorialElementsManager::buttonEvent})
      elements->*slot =
          Engine::GameObject::Create("Highlight", elements->GetTransform())->AddComponent<UITutorialElement>();
    shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    screen.emplace();
    pass = screen->tweens;
    host.Step();
    pass->firstEntry = false;
    previousSink = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view line) {
      if (type != Engine::LogType::Info || line.rfind("Hub pass", 0) != 0) return;
      ++passLines;
      lastPassLine.assign(line);
    });
  }
  ~ReturningHub() {
    Engine::Debug::SetSink(std::move(previousSink));
    popups->Clear();
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
  }

  // One line per pass, and it says what is expected.
  bool Said(int64_t passes, const std::string& line) const { return passLines == passes && lastPassLine == line; }
};

void BM_HubPassNothingToShow(benchmark::State& state) {
  ReturningHub hub;
  int64_t passes = 0;
  for (auto _ : state) {
    hub.pass->SetTutorialElements();
    if (!hub.Said(++passes, "Hub pass: nothing to show") || !hub.popups->Queue().empty()) {
      state.SkipWithError("the pass showed something, or did not say it showed nothing, once");
      break;
    }
  }
  state.counters["goal_us"] = kGoalPassUs;
}
BENCHMARK(BM_HubPassNothingToShow)->Unit(benchmark::kMicrosecond);

void BM_HubPassRefusedOffer(benchmark::State& state) {
  ReturningHub hub;
  hub.shop->justAddedSpecialOfferId = 3;
  hub.pass->SetTutorialElements();
  if (!hub.Said(1, "Hub pass: special offer") || hub.popups->Queue().size() != 1) {
    state.SkipWithError("the first offer was not queued");
    return;
  }
  int64_t passes = 1;
  for (auto _ : state) {
    hub.shop->justAddedSpecialOfferId = 5;
    hub.pass->SetTutorialElements();
    if (!hub.Said(++passes, "Hub pass: special offer waits") || hub.shop->justAddedSpecialOfferId != 5 ||
        hub.popups->Queue().size() != 1) {
      state.SkipWithError("the refused offer lost its trigger or was queued");
      break;
    }
  }
  state.counters["goal_us"] = kGoalPassUs;
}
BENCHMARK(BM_HubPassRefusedOffer)->Unit(benchmark::kMicrosecond);

}  // namespace
