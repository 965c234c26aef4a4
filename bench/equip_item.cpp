// Equipping an inventory entry on a hub hero: a real menu figure built from
// the default roster, the central state with its 160 inventory entries and
// the cloud container of the real data service. One equip puts the helmet on
// the figure, marks the entries of its slot, saves the inventory and the
// hero's record (goal: under 1 ms). Rare and Common helmets take turns; the
// result is checked: exactly the last equipped rarity is marked, and the
// figure wears it.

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
#include "game/content/UIAtlases.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

struct Online : Orvandel::DataPoints::INetworkReachability {
  bool IsNetworkReachable() const override { return true; }
};

struct World {
  // The rigs and the default roster are the shipped ones.
  std::filesystem::path shipped = Engine::Resources::Root();
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("equip_item")};
  SharedManager* shared = nullptr;
  PlayerUIController* hero = nullptr;

  World() {
    Engine::Resources::SetRoot(shipped);
    RegisterUIAtlases();
    RegisterItemArtTemplates();
    Engine::LayerMask::SetLayerName(8, PlayerUIController::LayerName);
    Orvandel::DataPoints::NetworkReachability::SetCurrent(std::make_shared<Online>());
    CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 2;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shared->LoadInventoryObjects(0);
    Engine::GameObject* figure = Engine::GameObject::Create("PlayerUI");
    figure->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
    hero = figure->AddComponent<PlayerUIController>();
    hero->InitPlayer(0, false);
    shared->PlayerUI[0] = MenuHeroView(hero);
    core.Host().Step();
  }
  std::shared_ptr<JsonEntity_Item> Helmet(EnumItemRarity rarity) const {
    return std::make_shared<JsonEntity_Item>(
        *shared->GetEntityFromInventory(rarity, EnumItemType::Helmet, EnumClass::WeaponShield));
  }
  // Only that rarity of the warrior's helmets is marked, and the figure wears it.
  bool Wears(EnumItemRarity rarity) const {
    for (const auto& entry : shared->allItemsInInventory)
      if (entry->ItemClass == EnumClass::WeaponShield && entry->Type == EnumItemType::Helmet &&
          entry->IsEquiped != (entry->Rarity == rarity))
        return false;
    return hero->WornRarity(EnumItemType::Helmet) == rarity;
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_EquipItemBase(benchmark::State& state) {
  World& world = TheWorld();
  const std::shared_ptr<JsonEntity_Item> helmets[] = {world.Helmet(EnumItemRarity::Rare),
                                                      world.Helmet(EnumItemRarity::Common)};
  size_t turn = 0;
  for (auto _ : state) {
    world.shared->EquipItemBase(helmets[turn % 2]);
    ++turn;
    state.PauseTiming();
    // The pieces taken off go at the end of the frame.
    world.core.Host().Step();
    state.ResumeTiming();
  }
  const EnumItemRarity last = turn % 2 ? EnumItemRarity::Rare : EnumItemRarity::Common;
  if (turn == 0 || !world.Wears(last)) state.SkipWithError("the equipped helmet is not the one marked and worn");
  state.SetLabel("goal: < 1 ms");
}
BENCHMARK(BM_EquipItemBase)->Unit(benchmark::kMicrosecond);

}  // namespace
