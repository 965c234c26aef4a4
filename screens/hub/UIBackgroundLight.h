#pragma once
// The hub background's light: a darkening overlay that full-screen feature
// screens fade in behind themselves, a slow random pulse of the ambient
// light, and a layer lit while the inventory or the skins screen is open.
// Only the sprites' alpha moves, always with a quadratic in-out ease.
// Main thread; Instance is the light created last.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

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

 protected:
  void Start() override;
};

}  // namespace Quenthal
