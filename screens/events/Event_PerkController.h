#pragma once
// One perk row of the event hero's upgrade screen: the perk's name, icon,
// value now and after the next level, and its price. A purchase takes two
// taps: the first enlarges the row to show the confirm, the second pays
// the event currency and adds the level. A row made with the perk type
// Count shows the week's next rotating perk, one with RandomEnchantment the
// next enchantment perk.
//
// The UI input is switched off for the length of each 0.3 s animation, by
// a token the row gives back when the tween ends or the row goes away.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "combat/records/EnumPerkType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIObjectPositionToTextMesh;

class Event_PerkController : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Raised when perk costs or availability may have changed (a purchase, a
  // currency change, a reset): the rows and the upgrade screen redraw. The
  // event menu raises it with its counters.
  static inline ::Engine::Event<> RefreshPerks;

  EnumPerkType perkType = EnumPerkType::Count;
  ::Engine::Handle<::Engine::UIItem> upgradeButton, cancelButton;
  ::Engine::Handle<Label> NameLabel, priceLabel, currentValue, newValue, maxValue;
  // Keeps the price's currency sprite beside the price text.
  ::Engine::Handle<UIObjectPositionToTextMesh> priceUIObjectPositionToTextMesh;
  ::Engine::Handle<::Engine::GameObject> maxValueContainer, diffValueContainer, buttonMask, priceObject,
      confirmObject, background;
  ::Engine::Handle<::Engine::Sprite> perkIcon, currencyIcon, spriteBackground;
  ::Engine::Handle<::Engine::Transform> animPivot, centerPivot;

  Event_PerkController();
  ~Event_PerkController() override;

  // Takes the next rotating or enchantment perk for a row made with Count or
  // RandomEnchantment (the counters are the screen's, from 0), then draws.
  void Init(int32_t& rotatingCounter, int32_t& enchantmentCounter);
  void Setup();
  void ButtonUpgrade();
  void ButtonCancel();
  void StartAnimationConfirm();
  void StartAnimationSmall();
  void TweenBackgroundAlpha(bool show, float duration);

  // The text of a perk's value: "+" and factor * value in "N0" with its
  // suffix, or the active/inactive key's text for Rage.
  static std::string ValueText(EnumPerkType type, float value);
  // The title key of a perk (Multishot's depends on the hero's class).
  static std::string TitleKey(EnumPerkType type, int32_t heroClass);
  static std::string IconName(EnumPerkType type);
  // The sprite the background's collection names for the event currency.
  static constexpr const char* CurrencySprite = "icon-currency";

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Quenthal
