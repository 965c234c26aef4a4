// The lightning look on one sprite: its shared material, the coordinates
// its shader reads, and the mesh following the sprite's colours.

#include <gtest/gtest.h>

#include <optional>

#include "combat/fight/EffectMaterialsManager.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "tests/combat/items/PieceFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Effect materials live in a static store that outlasts a test, so TearDown empties it. Otherwise
// a later look with the same id could be handed a material made here. TearDown runs while the host
// member still exists.
class ArmorLightning : public ::testing::Test {
 protected:
  void TearDown() override { EffectMaterialsManager::ClearEffectMaterials(); }

  // The component goes on the sprite's own object, and SetEffect does its work at once, so the
  // tests can look at the result without stepping a frame.
  ArmorEffect_Lightning* Look(Engine::Sprite* sprite, float speed = 35, float offset = 0) {
    auto* look = sprite->GetGameObject()->AddComponent<ArmorEffect_Lightning>();
    look->SetEffect(sprite, speed, offset);
    return look;
  }

  Engine::TestHost host;
};

// The id is the three parts written one after another as decimal text and read back as a 32-bit
// whole number. If the joined text can't be read that way there is no id, and the optional is
// empty.
TEST(ArmorLightningId, TheIdJoinsTheMaterialNumberTheOffsetTimesTenAndTheSpeed) {
  struct Case {
    int number;
    float offset, speed;
    std::optional<int32_t> id;
  };
  // For 12, 0.25 and 35 the offset gives 2.5, which rounds to 2, so "12", "2" and "35" join to
  // 12235; rounding halves up would give 12335. In the last row the text is 9999999035, above the
  // 32-bit limit of 2147483647.
  const Case cases[] = {
      {1, 0, 35, 1035},
      {12, 0.25f, 35, 12235},     // 2.5 goes to the even 2
      {12, 0.75f, 35, 12835},     // 7.5 goes to the even 8
      {3, 1.2f, 5, 3125},
      {2, -0.1f, 35, std::nullopt},      // "2-135" is no number
      {2, 0, 35.5f, std::nullopt},       // "2035.5" is no whole number
      {9999999, 0, 35, std::nullopt},    // past 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ArmorEffect_Lightning::MaterialID(c.number, c.offset, c.speed), c.id);
  }
  // The numbers themselves are not pinned down: what counts is that one name keeps its number and
  // that two names get different ones.
  EXPECT_EQ(ArmorEffect_Lightning::MaterialNumber("Lightning test A"),
            ArmorEffect_Lightning::MaterialNumber("Lightning test A"));
  EXPECT_NE(ArmorEffect_Lightning::MaterialNumber("Lightning test A"),
            ArmorEffect_Lightning::MaterialNumber("Lightning test B"));
}

TEST_F(ArmorLightning, TheSpriteDrawsWithTheSharedLightningMaterialAndItsInputs) {
  Engine::Sprite* first = Testing::AddSprite(Engine::GameObject::Create("First"));
  Engine::Sprite* second = Testing::AddSprite(Engine::GameObject::Create("Second"));
  ArmorEffect_Lightning* a = Look(first);
  ArmorEffect_Lightning* b = Look(second);

  ASSERT_TRUE(a->originalMaterial);
  ASSERT_TRUE(a->effectMaterial);
  EXPECT_EQ(a->originalMaterial->shader, "Sprite") << "a plain sprite draws with the default material";
  EXPECT_EQ(a->effectMaterial->shader, "Custom2D/ArmorEffect_Lightning");
  EXPECT_FLOAT_EQ(a->effectMaterial->floats.at("_Speed"), 35);
  EXPECT_FLOAT_EQ(a->effectMaterial->floats.at("_TimeOffset"), 0);
  const auto* renderer = first->GetGameObject()->GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The renderer holds the material's name, not the material itself, so the name must also be
  // found in the registry checked next.
  EXPECT_EQ(renderer->sharedMaterial, a->effectMaterial->name);
  const std::optional<Engine::Material> registered = Engine::Materials::Find(a->effectMaterial->name);
  ASSERT_TRUE(registered) << "renderers find the effect material by name";
  EXPECT_EQ(registered->shader, "Custom2D/ArmorEffect_Lightning");
  // One material for sprites of the same material, speed and offset.
  EXPECT_EQ(b->effectMaterial->name, a->effectMaterial->name);
  // The id is rebuilt here from its parts, and asking the store for it must give the material the
  // two looks already share.
  EXPECT_EQ(EffectMaterialsManager::GetEffectMaterial(
                *ArmorEffect_Lightning::MaterialID(ArmorEffect_Lightning::MaterialNumber(""), 0, 35), {})
                .name,
            a->effectMaterial->name);
}

TEST_F(ArmorLightning, TheSecondCoordinatesSpanTheLongerSideAndCentreTheShorter) {
  Engine::Sprite* sprite = Testing::AddSprite(Engine::GameObject::Create("Wide"), Engine::Color::white(), "wide");
  ArmorEffect_Lightning* look = Look(sprite, 35, 0.5f);
  ASSERT_TRUE(look->effectMesh);
  const Engine::Mesh& mesh = *look->effectMesh;
  // The loop below indexes four vertices and their coordinates, so wrong sizes have to end the
  // test first.
  ASSERT_EQ(mesh.vertices.size(), 4u);
  ASSERT_EQ(mesh.uv[1].size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // 60 x 30 centred: x spans 0..1, y 0.25..0.75.
    const Engine::Vector3 p = mesh.vertices[i];
    // The left edge at -30 gives 0 and the right edge at 30 gives 1.
    EXPECT_NEAR(mesh.uv[1][i].x, (p.x + 30) / 60, 1e-5f);
    // The height is half the width, so y is squeezed by 0.5 around the middle: -15 gives 0.25 and
    // 15 gives 0.75. Arcs are thus not stretched on a sprite that isn't square.
    EXPECT_NEAR(mesh.uv[1][i].y, 0.5f * ((p.y + 15) / 30 - 0.5f) + 0.5f, 1e-5f);
    // Speed and offset also travel with each vertex, in the third coordinate set.
    EXPECT_EQ(mesh.uv[2][i], (Engine::Vector4{35, 0.5f, 0, 0}));
    EXPECT_EQ(mesh.uv[0][i], sprite->GetMesh()->uv[0][i]) << "the picture coordinates are the sprite's";
  }
  EXPECT_EQ(sprite->GetGameObject()->GetComponent<Engine::MeshFilter>()->mesh, look->effectMesh);
}

// No frame runs between the colour change and the checks, so the effect mesh has to be renewed as
// part of the sprite's own rebuild.
TEST_F(ArmorLightning, TheEffectMeshFollowsTheSpritesColours) {
  Engine::Sprite* sprite = Testing::AddSprite(Engine::GameObject::Create("Tinted"));
  ArmorEffect_Lightning* look = Look(sprite);
  sprite->SetColor({0.1f, 0.2f, 0.3f, 0.5f});
  const auto& filterMesh = sprite->GetGameObject()->GetComponent<Engine::MeshFilter>()->mesh;
  ASSERT_EQ(filterMesh, look->effectMesh) << "the sprite's rebuild does not take the look away";
  ASSERT_FALSE(look->effectMesh->colors32.empty());
  EXPECT_EQ(look->effectMesh->colors32[0], sprite->GetMesh()->colors32[0]);
  EXPECT_EQ(look->effectMesh->uv[1].size(), look->effectMesh->vertices.size());
}

// This sprite is added directly and given no picture. SetEffect then switches the object off and
// stops before making a material or a renderer.
TEST_F(ArmorLightning, ASpriteWithoutAPictureHidesTheLooksObject) {
  Engine::GameObject* object = Engine::GameObject::Create("Empty");
  auto* sprite = object->AddComponent<Engine::Sprite>();
  ArmorEffect_Lightning* look = Look(sprite);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(look->effectMaterial);
  EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>(), nullptr);
}

TEST_F(ArmorLightning, ASpeedWithoutAnIdKeepsTheSpritesOwnLookAndSaysSo) {
  // The capture has to exist before Look, because SetEffect is what logs the error.
  Testing::LogCapture log;
  Engine::Sprite* sprite = Testing::AddSprite(Engine::GameObject::Create("Odd"));
  ArmorEffect_Lightning* look = Look(sprite, 35.5f, 0);
  EXPECT_FALSE(look->effectMaterial);
  EXPECT_EQ(sprite->GetGameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial, "");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
