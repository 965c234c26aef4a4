#pragma once
// One floating stone platform of the enchanting table: a tome's (one per
// book type) or the item's (currentBookType None), with the item card on
// it. Lowered it rests sunk; activated it rises, glows and levitates up and
// down while drifting sideways, until deactivated it sinks with a puff.
// Tapping a tome's platform picks or lets go of its tome; tapping the raised
// item platform puts the item back.
//
// Rules it keeps:
//   - A platform is tweening while its "ActivatePlatform" or
//     "DeactivatePlatform" sequence (+ its object's instance id) runs;
//     requests and taps in that time are dropped.
//   - A tome let go of during its rise sinks as soon as the rise ends.
//   - A tome platform's tuning (drift -3, half-period +2, top -4) is applied
//     once per platform, however often it is enabled.
// Main thread.

#include <string>

#include "combat/records/EnchantmentsManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ItemIcon;
class UIEnchantedItemsController;
class UIEnchantmentController;
class UIEnchantmentsTable;
class UIEnchantmentsTableRunes;

class UIStonePlatform final : public ::Engine::Behaviour {
 public:
  using SpriteRef = ::Engine::Handle<::Engine::Sprite>;
  static constexpr float TomeSeconds = 0.5f;
  static constexpr float ItemSeconds = 0.55f;
  static constexpr float UnavailableMessageSeconds = 2.5f;
  static constexpr const char* UnavailableMessage = "ID_BOOK_UNAVAILABLE";
  static constexpr const char* BookSelectionId = "LoopScaleBookSelection";

  // ---- Set by the template ----
  EnchantmentBookType currentBookType = EnchantmentBookType::None;
  ::Engine::Handle<UIEnchantmentsTable> enchantmentsTableController;
  ::Engine::Handle<UIEnchantmentsTableRunes> enchantmentsTableRunes;
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  ::Engine::Handle<ItemIcon> itemIcon;
  ::Engine::Handle<::Engine::UIItem> buttonBook;
  ::Engine::Handle<::Engine::Transform> containerStonePlatformMain;
  SpriteRef spriteGlow1, spriteGlow2, spriteShadow;
  ::Engine::Handle<::Engine::Transform> containerBook;
  SpriteRef spriteBook, spriteBookBw, spritePlatformGlow;
  ::Engine::Handle<::Engine::ParticleSystem> psSparksBook, psPlatformDrop;
  bool startsAsInactive = true;

  // ---- State ----
  bool isPlatformActive = false;
  bool sidewaysMotionActive = false;

  // ---- Tuning (the template may replace them) ----
  float stonePlatformPosStartingInactive = -14;
  float stonePlatformScaleStartingInactive = 0.85f;
  float stonePlatformPosInclinationMax = 11;
  float stonePlatformPosInclinationMin = -4;
  float stoneShadowAlphaInclinationMax = 0.6f;
  float stoneShadowAlphaInclinationMin = 0.95f;
  float stoneShadowScaleInclinationMax = 1.05f;
  float stoneShadowScaleInclinationMin = 0.95f;
  float stonePlatformPosHorizontalInclinantionMax = 10;
  float durationLevitation = 3;

  bool IsItemPlatform() const { return currentBookType == EnchantmentBookType::None; }
  // Rising or sinking.
  bool IsTweening() const;
  // "ActivatePlatform" and the other words followed by this platform's id.
  std::string IdOf(const char* word) const;

  void SelectBook(bool forceSelection);
  void DeselectBook(bool ignoreTableRunesChange);
  void DeselectItem();
  void ActivatePlatform();
  void DeactivatePlatform();
  void PreparePlatform();
  void PreparePlatformInactive();
  void PrepareGlowForItemPlatform();
  void TweenPlatformLevitation();
  void PlatformSidewaysMotion();
  void DeactivatePlatformFinished();
  void TweenBwBook(float endValue, float duration);
  void LoopScaleBookSelection();
  void PlatformLightningAfterglow(::Engine::Color colorAfterglow);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnTap();
  float ActivationSeconds() const { return IsItemPlatform() ? ItemSeconds : TomeSeconds; }
  bool tuningApplied_ = false;
};

}  // namespace Quenthal
