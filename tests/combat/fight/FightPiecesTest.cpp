// The fight scene's pieces: the shared effect materials.

#include <gtest/gtest.h>

#include <string>

#include "combat/fight/EffectMaterialsManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

class FightPieces : public ::testing::Test {
 protected:
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.1f}};
};

TEST_F(FightPieces, AnEffectMaterialIsMadeOncePerIdFromTheFirstMaterialGiven) {
  const Engine::Material lightning{"Lightning", "Custom2D/Lightning", {{"_MainTex", "bolt"}}};
  const Engine::Material other{"Other", "Custom2D/Other"};
  const Engine::Material& first = EffectMaterialsManager::GetEffectMaterial(3, lightning);
  // Id 3 already holds a material, so `other` is ignored here; the next call passes the same
  // `other` under the unused id 4, and there it counts.
  const Engine::Material& again = EffectMaterialsManager::GetEffectMaterial(3, other);
  const Engine::Material& four = EffectMaterialsManager::GetEffectMaterial(4, other);
  // Comparing addresses proves one shared object, which equal fields alone would not.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(again.shader, "Custom2D/Lightning");
  EXPECT_EQ(again.MainTexture(), "bolt");
  EXPECT_EQ(four.shader, "Custom2D/Other");
  EXPECT_NE(first.name, lightning.name) << "the shared copy does not replace the original";
  ASSERT_TRUE(Engine::Materials::Find(first.name).has_value()) << "renderers find it by name";
  EXPECT_TRUE(Engine::Materials::Find(lightning.name) == std::nullopt);

  // Copied by value before the clear, because `first` refers to a shared material that the clear
  // drops.
  const std::string name = first.name;
  EffectMaterialsManager::ClearEffectMaterials();
  EXPECT_FALSE(Engine::Materials::Find(name).has_value());
  // The clear frees id 3, so `other`, ignored for this id earlier, is now the first material
  // given.
  EXPECT_EQ(EffectMaterialsManager::GetEffectMaterial(3, other).shader, "Custom2D/Other");
  // Drops the material just made for id 3, which the manager's static calls reach without the
  // fixture.
  EffectMaterialsManager::ClearEffectMaterials();
}

}  // namespace
