// The heroic challenge's shops, built from their shipped templates.
//
// The bonuses shop's redraw after a purchase: RefreshBonuses redraws its
// nine widgets (goal: under 200 µs). Checked afterwards: every widget shows
// its price and the levelled ones their values from the shipped document.
//
// The event currency shop's offers: SetupOffers fills its three packs'
// titles, prices and sizes (goal: under 50 µs). Checked afterwards: the
// sizes read 100, 550 and 1200.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "screens/events/Event_BonusController.h"
#include "screens/events/Event_BonusesManager.h"
#include "state/events/Event_Manager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// Run-wide state is reset before the host comes and after it goes.
struct RunWideReset {
  RunWideReset() { Engine::RunWideState::Reset(); }
  ~RunWideReset() { Engine::RunWideState::Reset(); }
};

// One world per benchmark, gone before the program's statics: the module
// core started from the shipped configuration (the texts, the save the
// shared currency lives in), the shipped pictures, fonts and bonus document.
struct World : RunWideReset {
  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 1.0f / 60}};
  Engine::TestHost& host = core.Host();
  Testing::RemoteParametersFake remote;
  World() {
    RegisterUIAtlases();
    RegisterPopupTemplates();
  }
  // Shown, as the popup manager shows it: its labels draw only while active.
  static Engine::GameObject* Screen(const char* name) {
    Engine::GameObject* screen = Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + name);
    if (!screen) return nullptr;
    screen->SetActive(true);
    if (auto* popup = screen->GetComponent<PopupController>())
      if (Engine::GameObject* content = popup->Content.Get()) content->SetActive(true);
    // Its panel as the entry leaves it.
    if (Engine::Transform* panel = screen->GetTransform()->Find("Content/Container"))
      panel->GetGameObject()->SetActive(true);
    return screen;
  }
};

std::string Text(const Engine::Handle<Event_BonusController::Label>& label) {
  return label ? label->TextMesh()->Text() : std::string();
}

void BM_EventBonusesRefreshNineWidgets(benchmark::State& state) {
  World world;
  Event_Manager::SetsharedCurrency(500);
  Engine::GameObject* shop = World::Screen("VARNPopupEventBonusesShop");
  world.host.Step();
  const std::vector<Event_BonusController*> widgets =
      shop ? shop->GetComponentsInChildren<Event_BonusController>(true) : std::vector<Event_BonusController*>{};
  if (widgets.size() != 9) {
    state.SkipWithError("the shop does not hold nine widgets");
    return;
  }
  for (auto _ : state) {
    Event_BonusesManager::RefreshBonuses.Raise();
    benchmark::ClobberMemory();
  }
  for (const Event_BonusController* widget : widgets) {
    if (Text(widget->priceLabel) != std::to_string(Event_BonusesManager::GetCost(widget->bonusType))) {
      state.SkipWithError("a widget does not show its price");
      break;
    }
    if (widget->bonusType == Enum_Bonus::Damage && (Text(widget->currentValue) != "+0%" || Text(widget->newValue) != "+2%"))
      state.SkipWithError("the Damage widget does not show +0% and +2%");
  }
  state.SetLabel("goal: < 200 us");
  Engine::Object::Destroy(shop);
  world.host.Step();
}
BENCHMARK(BM_EventBonusesRefreshNineWidgets)->Unit(benchmark::kMicrosecond);

void BM_EventCurrencyShopSetupOffers(benchmark::State& state) {
  World world;
  Event_Manager::settings.eventCurrencyPackQuantity = {100, 550, 1200};
  Engine::GameObject* object = World::Screen("VARNPopupEventCurrencyShop");
  world.host.Step();
  auto* shop = object ? object->GetComponent<EventCurrencyShopPopupController>() : nullptr;
  if (!shop) {
    state.SkipWithError("the currency shop's template holds no shop");
    return;
  }
  for (auto _ : state) {
    shop->SetupOffers();
    benchmark::ClobberMemory();
  }
  if (Text(shop->labelQuantity1) != "100" || Text(shop->labelQuantity2) != "550" || Text(shop->labelQuantity3) != "1200")
    state.SkipWithError("the packs do not read 100, 550 and 1200");
  state.SetLabel("goal: < 50 us");
  Engine::Object::Destroy(object);
  world.host.Step();
}
BENCHMARK(BM_EventCurrencyShopSetupOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
