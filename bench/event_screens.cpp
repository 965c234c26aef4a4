// The heroic challenge's screens: the two shops built from their shipped
// templates, and the event hero's statistics.
//
// The bonuses shop's redraw after a purchase: RefreshBonuses redraws its
// nine widgets (goal: under 200 µs). Checked afterwards: every widget shows
// its price and the levelled ones their values from the shipped document.
//
// The event currency shop's offers: SetupOffers fills its three packs'
// titles, prices and sizes (goal: under 50 µs). Checked afterwards: the
// sizes read 100, 550 and 1200.
//
// The event hero's statistics: SetupStats filling the eleven perk rows, the
// four damage and health lines and the rows' colours, as each opening of the
// statistics screen does (goal: under 100 µs).
//
// Checked: after every pass the rows read the hero's perks (the full marker
// on the perk at its maximum, "+0" on the others), the active row is yellow
// and the idle rows grey.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "screens/events/Event_BonusController.h"
#include "screens/events/Event_BonusesManager.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_StatsView.h"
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


using Label = Orvandel::Localization::TextMeshOutline;

constexpr double kStatsGoalNs = 100000;

Label* RowLabel(Engine::Transform* parent, const char* name) {
  return AddUILabel(Engine::GameObject::Create(name, parent), 22, 330, 32);
}
Engine::Sprite* RowIcon(Engine::Transform* parent, const char* name) {
  return Engine::GameObject::Create(name, parent)->AddComponent<Engine::Sprite>();
}

// The view with its four lines and eleven rows, each a label and an icon.
Event_StatsView* BuildView() {
  auto* view = Engine::GameObject::Create("StatsView")->AddComponent<Event_StatsView>();
  Engine::Transform* v = view->GetTransform();
  view->baseDmg = RowLabel(v, "BaseDmg");
  view->baseMaxHP = RowLabel(v, "BaseMaxHP");
  view->currentDmg = RowLabel(v, "CurrentDmg");
  view->currentMaxHP = RowLabel(v, "CurrentMaxHP");
  struct Slot {
    Engine::Handle<Label> Event_StatsView::*label;
    Engine::Handle<Engine::Sprite> Event_StatsView::*icon;
  };
  const Slot rows[] = {
      {&Event_StatsView::perkPercent_Damage, &Event_StatsView::perkPercent_Damage_Icon},
      {&Event_StatsView::perkPercent_HP, &Event_StatsView::perkPercent_HP_Icon},
      {&Event_StatsView::perkPercent_Perk1, &Event_StatsView::perkPercent_Perk1_Icon},
      {&Event_StatsView::perkPercent_Perk2, &Event_StatsView::perkPercent_Perk2_Icon},
      {&Event_StatsView::perkPercent_Perk3, &Event_StatsView::perkPercent_Perk3_Icon},
      {&Event_StatsView::perkPercent_Perk4, &Event_StatsView::perkPercent_Perk4_Icon},
      {&Event_StatsView::perkPercent_Perk5, &Event_StatsView::perkPercent_Perk5_Icon},
      {&Event_StatsView::perkPercent_Perk6, &Event_StatsView::perkPercent_Perk6_Icon},
      {&Event_StatsView::perkPercent_Multishot, &Event_StatsView::perkPercent_Multishot_Icon},
      {&Event_StatsView::perkPercent_Enchantment1, &Event_StatsView::perkPercent_Enchantment1_Icon},
      {&Event_StatsView::perkPercent_Enchantment2, &Event_StatsView::perkPercent_Enchantment2_Icon},
  };
  for (const Slot& slot : rows) {
    view->*slot.label = RowLabel(v, "Row");
    view->*slot.icon = RowIcon(v, "Icon");
  }
  return view;
}

void BM_EventStatsSetup(benchmark::State& state) {
  Engine::RunWideState::Reset();
  RegisterUIAtlases();
  Engine::TestHost host;
  CharacterSettings& hero = Event_Manager::eventData.characterSettings;
  hero.heroClass = static_cast<int32_t>(EnumClass::Archer);
  hero.perksQueue = {4, 5, 6, 7, 8, 9};
  hero.perksEQueue = {17, 18};
  *Event_Manager::settings.upgrades.Get(EnumPerkType::DodgeChance) = {10, 3, 0.05f};
  Event_CharacterStats::SetPerkLevel(EnumPerkType::DodgeChance, 3);
  Event_StatsView* view = BuildView();
  host.Step();
  for (auto _ : state) {
    view->SetupStats();
    benchmark::DoNotOptimize(view);
  }
  const std::string dodge = view->perkPercent_Perk1->TextMesh()->Text();
  const std::string damage = view->perkPercent_Damage->TextMesh()->Text();
  if (dodge.find("+15%") == std::string::npos || dodge.find("<color=red>") == std::string::npos)
    state.SkipWithError("the dodge row does not read its maximum");
  else if (damage.find(" +0") == std::string::npos)
    state.SkipWithError("the damage row does not read +0");
  else if (view->perkPercent_Perk1->Color() != Event_StatsView::ActiveColor ||
           view->perkPercent_Perk2->Color() != Event_StatsView::InactiveColor)
    state.SkipWithError("the rows' colours do not follow their perks");
  state.counters["goal_ns"] = kStatsGoalNs;
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_EventStatsSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
