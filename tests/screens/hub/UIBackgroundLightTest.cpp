// The hub background's overlay, ambient pulse and inventory layer.

#include "screens/hub/UIBackgroundLight.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

namespace {

using Quenthal::UIBackgroundLight;

// Every test gets its own host, which lives as a member and is therefore running before SetUp
// creates the scene. The tests then drive fades by stepping that host and reading layer alphas.
class UIBackgroundLightTest : public ::testing::Test {
 protected:
  // The overlay calls act only while this scene is the active one. The first test swaps in another
  // scene to show them doing nothing.
  void SetUp() override { Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene")); }

  // Made as the hub's builder makes it: its fields set before it wakes.
  UIBackgroundLight* Make(bool useAmbientLights) {
    // The object stays inactive while the component is added and its fields are filled, so waking
    // happens at the SetActive(true) below with every layer already in place. Setting
    // useAmbientLights later would miss the choice made at waking, which hides both ambient layers
    // when it is false.
    Engine::GameObject* object = Engine::GameObject::Create("BackgroundLight");
    object->SetActive(false);
    auto* light = object->AddComponent<UIBackgroundLight>();
    light->useAmbientLights = useAmbientLights;
    light->spriteOverlay = Layer("Overlay", 0);
    light->spriteAmbientLight1 = Layer("Ambient1", 1);
    light->spriteAmbientLight2 = Layer("Ambient2", 1);
    light->spriteAmbientLightInventory = Layer("Inventory", 0);
    // The overlay and the inventory layer start hidden, so a later Shown can only be true because
    // the component showed them.
    light->spriteOverlay->GetGameObject()->SetActive(false);
    light->spriteAmbientLightInventory->GetGameObject()->SetActive(false);
    object->SetActive(true);
    return light;
  }
  Engine::Sprite* Layer(const char* name, float alpha) {
    auto* sprite = Engine::GameObject::Create(name)->AddComponent<Engine::Sprite>();
    sprite->SetColor({1, 1, 1, alpha});
    return sprite;
  }
  static float Alpha(const Engine::Handle<Engine::Sprite>& sprite) { return sprite->GetColor().a; }
  static bool Shown(const Engine::Handle<Engine::Sprite>& sprite) { return sprite->GetGameObject()->ActiveSelf(); }

  // With frames of 0.05 s a fade's end can land a frame late, so the checks leave a margin around
  // each expected end instead of testing the exact moment.
  Engine::TestHost host{{.frameTime = 0.05f}};
};

// The fade in is still partway at 0.2 s and has reached 0.75 by 0.45 s. On the way out the object
// stays active until the fade ends: shown at 0.35 s, hidden at 0.45 s. Deactivating it at the call
// would cut the fade off.
TEST_F(UIBackgroundLightTest, TheOverlayFadesInAndOutOnlyInTheHub) {
  UIBackgroundLight* light = Make(true);
  // Make never sets the instance, so this shows that the component registers itself while waking.
  EXPECT_EQ(UIBackgroundLight::instance(), light);
  light->BackgroundIn();
  EXPECT_TRUE(Shown(light->spriteOverlay));
  host.StepSeconds(0.2);
  EXPECT_GT(Alpha(light->spriteOverlay), 0.1f);
  EXPECT_LT(Alpha(light->spriteOverlay), 0.65f);
  host.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(Alpha(light->spriteOverlay), 0.75f);

  light->BackgroundOut();
  host.StepSeconds(0.35);
  EXPECT_TRUE(Shown(light->spriteOverlay));
  host.StepSeconds(0.1);
  EXPECT_FALSE(Shown(light->spriteOverlay));
  EXPECT_FLOAT_EQ(Alpha(light->spriteOverlay), 0);

  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
  light->BackgroundIn();
  host.StepSeconds(0.5);
  EXPECT_FALSE(Shown(light->spriteOverlay));
  EXPECT_FLOAT_EQ(Alpha(light->spriteOverlay), 0);
  // The overlay is put by hand in the state a finished fade in leaves. Had it stayed hidden at
  // alpha 0, a fade out that wrongly ran could not be told from one that was ignored.
  light->spriteOverlay->GetGameObject()->SetActive(true);
  light->spriteOverlay->SetColor({1, 1, 1, 0.75f});
  light->BackgroundOut();
  host.StepSeconds(0.5);
  EXPECT_TRUE(Shown(light->spriteOverlay));
  EXPECT_FLOAT_EQ(Alpha(light->spriteOverlay), 0.75f);
}

// Each call has to end the fade still running. Otherwise the older fade in could leave the overlay
// at 0.75, or the older fade out could deactivate it when it ends, after the newer call.
TEST_F(UIBackgroundLightTest, TheLastOverlayFadeAskedForHasTheLastWord) {
  UIBackgroundLight* light = Make(true);
  light->BackgroundIn();
  host.StepSeconds(0.2);
  light->BackgroundOut();  // the fade in still runs
  host.StepSeconds(0.5);
  EXPECT_FALSE(Shown(light->spriteOverlay));
  EXPECT_FLOAT_EQ(Alpha(light->spriteOverlay), 0);

  light->BackgroundIn();
  // The fade in is allowed to finish here, so the fade out starts from the full 0.75 and is
  // interrupted about 0.1 s into its run.
  host.StepSeconds(0.45);
  light->BackgroundOut();
  host.StepSeconds(0.1);
  light->BackgroundIn();  // the fade out still runs
  host.StepSeconds(0.5);
  EXPECT_TRUE(Shown(light->spriteOverlay));
  EXPECT_FLOAT_EQ(Alpha(light->spriteOverlay), 0.75f);
}

TEST_F(UIBackgroundLightTest, EachPulseDrawsAfreshBrightensThenDimsAndLastsFourToTenSeconds) {
  // The extremes of every draw (low, high, brighten, dim): a 4 s pulse, then
  // a 10 s one; then two more pulses' worth, to see what is drawn.
  auto random = std::make_shared<Engine::ScriptedRandom>();
  // Each pulse takes four values, so the sixteen cover four pulses and the pending count drops 16,
  // 12, 8, 4 as pulses begin. A drawn 0 gives the low end of a range and 1 the high end: the first
  // pulse peaks at 0.5 with 2 s halves, the second at 1 with 5 s halves.
  random->PushValues({0, 0, 0, 0, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  Engine::ScopedRandomSource scripted(random);
  UIBackgroundLight* light = Make(true);
  light->StartAmbientLight();
  host.StepSeconds(0.1);
  EXPECT_FALSE(Engine::Tweens::IsTweening("AmbientLight")) << "the start's fade carries no id";
  host.StepSeconds(0.15);
  EXPECT_TRUE(Engine::Tweens::IsTweening("AmbientLight"));
  EXPECT_EQ(random->PendingValues(), 12u) << "one pulse drawn";
  // The first pulse began about 0.2 s in: at 0.5 for 2 s, then down to 0.
  host.StepSeconds(1.95);
  // The steps add up to 2.2 s here, which is the 0.2 s start plus the 2 s of brightening.
  EXPECT_NEAR(Alpha(light->spriteAmbientLight2), 0.5f, 0.02f);
  host.StepSeconds(2.1);
  EXPECT_NEAR(Alpha(light->spriteAmbientLight2), 0, 0.02f);
  EXPECT_EQ(random->PendingValues(), 8u) << "the second pulse drew as the first ended";
  // The second: up to 1 in 5 s, then down to 0.45 in 5 s.
  host.StepSeconds(5);
  // The second pulse began about 4.2 s in and peaks at 9.2 s, while the clock reads about 9.3 s.
  // The tolerance of 0.02 absorbs that difference.
  EXPECT_NEAR(Alpha(light->spriteAmbientLight2), 1, 0.02f);
  host.StepSeconds(5);
  EXPECT_NEAR(Alpha(light->spriteAmbientLight2), 0.45f, 0.02f);
  // The third pulse has drawn its four values by now, at about 14.3 s, and only the fourth pulse's
  // values remain.
  EXPECT_EQ(random->PendingValues(), 4u);

  // The stop removes the running pulse at once, by its id, and then brings the layer back to full
  // alpha within 0.25 s.
  light->StopAmbientLight();
  EXPECT_FALSE(Engine::Tweens::IsTweening("AmbientLight"));
  host.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLight2), 1);
  host.StepSeconds(6);
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLight2), 1);
  EXPECT_EQ(random->PendingValues(), 4u) << "nothing drawn once stopped";
}

// The stop comes while the start's own fade is running, before the pulse begins at about 0.2 s.
// That fade carries no id, so ending tweens by "AmbientLight" alone would leave it free to launch
// a pulse afterwards.
TEST_F(UIBackgroundLightTest, AStopRightAfterAStartLeavesNoPulse) {
  UIBackgroundLight* light = Make(true);
  light->StartAmbientLight();
  host.StepSeconds(0.1);
  light->StopAmbientLight();
  host.StepSeconds(3);
  EXPECT_FALSE(Engine::Tweens::IsTweening("AmbientLight"));
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLight2), 1);
}

TEST_F(UIBackgroundLightTest, WithoutAmbientLightsTheLayersStayHiddenAndOnlyTheStopFades) {
  UIBackgroundLight* light = Make(false);
  EXPECT_FALSE(Shown(light->spriteAmbientLight1));
  EXPECT_FALSE(Shown(light->spriteAmbientLight2));
  EXPECT_EQ(light->GetMainAmbient(), light->spriteAmbientLight1->GetGameObject());
  // An alpha of 0.2 is a marker: a start that touched the layer would move it, and the stop's fade
  // to 1 becomes visible.
  light->spriteAmbientLight2->SetColor({1, 1, 1, 0.2f});
  light->StartAmbientLight();
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLight2), 0.2f);
  EXPECT_FALSE(Engine::Tweens::IsTweening("AmbientLight"));
  light->StopAmbientLight();
  host.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLight2), 1);
  // The stop changes only the alpha; it does not activate a layer that waking has hidden.
  EXPECT_FALSE(Shown(light->spriteAmbientLight2));
}

// The layer is active as soon as it is asked for, and its alpha reaches 1 by 0.45 s. Hiding works
// the other way round: still active at 0.25 s, inactive by 0.35 s once the alpha is 0.
TEST_F(UIBackgroundLightTest, TheInventoryLayerShowsThenFadesAndHides) {
  UIBackgroundLight* light = Make(true);
  light->ShowInventoryAmbient();
  EXPECT_TRUE(Shown(light->spriteAmbientLightInventory));
  host.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLightInventory), 1);
  light->HideInventoryAmbient();
  host.StepSeconds(0.25);
  EXPECT_TRUE(Shown(light->spriteAmbientLightInventory));
  host.StepSeconds(0.1);
  EXPECT_FALSE(Shown(light->spriteAmbientLightInventory));
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLightInventory), 0);
}

}  // namespace
