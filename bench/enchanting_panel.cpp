// The enchanting screen's panel and list, on the screen built from its
// shipped template: the panel's refresh with its description texts for a
// level-3 Fire armour with its tome raised (goal: under 0.3 ms), and the
// list rebuilt for a hero change with 20 enchantable items (goal: under
// 5 ms, the dimmer's fades left out).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/popups/PopupTemplates.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/EnchantmentsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/CraftingEngagementPopupPrefabs.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/MiniCharacterSelectorContent.h"
#include "game/content/UIAtlases.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

// The screen set up for the warrior, whose inventory holds `extraRecords`
// more legendary and mythic entries on top of the eight of its slots.
struct EnchantingStage {
  // If the template cannot be made, lacks its controller or the shipped records do not parse, list
  // and panel stay null. Each benchmark tests one of these pointers before it uses the stage.
  explicit EnchantingStage(int extraRecords) : world{Bench::CloudContainerOptions("enchanting_panel")} {
    Engine::Resources::SetRoot({});
    RegisterUIAtlases();
    RegisterItemIconTemplate();
    RegisterMiniCharacterSelectorTemplates();
    RegisterCraftingEngagementPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    for (int c = 0; c < 8; ++c) shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    // Type runs through four values while rarity alternates, so 12 records give four type and
    // rarity pairs three times each. In each pair one record has level 0 and quantity 0 and the
    // other two have level 4 and quantity 1: for type 0, k = 0 is the empty one and k = 4 and 8
    // are the owned ones.
    for (int k = 0; k < extraRecords; ++k) {
      auto record = std::make_shared<JsonEntity_Item>();
      record->ItemClass = EnumClass::WeaponShield;
      record->Type = static_cast<EnumItemType>(k % 4);
      record->Rarity = k % 2 ? EnumItemRarity::Mythic : EnumItemRarity::Legendary;
      record->ItemLevel = k % 3 ? 4 : 0;
      record->ItemQuantity = k % 3 ? 1 : 0;
      shared->allItemsInInventory.push_back(record);
    }
    const std::optional<std::string> shipped = Engine::Resources::LoadText("JSONs/json_enchantmentsData.json");
    const Engine::JsonReadResult document = Engine::JsonReader::Parse(shipped.value_or(""));
    if (document.ok) EnchantmentsManager::Instance().SetRemoteData(document.value);
    UIMiniCharacterSelectorController::SetlastSelectedCharacterClass(0);
    Engine::GameObject* made =
        Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupEnchantments");
    screen = made ? made->GetComponent<EnchantmentsPopupController>() : nullptr;
    if (!screen || !document.ok) return;
    screen->Setup();
    // A second of frames runs after Setup, before the two controllers are read and before timing
    // can begin.
    world.Host().StepSeconds(1);
    list = screen->enchantedItemsController.Get();
    panel = screen->enchantmentController.Get();
  }
  // Initialised before the constructor's body, which creates engine objects and steps this world's
  // host. The pointers below own nothing and delete nothing.
  Bench::DataCoreWorld world;
  SharedManager* shared = nullptr;
  EnchantmentsPopupController* screen = nullptr;
  UIEnchantedItemsController* list = nullptr;
  UIEnchantmentController* panel = nullptr;
};

// Times the panel's refresh alone: the armour is enchanted, the list rebuilt and the row selected
// beforehand, and each iteration then describes the same selected item again.
void BM_SetupInformations(benchmark::State& state) {
  EnchantingStage stage(0);
  if (!stage.panel) return state.SkipWithError("no enchanting screen");
  // With no extra records asked for, the lookup relies on what BaseItems put in the inventory.
  auto armour = stage.shared->GetEntityFromInventory(EnumItemRarity::Legendary, EnumItemType::Armor,
                                                    EnumClass::WeaponShield);
  armour->ItemLevel = 4;
  armour->ItemQuantity = 1;
  armour->EnchantmentType = EnchantmentType::Fire;
  armour->EnchantmentLevel = 3;
  // The rebuild follows the changes to the record, so that the rows are made from the enchanted
  // armour and not from its state at Setup.
  stage.list->PopulateScroll(true);
  stage.world.Host().StepSeconds(0.5);
  UIEnchantedItem* row = nullptr;
  // Empty slots are passed over, and with several matches the last one is kept.
  for (const auto& r : stage.list->enchantedItemsSlots)
    if (r && r->itemData.Type == EnumItemType::Armor && r->itemData.Rarity == EnumItemRarity::Legendary) row = r.Get();
  if (!row) return state.SkipWithError("no armour row");
  row->TryToSelect();
  // The frames that follow the selection pass here, outside the timed loop.
  stage.world.Host().StepSeconds(1);
  int sinceFrame = 0;
  for (auto _ : state) {
    stage.panel->SetupInformations();
    benchmark::ClobberMemory();
    // A short stretch of frames runs after every 64 refreshes, with the clock stopped, so that
    // work left for a frame does not pile up over a long run. Stopping the clock costs time too,
    // and 640 refreshes pay for it only 10 times.
    if (++sinceFrame == 64) {
      state.PauseTiming();
      stage.world.Host().StepSeconds(0.05);
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
  // The whole job was timed: the Fire armour's reductions at levels 3 and 4.
  const auto& values = stage.panel->labelEnchantUpgradeValue1->Parameters();
  // The size is tested before the first value is read, so a label without parameters fails the
  // benchmark instead of being read past its end.
  if (stage.panel->labelEnchantUpgradeValue1->LocalizedStringKey() != "ID_ENCHANT_UPGRADE_OTHER_FIRE_1" ||
      values.size() != 2 || values[0] != "<color=#95EE00FF>1.4%</color>")
    state.SkipWithError("the panel did not describe the level-3 fire armour");
  state.SetLabel("goal: < 0.3 ms");
}
BENCHMARK(BM_SetupInformations)->Unit(benchmark::kMicrosecond);

// Asks the stage for 12 extra records, which with the eight base ones make the 20 rows.
void BM_HeroChangeRebuildOf20Rows(benchmark::State& state) {
  EnchantingStage stage(12);
  if (!stage.list) return state.SkipWithError("no enchanting screen");
  for (auto _ : state) {
    stage.list->PopulateScroll(true);
    benchmark::ClobberMemory();
    // Here the clock stops in every iteration, since each rebuild leaves old rows behind. Without
    // the step they would stay beside the new ones and the scene would grow with the iteration
    // count.
    state.PauseTiming();
    // The old rows go at the frame's end, as in the game.
    stage.world.Host().Step();
    state.ResumeTiming();
  }
  // Checked after the last rebuild: an exact count also shows that the slots do not add up from
  // one rebuild to the next.
  if (stage.list->enchantedItemsSlots.size() != 20u) state.SkipWithError("the list did not hold 20 rows");
  state.SetLabel("goal: < 5 ms");
}
BENCHMARK(BM_HeroChangeRebuildOf20Rows)->Unit(benchmark::kMillisecond);

}  // namespace
