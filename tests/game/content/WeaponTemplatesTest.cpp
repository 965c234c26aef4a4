// The weapons' shipped content: the arrow, a particle effect for every class
// and particle type, and the hit box, particle container and trail that
// the weapon and shield art carries.

#include "game/content/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/ItemArtTemplates.h"

namespace {

using namespace Quenthal;

class WeaponTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { paths = RegisterWeaponTemplates(); }
  ~WeaponTemplatesTest() override {
    for (const std::string& path : paths) Engine::Templates::Unregister(path);
    Engine::RunWideState::Reset();
  }
  Engine::TestHost host;
  std::vector<std::string> paths;
};

TEST_F(WeaponTemplatesTest, TheArrowIsATriggerWeaponWithItsPictureAndParticles) {
  Engine::GameObject* object = Engine::Templates::Instantiate(WeaponController::ArrowTemplatePath);
  ASSERT_NE(object, nullptr);
  const auto* arrow = object->GetComponent<WeaponController>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->IsSecondary) << "an arrow adds no stats";
  const auto* box = object->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_NE(arrow->arrowIcon.Get(), nullptr);
  ASSERT_NE(arrow->ArrowParticles.Get(), nullptr);
  EXPECT_NE(arrow->ArrowParticles->GetComponent<Engine::ParticleSystem>(), nullptr);
}

TEST_F(WeaponTemplatesTest, EveryClassHasItsEffectOfEachParticleType) {
  std::set<std::string> expected{WeaponController::ArrowTemplatePath};
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
    for (EnumDamageType type : {EnumDamageType::Bleed, EnumDamageType::Arcane, EnumDamageType::Frost})
      expected.insert(WeaponController::ParticlesPath(static_cast<EnumClass>(c), type));
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), expected);
  EXPECT_EQ(paths.size(), expected.size());
  EXPECT_TRUE(expected.count("Prefabs/WeaponsEffects/MG/ArcaneStaff"));
  EXPECT_TRUE(expected.count("Prefabs/WeaponsEffects/WS/Bleed"));
  Engine::GameObject* effect = Engine::Templates::Instantiate("Prefabs/WeaponsEffects/AR/Frost");
  ASSERT_NE(effect, nullptr);
  const auto* particles = effect->GetComponent<Engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->StartColor().colorMin, (Engine::Color{0, 1, 1, 1}));
}

TEST_F(WeaponTemplatesTest, WeaponAndShieldArtCarryTheirHitBoxes) {
  RegisterItemArtTemplates();
  Engine::GameObject* sword = Engine::Templates::Instantiate("Prefabs/Items/Warrior/Male/Human/Level1/Weapon");
  Engine::GameObject* shield = Engine::Templates::Instantiate("Prefabs/Items/Warrior/Male/Human/Level1/AdditionalGear");
  UnregisterItemArtTemplates();
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(shield, nullptr);
  const auto* weapon = sword->GetComponent<WeaponController>();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(sword->GetComponent<Engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(sword->GetComponent<Engine::BoxCollider>()->IsTrigger());
  EXPECT_NE(weapon->ParticleContainer.Get(), nullptr);
  EXPECT_NE(weapon->TrailBasic.Get(), nullptr);
  ASSERT_NE(shield->GetComponent<ShieldController>(), nullptr);
  ASSERT_NE(shield->GetComponent<Engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(shield->GetComponent<Engine::BoxCollider>()->IsTrigger());
}

}  // namespace
