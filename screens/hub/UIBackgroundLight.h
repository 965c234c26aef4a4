#pragma once
// The hub background's light: a darkening overlay that full-screen feature
// screens fade in behind themselves, a slow random pulse of the ambient
// light, and a layer lit while the inventory or the skins screen is open.
// Only the sprites' alpha moves, always with a quadratic in-out ease; a new
// fade of a layer replaces the one still running on it. Only the pulse's
// sequences carry the id "AmbientLight". Main thread; Instance is the light
// created last.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class PopupController;

class UIBackgroundLight : public ::Engine::Behaviour, public ::Engine::SceneSingleton<UIBackgroundLight> {
 public:
  UIBackgroundLight();
  ~UIBackgroundLight() override;

  static UIBackgroundLight* instance() { return Instance(); }

  // ---- Content ----
  ::Engine::Handle<::Engine::Sprite> spriteOverlay;
  // The static main layer and the pulsing one.
  ::Engine::Handle<::Engine::Sprite> spriteAmbientLight1;
  ::Engine::Handle<::Engine::Sprite> spriteAmbientLight2;
  ::Engine::Handle<::Engine::Sprite> spriteAmbientLightInventory;
  bool useAmbientLights = true;

  // Only in "Main_Scene": the overlay fades in, or out and hides.
  void BackgroundIn();
  void BackgroundOut();
  void StartAmbientLight();
  void StopAmbientLight();
  void ShowInventoryAmbient();
  void HideInventoryAmbient();
  ::Engine::GameObject* GetMainAmbient() const;

  // What the hub's screens do with the light while they are shown: the
  // full-screen feature screens darken the background now and lift it as
  // they hide; the inventory and skins screens stop the pulse and light
  // their own layer, and undo both as they hide. One closing step however
  // often a kept screen is shown again; nothing without a light.
  static void DarkenWhileShown(PopupController& popup);
  static void LightInventoryWhileShown(PopupController& popup);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // One pulse of layer 2, brighter then dimmer, with fresh random values;
  // its end starts the next.
  void AmbientLight();

  ::Engine::Tween overlayFade_;
  ::Engine::Tween ambientFade_;
  ::Engine::Tween inventoryFade_;
  ::Engine::Sequence pulse_;
};

}  // namespace Quenthal
