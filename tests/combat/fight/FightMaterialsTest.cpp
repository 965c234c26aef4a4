// The fight's material swaps on a test host: the lightning sprites' shared
// material and effect mesh, the start-time material change, and the
// developer switches that hide the fight's UI.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/DisableMeshRenderers.h"
#include "combat/fight/EffectMaterialsManager.h"
#include "combat/fight/LightningEffect.h"
#include "combat/fight/MaterialChange.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "tests/combat/items/PieceFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Runs the fight's material and renderer swaps on a host with 0.02 s frames. Materials are
// registered by name in a store that the tests share, and renderers hold just the name, so most
// checks compare names and then look the material up. Lightning effects act as soon as they are
// added, a material change waits for the first host step, and the UI switches act when their
// object becomes active. Each test therefore fills in the fields at the point its component needs
// them.
class FightMaterials : public ::testing::Test {
 protected:
  ~FightMaterials() override {
    // The body of a destructor runs before the members are destroyed, so the materials are removed
    // while the host still exists.
    EffectMaterialsManager::ClearEffectMaterials();
    for (const char* name : {"Tests/Own", "Tests/New", "Tests/Other", "Tests/Gone"}) Engine::Materials::Unregister(name);
  }
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.02f}};
};

// ---- the lightning material ----

TEST_F(FightMaterials, EveryLightningIdSharesOneMaterialMadeFromTheFirstUntilTheCacheIsCleared) {
  const Engine::Material first{"Tests/Own", "Sprite", {{"_MainTex", "Fight/rocks"}}};
  // It differs from the first in both shader and picture, so the material that comes back shows
  // which of the two it was made from.
  const Engine::Material second{"Tests/Other", "Custom2D/Other", {{"_MainTex", "Fight/trees"}}};
  const Engine::Material& made = EffectMaterialsManager::GetEffectMaterial(std::string(), first);
  const Engine::Material& again = EffectMaterialsManager::GetEffectMaterial(std::string(), second);
  // The addresses are compared, not the contents: the second call must return the cached entry
  // itself and ignore the material it was given.
  EXPECT_EQ(&made, &again);
  EXPECT_EQ(made.shader, "Custom2D/LightningAnim");
  EXPECT_EQ(made.MainTexture(), "Fight/rocks") << "the first one's picture";
  EXPECT_EQ(made.textures.at("_AtlasTex"), "lightnings");
  // Both are shipped.
  EXPECT_TRUE(Engine::Resources::Locate("Textures/lightnings.png").has_value());
  EXPECT_TRUE(Engine::Resources::Locate("Shaders/Custom2D/LightningAnim.frag").has_value());
  EXPECT_EQ(EffectMaterialsManager::EffectMaterials().size(), 1u);
  ASSERT_TRUE(Engine::Materials::Find(made.name).has_value()) << "renderers find it by name";
  // A whole-number id picks another overload with a separate cache, so the same source material
  // yields a second material under another name.
  const Engine::Material& whole = EffectMaterialsManager::GetEffectMaterial(7, first);
  EXPECT_NE(whole.name, made.name) << "the whole-number ids keep their own cache";

  // The names are copied out first, because the references point at cached materials that the
  // clear removes.
  const std::string names[] = {made.name, whole.name};
  EffectMaterialsManager::ClearEffectMaterials();
  EXPECT_TRUE(EffectMaterialsManager::EffectMaterials().empty());
  for (const std::string& name : names) EXPECT_FALSE(Engine::Materials::Find(name).has_value()) << name;
  EXPECT_EQ(EffectMaterialsManager::GetEffectMaterial(std::string(), second).MainTexture(), "Fight/trees")
      << "made anew after the clear";
}

TEST_F(FightMaterials, ALightningObjectWithoutASpriteWarnsAndTurnsOff) {
  Testing::LogCapture log;
  Engine::GameObject* object = Engine::GameObject::Create("Bolt");
  // No host step follows, so the sprite check runs while the component is being added to the
  // active object.
  object->AddComponent<LightningEffect>();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_TRUE(log.Contains("no sprite is attached")) << "a warning names the fault";
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  // The effect gives up before it asks for a material, so a failed setup leaves nothing in the
  // cache.
  EXPECT_TRUE(EffectMaterialsManager::EffectMaterials().empty());
}

TEST_F(FightMaterials, ALightningSpriteSwapsMaterialAndMeshWhileEnabled) {
  Engine::GameObject* object = Engine::GameObject::Create("Bolt");
  Engine::Sprite* sprite = Testing::AddSprite(object, Engine::Color::white(), "wide");  // 60 x 30
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  // The material is set before the effect is added, because the effect records the renderer's
  // current one as the original to restore later.
  renderer->sharedMaterial = "Tests/Own";
  auto* lightning = object->AddComponent<LightningEffect>();
  auto* filter = object->GetComponent<Engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(renderer->sharedMaterial, lightning->effectMaterial.name);
  EXPECT_EQ(filter->mesh, lightning->effectMesh);
  EXPECT_EQ(lightning->originalMaterial.name, "Tests/Own");

  // The wide sprite's bounds in the unit square: x over 0..1, y over the
  // middle half.
  const Engine::Mesh& mesh = *lightning->effectMesh;
  // This reference is kept across the tint further down, where its colours are read again, so the
  // test relies on the sprite refilling the same mesh object.
  const Engine::Mesh& own = *sprite->GetMesh();
  ASSERT_EQ(mesh.vertices.size(), own.vertices.size());
  ASSERT_EQ(mesh.uv[1].size(), mesh.vertices.size());
  EXPECT_EQ(mesh.triangles, own.triangles);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mesh.uv[0][i], own.uv[0][i]) << "the picture's own coordinates stay";
    // The second set of coordinates scales both axes by the longer side and centres the result.
    // For 60 x 30, x reaches 30 / 60 = 0.5 either side of the middle, giving 0 and 1, while y
    // reaches 15 / 60 = 0.25, giving 0.25 and 0.75.
    EXPECT_FLOAT_EQ(mesh.uv[1][i].x, mesh.vertices[i].x < 0 ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(mesh.uv[1][i].y, mesh.vertices[i].y < 0 ? 0.25f : 0.75f);
  }

  // A tint rebuilds the sprite; the copy follows it.
  sprite->SetColor({1, 0, 0, 1});
  EXPECT_EQ(filter->mesh, lightning->effectMesh);
  EXPECT_EQ(lightning->effectMesh->colors32.front(), own.colors32.front());

  lightning->SetEnabled(false);
  EXPECT_EQ(renderer->sharedMaterial, "Tests/Own");
  EXPECT_EQ(filter->mesh, sprite->GetMesh());
  // A tint rebuilds the sprite, and an enabled effect answers that by putting its copy on the
  // filter. This one comes while the effect is off, so the filter must stay with the sprite's
  // mesh.
  sprite->SetColor({0, 1, 0, 1});
  EXPECT_EQ(filter->mesh, sprite->GetMesh()) << "a disabled effect leaves the sprite's own mesh";
  lightning->SetEnabled(true);
  EXPECT_EQ(renderer->sharedMaterial, lightning->effectMaterial.name);
  EXPECT_EQ(filter->mesh, lightning->effectMesh);

  // A second lightning sprite shares the material.
  Engine::GameObject* other = Engine::GameObject::Create("Bolt2");
  Testing::AddSprite(other);
  // The second sprite is given no material of its own here and still ends up with the name the
  // first one uses.
  EXPECT_EQ(other->AddComponent<LightningEffect>()->effectMaterial.name, lightning->effectMaterial.name);
}

// ---- the start-time material change ----

TEST_F(FightMaterials, AMaterialChangeSwapsItsRenderersMaterialAtTheStartAndKeepsTheOldOne) {
  Engine::Materials::Register({"Tests/Own", "Sprite"});
  for (const MaterialType kind : {MaterialType::MATERIAL, MaterialType::SHARED_MATERIAL}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Engine::GameObject* object = Engine::GameObject::Create("Changed");
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->sharedMaterial = "Tests/Own";
    auto* change = object->AddComponent<MaterialChange>();
    // The fields are filled after the component is added, which works because the change reads
    // them in the first host step and not earlier.
    change->materialTypeToChange = kind;
    change->newMaterial = {"Tests/New", "Custom2D/Grayscale"};
    EXPECT_EQ(renderer->sharedMaterial, "Tests/Own") << "not before the start";
    host.Step();
    EXPECT_EQ(renderer->sharedMaterial, "Tests/New");
    EXPECT_EQ(change->baseMaterialReference.name, "Tests/Own");
    // The test never sets targetRenderer, so the change had to find the renderer itself.
    EXPECT_EQ(change->targetRenderer.Get(), renderer) << "the renderer on its own object";
    ASSERT_TRUE(Engine::Materials::Find("Tests/New").has_value());
    EXPECT_EQ(Engine::Materials::Find("Tests/New")->shader, "Custom2D/Grayscale");
  }
  // Without a renderer nothing changes.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<MaterialChange>();
  bare->newMaterial = {"Tests/Other", "Sprite"};
  host.Step();
  // The registry serves as the evidence here: with no renderer to change, the new material is not
  // even registered.
  EXPECT_FALSE(Engine::Materials::Find("Tests/Other").has_value());
}

TEST_F(FightMaterials, AMaterialTheChangeRegisteredGoesWithItAndOneTheSceneHeldStays) {
  Engine::Materials::Register({"Tests/Own", "Sprite"});
  Engine::GameObject* objects[2] = {Engine::GameObject::Create("Registers"), Engine::GameObject::Create("Reuses")};
  // The first name is unknown to the registry, so the change registers it. The second is already
  // there with the shader "Sprite", and the wanted material asks for a different one, so an
  // overwrite would show in the shader.
  const Engine::Material wanted[2] = {{"Tests/Gone", "Custom2D/Grayscale"}, {"Tests/Own", "Custom2D/Grayscale"}};
  for (int i = 0; i < 2; ++i) {
    objects[i]->AddComponent<Engine::MeshRenderer>();
    objects[i]->AddComponent<MaterialChange>()->newMaterial = wanted[i];
  }
  host.Step();
  ASSERT_TRUE(Engine::Materials::Find("Tests/Gone").has_value());
  for (Engine::GameObject* object : objects) Engine::Object::Destroy(object);
  // The step lets the destruction run its course, and with it the clean-up of what the change
  // registered.
  host.Step();
  EXPECT_FALSE(Engine::Materials::Find("Tests/Gone").has_value()) << "a later scene's material of that name is its own";
  ASSERT_TRUE(Engine::Materials::Find("Tests/Own").has_value());
  EXPECT_EQ(Engine::Materials::Find("Tests/Own")->shader, "Sprite") << "the scene's own is left as it was";
}

// ---- the developer switches ----

// A release build reads neither switch: the fight keeps its UI whatever the
// device store holds.
TEST_F(FightMaterials, TheUISwitchHidesTheUIAndOnlyWithItTheTopHUDSwitchHidesTheTopHUD) {
  struct Case {
    bool developer, ui, topHUD;
    bool uiHidden, topHUDHidden;
  };
  const Case cases[] = {
      {true, false, false, false, false},
      {true, false, true, false, false},  // the top bar's switch alone hides nothing
      {true, true, false, true, false},
      {true, true, true, true, true},
      {false, true, true, false, false},
  };
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  for (const Case& c : cases) {
    // The three flags are written as digits: 111 has all of them on, and 11 is the release build
    // with both switches on.
    SCOPED_TRACE(c.developer * 100 + c.ui * 10 + c.topHUD);
    // Made anew in each pass, so the build kind lasts for that one case.
    Engine::ScopedDeveloperBuild build(c.developer);
    save.SetBool(DisableMeshRenderers::DisableUIKey, c.ui);
    save.SetBool(DisableMeshRenderers::DisableTopHUDKey, c.topHUD);
    Engine::GameObject* ui = Engine::GameObject::Create("UI");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", ui->GetTransform());
    // The label sits under an inactive object, so a search of active children alone would miss its
    // renderer.
    hidden->SetActive(false);
    auto* deep = Engine::GameObject::Create("Label", hidden->GetTransform())->AddComponent<Engine::MeshRenderer>();
    auto* own = ui->AddComponent<Engine::MeshRenderer>();
    Engine::GameObject* top = Engine::GameObject::Create("TopHUD");
    auto* counter = Engine::GameObject::Create("Counter", top->GetTransform())->AddComponent<Engine::MeshRenderer>();

    Engine::GameObject* holder = Engine::GameObject::Create("Switches");
    // The holder stays inactive until its lists are filled. The switches are applied on
    // activation, so adding the component to an active object would run it with both lists empty.
    holder->SetActive(false);
    auto* switches = holder->AddComponent<DisableMeshRenderers>();
    // The null entry stands for a parent left unset, which has to be passed over without stopping
    // the rest.
    switches->parents = {ui, nullptr};
    switches->parentsTopHUD = {top};
    holder->SetActive(true);
    EXPECT_EQ(own->Enabled(), !c.uiHidden);
    EXPECT_EQ(deep->Enabled(), !c.uiHidden) << "under an inactive child too";
    EXPECT_EQ(counter->Enabled(), !c.topHUDHidden);
  }
  // The save store is a shared instance, so both keys are deleted to keep the last case's values
  // from reaching other tests.
  save.DeleteKey(DisableMeshRenderers::DisableUIKey);
  save.DeleteKey(DisableMeshRenderers::DisableTopHUDKey);
}

}  // namespace
