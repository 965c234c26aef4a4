// What the hub's screens do with its background light while they are shown.

#include <gtest/gtest.h>

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/UIBackgroundLight.h"

namespace {

using Quenthal::PopupController;
using Quenthal::UIBackgroundLight;

// Sets up one light with four layers and one popup. The screens' functions are static and take
// only the popup, finding the light through its instance, so closing a screen is played here by
// raising the popup's hide event by hand.
class HubScreensLightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* object = Engine::GameObject::Create("BackgroundLight");
    // The object stays inactive until its four layers are assigned, so the component wakes with
    // its fields filled.
    object->SetActive(false);
    light = object->AddComponent<UIBackgroundLight>();
    light->spriteOverlay = Layer("Overlay", 0);
    light->spriteAmbientLight1 = Layer("Ambient1", 1);
    light->spriteAmbientLight2 = Layer("Ambient2", 1);
    light->spriteAmbientLightInventory = Layer("Inventory", 0);
    object->SetActive(true);
    popup = Engine::GameObject::Create("Screen")->AddComponent<PopupController>();
  }
  static Engine::Sprite* Layer(const char* name, float alpha) {
    auto* sprite = Engine::GameObject::Create(name)->AddComponent<Engine::Sprite>();
    sprite->SetColor({1, 1, 1, alpha});
    // An alpha of 0 also switches the layer's object off, so the overlay and inventory layers
    // start hidden while the two ambient layers start shown.
    sprite->GetGameObject()->SetActive(alpha > 0);
    return sprite;
  }
  static bool Shown(const Engine::Handle<Engine::Sprite>& sprite) { return sprite->GetGameObject()->ActiveSelf(); }
  static float Alpha(const Engine::Handle<Engine::Sprite>& sprite) { return sprite->GetColor().a; }

  Engine::TestHost host{{.frameTime = 0.05f}};
  UIBackgroundLight* light = nullptr;
  PopupController* popup = nullptr;
};

TEST_F(HubScreensLightTest, AFeatureScreenDarkensTheHubUntilItHidesHoweverOftenItIsShown) {
  UIBackgroundLight::DarkenWhileShown(*popup);
  UIBackgroundLight::DarkenWhileShown(*popup);
  host.StepSeconds(0.5);
  EXPECT_TRUE(Shown(light->spriteOverlay));
  EXPECT_NEAR(Alpha(light->spriteOverlay), 0.75f, 0.01f);
  // Two calls for the same popup must leave a single handler, or one hide would run the closing
  // work twice.
  EXPECT_EQ(popup->onHideEvents.Count(), 1u) << "one closing step";

  popup->onHideEvents.Raise();
  host.StepSeconds(0.5);
  EXPECT_FALSE(Shown(light->spriteOverlay));
}

TEST_F(HubScreensLightTest, TheInventoryStopsThePulseAndLightsItsLayerUntilItHides) {
  light->StartAmbientLight();
  // Gives the pulse some frames to run, so that the next call has a moving pulse to stop.
  host.StepSeconds(0.3);
  UIBackgroundLight::LightInventoryWhileShown(*popup);
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(light->spriteAmbientLight2), 1) << "the pulse stopped at full";
  EXPECT_TRUE(Shown(light->spriteAmbientLightInventory));
  EXPECT_NEAR(Alpha(light->spriteAmbientLightInventory), 1, 0.01f);

  popup->onHideEvents.Raise();
  host.StepSeconds(0.5);
  EXPECT_FALSE(Shown(light->spriteAmbientLightInventory));
  EXPECT_LT(Alpha(light->spriteAmbientLight2), 1) << "the pulse runs again";
}

TEST_F(HubScreensLightTest, WithoutALightTheScreensOnlyKeepTheirClosingStep) {
  Engine::Object::Destroy(light->GetGameObject());
  host.Step();
  ASSERT_EQ(UIBackgroundLight::instance(), nullptr);
  UIBackgroundLight::DarkenWhileShown(*popup);
  UIBackgroundLight::LightInventoryWhileShown(*popup);
  // Each of the two calls adds its own handler even with no light to change. Raising them has to
  // get through without an instance; nothing is expected afterwards, so this part passes simply by
  // not crashing.
  EXPECT_EQ(popup->onHideEvents.Count(), 2u);
  popup->onHideEvents.Raise();
  host.Step();
}

}  // namespace
