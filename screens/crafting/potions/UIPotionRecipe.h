#pragma once
// A potion recipe on the cauldron screen, as a card in the list
// (UIPotionRecipe) and as the detailed view (UIPotionRecipeDetailedView,
// its own header): the potion's picture, name and active effect, the stock,
// the recipe's resources centred in a row (green when held, red when
// short) and the create button, yellow when every resource is at hand and
// grey otherwise. Create takes two taps: the first raises the button (a
// card also lowers the list's other raised card), the second brews through
// the consumables manager and plays the cauldron's brew, with the back key
// and the UI's touch input held off until the cauldron delivers the potion;
// the resources' arrival refreshes every card and the resources panel.
//
// Rules it keeps:
//   - A tap on a grey button does nothing; a refused brew leaves the
//     button raised and nothing else changed.
//   - The brew's particle colours are applied once per card, and again by
//     the detailed view for each recipe it shows.
// Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/particles/MinMaxGradient.h"
#include "state/ConsumableItem.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIPotionsRecipesController;
struct TwoStepConfirmation;

// A bonus fraction as the gold "+20.0%" parameter: one decimal below 1
// ("F1"), none from 1 ("F0").
std::string PotionGoldPercentText(float fraction);

class UIPotionRecipeResource final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  ::Engine::Handle<::Engine::Sprite> spriteResource;
  ::Engine::Handle<Label> labelAmountNeeded;

  ItemResourceType resourceType = ItemResourceType::Beast;
  int32_t amountNeeded = 0;
  bool isEnoughToCreatePotion = false;

  // The amount needed, in green when the player holds that much, red otherwise.
  void Setup(ItemResourceType type, int32_t neededAmount);
};

// What the card and the detailed view share.
class PotionRecipeView : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ConfirmationKind = "ButtonCreate";

  // ---- Set by the template ----
  ::Engine::Handle<UIPotionsRecipesController> potionsRecipesController;
  ::Engine::Handle<::Engine::Sprite> spritePotion;
  ::Engine::Handle<Label> labelPotionName, labelPotionEffect;
  ::Engine::Handle<::Engine::Sprite> spritePotionIcon;
  ::Engine::Handle<Label> labelNumberOfCreatedPotions;
  ::Engine::Handle<::Engine::UIItem> buttonCreatePotion;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonCreateBackground;
  ::Engine::Handle<Label> labelButtonCreate;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonCreateBackgroundPad;
  ::Engine::Handle<Label> labelTextCreateConfirmation;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonCreateMask;
  std::vector<::Engine::Handle<UIPotionRecipeResource>> slotsResources;
  ::Engine::Handle<::Engine::ParticleSystem> psPotionSparks1, psPotionSparks2, psPotionExplosion, psPotionCreated;
  float posResourceHorizontalOffset;

  // ---- State ----
  std::vector<::Engine::Handle<UIPotionRecipeResource>> slotsResourcesUsed;
  // Handed to the cauldron, which reorders it; rebuilt by SetupResources.
  std::vector<ItemResourceType> usedResourceTypes;
  ::Engine::MinMaxGradient colorPsPotionSparks1, colorPsPotionSparks2, colorPsPotionExplosion;
  bool particlesColorsSet = false;
  bool isPotionCreatable = false;
  bool isCreateButtonConfirmationActive = false;
  ConsumableItem currentConsumableItem;

  void SetupResources(const std::map<ItemResourceType, int32_t>& potionRecipe);
  void IsPotionCreatable();
  void SetCreateButton();
  void TweenButtonCreateConfirmationToActive();
  void TweenButtonCreateConfirmationToNormal();
  void PreparButtoneCreateConfirmationElements();
  void ResetButtonCreateConfirmationElements();
  // The create button's taps.
  void CreatePotion();
  virtual void CreatePotionFinished() = 0;
  void PreparePotionParticles(ConsumableItemType potionType);
  void PlayPotionParticles();
  void BumpPotion();
  void BumpPotionIcon();
  // Whether a brew holds the input (from its confirming tap to its end).
  bool IsBrewing() const { return brewBackLock_.IsHeld(); }

 protected:
  PotionRecipeView(float offset, float padRestY, float padRaisedY)
      : posResourceHorizontalOffset(offset), padRestY_(padRestY), padRaisedY_(padRaisedY) {}
  // The first tap's extra step (a card lowers the list's other card) and
  // the confirming tap's (a card forgets it is the raised one).
  virtual void OnRaised() {}
  virtual void OnBrewStarted() {}
  // The end shared by both views: particles, bumps, input back.
  void FinishBrew();
  void OnDestroy() override;

 private:
  TwoStepConfirmation Confirmation() const;
  float padRestY_, padRaisedY_;
  ::Engine::LockToken brewBackLock_;
  ::Engine::LockToken brewInputOff_;
};

class UIPotionRecipe final : public PotionRecipeView {
 public:
  static constexpr float ResourceOffset = 43, PadRestY = 5, PadRaisedY = 16;

  // ---- Set by the template ----
  ::Engine::Handle<Label> labelPermanentPotionEffectLevel, labelPermanentPotionEffect,
      labelPermanentPotionEffectActivation;
  ::Engine::Handle<::Engine::UIItem> buttonDetailedPotionInfo;
  ::Engine::Handle<::Engine::GameObject> containerPermanentEffectLevel;

  UIPotionRecipe() : PotionRecipeView(ResourceOffset, PadRestY, PadRaisedY) {}

  void Setup(const ConsumableItem& consumableItem);
  void SetPotionSprite(ConsumableItemType type);
  void SetPotionData();
  // After any brew on the screen: the resources and the button again.
  void RefreshRecipeAfterCreation();
  void DetailedViewShow();
  void CreatePotionFinished() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRaised() override;
  void OnBrewStarted() override;

 private:
  void BindButtons(bool bind);
};

}  // namespace Quenthal
