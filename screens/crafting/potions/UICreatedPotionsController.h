#pragma once
// The brewed-potions list of the collected-potions screen, and one row of
// it: the nine kinds left to right, those in stock first, then the others,
// each group in catalogue order; a row shows the potion, its name, its
// active effect, the stock and a use button, green when in stock and grey
// otherwise. A use takes two taps (the first raises the row's button and
// lowers any other): it makes the potion the coming fight's, spends one
// from stock, closes the screen and shows the potion on the player's HUD.
//
// Rules it keeps:
//   - Once a use is made the list refuses every further tap.
//   - A use spends only a potion still in stock: the live count is checked
//     at the confirming tap, not only when the row was drawn.
// Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "state/ConsumableItem.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PotionsCollectedPopupController;
class UICreatedPotionsController;
struct TwoStepConfirmation;

class UICreatedPotion final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ConfirmationKind = "ButtonUse";
  static constexpr float PadRestY = 0, PadRaisedY = 15.5f;

  // ---- Set by the template ----
  ::Engine::Handle<UICreatedPotionsController> createdPotionsController;
  ::Engine::Handle<::Engine::Sprite> spritePotion;
  ::Engine::Handle<Label> labelPotionName, labelPotionEffect;
  ::Engine::Handle<::Engine::Sprite> spritePotionIcon;
  ::Engine::Handle<Label> labelNumberOfCreatedPotions;
  ::Engine::Handle<::Engine::UIItem> buttonUsePotion;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonUseBackground;
  ::Engine::Handle<Label> labelButtonUse;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonUseBackgroundPad;
  ::Engine::Handle<Label> labelTextUseConfirmation;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonUseMask;

  // ---- State ----
  ConsumableItemType currentConsumableItemType = ConsumableItemType::None;
  bool isPotionUsable = false;
  bool isUseButtonConfirmationActive = false;
  ConsumableItem currentConsumableItem;

  void Setup(const ConsumableItem& consumableItem);
  void SetCreateButton();
  void UsePotion();
  void TweenButtonUseConfirmationToActive();
  void TweenButtonUseConfirmationToNormal();
  void PreparButtoneUseConfirmationElements();
  void ResetButtonUseConfirmationElements();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  TwoStepConfirmation Confirmation() const;
};

class UICreatedPotionsController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* RowName = "Container - Potion Recipe - ";
  static constexpr float ContentLengthPadding = 24;

  // ---- Set by the template ----
  ::Engine::Handle<PotionsCollectedPopupController> potionsCollectedPopupController;
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> containerCreatedPotionsParent;
  // The placed row template, hidden by the list; rows are made from templateCreatedPotion.
  ::Engine::Handle<::Engine::GameObject> containerCreatedPotionTemplate;
  std::string templateCreatedPotion;
  float scrollElementHorizontalOffset = 206;

  // ---- State ----
  std::vector<::Engine::Handle<UICreatedPotion>> createdPotions;
  ::Engine::Handle<UICreatedPotion> currentPotionConfirmation;
  // Set by the first use: the list takes no more.
  bool isPotionUsed = false;

  void PopulateScroll();
  void PotionUsed(const ConsumableItem& consumableItem);
};

}  // namespace Quenthal
