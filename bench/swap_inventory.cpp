// The inventory swap's two measured steps, on the shipped content and a core
// with the cloud container of the real data service:
//   - SwapInventoryItems over the full 160-entry inventory: a party hero
//     (with its hub figure) and a hero outside the party exchange their 40
//     entries, the party hero puts on what it now owns, the price is taken
//     and the inventory saved (goal: under 1 ms). The same two heroes swap
//     back and forth; the result is checked: the warrior's former legendary
//     helmet belongs to the side the count of swaps says.
//   - The cauldron's PopulateScroll: the nine recipe rows made from the
//     shipped row template with their resource lines (goal: under 2 ms),
//     checked to hold nine rows in catalogue order.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "balance/utils/CharactersManager.h"
#include "bench/DataCoreWorld.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/JsonEntity_Item.h"
#include "data/datapoints/NetworkReachability.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/content/ItemArtTemplates.h"
#include "game/content/PotionsContent.h"
#include "game/content/UIAtlases.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "state/ConsumableItemsManager.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

struct Online : Orvandel::DataPoints::INetworkReachability {
  bool IsNetworkReachable() const override { return true; }
};

struct World {
  std::filesystem::path shipped = Engine::Resources::Root();
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("swap_inventory")};
  SharedManager* shared = nullptr;

  World() {
    Engine::Resources::SetRoot(shipped);
    RegisterUIAtlases();
    RegisterItemArtTemplates();
    PotionsCreationScreenParts();
    Engine::LayerMask::SetLayerName(8, PlayerUIController::LayerName);
    Orvandel::DataPoints::NetworkReachability::SetCurrent(std::make_shared<Online>());
    CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 2;
    CharactersManager::GetCharacterInfo(EnumClass::Archer).state = 1;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shared->LoadInventoryObjects(0);
    Engine::GameObject* figure = Engine::GameObject::Create("PlayerUI");
    figure->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
    auto* hero = figure->AddComponent<PlayerUIController>();
    hero->InitPlayer(0, false);
    shared->PlayerUI[0] = MenuHeroView(hero);
    core.Host().Step();
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_SwapInventoryItems(benchmark::State& state) {
  World& world = TheWorld();
  SharedManager& shared = *world.shared;
  const std::shared_ptr<JsonEntity_Item> helmet =
      shared.GetEntityFromInventory(EnumItemRarity::Legendary, EnumItemType::Helmet, EnumClass::WeaponShield);
  if (!helmet || shared.allItemsInInventory.size() != 160) {
    state.SkipWithError("the shipped inventory does not hold 160 entries");
    return;
  }
  int64_t swaps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shared.SetDiamonds(int64_t{1000000}, "Bench");
    state.ResumeTiming();
    shared.SwapInventoryItems(EnumClass::WeaponShield, EnumClass::Archer, false);
    ++swaps;
    state.PauseTiming();
    // The pieces taken off the figure go at the end of the frame.
    world.core.Host().Step();
    state.ResumeTiming();
  }
  const EnumClass expected = swaps % 2 ? EnumClass::Archer : EnumClass::WeaponShield;
  if (helmet->ItemClass != expected) state.SkipWithError("the helmet is not on the side the swaps say");
  state.SetLabel("goal: < 1 ms");
}
BENCHMARK(BM_SwapInventoryItems)->Unit(benchmark::kMicrosecond);

void BM_PotionRecipesPopulateScroll(benchmark::State& state) {
  World& world = TheWorld();
  auto* list = Engine::GameObject::Create("PotionsRecipes")->AddComponent<UIPotionsRecipesController>();
  list->templateRecipe = kPotionRecipeTemplate;
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  for (auto _ : state) {
    list->PopulateScroll();
    state.PauseTiming();
    // The rows a new fill replaced go at the end of the frame.
    world.core.Host().Step();
    state.ResumeTiming();
  }
  bool inOrder = potions && list->potionRecipes.size() == potions->allConsumableItems.size() &&
                 list->potionRecipes.size() == 9;
  for (size_t i = 0; inOrder && i < list->potionRecipes.size(); ++i)
    inOrder = list->potionRecipes[i] && list->potionRecipes[i]->currentConsumableItem.type == potions->allConsumableItems[i].type &&
              !list->potionRecipes[i]->slotsResourcesUsed.empty();
  if (!inOrder) state.SkipWithError("the list does not hold the nine recipes in catalogue order");
  state.SetLabel("goal: < 2 ms");
}
BENCHMARK(BM_PotionRecipesPopulateScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
