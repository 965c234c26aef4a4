// The fight scene's pieces: the HUD's effect list and life bar, the
// helmet table and the shared effect materials.

#include <gtest/gtest.h>

#include <string>

#include "combat/effects/EffectBase.h"
#include "combat/fight/EffectMaterialsManager.h"
#include "combat/fight/HUDController.h"
#include "combat/fight/RelationsArmorElements.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

class FightPieces : public ::testing::Test {
 protected:
  EffectBase* Effect(EnumEffect kind, EnumEffectType sign) {
    auto* object = Engine::GameObject::Create("Effect");
    object->GetTransform()->SetLocalPosition({3, 4, 5});
    auto* effect = object->AddComponent<EffectBase>();
    effect->Effect = kind;
    effect->EffectType = sign;
    return effect;
  }

  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.1f}};
};

TEST_F(FightPieces, TheHUDListsItsEffectsWithTheirKindsAndPicksTheNegativeOnes) {
  auto* hud = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
  EffectBase* bleeding = Effect(EnumEffect::Bleeding, EnumEffectType::Negative);
  EffectBase* rage = Effect(EnumEffect::Rage, EnumEffectType::Positive);
  EffectBase* stun = Effect(EnumEffect::Stun, EnumEffectType::Negative);
  EffectBase* field = Effect(EnumEffect::ElectricField, EnumEffectType::None);
  for (EffectBase* e : {bleeding, rage, stun, field}) hud->AddEffect(e);

  EXPECT_EQ(bleeding->ID, 0);
  EXPECT_EQ(field->ID, 3);
  EXPECT_EQ(stun->GetTransform()->LocalPosition(), Engine::Vector3::zero());
  EXPECT_EQ(hud->EffectsTypes, (std::vector<EnumEffect>{EnumEffect::Bleeding, EnumEffect::Rage, EnumEffect::Stun,
                                                        EnumEffect::ElectricField}));
  auto negative = hud->NegativeEffectsList();
  ASSERT_EQ(negative.size(), 2u);
  EXPECT_EQ(negative[0].Get(), bleeding);
  EXPECT_EQ(negative[1].Get(), stun);

  // Removal takes the effect and its own kind; ids keep running.
  hud->RemoveEffect(rage);
  hud->RemoveEffect(rage);
  EXPECT_EQ(hud->EffectsTypes,
            (std::vector<EnumEffect>{EnumEffect::Bleeding, EnumEffect::Stun, EnumEffect::ElectricField}));
  EffectBase* poison = Effect(EnumEffect::LethalPoison, EnumEffectType::Negative);
  hud->AddEffect(poison);
  EXPECT_EQ(poison->ID, 4);

  // An effect destroyed before it unregistered is no longer listed as negative.
  Engine::Object::Destroy(stun->GetGameObject());
  host.Step();
  negative = hud->NegativeEffectsList();
  ASSERT_EQ(negative.size(), 2u);
  EXPECT_EQ(negative[1].Get(), poison);
}

TEST_F(FightPieces, TheLifeBarTakesAShareOfFullHealthAndCallsBack) {
  auto* hud = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
  struct Case {
    float value, shown;
    bool skipAnimation;
  };
  for (const Case& c : {Case{0.4f, 0.4f, true}, Case{0.75f, 0.75f, false}, Case{1.5f, 1, false}, Case{-2, 0, true}}) {
    SCOPED_TRACE(c.value);
    int calls = 0;
    hud->UpdateHPBar(c.value, c.skipAnimation, false, [&] { ++calls; });
    EXPECT_FLOAT_EQ(hud->HPBarValue(), c.shown);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(FightPieces, AHelmetSitsAtItsCombinationsOffsetAndAtTheHeadWithoutOne) {
  auto* relations = Engine::GameObject::Create("Relations")->AddComponent<RelationsArmorElements>();
  relations->helmetPositions[{EnumSkeleton::HumanMale, 1, 4, 7}] = {0.5f, -2, 0};
  relations->helmetPositions[{EnumSkeleton::HumanMale, 1, 4, 8}] = {1, 1, 0};
  struct Case {
    EnumSkeleton body;
    int outfit, helmet, armour;
    Engine::Vector3 offset;
  };
  const Case cases[] = {
      {EnumSkeleton::HumanMale, 1, 4, 7, {0.5f, -2, 0}},
      {EnumSkeleton::HumanMale, 1, 4, 8, {1, 1, 0}},
      {EnumSkeleton::HumanMale, 2, 4, 7, Engine::Vector3::zero()},
      {EnumSkeleton::HumanFemale, 1, 4, 7, Engine::Vector3::zero()},
      {EnumSkeleton::HumanMale, 1, 5, 7, Engine::Vector3::zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outfit * 100 + c.helmet * 10 + c.armour);
    EXPECT_EQ(relations->GetHelmetPositon(c.body, c.outfit, c.helmet, c.armour), c.offset);
  }
}

TEST_F(FightPieces, AnEffectMaterialIsMadeOncePerIdFromTheFirstMaterialGiven) {
  const Engine::Material lightning{"Lightning", "Custom2D/Lightning", {{"_MainTex", "bolt"}}};
  const Engine::Material other{"Other", "Custom2D/Other"};
  const Engine::Material& first = EffectMaterialsManager::GetEffectMaterial(3, lightning);
  const Engine::Material& again = EffectMaterialsManager::GetEffectMaterial(3, other);
  const Engine::Material& four = EffectMaterialsManager::GetEffectMaterial(4, other);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(again.shader, "Custom2D/Lightning");
  EXPECT_EQ(again.MainTexture(), "bolt");
  EXPECT_EQ(four.shader, "Custom2D/Other");
  EXPECT_NE(first.name, lightning.name) << "the shared copy does not replace the original";
  ASSERT_TRUE(Engine::Materials::Find(first.name).has_value()) << "renderers find it by name";
  EXPECT_TRUE(Engine::Materials::Find(lightning.name) == std::nullopt);

  const std::string name = first.name;
  EffectMaterialsManager::ClearEffectMaterials();
  EXPECT_FALSE(Engine::Materials::Find(name).has_value());
  EXPECT_EQ(EffectMaterialsManager::GetEffectMaterial(3, other).shader, "Custom2D/Other");
  EffectMaterialsManager::ClearEffectMaterials();
}

}  // namespace
