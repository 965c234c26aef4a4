/*
 * Takes a recipe's create button from the first tap to the end of the brew, and fills the card's
 * labels, resource slots and button. SetupResources has to run before IsPotionCreatable, because
 * the first marks each slot as covered or short and the second reads those marks to set and
 * repaint the button. CreatePotion hands the cauldron two callbacks: one refreshes the recipe
 * list, the other leads to CreatePotionFinished, which updates the view's data and then calls
 * FinishBrew. The two input locks taken at the confirming tap stay held until FinishBrew or
 * OnDestroy releases them.
 */
#include "screens/crafting/potions/UIPotionRecipe.h"

#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "combat/presentation/HUDController.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/potions/PotionParticleColors.h"
#include "screens/crafting/potions/UICauldronTweensController.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "screens/engagement/wheel/TwoStepConfirmation.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// Names the holder of both brew locks, the back button's and the touch input's.
constexpr const char* kBrewHolder = "potion brew";

// Bumps width and height by 0.3 over half a second and leaves depth alone; an empty part is
// skipped, so callers pass handles unchecked.
void Punch(::Engine::Component* part) {
  if (!part) return;
  Tweens::PunchScale(part->GetTransform(), {0.3f, 0.3f, 0}, 0.5f, 6, 3).SetEase(Ease::OutSine).SetUpdate(true);
}

}  // namespace

// The format is chosen by the fraction, not the percentage: 0.125 becomes 12.5 and reads "+12.5%",
// while 1.5 becomes 150 and reads "+150%".
std::string PotionGoldPercentText(float fraction) {
  const float percent = fraction * 100.0f;
  return "<color=#FFD400FF> +" + ::Engine::FormatSingle(percent, fraction < 1 ? "F1" : "F0") + "%</color>";
}

// ---- One resource slot -------------------------------------------------------------------------

void UIPotionRecipeResource::Setup(ItemResourceType type, int32_t neededAmount) {
  resourceType = type;
  amountNeeded = neededAmount;
  const ItemResourcesManager* held = ItemResourcesManager::Instance();
  // Holding exactly the amount is enough: 3 held for 3 needed is green. Without a manager the
  // player counts as holding 0.
  isEnoughToCreatePotion = (held ? held->GetItemResource(type) : 0) >= amountNeeded;
  if (auto* sprite = spriteResource.Get()) sprite->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(type));
  if (auto* label = labelAmountNeeded.Get()) {
    label->SetTextDirectly(std::to_string(amountNeeded));
    label->SetColor(isEnoughToCreatePotion ? UIConstants::colorUIGreen : UIConstants::colorUIRed);
  }
}

// ---- Shared by the card and the detailed view ------------------------------------------------

void PotionRecipeView::SetupResources(const std::map<ItemResourceType, int32_t>& potionRecipe) {
  // Everything is cleared and hidden first, so a recipe with fewer resources than the last one
  // leaves no old slot on screen.
  slotsResourcesUsed.clear();
  usedResourceTypes.clear();
  for (const auto& slot : slotsResources)
    if (slot) slot->GetGameObject()->SetActive(false);
  // The smaller count keeps the copy below within the slots the template has. The map hands out
  // resources in key order, so a recipe fills its slots in the same order each time.
  const size_t n = std::min(potionRecipe.size(), slotsResources.size());
  slotsResourcesUsed.assign(slotsResources.begin(), slotsResources.begin() + static_cast<long>(n));
  size_t j = 0;
  for (const auto& [type, amount] : potionRecipe) {
    if (j == n) break;
    if (UIPotionRecipeResource* slot = slotsResourcesUsed[j].Get()) {
      slot->GetGameObject()->SetActive(true);
      // Also sets the slot's isEnoughToCreatePotion, which IsPotionCreatable reads afterwards.
      slot->Setup(type, amount);
    }
    // Recorded even when the slot's handle is empty, so the cauldron still receives that resource.
    usedResourceTypes.push_back(type);
    ++j;
  }
  // Centred in a row, each slot keeping its own height and depth.
  for (size_t i = 0; i < n; ++i)
    if (UIPotionRecipeResource* slot = slotsResourcesUsed[i].Get()) {
      ::Engine::Vector3 at = slot->GetTransform()->LocalPosition();
      // Offsets are measured from the middle of the row: with a spacing of 43, three slots land at
      // -43, 0 and 43, and two at -21.5 and 21.5. With n at 0 the loop body never runs, so n - 1
      // is not evaluated.
      at.x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * posResourceHorizontalOffset;
      slot->GetTransform()->SetLocalPosition(at);
    }
}

// One empty or short slot settles the answer as false and ends the loop; true is only provisional
// until the last slot has passed. It judges the marks left by SetupResources and does not count
// the resources again.
void PotionRecipeView::IsPotionCreatable() {
  for (const auto& handle : slotsResourcesUsed) {
    const UIPotionRecipeResource* slot = handle.Get();
    if (!slot || !slot->isEnoughToCreatePotion) {
      isPotionCreatable = false;
      break;
    }
    isPotionCreatable = true;
  }
  SetCreateButton();
}

// Only paints the current flag. The refusal of taps on a grey button is in CreatePotion, so a
// change to the flag needs this call to show.
void PotionRecipeView::SetCreateButton() {
  if (auto* face = spriteButtonCreateBackground.Get())
    face->SetSprite(isPotionCreatable ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  if (auto* label = labelButtonCreate.Get()) {
    label->SetColor(isPotionCreatable ? UIConstants::colorUIButtonYellowLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(isPotionCreatable ? UIConstants::colorUIButtonYellowLabelOutline
                                             : UIConstants::colorUILabelOutlineDisabled);
  }
}

// Built anew for each call from the current handles. The pad and mask are plain pointers, so the
// result is for immediate use and should not be stored.
TwoStepConfirmation PotionRecipeView::Confirmation() const {
  TwoStepConfirmation c;
  c.pad = spriteButtonCreateBackgroundPad.Get();
  c.label = labelTextCreateConfirmation;
  c.mask = spriteButtonCreateMask.Get();
  c.kind = ConfirmationKind;
  c.restY = padRestY_;
  c.raisedY = padRaisedY_;
  return c;
}

// The flag is set as the raise begins, not when it ends, so a second tap during the animation
// already counts as the confirmation.
void PotionRecipeView::TweenButtonCreateConfirmationToActive() {
  isCreateButtonConfirmationActive = true;
  Confirmation().Raise(GetGameObject()->GetInstanceID());
}

void PotionRecipeView::TweenButtonCreateConfirmationToNormal() {
  isCreateButtonConfirmationActive = false;
  Confirmation().Lower(GetGameObject()->GetInstanceID());
}

void PotionRecipeView::PreparButtoneCreateConfirmationElements() {
  Confirmation().Prepare(GetGameObject()->GetInstanceID());
}

void PotionRecipeView::ResetButtonCreateConfirmationElements() { Confirmation().Reset(); }

// Handles both taps, told apart by isCreateButtonConfirmationActive. Past the manager's acceptance
// the order matters: locks first, then the button and particles, and the cauldron last, since its
// callbacks end the brew.
void PotionRecipeView::CreatePotion() {
  if (!isPotionCreatable) return;
  if (!isCreateButtonConfirmationActive) {
    TweenButtonCreateConfirmationToActive();
    OnRaised();
    return;
  }
  const ConsumableItemType type = currentConsumableItem.type;
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  // Comes before the locks are taken, so a refusal has nothing to release.
  if (!potions || !potions->TryCreateConsumableItem(type)) return;

  // The stock and level come from the manager after the brew, while the amounts spent come from
  // this view's own copy of the recipe.
  if (const ConsumableItem* brewed = potions->GetConsumableItem(type)) {
    std::string spent;
    for (const auto& [resource, amount] : currentConsumableItem.itemRecipe)
      spent += " " + std::string(EnumName(resource)) + " " + std::to_string(amount);
    ::Orvandel::Log::Info("Potion brewed: " + std::string(EnumName(type)) + ", spent" + spent + ", stock " +
                          std::to_string(brewed->quantity) + ", level " + std::to_string(brewed->currentPassiveBonusLevel));
  }
  // The tokens are members because the hold has to outlast this function: the cauldron finishes
  // later, through the callback.
  brewBackLock_ = VARNBackButtonManager::Hold(kBrewHolder, false);
  brewInputOff_ = SharedManager::HoldUiInputOff(kBrewHolder);
  // Clears the confirmation flag too, so the next brew needs two taps again.
  TweenButtonCreateConfirmationToNormal();
  OnBrewStarted();
  if (!particlesColorsSet) PreparePotionParticles(type);
  if (ExponeaManager* analytics = ExponeaManager::Instance()) analytics->OnCreatedPotion(std::string(EnumName(type)));

  ::Engine::Handle<UIPotionsRecipesController> list = potionsRecipesController;
  // Copied into the callback, so the refresh depends neither on this view still existing nor on
  // currentConsumableItem, which a later update may replace.
  const std::map<ItemResourceType, int32_t> recipe = currentConsumableItem.itemRecipe;
  auto thrown = [list, recipe] {
    if (auto* l = list.Get()) l->RefreshRecipes(recipe);
  };
  ::Engine::Handle<PotionRecipeView> self(this);
  // The view may be destroyed while the cauldron is still playing; the handle then yields nothing
  // and the callback does nothing.
  auto done = [self] {
    if (auto* view = self.Get()) view->CreatePotionFinished();
  };
  UICauldronTweensController* cauldron = list ? list->cauldronTweensController.Get() : nullptr;
  if (!cauldron) {
    // No cauldron to watch: the brew lands at once.
    thrown();
    // Still needed without an animation: CreatePotionFinished leads to FinishBrew, which releases
    // the two locks taken above.
    done();
    return;
  }
  ::Engine::Handle<::Engine::Transform> target;
  if (auto* potion = spritePotion.Get()) target = potion->GetTransform();
  cauldron->CreatePotion(usedResourceTypes, type, false, target, std::move(thrown), std::move(done));
}

// Both views call this after updating their data. The locks go last, so IsBrewing stays true until
// the closing effects have been started.
void PotionRecipeView::FinishBrew() {
  PlayPotionParticles();
  BumpPotion();
  BumpPotionIcon();
  brewBackLock_.Release();
  brewInputOff_.Release();
}

// A view destroyed in mid-brew never reaches FinishBrew, so the back button and touch input are
// given back here.
void PotionRecipeView::OnDestroy() {
  brewBackLock_.Release();
  brewInputOff_.Release();
}

// Keeps the colours in the view as well as applying them to the three systems, then sets the flag
// that lets CreatePotion skip this step next time.
void PotionRecipeView::PreparePotionParticles(ConsumableItemType potionType) {
  const PotionParticleColors colors = PotionParticleColors::For(potionType);
  colorPsPotionSparks1 = colors.sparks1;
  colorPsPotionSparks2 = colors.sparks2;
  colorPsPotionExplosion = colors.explosion;
  colors.ApplyTo(psPotionSparks1.Get(), psPotionSparks2.Get(), psPotionExplosion.Get());
  particlesColorsSet = true;
}

void PotionRecipeView::PlayPotionParticles() {
  for (const auto* system : {&psPotionSparks1, &psPotionSparks2, &psPotionExplosion})
    if (auto* s = system->Get()) s->Play();
}

void PotionRecipeView::BumpPotion() { Punch(spritePotion.Get()); }

void PotionRecipeView::BumpPotionIcon() {
  if (auto* s = psPotionCreated.Get()) s->Play();
  Punch(spritePotionIcon.Get());
}

// ---- The card ------------------------------------------------------------------------------

void UIPotionRecipe::BindButtons(bool bind) {
  // Enabling and disabling share one table, so a button added here is both bound and unbound.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIPotionRecipe::*)()> buttons[] = {
      {&buttonCreatePotion, &UIPotionRecipe::CreatePotion},
      {&buttonDetailedPotionInfo, &UIPotionRecipe::DetailedViewShow}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIPotionRecipe::OnEnable() { BindButtons(true); }

void UIPotionRecipe::OnDisable() { BindButtons(false); }

// The item is stored first because SetPotionData uses its type to look up the live one. That call
// also sets the effect text again, this time with its percentage.
void UIPotionRecipe::Setup(const ConsumableItem& consumableItem) {
  currentConsumableItem = consumableItem;
  SetPotionSprite(consumableItem.type);
  if (auto* label = labelPotionName.Get()) label->SetText(consumableItem.nameID);
  if (auto* label = labelPotionEffect.Get()) label->SetText(consumableItem.descriptionID);
  SetPotionData();
  SetupResources(consumableItem.itemRecipe);
  IsPotionCreatable();
}

void UIPotionRecipe::SetPotionSprite(ConsumableItemType type) {
  if (auto* sprite = spritePotion.Get()) sprite->SetSprite(HUDController::PotionSpriteName(type));
}

void UIPotionRecipe::SetPotionData() {
  // The stock and levels as they stand after any brew.
  if (const ConsumableItemsManager* potions = ConsumableItemsManager::Instance())
    if (const ConsumableItem* live = potions->GetConsumableItem(currentConsumableItem.type))
      currentConsumableItem = *live;
  // Refers to the member just overwritten, so the labels below show the live values.
  const ConsumableItem& item = currentConsumableItem;
  if (auto* label = labelNumberOfCreatedPotions.Get()) label->SetTextDirectly(std::to_string(item.quantity) + "x");
  if (auto* label = labelPotionEffect.Get()) label->SetText(item.descriptionID, PotionGoldPercentText(item.activeBonus));
  const bool active = item.currentPassiveBonusLevel >= 1;
  if (auto* level = containerPermanentEffectLevel.Get()) level->SetActive(active);
  if (auto* label = labelPermanentPotionEffect.Get()) label->GetGameObject()->SetActive(active);
  // Shown only while the permanent effect is locked, in place of the effect's own label. With 5
  // potions needed and 3 created, its parameter reads 2.
  if (auto* label = labelPermanentPotionEffectActivation.Get()) {
    label->GetGameObject()->SetActive(!active);
    if (!active)
      label->SetParameter(0, std::to_string(item.consumableItemsNeededToNextLevel - item.createdConsumableItemCount));
  }
  if (!active) return;
  if (auto* label = labelPermanentPotionEffectLevel.Get())
    label->SetTextDirectly(std::to_string(item.currentPassiveBonusLevel));
  if (auto* label = labelPermanentPotionEffect.Get())
    label->SetText(item.descriptionID, PotionGoldPercentText(item.currentPassiveBonus));
}

// Brewing another potion may use up a shared resource, so the slots are counted again before the
// button is judged. Stock and levels are not touched here; SetPotionData covers those.
void UIPotionRecipe::RefreshRecipeAfterCreation() {
  SetupResources(currentConsumableItem.itemRecipe);
  IsPotionCreatable();
}

void UIPotionRecipe::DetailedViewShow() {
  if (auto* list = potionsRecipesController.Get()) list->DetailedViewShow(*this);
}

void UIPotionRecipe::OnRaised() {
  UIPotionsRecipesController* list = potionsRecipesController.Get();
  if (!list) return;
  // The list remembers one raised card. It is lowered only if it is a different card and still
  // raised, so one that has already gone down is not animated again.
  if (UIPotionRecipe* other = list->currentPotionRecipeConfirmation.Get();
      other && other != this && other->isCreateButtonConfirmationActive)
    other->TweenButtonCreateConfirmationToNormal();
  list->currentPotionRecipeConfirmation = this;
}

// CreatePotion has already lowered this card, so the list must stop treating it as the raised one.
void UIPotionRecipe::OnBrewStarted() {
  if (auto* list = potionsRecipesController.Get()) list->currentPotionRecipeConfirmation = {};
}

// The new stock and level are written while input is still held. The resource slots are left to
// the list's refresh.
void UIPotionRecipe::CreatePotionFinished() {
  SetPotionData();
  FinishBrew();
}

}  // namespace Quenthal
