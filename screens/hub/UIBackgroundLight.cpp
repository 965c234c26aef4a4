/*
 * Runs alpha fades on the hub's light layers, with one tween slot for each layer that fades, so
 * the latest request on a layer wins. The ambient pulse keeps itself going: a short fade brings
 * layer 2 to a middle value, its completion builds a bright-then-dim sequence, and the end of that
 * sequence builds the next. The two static functions tie a popup to the light by acting at once
 * and subscribing a closing step that finds the light again when the popup hides.
 */
#include "screens/hub/UIBackgroundLight.h"

#include "app/popups/PopupController.h"

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

using ::Engine::Handle;
using ::Engine::Sprite;
using ::Engine::Tween;

constexpr const char* HubScene = "Main_Scene";
constexpr const char* AmbientLightId = "AmbientLight";

bool InHubScene() {
  const ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  return scene && scene->Name() == HubScene;
}

// Replaces the fade running in `slot` by a fade of the sprite's alpha.
Tween& Fade(Tween& slot, const Handle<Sprite>& sprite, float alpha, float duration) {
  // The old tween has to go before the slot is overwritten, or both would drive the same alpha and
  // an earlier FadeOut could still hide the sprite. The returned reference is the slot itself, so
  // callers attach completion steps to the stored tween.
  slot.Kill();
  slot = SpriteAlphaTween(sprite, alpha, duration).SetEase(::Engine::Ease::InOutQuad);
  return slot;
}

// As Fade, then hides the sprite once the fade is over.
void FadeOut(Tween& slot, const Handle<Sprite>& sprite, float duration) {
  Fade(slot, sprite, 0, duration).OnComplete([sprite] { ::Engine::SetActive(sprite, false); });
}

}  // namespace

UIBackgroundLight::UIBackgroundLight() = default;

UIBackgroundLight::~UIBackgroundLight() = default;

void UIBackgroundLight::Awake() {
  if (useAmbientLights) return;
  ::Engine::SetActive(spriteAmbientLight1, false);
  ::Engine::SetActive(spriteAmbientLight2, false);
}

void UIBackgroundLight::OnDestroy() {
  // Completion steps hold handles and check them, but the tweens also target sprites, so all four
  // slots are stopped with the light.
  overlayFade_.Kill();
  ambientFade_.Kill();
  inventoryFade_.Kill();
  pulse_.Kill();
}

void UIBackgroundLight::BackgroundIn() {
  if (!InHubScene()) return;
  ::Engine::SetActive(spriteOverlay, true);
  Fade(overlayFade_, spriteOverlay, 0.75f, UIConstants::tweenTimeIn);
}

void UIBackgroundLight::BackgroundOut() {
  if (!InHubScene()) return;
  FadeOut(overlayFade_, spriteOverlay, UIConstants::tweenTimeIn);
}

void UIBackgroundLight::StartAmbientLight() {
  if (!useAmbientLights) return;
  // The pulse and the starting fade both drive layer 2, so the pulse ends first.
  pulse_.Kill();
  Handle<UIBackgroundLight> self(this);
  Fade(ambientFade_, spriteAmbientLight2, 0.5f, 0.2f).OnComplete([self] {
    if (self) self->AmbientLight();
  });
}

void UIBackgroundLight::StopAmbientLight() {
  ::Engine::Tweens::Kill(AmbientLightId);
  // Also a start's fade that has not yet handed over to the pulse.
  Fade(ambientFade_, spriteAmbientLight2, 1, 0.2f);
}

void UIBackgroundLight::AmbientLight() {
  // Drawn in this order from the game's shared generator.
  const float low = ::Engine::Random::Range(0.0f, 0.45f);
  // The low and high ranges do not overlap, and the starting fade ends at 0.5, so the first leg
  // never dims and the second always does. With low 0.2, high 0.8, brighten 3 and dim 4, layer 2
  // rises to 0.8 in 3 s and falls to 0.2 in 4 s; one pulse takes 4 to 10 s.
  const float high = ::Engine::Random::Range(0.5f, 1.0f);
  const float brighten = ::Engine::Random::Range(2.0f, 5.0f);
  const float dim = ::Engine::Random::Range(2.0f, 5.0f);
  Handle<UIBackgroundLight> self(this);
  const auto ease = ::Engine::Ease::InOutQuad;
  pulse_ = ::Engine::Tweens::NewSequence()
               .Append(SpriteAlphaTween(spriteAmbientLight2, high, brighten).SetEase(ease))
               .Append(SpriteAlphaTween(spriteAmbientLight2, low, dim).SetEase(ease))
               .SetId(AmbientLightId)
               .OnComplete([self] {
                 // The handle check ends the chain once the light is gone.
                 if (self) self->AmbientLight();
               });
}

void UIBackgroundLight::ShowInventoryAmbient() {
  ::Engine::SetActive(spriteAmbientLightInventory, true);
  Fade(inventoryFade_, spriteAmbientLightInventory, 1, UIConstants::tweenTimeIn);
}

void UIBackgroundLight::HideInventoryAmbient() {
  FadeOut(inventoryFade_, spriteAmbientLightInventory, UIConstants::tweenTimeOut);
}

::Engine::GameObject* UIBackgroundLight::GetMainAmbient() const {
  return spriteAmbientLight1 ? spriteAmbientLight1->GetGameObject() : nullptr;
}

namespace {

void LiftDarkening() {
  if (UIBackgroundLight* light = UIBackgroundLight::instance()) light->BackgroundOut();
}

void EndInventoryLight() {
  if (UIBackgroundLight* light = UIBackgroundLight::instance()) {
    light->HideInventoryAmbient();
    // Layer 2 was left heading for full alpha by the stop, so the restart first brings it back to
    // 0.5; with ambient lights off this returns at once.
    light->StartAmbientLight();
  }
}

// The step is a plain function with no captured light, so repeated calls for one popup subscribe
// the same target.
void UntilHidden(PopupController& popup, void (*closing)()) {
  popup.SubscribeToOnHideOnce(::Engine::Delegate<void()>(closing));
}

}  // namespace

void UIBackgroundLight::DarkenWhileShown(PopupController& popup) {
  if (UIBackgroundLight* light = instance()) light->BackgroundIn();
  UntilHidden(popup, &LiftDarkening);
}

void UIBackgroundLight::LightInventoryWhileShown(PopupController& popup) {
  if (UIBackgroundLight* light = instance()) {
    light->StopAmbientLight();
    light->ShowInventoryAmbient();
  }
  UntilHidden(popup, &EndInventoryLight);
}

}  // namespace Quenthal
