#pragma once
// One stone platform of the enchanting panel: the item's platform (with the
// item card on it) or a tome's. Raising lifts the stone, lights its glow and
// shrinks its shadow; lowering undoes it. Both last RaiseSeconds on unscaled
// time, and a raise or lower asked while one runs is ignored, so a platform
// is always either up, down or on its way.
// Main thread.

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ItemIcon;
class UIEnchantmentController;

class UIStonePlatform final : public ::Engine::Behaviour {
 public:
  static constexpr float RaiseSeconds = 0.3f;
  // The shadow's scale under a raised stone.
  static constexpr float RaisedShadowScale = 0.8f;

  // ---- Set by the template ----
  // The stone that moves, with its glow and the shadow it casts.
  ::Engine::Handle<::Engine::Transform> stone;
  ::Engine::Handle<::Engine::Sprite> spriteGlow;
  ::Engine::Handle<::Engine::Sprite> spriteShadow;
  // The item's platform only: the card standing on it.
  ::Engine::Handle<ItemIcon> itemIcon;
  // A tome's platform only: its element and the tap that picks it.
  EnchantmentType enchantmentType = EnchantmentType::None;
  ::Engine::Handle<::Engine::UIItem> button;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  float loweredY = 0;
  float raisedY = 14;

  bool isActive = false;
  bool isTweening = false;

  void ActivatePlatform();
  void DeactivatePlatform();
  // Up or down at once, no tween (the screen's set-up).
  void SetLowered();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Move(bool raise);
  void OnTap();
  ::Engine::Sequence run_;
};

}  // namespace Quenthal
