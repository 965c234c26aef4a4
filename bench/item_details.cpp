// The item details screen's benchmarks, one section each.
//
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "app/popups/PopupTemplates.h"
#include "app/save/VARNSaveLoadManager.h"
#include "bench/CountingAllocator.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemDetailsContent.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemStat.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

using Bench::gAllocations;

namespace {

// ---- [SECTION] A statistic row's counter step ---------------------------------------------
// One step of a row's upgrade count: the value in the row format and the
// green "+N" with its colour tags, rebuilt into the row's own builder. Goal:
// under 2 us and no allocation per step once warm. The texts of a plain, a
// kilo and a percentage row are checked before timing, and the text after.

struct KnownStep {
  float value;
  bool percentage;
  int32_t delta;
  const char* text;
};
constexpr KnownStep kKnownSteps[] = {
    {150, false, 3, "150<color=#26E231FF> +3</color>"},
    {15300, false, 12, "15.3k<color=#26E231FF> +12</color>"},
    {12.5f, true, 2, "12.5%<color=#26E231FF> +2%</color>"},
};

std::string WrongStep(Quenthal::ItemStat& row) {
  for (const KnownStep& k : kKnownSteps) {
    row.percentageValue = k.percentage;
    row.BuildCounterText(k.value, k.delta);
    if (row.valueTextBuilder != k.text) return "wrong text: " + row.valueTextBuilder;
  }
  return {};
}

void BM_ItemStatCounterStep(benchmark::State& state) {
  const bool percentage = state.range(0) != 0;
  Engine::TestHost host;
  Engine::GameObject* object = Engine::GameObject::Create("ItemStat");
  object->SetActive(false);  // the row alone: no screen, no labels
  auto* row = object->AddComponent<Quenthal::ItemStat>();
  if (const std::string wrong = WrongStep(*row); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  row->percentageValue = percentage;
  // A settle's steps: the value grows as the delta shrinks.
  const float base = percentage ? 12.5f : 1480;
  int32_t x = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    row->BuildCounterText(base + static_cast<float>(x), 40 - x);
    benchmark::DoNotOptimize(row->valueTextBuilder.data());
    x = x < 40 ? x + 1 : 0;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  row->percentageValue = false;
  row->BuildCounterText(150, 3);
  if (row->valueTextBuilder != kKnownSteps[0].text) state.SkipWithError("the text changed while timed");
  state.SetLabel(percentage ? "percentage row; goal: < 2 us, 0 allocs/op" : "plain row; goal: < 2 us, 0 allocs/op");
}
BENCHMARK(BM_ItemStatCounterStep)->Arg(0)->Arg(1);

// ---- [SECTION] The screen's set-up of a mythic item --------------------------------------
// Setup of a levelled, enchanted mythic weapon of a Reaper who wears two
// mythic pieces, on the hub with the tutorial done and the cloud save up:
// the statistics parsed from its Data, the effects, the four rows, the
// mythic panel with its pips, the prices and every button's state. Goal:
// under 0.5 ms. The screen is checked after the first set-up and the last.

constexpr double kGoalSetupUs = 500;

using Screen = Quenthal::ItemDetailsPopupController;

// Empty when the screen shows the item as a mythic one, else what is wrong.
std::string SetupFault(const Screen& screen, const Quenthal::JsonEntity_Item* entry) {
  if (screen.currentDisplayType != Screen::DisplayType::Red) return "not the red look";
  if (screen.jsonEntity.get() != entry) return "not the stored entry";
  if (screen.itemStat.enumStatsInItem.empty()) return "no statistics were parsed";
  const Quenthal::ItemStat* base = screen.itemStatBaseRed.Get();
  if (!base || !base->isSet) return "the base row is empty";
  if (screen.isActiveButtonEvolve || screen.jsonEntityHigherRarityTier) return "a mythic item offers an evolve";
  if (!screen.containerEnchantmentInfo || !screen.containerEnchantmentInfo->ActiveSelf()) return "no enchantment line";
  const auto* desc = screen.labelMythicBonusDesc.Get();
  if (!desc || desc->LocalizedStringKey() != "ID_MYTHIC_SKILL_REAPER") return "not the reaper's mythic skill";
  return {};
}

void BM_ItemDetailsSetupMythic(benchmark::State& state) {
  using namespace Quenthal;
  Testing::OpenedHub hub(true);
  if (!hub.reached || !hub.GoOnline()) {
    state.SkipWithError("the hub did not open or the core did not start");
    return;
  }
  SharedManager* shared = SharedManager::Instance();
  shared->allItemsInInventory.clear();
  for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
    shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
  VARNSaveLoadManager::Instance().SetIntFromCore(Screen::ChestOpenedKey, 3);
  auto weapon = shared->GetEntityFromInventory(EnumItemRarity::Mythic, EnumItemType::Weapon, EnumClass::Reaper);
  auto helmet = shared->GetEntityFromInventory(EnumItemRarity::Mythic, EnumItemType::Helmet, EnumClass::Reaper);
  auto armor = shared->GetEntityFromInventory(EnumItemRarity::Mythic, EnumItemType::Armor, EnumClass::Reaper);
  Engine::GameObject* made =
      Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + kItemDetailsTemplateName);
  Screen* screen = made ? made->GetComponent<Screen>() : nullptr;
  if (!weapon || !helmet || !armor || !screen) {
    state.SkipWithError("no mythic entries or the screen's template did not build");
    return;
  }
  weapon->ItemLevel = 20;
  weapon->ItemQuantity = 3;
  weapon->EnchantmentType = EnchantmentType::Fire;
  weapon->EnchantmentLevel = 2;
  helmet->IsEquiped = true;
  armor->IsEquiped = true;
  // Each set-up logs its line: counted and kept off the console while timed.
  int64_t lines = 0;
  std::string lastLine;
  Engine::Debug::Sink previousSink = Engine::Debug::SetSink([&](Engine::LogType type, std::string_view line) {
    if (type != Engine::LogType::Info || line.rfind("Item details: ", 0) != 0) return;
    ++lines;
    lastLine.assign(line);
  });
  screen->Setup(*weapon, false);
  std::string fault = SetupFault(*screen, weapon.get());
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    screen->Setup(*weapon, false);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The killed loops and tweens go at a frame's end, as they do on screen.
    if (++runs % 32 == 0) hub.host.Step();
  }
  Engine::Debug::SetSink(std::move(previousSink));
  if (fault.empty()) fault = SetupFault(*screen, weapon.get());
  const bool saidEach =
      lines == runs + 1 && lastLine.rfind("Item details: Reaper Weapon Mythic level 21, offers ", 0) == 0;
  if (fault.empty() && !saidEach) fault = "not one log line per set-up: " + lastLine;
  if (!fault.empty()) state.SkipWithError(("the set-up went wrong: " + fault).c_str());
  state.counters["goal_us"] = kGoalSetupUs;
  state.SetLabel("goal: < 500 us");
}
BENCHMARK(BM_ItemDetailsSetupMythic)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
