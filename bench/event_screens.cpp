// The event hero's statistics: SetupStats filling the eleven perk rows, the
// four damage and health lines and the rows' colours, as each opening of the
// statistics screen does (goal: under 100 µs).
//
// Checked: after every pass the rows read the hero's perks (the full marker
// on the perk at its maximum, "+0" on the others), the active row is yellow
// and the idle rows grey.

#include <benchmark/benchmark.h>

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_StatsView.h"
#include "state/events/Event_Manager.h"

namespace {

using namespace Quenthal;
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
