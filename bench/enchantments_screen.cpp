// One row of the enchanting screen set up as its list does it: a level-5
// Fire weapon of a full inventory (160 records), with its name, level and
// two-line effect text filled from the shipped enchantment records (goal:
// under 50 us per set-up, card and description included).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/DataCoreWorld.h"
#include "combat/records/EnchantmentsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/EnchantmentsContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

// Makes a single row from its template and sets that same row up again in each iteration, so
// neither instantiating it nor building a list is in the time.
void BM_EnchantedItemRowSetup(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("enchantments_screen")};
  Engine::Resources::SetRoot({});
  Engine::TestHost& host = world.Host();
  RegisterUIAtlases();
  RegisterItemIconTemplate();
  EnchantmentsScreenParts();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // One record for each class, type and rarity: 8 x 4 x 5 = 160. Rarity counts from 1 to 5, the
  // other two from 0.
  for (int c = 0; c < 8; ++c)
    for (int t = 0; t < 4; ++t)
      for (int r = 1; r <= 5; ++r) {
        auto record = std::make_shared<JsonEntity_Item>();
        record->ItemClass = static_cast<EnumClass>(c);
        record->Type = static_cast<EnumItemType>(t);
        record->Rarity = static_cast<EnumItemRarity>(r);
        record->ItemLevel = 12;
        record->ItemQuantity = 3;
        shared->allItemsInInventory.push_back(record);
      }
  const std::optional<std::string> shipped = Engine::Resources::LoadText("JSONs/json_enchantmentsData.json");
  const Engine::JsonReadResult document = Engine::JsonReader::Parse(shipped.value_or(""));
  if (document.ok) EnchantmentsManager::Instance().SetRemoteData(document.value);

  std::shared_ptr<JsonEntity_Item> weapon =
      shared->GetEntityFromInventory(EnumItemRarity::Mythic, EnumItemType::Weapon, EnumClass::Shinobi);
  Engine::GameObject* root = Engine::Templates::Instantiate(kEnchantedItemTemplate);
  auto* row = root ? root->GetComponent<UIEnchantedItem>() : nullptr;
  // All three conditions are tested together before the weapon is written to or the row is used.
  if (!row || !weapon || !document.ok) {
    state.SkipWithError("no row template, no weapon record or no shipped enchantment records");
    return;
  }
  weapon->EnchantmentType = EnchantmentType::Fire;
  weapon->EnchantmentLevel = 5;
  // Gives the new row one frame before its first timed set-up.
  host.Step();
  // Copied after the enchantment is written, since a copy taken earlier would describe a weapon
  // without Fire level 5. Every iteration then gets the same unchanging item.
  const JsonEntity_Item item = *weapon;
  int sinceFrame = 0;
  for (auto _ : state) {
    row->Setup(item, false);
    benchmark::ClobberMemory();
    // Frames run untimed after every 64 set-ups. At the goal of 50 us that is 3.2 ms of timed work
    // between two pauses, so the cost of pausing stays small beside it.
    if (++sinceFrame == 64) {
      state.PauseTiming();
      host.StepSeconds(0.25);
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
  // What was timed did the whole job: the fire text with the level's damage.
  const auto& parameters = row->labelEffectTwoLines->Parameters();
  // Reads what the last set-up wrote. The count of four is tested first, which makes reading the
  // third parameter, the 25% of level 5, valid.
  if (row->labelEffectTwoLines->LocalizedStringKey() != "ID_ENCHANT_DESC_EFFECT_WEAPON_FIRE" ||
      parameters.size() != 4 || parameters[2] != "<color=#95EE00FF>25%</color>")
    state.SkipWithError("the row did not describe its level-5 fire weapon");
  state.SetLabel("goal: < 50 us");
}
BENCHMARK(BM_EnchantedItemRowSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
