/*
 * Shows one potion recipe as a row and creates the potion in two taps. Setup keeps a copy of the
 * record, fills the labels, rebuilds the resource lines and ends by working out whether the potion
 * can be created. The first tap raises the row's confirmation and records the row with the recipe
 * list; the second asks the manager to create. After a success the list is told what was spent so
 * that it can refresh its recipes.
 */
#include "screens/crafting/UIPotionRecipe.h"

#include <string>
#include <utility>

#include "balance/constants/UIConstants.h"
#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

void Text(const ::Engine::Handle<UIPotionRecipe::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

}  // namespace

// ---- One resource line ------------------------------------------------------------------------

void UIPotionRecipeResource::Setup(ItemResourceType type, int32_t neededAmount) {
  resourceType = type;
  amountNeeded = neededAmount;
  const ItemResourcesManager* held = ItemResourcesManager::Instance();
  // Holding exactly the amount is enough: 5 of 5 is green, 4 of 5 red. Without a manager the
  // player counts as holding 0.
  isEnoughToCreatePotion = (held ? held->GetItemResource(type) : 0) >= amountNeeded;
  if (auto* sprite = spriteResource.Get()) sprite->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(type));
  if (auto* label = labelAmountNeeded.Get()) {
    label->SetTextDirectly(std::to_string(amountNeeded));
    label->SetColor(isEnoughToCreatePotion ? UIConstants::colorUIGreen : UIConstants::colorUIRed);
  }
}

// ---- The row ---------------------------------------------------------------------------------

void UIPotionRecipe::BindButtons(bool bind) {
  // One table serves binding and unbinding, so the two cannot drift apart.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIPotionRecipe::*)()> buttons[] = {
      {&buttonCreate, &UIPotionRecipe::TryToCreate}, {&buttonDetails, &UIPotionRecipe::ShowDetails}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIPotionRecipe::OnEnable() { BindButtons(true); }

void UIPotionRecipe::OnDisable() { BindButtons(false); }

void UIPotionRecipe::Setup(const ConsumableItem& shown) {
  // Later taps and refreshes work from this copy, not from the caller's record.
  potion = shown;
  if (auto* sprite = spritePotion.Get()) sprite->SetSprite(HUDController::PotionSpriteName(shown.type));
  if (auto* label = labelName.Get()) label->SetText(shown.nameID);
  if (auto* label = labelEffect.Get()) label->SetText(shown.descriptionID);
  Text(labelHeld, std::to_string(shown.quantity) + "x");
  // The bonus is stored as a fraction: 0.125 shows as +12.5%, 0.1 as +10%.
  Text(labelPermanentBonus, "+" + ::Engine::FormatSingle(shown.currentPassiveBonus * 100.0f, "0.#") + "%");
  Text(labelNextLevel,
       std::to_string(shown.createdConsumableItemCount) + "/" + std::to_string(shown.consumableItemsNeededToNextLevel));

  // The row may be set up many times, so the old lines are destroyed first; otherwise the new ones
  // would lie on top of them.
  for (const auto& old : resources)
    if (UIPotionRecipeResource* line = old.Get()) ::Engine::Object::Destroy(line->GetGameObject());
  resources.clear();
  if (!templateResource.empty()) {
    ::Engine::Transform* parent = containerResources ? containerResources.Get() : GetTransform();
    float x = 0;
    // Lines are placed from left to right in the recipe's order, at 0, one spacing, two spacings
    // and so on.
    for (const auto& [type, amount] : shown.itemRecipe) {
      ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templateResource, parent);
      auto* line = copy ? copy->GetComponent<UIPotionRecipeResource>() : nullptr;
      if (!line) {
        ::Engine::Debug::LogError("UIPotionRecipe: the resource template \"" + templateResource +
                                  "\" has no UIPotionRecipeResource");
        // The unusable copy is removed so that it does not stay in the row. The loop then ends,
        // since every further line would use the same template.
        if (copy) ::Engine::Object::Destroy(copy);
        break;
      }
      copy->GetTransform()->SetLocalPosition({x, 0, 0});
      x += resourceSpacing;
      line->Setup(type, amount);
      resources.emplace_back(line);
    }
  }
  SetCreatableState();
}

void UIPotionRecipe::SetCreatableState() {
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  isPotionCreatable = potions && potions->CheckIfConsumableItemCanBeCreated(potion.type);
  // Each new check also drops a pending confirmation, so a row that was just set up needs two taps
  // again.
  TweenButtonCreateConfirmationToNormal();
}

void UIPotionRecipe::RefreshRecipeAfterCreation() {
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  const ConsumableItem* record = potions ? potions->GetConsumableItem(potion.type) : nullptr;
  // The manager's record carries the new counts. If there is none, the row's own copy is shown
  // again, which still renews the creatable state.
  Setup(record ? *record : potion);
}

void UIPotionRecipe::TweenButtonCreateConfirmationToNormal() {
  isCreateButtonConfirmationActive = false;
  if (auto* pad = containerCreateConfirmation.Get()) pad->SetActive(false);
  // Clears the list's entry only when it names this row, as another row may have taken it over.
  if (auto* list = recipesController.Get(); list && list->currentPotionRecipeConfirmation.Get() == this)
    list->currentPotionRecipeConfirmation = {};
}

void UIPotionRecipe::TryToCreate() {
  // The value comes from the last SetCreatableState; a tap on a row that cannot be created does
  // nothing.
  if (!isPotionCreatable) return;
  UIPotionsRecipesController* list = recipesController.Get();
  if (!isCreateButtonConfirmationActive) {
    if (list) {
      list->LowerConfirmations(this);
      list->currentPotionRecipeConfirmation = this;
    }
    // The first tap ends here and creates nothing; the flag sends the next tap to the creation
    // below.
    isCreateButtonConfirmationActive = true;
    if (auto* pad = containerCreateConfirmation.Get()) pad->SetActive(true);
    return;
  }
  // Lowered before the attempt, so the row is back at its first tap whether the manager accepts or
  // refuses.
  TweenButtonCreateConfirmationToNormal();
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  if (!potions || !potions->TryCreateConsumableItem(potion.type)) return;
  // Setting this row up again replaces its recipe, so the list gets a copy that a refresh cannot
  // change while it is being used.
  const std::map<ItemResourceType, int32_t> spent = potion.itemRecipe;
  if (list) list->RefreshRecipes(spent);
}

void UIPotionRecipe::ShowDetails() {
  if (auto* list = recipesController.Get()) list->DetailedViewShow(*this);
}

}  // namespace Quenthal
