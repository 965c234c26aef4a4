#pragma once
// One purchase of the event bonuses shop: a levelled bonus with its value
// now and after the next level, the instant chest, or the Shinobi unlock,
// with its price in shared event currency. A purchase takes two taps: the
// first zooms the widget to the screen's centre and shows the confirm, the
// second pays, applies the purchase, redraws every widget and zooms back.
//
// The widget redraws whenever Event_BonusesManager::RefreshBonuses is raised,
// from its creation to its end. The UI input is off for each zoom, held by a
// token the widget gives back when the zoom ends or the widget goes away.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumChestType.h"
#include "combat/records/EnumEventBonus.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIObjectPositionToTextMesh;

class Event_BonusController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float ZoomSeconds = 0.3f;
  static constexpr float FadeSeconds = 0.2f;
  static constexpr float DimAlpha = 0.5f;
  static constexpr const char* IconsCollection = "Icons";
  static constexpr const char* ChestsCollection = "Chests";

  // ---- set by the template's builder ----
  Enum_Bonus bonusType = Enum_Bonus::Damage;
  ::Engine::Handle<::Engine::UIItem> upgradeButton, cancelButton;
  ::Engine::Handle<Label> NameLabel, priceLabel, currentValue, newValue, maxValue, descValue;
  ::Engine::Handle<UIObjectPositionToTextMesh> priceUIObjectPositionToTextMesh;
  ::Engine::Handle<::Engine::GameObject> descContainer, maxValueContainer, diffValueContainer, buttonMask, priceObject,
      confirmObject;
  ::Engine::Handle<::Engine::Transform> animPivot, centerPivot;
  ::Engine::Handle<::Engine::Sprite> spriteBackground, bonusIcon;

  void Setup();
  void ButtonUpgrade();
  void ButtonCancel();
  void SetSprite(EnumChestType chest);
  void SetChestName(EnumChestType chest);

  // The widget's text of a value: "+10%" for a share, "+1" for a count, the
  // active or inactive text for Rage.
  static std::string ValueText(Enum_Bonus bonus, float value);
  // The name key and icon of a levelled bonus; empty for the others.
  static const char* TitleKey(Enum_Bonus bonus);
  static const char* IconName(Enum_Bonus bonus);
  bool IsZoomed() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ZoomIn();
  void ZoomOut();
  void FadeDim(bool show);
  void Buy();
  void UnlockShinobi();
  ::Engine::LockToken inputOff_;
};

}  // namespace Quenthal
