/*
 * Checks that a card's particles controller turns a single call into the right effect pair of the
 * shared pool. A card is borrowed, set up where its kind depends on the setup, and its controller
 * is then told that the item appeared. The controller works out the kind from the card it refers
 * to and asks the pool, which places the effects in front of the controller. A last test covers
 * controllers with no reference or with two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconParticlesController.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using namespace Quenthal;
using Kind = ItemIconManager::EffectKind;

// The cards, as the pool lends them, play their kind's effects through it.
class ItemIconParticlesControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { pool = Testing::MakeShippedIconPool(); }
  // A shown card's labels start the core's localization.
  void TearDown() override {
    Engine::RunWideState::Reset();
    Orvandel::Core::Reset();
  }
  // Looks at the appear effect alone, and asks for both an active object and a running system,
  // because either one without the other would show nothing. A missing effect reads as not
  // playing.
  bool Playing(Kind kind) const {
    auto* appear = pool->EffectOf(kind).appear.Get();
    return appear && appear->GetGameObject()->ActiveSelf() && appear->IsPlaying();
  }
  bool AnyPlaying() const {
    for (size_t k = 0; k < ItemIconManager::EffectKindCount; ++k)
      if (Playing(static_cast<Kind>(k))) return true;
    return false;
  }

  Engine::TestHost host;
  ItemIconManager* pool = nullptr;
};

TEST_F(ItemIconParticlesControllerTest, EachCardPlaysTheEffectsOfItsKindInFrontOfItself) {
  struct Case {
    const char* name;
    // The card is fetched by a function so that borrowing and setup happen inside the loop, after
    // the previous case's effects have ended.
    std::function<ItemIconParticlesController*()> card;
    Kind kind;
  };
  const Case cases[] = {
      {"item",
       [&] {
         ItemIcon* c = pool->GetFreeItemIcon();
         c->SetupSimple(EnumClass::Mage, EnumItemType::Weapon, EnumItemRarity::Legendary, 1);
         return c->particlesController.Get();
       },
       Kind::Legendary},
      {"currency",
       [&] {
         ItemIconCurrency* c = pool->rubiesIcon.Get();
         c->SetupSimple(EnumCurrencyType::Rubies);
         return c->particlesController.Get();
       },
       Kind::Rubies},
      {"skin",
       [&] {
         ItemIconSkin* c = pool->GetSkinIcon(EnumSkeleton::HumanFemale);
         c->SetupSimple(EnumSkeleton::HumanFemale);
         return c->particlesController.Get();
       },
       Kind::Epic},
      {"resource",
       [&] {
         ItemIconResource* c = pool->GetFreeResourceIcon();
         c->SetupSimple(ItemResourceType::Orc);
         return c->particlesController.Get();
       },
       Kind::Resources},
      {"book", [&] { return pool->booksIcon->particlesController.Get(); }, Kind::Books},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemIconParticlesController* controller = c.card();
    ASSERT_NE(controller, nullptr);
    // The controller itself is moved, not the card's root, since its own position is the one the
    // effect follows: depth 5 - 26 = -21.
    controller->GetTransform()->SetPosition({30, 40, 5});
    controller->ItemAppeard();
    EXPECT_TRUE(Playing(c.kind));
    EXPECT_EQ(pool->EffectOf(c.kind).appear->GetTransform()->Position(), (Engine::Vector3{30, 40, 5 - 26}));
    // Lets both effects run out, so the next case can't pass on a pair left over from this one.
    host.StepSeconds(2);
    ASSERT_FALSE(AnyPlaying());
  }
}

TEST_F(ItemIconParticlesControllerTest, TheFirstReferenceSetDecidesAndNoneShowsNothing) {
  // A bare controller has no card reference at all. The call must return quietly without starting
  // an effect.
  auto* controller = Engine::GameObject::Create("Controller")->AddComponent<ItemIconParticlesController>();
  controller->ItemAppeard();
  EXPECT_FALSE(AnyPlaying());

  // The book is assigned first and the resource second, yet the resource wins: the controller's
  // own order of checks decides, not the order of assignment.
  controller->itemIconBook = pool->booksIcon.Get();
  controller->ItemIconResource = pool->GetFreeResourceIcon();
  controller->ItemAppeard();
  EXPECT_TRUE(Playing(Kind::Resources));
  EXPECT_FALSE(Playing(Kind::Books));
}

}  // namespace
