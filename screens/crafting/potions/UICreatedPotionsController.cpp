/*
 * Fills the scrolling list of potions and carries out the use of one. PopulateScroll builds a row
 * per potion and links it back to the list; the rows share two things through that link, which row
 * is awaiting confirmation and whether a potion has been used. A row's first press raises its
 * confirmation and its second consumes the potion, after which PotionUsed passes the choice on and
 * closes the screen. PopulateScroll must run again before another potion can be used, as it is
 * what clears the used flag.
 */
#include "screens/crafting/potions/UICreatedPotionsController.h"

#include <cmath>
#include <string>
#include <utility>

#include "balance/constants/UIConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/engagement/wheel/TwoStepConfirmation.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "state/ConsumableItemsManager.h"

namespace Quenthal {

// ---- One row -------------------------------------------------------------------------------

void UICreatedPotion::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UICreatedPotion::*)()> buttons[] = {
      {&buttonUsePotion, &UICreatedPotion::UsePotion}};
  ::Engine::BindClicks(this, buttons, bind);
}

// Clicks are bound only while the row is active, and OnDisable undoes this, so hiding and showing
// a row doesn't bind them twice. The confirmation parts are prepared again on each showing.
void UICreatedPotion::OnEnable() {
  BindButtons(true);
  PreparButtoneUseConfirmationElements();
}

void UICreatedPotion::OnDisable() { BindButtons(false); }

void UICreatedPotion::Setup(const ConsumableItem& consumableItem) {
  currentConsumableItem = consumableItem;
  currentConsumableItemType = consumableItem.type;
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  // Whether the potion can be used is decided by the manager's current stock, not by the item
  // passed in, which supplies the texts and the count shown. With no manager or no such item, the
  // row is drawn as unusable.
  const ConsumableItem* live = potions ? potions->GetConsumableItem(consumableItem.type) : nullptr;
  isPotionUsable = live && live->quantity > 0;
  if (auto* sprite = spritePotion.Get()) sprite->SetSprite(HUDController::PotionSpriteName(consumableItem.type));
  if (auto* icon = spritePotionIcon.Get()) icon->SetSprite(HUDController::PotionSpriteName(consumableItem.type));
  if (auto* label = labelPotionName.Get()) label->SetText(consumableItem.nameID);
  if (auto* label = labelPotionEffect.Get())
    label->SetText(consumableItem.descriptionID, PotionGoldPercentText(consumableItem.activeBonus));
  if (auto* label = labelNumberOfCreatedPotions.Get())
    label->SetTextDirectly(std::to_string(consumableItem.quantity) + "x");
  SetCreateButton();
}

// Changes only the look. A greyed button still receives clicks, and UsePotion turns them away by
// checking isPotionUsable.
void UICreatedPotion::SetCreateButton() {
  if (auto* face = spriteButtonUseBackground.Get())
    face->SetSprite(isPotionUsable ? "buttonSlicedBigGreen" : "buttonSlicedBigBW");
  if (auto* label = labelButtonUse.Get()) {
    label->SetColor(isPotionUsable ? UIConstants::colorUIButtonGreenLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(isPotionUsable ? UIConstants::colorUIButtonGreenLabelOutline
                                          : UIConstants::colorUILabelOutlineDisabled);
  }
}

// Built anew on each call from the row's current handles, so nothing in it has to be kept up to
// date. Whether the confirmation is raised is remembered in isUseButtonConfirmationActive, not
// here.
TwoStepConfirmation UICreatedPotion::Confirmation() const {
  TwoStepConfirmation c;
  c.pad = spriteButtonUseBackgroundPad.Get();
  c.label = labelTextUseConfirmation;
  c.mask = spriteButtonUseMask.Get();
  c.kind = ConfirmationKind;
  c.restY = PadRestY;
  c.raisedY = PadRaisedY;
  return c;
}

void UICreatedPotion::TweenButtonUseConfirmationToActive() {
  isUseButtonConfirmationActive = true;
  Confirmation().Raise(GetGameObject()->GetInstanceID());
}

void UICreatedPotion::TweenButtonUseConfirmationToNormal() {
  isUseButtonConfirmationActive = false;
  Confirmation().Lower(GetGameObject()->GetInstanceID());
}

void UICreatedPotion::PreparButtoneUseConfirmationElements() { Confirmation().Prepare(GetGameObject()->GetInstanceID()); }

void UICreatedPotion::ResetButtonUseConfirmationElements() { Confirmation().Reset(); }

void UICreatedPotion::UsePotion() {
  UICreatedPotionsController* list = createdPotionsController.Get();
  // Once any row has used a potion, the shared flag blocks presses on all of them while the screen
  // closes. A row without a list can still be used and skips the shared checks.
  if (!isPotionUsable || (list && list->isPotionUsed)) return;
  if (!isUseButtonConfirmationActive) {
    TweenButtonUseConfirmationToActive();
    if (list) {
      // Lowers the row raised earlier, so at most one row of the list waits for its second press.
      // The checks skip this row itself and a row that has already been lowered.
      if (UICreatedPotion* other = list->currentPotionConfirmation.Get();
          other && other != this && other->isUseButtonConfirmationActive)
        other->TweenButtonUseConfirmationToNormal();
      list->currentPotionConfirmation = this;
    }
    return;
  }
  // The stock may have changed since the row was drawn.
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  const ConsumableItem* live = potions ? potions->GetConsumableItem(currentConsumableItemType) : nullptr;
  if (!live || live->quantity <= 0) {
    // The stock ran out after the first press: the row is lowered and greyed and nothing is
    // consumed. isPotionUsed stays false, so other rows can still be used.
    isPotionUsable = false;
    TweenButtonUseConfirmationToNormal();
    SetCreateButton();
    return;
  }
  // Set before the potion is consumed, so a press arriving during the calls below can't consume a
  // second one.
  if (list) list->isPotionUsed = true;
  if (GameManager* fight = GameManager::Instance()) fight->currentConsumableItemUsed = currentConsumableItemType;
  potions->ConsumeItem(currentConsumableItemType);
  if (list) list->PotionUsed(currentConsumableItem);
}

// ---- The list ------------------------------------------------------------------------------

void UICreatedPotionsController::PopulateScroll() {
  if (auto* placed = containerCreatedPotionTemplate.Get()) placed->SetActive(false);
  for (const auto& old : createdPotions)
    if (UICreatedPotion* row = old.Get()) {
      // Deactivated first, so the old row disappears and unbinds its clicks through OnDisable
      // without depending on when the destruction takes effect.
      row->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(row->GetGameObject());
    }
  createdPotions.clear();
  // The remembered row has just been destroyed, so it is forgotten along with the used flag, and
  // the new list starts with nothing raised or blocked.
  currentPotionConfirmation = {};
  isPotionUsed = false;
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  if (!potions) return;
  if (templateCreatedPotion.empty()) {
    ::Orvandel::Log::Error("UICreatedPotionsController: no row template; the list stays empty.");
    return;
  }
  // Potions in stock come first, and each group keeps the manager's order: quantities 0, 2, 0, 1
  // give the second, fourth, first and third potion. The pointers refer to the manager's own
  // items, so they must not outlive this call.
  std::vector<const ConsumableItem*> inStock, outOfStock;
  for (const ConsumableItem& potion : potions->allConsumableItems)
    (potion.quantity >= 1 ? inStock : outOfStock).push_back(&potion);
  inStock.insert(inStock.end(), outOfStock.begin(), outOfStock.end());
  ::Engine::Transform* parent = containerCreatedPotionsParent ? containerCreatedPotionsParent.Get() : GetTransform();
  for (size_t i = 0; i < inStock.size(); ++i) {
    const ConsumableItem& potion = *inStock[i];
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templateCreatedPotion, parent);
    auto* row = copy ? copy->GetComponent<UICreatedPotion>() : nullptr;
    if (!row) {
      ::Orvandel::Log::Error("UICreatedPotionsController: the row template \"" + templateCreatedPotion +
                             "\" has no UICreatedPotion");
      if (copy) ::Engine::Object::Destroy(copy);
      // The next copies would come from the same template and fail too, so the loop stops after
      // one error. Rows already made stay in the list.
      break;
    }
    // The link comes first because UsePotion needs it to reach the other rows. The row is switched
    // on last, once it is filled, placed and named.
    row->createdPotionsController = this;
    row->Setup(potion);
    createdPotions.emplace_back(row);
    copy->GetTransform()->SetLocalPosition({static_cast<float>(i) * scrollElementHorizontalOffset, 0, 0});
    copy->SetName(RowName + std::string(EnumName(potion.type)));
    copy->SetActive(true);
  }
  // The offset may be negative for a list running the other way, hence the absolute value. For
  // example, 5 rows at an offset of -200 span 4 * 200 = 800, plus the padding. An empty list is
  // skipped because size() - 1 is unsigned and would wrap to a huge length.
  if (auto* scroll = scrollArea.Get(); scroll && !createdPotions.empty())
    scroll->SetContentLength(std::fabs(scrollElementHorizontalOffset) * static_cast<float>(createdPotions.size() - 1) +
                             ContentLengthPadding);
}

void UICreatedPotionsController::PotionUsed(const ConsumableItem& consumableItem) {
  ::Orvandel::Log::Info("Potion chosen: " + std::string(EnumName(consumableItem.type)));
  if (BoostsPopupController* boosts = BoostsPopupController::Instance()) boosts->potionUsed = consumableItem;
  PotionsCollectedPopupController* screen = potionsCollectedPopupController.Get();
  // A list that was not given its screen looks for one among its parents. If there is none,
  // nothing is closed, but the boosts and the HUD still get the choice.
  if (!screen) screen = GetComponentInParent<PotionsCollectedPopupController>();
  if (screen) screen->InitiateHidePopup();
  if (GameManager* fight = GameManager::Instance())
    if (CharacterBase* player = fight->Player.Get())
      if (HUDController* hud = player->ReferencedHUD.Get()) hud->SetUsedPotion();
}

}  // namespace Quenthal
