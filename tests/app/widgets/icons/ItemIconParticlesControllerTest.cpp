#include <gtest/gtest.h>

#include <functional>

#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconParticlesController.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "app/widgets/icons/ItemIconManager.h"

namespace {

using namespace Quenthal;

// The hub's icon manager with one burst of each kind the cards ask for.
class ItemIconParticlesControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    RegisterRewardIconTemplates();
    manager = Engine::GameObject::Create("ItemIconManager")->AddComponent<ItemIconManager>();
    manager->currencyBursts[EnumCurrencyType::Rubies] = Burst("Rubies");
    manager->itemBursts[EnumItemRarity::Epic] = Burst("Epic");
    manager->resourceBurst = Burst("Resource");
    manager->bookBurst = Burst("Book");
  }
  ItemIconManager::Burst Burst(const char* name) {
    ItemIconManager::Burst burst;
    burst.appear = Particle(name);
    burst.dispersion = Particle(name);
    return burst;
  }
  Engine::ParticleSystem* Particle(const char* name) {
    auto* p = Engine::GameObject::Create(name, manager->GetTransform())->AddComponent<Engine::ParticleSystem>();
    p->SetPlayOnAwake(false);
    p->Stop();
    return p;
  }
  static bool Playing(const ItemIconManager::Burst& burst) { return burst.appear->IsPlaying(); }
  template <class Card>
  Card* Make(const char* path) {
    return Engine::Templates::Instantiate(path)->GetComponent<Card>();
  }

  Engine::TestHost host;
  ItemIconManager* manager = nullptr;
};

TEST_F(ItemIconParticlesControllerTest, EachCardPlaysTheBurstOfItsKindInFrontOfItself) {
  struct Case {
    const char* name;
    std::function<ItemIconParticlesController*()> card;
    std::function<const ItemIconManager::Burst&()> burst;
  };
  const Case cases[] = {
      {"currency",
       [&] {
         auto* c = Make<ItemIconCurrency>(kItemIconCurrencyTemplate);
         c->SetupSimple(EnumCurrencyType::Rubies);
         return c->particlesController.Get();
       },
       [&]() -> const ItemIconManager::Burst& { return manager->currencyBursts[EnumCurrencyType::Rubies]; }},
      {"skin",
       [&] {
         auto* c = Make<ItemIconSkin>(kItemIconSkinTemplate);
         c->SetupSimple(EnumSkeleton::HumanFemale);
         return c->particlesController.Get();
       },
       [&]() -> const ItemIconManager::Burst& { return manager->itemBursts[EnumItemRarity::Epic]; }},
      {"resource", [&] { return Make<ItemIconResource>(kItemIconResourceTemplate)->particlesController.Get(); },
       [&]() -> const ItemIconManager::Burst& { return manager->resourceBurst; }},
      {"book", [&] { return Make<ItemIconBook>(kItemIconBookTemplate)->particlesController.Get(); },
       [&]() -> const ItemIconManager::Burst& { return manager->bookBurst; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemIconParticlesController* controller = c.card();
    ASSERT_NE(controller, nullptr);
    controller->GetTransform()->SetPosition({30, 40, 5});
    controller->ItemAppeard();
    const ItemIconManager::Burst& burst = c.burst();
    EXPECT_TRUE(Playing(burst));
    EXPECT_EQ(burst.appear->GetTransform()->Position(), (Engine::Vector3{30, 40, 5 - 26}));
    burst.appear->Stop();
  }
}

TEST_F(ItemIconParticlesControllerTest, TheFirstReferenceSetDecidesAndNoneShowsNothing) {
  auto* controller = Engine::GameObject::Create("Controller")->AddComponent<ItemIconParticlesController>();
  controller->ItemAppeard();
  EXPECT_FALSE(Playing(manager->bookBurst));
  EXPECT_FALSE(Playing(manager->resourceBurst));

  controller->itemIconBook = Make<ItemIconBook>(kItemIconBookTemplate);
  controller->ItemIconResource = Make<ItemIconResource>(kItemIconResourceTemplate);
  controller->ItemAppeard();
  EXPECT_TRUE(Playing(manager->resourceBurst));
  EXPECT_FALSE(Playing(manager->bookBurst));
}

}  // namespace
