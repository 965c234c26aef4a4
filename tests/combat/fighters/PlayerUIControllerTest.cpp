// The menu figure: built from the roster as a user-interface figure without
// colliders, playing lobby idles. (Wearing pieces needs the shipped item art:
// tests/game/content/HubHeroFiguresTest.cpp.)

#include <gtest/gtest.h>

#include "combat/fighters/PlayerUIController.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"
#include "tests/combat/fighters/TeamFightFixture.h"

namespace {

using namespace Quenthal;

class MenuFigure : public Testing::TeamFightFixture {
 protected:
  // The figure looks its layer up by name, so the name has to be registered before any figure is
  // made; the constructor runs ahead of the test body. The names outlive a test, hence the reset
  // in the destructor.
  MenuFigure() { Engine::LayerMask::SetLayerName(kLayer, PlayerUIController::LayerName); }
  ~MenuFigure() override { Engine::LayerMask::ResetNames(); }

  PlayerUIController* NewFigure() {
    auto* object = Engine::GameObject::Create("PlayerUI");
    // Without gravity the figure stays where it is while the host steps.
    object->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
    return object->AddComponent<PlayerUIController>();
  }

  static constexpr int kLayer = 8;
};

TEST_F(MenuFigure, ARosterHeroBecomesAUserInterfaceFigureWithoutCollidersPlayingTheLobbyIdle) {
  PlayerUIController* figure = NewFigure();
  // The checks that follow need a built figure, so a failed start ends the test here. Roster place
  // 0 holds the shield warrior, which the SaveID and class below confirm.
  ASSERT_TRUE(figure->InitPlayer(0, false));
  host.Step();
  SkeletonController* rig = figure->Skeleton.Get();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(figure->SaveID, 0);
  EXPECT_EQ(figure->HeroClass(), EnumClass::WeaponShield);
  EXPECT_TRUE(rig->playerInUI);
  EXPECT_TRUE(rig->isUI);
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::Idle_LobbyBase);
  EXPECT_FALSE(figure->IsControlsAvailable());
  // The pause before the next idle is random, so only its limits of 4 and 20 seconds can be
  // checked.
  EXPECT_GE(figure->timer, 4.0f);
  EXPECT_LE(figure->timer, 20.0f);
  for (Engine::Transform* part : {figure->GetTransform(), rig->GetTransform()})
    EXPECT_EQ(part->GetGameObject()->Layer(), kLayer);
  // The loop alone would also pass if it found no collider at all, so they are counted. The
  // figure's own collider is left out: the rule tested is for the parts below it.
  size_t colliders = 0;
  for (Engine::BoxCollider* box : figure->GetGameObject()->GetComponentsInChildren<Engine::BoxCollider>(true))
    if (box->GetGameObject() != figure->GetGameObject()) {
      ++colliders;
      EXPECT_FALSE(box->Enabled()) << box->GetGameObject()->Name();
    }
  EXPECT_GT(colliders, 0u);
}

TEST_F(MenuFigure, TheTimerPlaysARandomLobbyIdleThenTheBaseOneAgain) {
  PlayerUIController* figure = NewFigure();
  ASSERT_TRUE(figure->InitPlayer(1, false));
  host.Step();
  // Shortens the random pause so that the next step uses it up.
  figure->timer = 0.01f;
  host.Step();
  const EnumSkeletonAnimation playing = figure->Skeleton->CurrentAnimation;
  // Which of the two idles is played is left to chance, so either one counts.
  EXPECT_TRUE(playing == EnumSkeletonAnimation::Idle_Lobby01 || playing == EnumSkeletonAnimation::Idle_Lobby02);
  EXPECT_GE(figure->timer, 4.0f) << "a new pause is drawn";

  // With the switch off, no new random idle can start during the three seconds. The one already
  // playing runs out and gives way to the base idle, and the timer keeps the 0.01 it was given.
  figure->randomLobbyAnimations = false;
  figure->timer = 0.01f;
  host.StepSeconds(3);
  EXPECT_EQ(figure->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle_LobbyBase) << "back to the base idle";
  EXPECT_FLOAT_EQ(figure->timer, 0.01f) << "switched off, the timer stands";
}

// The parts written to a slot land on the piece the figure wears there: the
// shield stands for a shield class's additional gear.
TEST_F(MenuFigure, APartCountGoesToThePieceWornInThatSlot) {
  PlayerUIController* figure = NewFigure();
  ASSERT_TRUE(figure->InitPlayer(0, false));
  // The last row of the table holds only for a class that carries a shield, so the class is made
  // certain first.
  ASSERT_EQ(figure->HeroClass(), EnumClass::WeaponShield);
  auto* helmet = Engine::GameObject::Create("Helmet", figure->GetTransform())->AddComponent<ArmorController>();
  auto* sword = Engine::GameObject::Create("Sword", figure->GetTransform())->AddComponent<WeaponController>();
  auto* shield = Engine::GameObject::Create("Shield", figure->GetTransform())->AddComponent<ShieldController>();
  // Drops whatever the roster put on, so only the three pieces made here can be found. The helmet
  // lives in the item list, while weapon and shield have fields of their own, and the slot lookup
  // has to cover both ways.
  figure->Items.clear();
  figure->SetItem(EnumItemType::Helmet, helmet);
  figure->Weapon = sword;
  figure->Shield = shield;
  const struct {
    EnumItemType slot;
    ItemBase* piece;
    int64_t parts;
  } cases[] = {
      {EnumItemType::Helmet, helmet, 4},
      {EnumItemType::Weapon, sword, 9},
      {EnumItemType::AdditionalGear, shield, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.slot));
    figure->SetWornPieceQuantity(c.slot, c.parts);
    // Read once from the piece itself and once through the slot, so writing and looking up must
    // agree on the same object.
    EXPECT_EQ(c.piece->ItemQuantity, c.parts);
    EXPECT_EQ(figure->WornPiece(c.slot)->ItemQuantity, c.parts);
  }
  figure->SetWornPieceQuantity(EnumItemType::Armor, 3);  // wears none there: nothing to change
  EXPECT_FALSE(figure->WornPiece(EnumItemType::Armor));
}

}  // namespace
