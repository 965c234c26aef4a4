// The hub's icon pools and appear bursts, with the bursts the hub builds.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemIconPrefabs.h"
#include "app/widgets/icons/ItemIconManager.h"

namespace {

using namespace Quenthal;
using Burst = ItemIconManager::Burst;

// Builds a manager with the hub's own bursts and a target icon at a known position, then runs one
// frame before each test body. The helpers look at whether the burst objects are active, not at
// their particles.
class ItemIconManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = Engine::GameObject::Create("HubManagers")->AddComponent<ItemIconManager>();
    AddItemIconBursts(*manager);
    target = Engine::GameObject::Create("Icon")->GetTransform();
    target->SetPosition({100, 50, -10});
    host.Step();
  }
  // An unset or destroyed handle counts as off, so bursts that lack a part can be asked about too.
  static bool On(const Engine::Handle<Engine::ParticleSystem>& p) { return p && p->GetGameObject()->ActiveSelf(); }
  // Looks through every burst the manager holds, not just the expected one, so a burst of the
  // wrong kind is noticed as well.
  bool AnyOn() const {
    auto on = [](const Burst& b) { return On(b.appear) || On(b.dispersion); };
    for (const auto& [rarity, burst] : manager->itemBursts)
      if (on(burst)) return true;
    for (const auto& [currency, burst] : manager->currencyBursts)
      if (on(burst)) return true;
    return on(manager->resourceBurst) || on(manager->bookBurst);
  }
  // Pooled icons start as children of the manager, which is also the parent they must return to
  // when taken back.
  Engine::GameObject* Pooled(const char* name) {
    Engine::GameObject* icon = Engine::GameObject::Create(name, manager->GetTransform());
    return icon;
  }

  Engine::TestHost host{{.frameTime = 0.05f}};
  ItemIconManager* manager = nullptr;
  Engine::Transform* target = nullptr;
};

TEST_F(ItemIconManagerTest, ItemBurstPlaysInFrontOfTheIconAndSwitchesOffInTwoSteps) {
  manager->SetItemAppearParticleSystem(target, EnumItemRarity::Legendary);
  const Burst& burst = manager->itemBursts.at(EnumItemRarity::Legendary);
  ASSERT_TRUE(On(burst.appear));
  ASSERT_TRUE(On(burst.dispersion));
  // The icon is at z -10, so the two parts sit 26 and 27 units nearer the viewer, while x stays
  // that of the icon.
  EXPECT_FLOAT_EQ(burst.appear->GetTransform()->Position().z, -36);
  EXPECT_FLOAT_EQ(burst.dispersion->GetTransform()->Position().z, -37);
  EXPECT_FLOAT_EQ(burst.appear->GetTransform()->Position().x, 100);
  // The parts switch off separately: the appear part is gone by 1.25 s, the dispersion part only
  // by 1.75 s.
  host.StepSeconds(1.25);
  EXPECT_FALSE(On(burst.appear));
  EXPECT_TRUE(On(burst.dispersion));
  host.StepSeconds(0.5);
  EXPECT_FALSE(On(burst.dispersion));
}

TEST_F(ItemIconManagerTest, OnlyTheKindsWithBurstsShowAny) {
  struct Case {
    const char* what;
    std::function<void()> call;
    bool shows;
  };
  // The calls capture the fixture by reference and run in the loop below. Item rarities,
  // currencies and classes each have at least one kind that shows a burst and one that shows none.
  const Case cases[] = {
      {"Basic item", [&] { manager->SetItemAppearParticleSystem(target, EnumItemRarity::Basic); }, false},
      {"Heroic item", [&] { manager->SetItemAppearParticleSystem(target, EnumItemRarity::Heroic); }, false},
      {"Common item", [&] { manager->SetItemAppearParticleSystem(target, EnumItemRarity::Common); }, true},
      {"gold", [&] { manager->SetCurrencyAppearParticleSystem(target, EnumCurrencyType::Gold); }, true},
      {"chest tokens", [&] { manager->SetCurrencyAppearParticleSystem(target, EnumCurrencyType::ChestTokens); }, true},
      {"ingots", [&] { manager->SetCurrencyAppearParticleSystem(target, EnumCurrencyType::Ingots); }, false},
      {"resources", [&] { manager->SetResourcesAppearParticleSystem(target); }, true},
      {"books", [&] { manager->SetBookAppearParticleSystem(target); }, true},
      {"mage skin", [&] { manager->SetSkinAppearParticleSystem(target, EnumClass::Mage); }, true},
      {"reaper skin", [&] { manager->SetSkinAppearParticleSystem(target, EnumClass::Reaper); }, false},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(AnyOn(), c.shows) << c.what;
    // Two seconds outlast both switch-off steps. The ASSERT that follows matters because a burst
    // left on would make the next case appear to show one.
    host.StepSeconds(2);
    ASSERT_FALSE(AnyOn()) << c.what;
  }
  // Skins borrow an item burst: the Archer skin lights the one kept for Epic items.
  manager->SetSkinAppearParticleSystem(target, EnumClass::Archer);
  EXPECT_TRUE(On(manager->itemBursts.at(EnumItemRarity::Epic).appear));
}

TEST_F(ItemIconManagerTest, ResourceIconsAreHandedOutInTurn) {
  // With an empty pool the answer is null, so callers need to check for it.
  EXPECT_EQ(manager->GetFreeResourceIcon(), nullptr);
  Engine::GameObject* a = Pooled("A");
  Engine::GameObject* b = Pooled("B");
  manager->resourceIcons = {a, b};
  Engine::Transform* list = Engine::GameObject::Create("List")->GetTransform();
  // The icon moves under the parent passed in. When none is passed, as for the second icon, it is
  // found under the manager.
  EXPECT_EQ(manager->GetFreeResourceIcon(list), a);
  EXPECT_EQ(a->GetTransform()->Parent(), list);
  EXPECT_EQ(manager->GetFreeResourceIcon(), b);
  EXPECT_EQ(b->GetTransform()->Parent(), manager->GetTransform());
  // The turn wraps around after the last icon: A, B, then A again, although nobody gave A back.
  EXPECT_EQ(manager->GetFreeResourceIcon(), a);
  // A destroyed icon is passed over.
  Engine::Object::Destroy(b);
  host.Step();
  // A was handed out last, so it would be B's turn. B is destroyed, and the search goes on to A
  // instead of answering null.
  EXPECT_EQ(manager->GetFreeResourceIcon(), a);
}

TEST_F(ItemIconManagerTest, DisablingHidesPooledIconsAndTakesThemBack) {
  Engine::Transform* screen = Engine::GameObject::Create("Screen")->GetTransform();
  Engine::Transform* other = Engine::GameObject::Create("Other")->GetTransform();
  Engine::GameObject* gold = Pooled("Gold");
  Engine::GameObject* resource = Pooled("Resource");
  Engine::GameObject* item = Pooled("Item");
  // Three icons from different pools are lent out, two under one screen and one under another, so
  // each call below can show which of them it leaves alone.
  manager->goldIcon2 = gold;
  manager->resourceIcons = {resource};
  manager->itemIcons = {item};
  gold->GetTransform()->SetParent(screen);
  resource->GetTransform()->SetParent(screen);
  item->GetTransform()->SetParent(other);

  // The flag spares the resource icons: the gold icon under the same screen is hidden and goes
  // home, while the resource icon stays on.
  manager->DisableAllIcons(screen, true);
  EXPECT_FALSE(gold->ActiveSelf());
  EXPECT_EQ(gold->GetTransform()->Parent(), manager->GetTransform());
  EXPECT_TRUE(resource->ActiveSelf());

  manager->DisableAllIcons(screen);
  EXPECT_FALSE(resource->ActiveSelf());
  EXPECT_TRUE(item->ActiveSelf()) << "under another parent";
  // Without a parent the filter falls away, and the item icon under the other screen is taken back
  // too.
  manager->DisableAllIcons();
  EXPECT_FALSE(item->ActiveSelf());
  EXPECT_EQ(item->GetTransform()->Parent(), manager->GetTransform());
}

}  // namespace
