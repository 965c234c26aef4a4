/*
 * Drives two sprite effects, a shine and a grey-out, and an adapter that passes an animated colour
 * to its sprite. An effect draws a copy of the sprite's mesh with its parameters in extra uv
 * channels, may swap the renderer's material, and follows the sprite onto a new frame or size.
 * Both effects may sit on one object; the shine's mesh is then the one drawn and carries the grey
 * amount too. The tests read the mesh filter and renderer directly, and step frames just where a
 * one-shot shine or the colour adapter needs them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/widgets/AnimationAdapterColor.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteGrayscale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Mesh;
using Engine::Vector4;
using Quenthal::SpriteBlink;
using Quenthal::SpriteGrayscale;

class SpriteEffectsTest : public ::testing::Test {
 protected:
  // The atlas member is initialised before this body runs, so frames can be added here. The line
  // has no width, which gives a mesh without extent along direction 0.
  SpriteEffectsTest() {
    atlas->Add(Engine::SpriteDefinition::Centered("card", 40, 20));
    atlas->Add(Engine::SpriteDefinition::Centered("square", 2, 2));
    atlas->Add(Engine::SpriteDefinition::Centered("line", 0, 20));
    Engine::Materials::Register({"Items Atlas", "Sprite", {{"_MainTex", "Items.png"}}});
  }
  ~SpriteEffectsTest() override {
    // Effect materials are held statically and outlast the fixture, so they are cleared for the
    // next test, whose counts of twins start from none.
    SpriteBlink::ClearMaterials();
    Engine::Materials::Unregister("Items Atlas");
  }
  template <class S = Engine::Sprite>
  S* MakeSprite(const char* name, const std::string& material = "Items Atlas") {
    Engine::GameObject* object = Engine::GameObject::Create("Icon");
    auto* sprite = object->AddComponent<S>();
    sprite->SetSprite(atlas, name);
    object->AddComponent<Engine::MeshRenderer>()->sharedMaterial = material;
    return sprite;
  }
  // The component is added while the object is inactive, so direction and width mode are in place
  // when it wakes. Activation then builds the mesh, and tests read it without stepping a frame.
  SpriteBlink* Blink(Engine::Sprite* sprite, float direction, bool scaleWithSize = true) {
    Engine::GameObject* object = sprite->GetGameObject();
    object->SetActive(false);  // set up as a template would, before it wakes
    auto* blink = object->AddComponent<SpriteBlink>();
    blink->blinkDirection = direction;
    blink->scaleBlinkWithSize = scaleWithSize;
    object->SetActive(true);
    return blink;
  }
  // The address tells whether an effect's copy or the sprite's own mesh is drawn. Fetch the mesh
  // again after a change, since an effect may put another one in the filter.
  static const Mesh& Drawn(Engine::Sprite* sprite) {
    return *sprite->GetGameObject()->GetComponent<Engine::MeshFilter>()->mesh;
  }
  static const std::string& MaterialOf(Engine::Sprite* sprite) {
    return sprite->GetGameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial;
  }
  // Channel 1 of the drawn vertex nearest to a local point.
  static Vector4 Uv1At(const Mesh& mesh, float x, float y) {
    // The first vertex within 1e-4 on both axes is taken. With none, the failure is recorded
    // without ending the test and zeros are returned.
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
      if (std::abs(mesh.vertices[i].x - x) < 1e-4f && std::abs(mesh.vertices[i].y - y) < 1e-4f) return mesh.uv[1][i];
    ADD_FAILURE() << "no vertex at " << x << ", " << y;
    return {};
  }

  Engine::TestHost host;
  std::shared_ptr<Engine::SpriteCollection> atlas = std::make_shared<Engine::SpriteCollection>("Items");
};

// The x of channel 1 is a corner's projection on the direction, rescaled to run from 0 to 1. At 45
// degrees the lower right gives (10 + 30) / 60 = 2/3 and the upper left (-10 + 30) / 60 = 1/3. At
// 180 degrees the axis points left, so the left corners get 1.
TEST_F(SpriteEffectsTest, BlinkWritesTheBandAlongItsDirection) {
  struct Case {
    float direction;
    float lowerLeft, lowerRight, upperLeft, upperRight;
  };
  // The card spans 40 x 20: at 45 degrees its corners project to -30, 10,
  // -10 and 30 (over the square root of 2) of a range of 60.
  for (const Case& c : {Case{0, 0, 1, 0, 1}, Case{90, 0, 0, 1, 1}, Case{45, 0, 2 / 3.0f, 1 / 3.0f, 1},
                        Case{180, 1, 0, 1, 0}}) {
    SCOPED_TRACE(c.direction);
    Engine::Sprite* sprite = MakeSprite("card");
    Blink(sprite, c.direction);
    const Mesh& mesh = Drawn(sprite);
    EXPECT_EQ(mesh.name, "BlinkMesh");
    EXPECT_NEAR(Uv1At(mesh, -20, -10).x, c.lowerLeft, 1e-5f);
    EXPECT_NEAR(Uv1At(mesh, 20, -10).x, c.lowerRight, 1e-5f);
    EXPECT_NEAR(Uv1At(mesh, -20, 10).x, c.upperLeft, 1e-5f);
    EXPECT_NEAR(Uv1At(mesh, 20, 10).x, c.upperRight, 1e-5f);
  }
}

TEST_F(SpriteEffectsTest, BlinkCarriesWidthColourAndCycleOnACopyOfTheSpritesMesh) {
  Engine::Sprite* sprite = MakeSprite("square");
  SpriteBlink* blink = Blink(sprite, 0, false);
  blink->SetupParameters({1, 0.5f, 0, 0.25f}, 0, 0.2f, 0.7f, 1.5f, 3, false);
  const Mesh& mesh = Drawn(sprite);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_NE(&mesh, sprite->GetMesh().get());  // the sprite's own stays untouched
  EXPECT_TRUE(sprite->GetMesh()->uv[1].empty());
  EXPECT_EQ(mesh.vertices, sprite->GetMesh()->vertices);
  EXPECT_EQ(mesh.uv[0], sprite->GetMesh()->uv[0]);
  EXPECT_EQ(mesh.colors32, sprite->GetMesh()->colors32);
  EXPECT_EQ(mesh.triangles, sprite->GetMesh()->triangles);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(mesh.uv[1][i].y, 0.1f, 1e-6f);  // 0.2 units of a 2-unit mesh
    EXPECT_EQ(mesh.uv[1][i].z, 0.7f);
    EXPECT_EQ(mesh.uv[2][i], (Vector4{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(mesh.uv[3][i], (Vector4{3, 1.5f, 0, 0}));
  }
  // With scaling on, the width is a fraction of the extent and is stored as 0.2; with it off, it
  // is in mesh units, 0.2 / 2 = 0.1. Refresh brings the changed field into the mesh.
  blink->scaleBlinkWithSize = true;
  blink->Refresh();
  EXPECT_NEAR(Drawn(sprite).uv[1][0].y, 0.2f, 1e-6f);
}

// The line's range along direction 0 is 0, so nothing can be divided by it: the position stays 0
// and the width stays 0.2 in both modes.
TEST_F(SpriteEffectsTest, BlinkOnAMeshWithNoExtentAlongItsDirectionSitsAtTheStart) {
  for (bool scaled : {true, false}) {
    Engine::Sprite* sprite = MakeSprite("line");
    Blink(sprite, 0, scaled);
    for (const Vector4& v : Drawn(sprite).uv[1]) {
      EXPECT_EQ(v.x, 0);
      EXPECT_EQ(v.y, 0.2f);
    }
  }
}

TEST_F(SpriteEffectsTest, BlinkMaterialsAreOneTwinPerSourceMaterial) {
  Engine::Sprite* a = MakeSprite("card");
  Engine::Sprite* b = MakeSprite("square");
  Engine::Sprite* c = MakeSprite("card", "");
  Blink(a, 0);
  Blink(b, 0);
  Blink(c, 0);
  EXPECT_EQ(MaterialOf(a), MaterialOf(b));
  EXPECT_NE(MaterialOf(a), MaterialOf(c));
  EXPECT_EQ(SpriteBlink::EffectMaterials().size(), 2u);
  const auto twin = Engine::Materials::Find(MaterialOf(a));
  ASSERT_TRUE(twin);
  EXPECT_EQ(twin->shader, "Custom2D/BlinkAnim");
  EXPECT_EQ(twin->textures.at("_AtlasTex"), "Items.png");
  EXPECT_EQ(SpriteBlink::GetEffectMaterial("Items Atlas"), MaterialOf(a));

  SpriteBlink::ClearMaterials();
  EXPECT_TRUE(SpriteBlink::EffectMaterials().empty());
  EXPECT_FALSE(Engine::Materials::Find(twin->name));
}

TEST_F(SpriteEffectsTest, BlinkPlayedOnceSwitchesOffAfterOneCycleOfGameTimeAndRestoresTheSprite) {
  Engine::Sprite* sprite = MakeSprite("card");
  SpriteBlink* blink = Blink(sprite, 0);
  // One cycle lasts 1 + 4 = 5 s, the sum of the last two numbers. At half speed, 9.8 s of real
  // time is 4.9 s of game time; 0.4 s more makes 5.1 s and ends it.
  blink->SetupParameters(Engine::Color::white(), 0, 0.2f, 1, 1, 4, true);
  Engine::Time::SetTimeScale(0.5f);
  host.StepSeconds(9.8);  // 4.9 s of game time
  EXPECT_TRUE(blink->Enabled());
  EXPECT_NE(MaterialOf(sprite), "Items Atlas");
  host.StepSeconds(0.4);
  EXPECT_FALSE(blink->Enabled());
  EXPECT_EQ(&Drawn(sprite), sprite->GetMesh().get());
  EXPECT_EQ(MaterialOf(sprite), "Items Atlas");
}

TEST_F(SpriteEffectsTest, EffectsFollowTheSpriteOntoANewFrame) {
  Engine::Sprite* blinking = MakeSprite("card");
  Blink(blinking, 90);
  // Kept as a copy, because MaterialOf returns a reference to the renderer's own field and the
  // later comparison would match itself.
  const std::string twin = MaterialOf(blinking);
  blinking->SetSprite("square");
  EXPECT_EQ(Drawn(blinking).name, "BlinkMesh");
  EXPECT_NEAR(Uv1At(Drawn(blinking), 1, 1).x, 1, 1e-6f);  // the new frame's top edge
  EXPECT_EQ(MaterialOf(blinking), twin);                   // not a twin of the twin
  EXPECT_EQ(SpriteBlink::EffectMaterials().size(), 1u);

  auto* bar = MakeSprite<Engine::SlicedSprite>("card", "");
  bar->borderLeft = bar->borderRight = bar->borderTop = bar->borderBottom = 4;
  auto* grey = bar->GetGameObject()->AddComponent<SpriteGrayscale>();
  grey->SetGrayscaleAmount(0.6f);
  bar->SetDimensions({100, 30});
  const Mesh& mesh = Drawn(bar);
  // The resize rebuilds the sliced mesh as nine patches of four vertices, so the grey-out has to
  // copy it anew and write its amount for the new count.
  EXPECT_EQ(mesh.vertices.size(), 36u);
  EXPECT_EQ(mesh.vertices, bar->GetMesh()->vertices);
  for (const Vector4& v : mesh.uv[1]) EXPECT_EQ(v, (Vector4{0, 0, 0.6f, 0}));
}

TEST_F(SpriteEffectsTest, GrayscaleClampsAndKeepsAnAmountSetWhileDisabled) {
  Engine::Sprite* sprite = MakeSprite("card", "");
  auto* grey = sprite->GetGameObject()->AddComponent<SpriteGrayscale>();
  // The default material cannot grey out; the sprite is given one that can.
  EXPECT_EQ(MaterialOf(sprite), SpriteGrayscale::MaterialName);
  ASSERT_TRUE(Engine::Materials::Find(SpriteGrayscale::MaterialName));
  EXPECT_EQ(Engine::Materials::Find(SpriteGrayscale::MaterialName)->shader, "Custom2D/Grayscale");

  grey->SetGrayscaleAmount(1.5f);
  EXPECT_EQ(grey->GrayscaleAmount(), 1);
  EXPECT_EQ(Drawn(sprite).uv[1][2], (Vector4{0, 0, 1, 0}));
  grey->SetGrayscaleAmount(-1);
  EXPECT_EQ(grey->GrayscaleAmount(), 0);

  // Disabling puts the sprite's own mesh back. An amount set meanwhile is stored without touching
  // what is drawn, and takes effect on enabling.
  grey->SetEnabled(false);
  EXPECT_EQ(&Drawn(sprite), sprite->GetMesh().get());
  grey->SetGrayscaleAmount(0.3f);
  EXPECT_EQ(&Drawn(sprite), sprite->GetMesh().get());
  grey->SetEnabled(true);
  EXPECT_EQ(Drawn(sprite).uv[1][0], (Vector4{0, 0, 0.3f, 0}));
  EXPECT_EQ(MaterialOf(sprite), SpriteGrayscale::MaterialName);  // its material stays
}

TEST_F(SpriteEffectsTest, EffectsWithoutAFittingSpriteWarnAndSwitchTheirObjectOff) {
  // Capturing starts before the components are added, because they warn and switch their object
  // off within AddComponent.
  Quenthal::Testing::LogCapture log;
  Engine::GameObject* empty = Engine::GameObject::Create("Empty");
  empty->AddComponent<SpriteGrayscale>();
  EXPECT_FALSE(empty->ActiveSelf());
  // The shine takes only a plain sprite.
  auto* bar = MakeSprite<Engine::SlicedSprite>("card");
  bar->GetGameObject()->AddComponent<SpriteBlink>();
  EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(log.Contains("Empty has no sprite"));
  EXPECT_TRUE(log.Contains("Icon has no sprite"));
}

TEST_F(SpriteEffectsTest, AShineOnAGreySpriteCarriesTheGreyAndLeavesItGreyWhenItStops) {
  // As the item card has them: the grey-out first, then the shine, off.
  Engine::Sprite* sprite = MakeSprite("card", "");
  auto* grey = sprite->GetGameObject()->AddComponent<SpriteGrayscale>();
  grey->SetGrayscaleAmount(1);
  auto* blink = sprite->GetGameObject()->AddComponent<SpriteBlink>();
  blink->SetEnabled(false);
  ASSERT_EQ(&Drawn(sprite), grey->EffectMesh().get());

  blink->SetEnabled(true);
  EXPECT_EQ(&Drawn(sprite), blink->EffectMesh().get());
  EXPECT_EQ(MaterialOf(sprite), SpriteBlink::GetEffectMaterial(SpriteGrayscale::MaterialName));
  // Both effects put a value of their own in z of channel 1, so under a shine the grey amount goes
  // to z of channel 3, after the shine's own 4 and 1.
  for (const Vector4& v : Drawn(sprite).uv[3]) EXPECT_EQ(v, (Vector4{4, 1, 1, 0}));
  // The grey-out writes 0 to this x, so a 1 shows that it did not overwrite the band.
  EXPECT_NEAR(Uv1At(Drawn(sprite), 20, 10).x, 1, 1e-5f) << "the band stays the shine's";

  // A new amount while it shines goes into the shine's mesh.
  grey->SetGrayscaleAmount(0.4f);
  EXPECT_EQ(&Drawn(sprite), blink->EffectMesh().get());
  for (const Vector4& v : Drawn(sprite).uv[3]) EXPECT_EQ(v.z, 0.4f);
  EXPECT_NEAR(Uv1At(Drawn(sprite), 20, 10).x, 1, 1e-5f);

  blink->SetEnabled(false);
  EXPECT_EQ(&Drawn(sprite), grey->EffectMesh().get());
  EXPECT_EQ(MaterialOf(sprite), SpriteGrayscale::MaterialName);
  for (const Vector4& v : Drawn(sprite).uv[1]) EXPECT_EQ(v, (Vector4{0, 0, 0.4f, 0}));

  // The grey going first leaves the shine on the sprite's own colours.
  blink->SetEnabled(true);
  // The amount in the shine's mesh drops to 0, and stopping the shine then uncovers the sprite's
  // own mesh, not the grey one.
  grey->SetEnabled(false);
  EXPECT_EQ(&Drawn(sprite), blink->EffectMesh().get());
  for (const Vector4& v : Drawn(sprite).uv[3]) EXPECT_EQ(v.z, 0);
  blink->SetEnabled(false);
  EXPECT_EQ(&Drawn(sprite), sprite->GetMesh().get());

  // Switched off and on together, as a card hidden and shown again.
  grey->SetEnabled(true);
  blink->SetEnabled(true);
  sprite->GetGameObject()->SetActive(false);
  sprite->GetGameObject()->SetActive(true);
  EXPECT_EQ(&Drawn(sprite), blink->EffectMesh().get());
  for (const Vector4& v : Drawn(sprite).uv[3]) EXPECT_EQ(v.z, 0.4f);
}

TEST_F(SpriteEffectsTest, ColourAdapterPushesOnlyChangedColours) {
  Engine::Sprite* sprite = MakeSprite("card");
  sprite->SetColor({1, 0, 0, 1});
  auto* adapter = sprite->GetGameObject()->AddComponent<Quenthal::AnimationAdapterColor>();
  host.Step();
  EXPECT_EQ(adapter->color, (Engine::Color{1, 0, 0, 1}));  // taken from the sprite
  // BuildVersion counts rebuilds. Three frames with an unchanged colour add none, and three frames
  // after one change add a single one, as the colour is pushed once.
  const uint64_t builds = sprite->BuildVersion();
  host.Step(3);
  EXPECT_EQ(sprite->BuildVersion(), builds);

  adapter->color = {0, 1, 0, 0.5f};
  host.Step(3);
  EXPECT_EQ(sprite->GetColor(), (Engine::Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(sprite->BuildVersion(), builds + 1);
}

}  // namespace
