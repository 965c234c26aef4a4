// The item details screen's buttons: use, the two upgrades, evolve, smelt
// and the forge's select/deselect, with the upgrade and evolve flows that
// follow a success and their skips. The central state carries each action
// out, checks what it needs (connection, parts, gold) and says why it
// refuses; a refusal never calls the success callback, so no flow starts.
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/utils/CharactersManager.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Action = ::Engine::Delegate<void()>;
using Elements = UITutorialElementsManager;

// Saved flag for the guided first evolve. TryToEvolve sets it on the first tap of an active evolve
// button and skips the tutorial clean-up once it reads true.
constexpr const char* kItemEvolvedKey = "ItemEvolved";

void Outcome(const std::string& what) { ::Orvandel::Log::Info("Item details: " + what); }

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The tutorial counter the item actions follow.
int32_t TutorialCounter() { return Save().GetIntFromCore(ItemDetailsPopupController::ChestOpenedKey, 0); }

// Without a back button manager this counts as unlocked, so the buttons still work. The use,
// upgrade, evolve and smelt handlers ask it first, which keeps a tap during a running flow or a
// closing screen from starting a second action.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

// Having no parts left does not mean the item is not owned: an entry at level 3 with 0 parts
// passes through its level, one at level 0 with 1 part passes through its quantity, and one with 0
// of both fails.
bool Owned(const JsonEntity_Item& entry) { return entry.ItemQuantity > 0 || entry.ItemLevel > 0; }

// The mentor says a key's text (its voice id the key), over a dimmed
// screen, until tapped.
void Say(const std::string& key, const std::vector<std::string>& arguments, EnumMentorSide side,
         EnumMentorVisibility visibility) {
  Outcome("says " + key);
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(VARNPopupManager::LocalizedFormat(key, arguments), key, side, visibility,
                 EnumSpeechBubblePosition::Up, true, true);
}

void SayNotReadyYet() {
  Outcome("not ready yet");
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(EnumTutorialStep::TutorialNotReadyYet_Weapon, EnumMentorSide::Left, EnumMentorVisibility::Full,
                 EnumSpeechBubblePosition::Up, true, true);
}

void HideMentor() {
  if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
}

// Clears the slot only while it still holds the given action, so a forced action set by someone
// else stays in place. This relies on a fresh Bind of the same object and method comparing equal
// to the stored one.
void RemoveForcedAction(const Action& action) {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    if (back->forcedAction == action) back->forcedAction = {};
}

// There is one slot and no queue: a new action replaces the one before it, which is not restored
// later.
void SetForcedAction(Action action) {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->forcedAction = std::move(action);
}

// Does nothing when the handle no longer leads to an icon, so callers need not know whether an
// evolved icon was ever made.
void DestroyNow(const ::Engine::Handle<ItemIcon>& icon) {
  if (ItemIcon* shown = icon.Get()) ::Engine::Object::Destroy(shown->GetGameObject());
}

// The evolved icon goes once the frame of the skip is over, so that nothing
// still drawing or tapping it this frame finds it gone.
::Engine::Routine DestroyItemIconEvolveAfterSkip(::Engine::Handle<ItemIcon> icon) {
  co_await ::Engine::WaitForEndOfFrame{};
  DestroyNow(icon);
}

}  // namespace

// ---- Per frame ------------------------------------------------------------------------------

void ItemDetailsPopupController::Update() {
  const int64_t frame = ::Engine::Time::FrameCount();
  // Recorded before the release test, so a press and release that fall in the same frame still
  // count as a press of that frame.
  if (::Engine::Input::PrimaryPointerWentDown()) pressFrame_ = frame;
  if (!::Engine::Input::PrimaryPointerWentUp()) return;
  // The tap that started a flow ends with a release too: only a press begun
  // after the flow's start may skip it.
  if (evolveFlowIsTweening && pressFrame_ > evolveFlowFrame_) SkipEvolveFlow();
  // The comparison is strict. If a press at frame 100 is released at 105 and that starts the flow,
  // 100 > 105 fails and the flow runs on; a new press at 130 passes when it is released. A press
  // in the very frame of the start does not skip either. Evolve is tested first, and both tests
  // may pass on one release.
  if (upgradeFlowIsTweening && pressFrame_ > upgradeFlowFrame_) SkipUpgradeFlow();
}

// The forced actions are bound to this object, so one left behind would have the back key call
// into a destroyed screen. Both are tried because either flow may be running; the one that isn't
// stored is left alone.
void ItemDetailsPopupController::OnDestroy() {
  RemoveForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipUpgradeFlow));
  RemoveForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipEvolveFlow));
}

// ---- Use ------------------------------------------------------------------------------------

void ItemDetailsPopupController::TryToUse() {
  if (BackLocked() || !jsonEntity) return;
  // The hide callback below captures this pointer. It keeps the entry alive and still means the
  // item that was tapped, even if a later Setup points jsonEntity at another one.
  const std::shared_ptr<JsonEntity_Item> entry = jsonEntity;
  // The refusals run in a fixed order, and the first that fits ends the tap: already equipped,
  // then class not in the party, which is only logged, then not owned.
  if (entry->IsEquiped) return Say("ID_ITEM_IS_ALREADY_EQUIPPED", {}, EnumMentorSide::Left,
                                   EnumMentorVisibility::Partial);
  if (!CharactersManager::CheckIfClassIsInParty(entry->ItemClass)) return Outcome("use: class not in the party");
  if (!Owned(*entry)) return Say("ID_CANT_USE_ITEM", {}, EnumMentorSide::Left, EnumMentorVisibility::Partial);

  // The entry is marked at once, while the inventory's own equip step waits until the popup has
  // hidden.
  if (SharedManager* shared = SharedManager::Instance()) shared->MarkItemEquiped(*entry);
  TutorialManager* tutorial = TutorialManager::Instance();
  if (InventoryPopupControllerNew::IsOpen()) {
    if (PopupController* popup = popupController.Get()) {
      // Drops what an earlier upgrade subscribed for the hide, so that the equip below takes its
      // place instead of running after it.
      popup->ClearOnHide();
      // The inventory is asked again when the hide comes: it may be gone by then.
      popup->SubscribeToOnHide(Action([entry] {
        if (InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance())
          inventory->EquipCurrentItem(*entry, true, false);
      }));
    }
    // With the inventory open, the step ends only from Unlocked, where the equip button is being
    // pointed at, so the pointer and the mentor go with it. Without the inventory there is no
    // pointer to remove, and any unfinished step is simply finished.
    if (tutorial && tutorial->currentTutorialNewItem == EnumTutorialNewItem::Unlocked) {
      Elements::Deactivate(&UITutorialElementsManager::buttonEquipItem);
      HideMentor();
      tutorial->SetTutorialNewItem(EnumTutorialNewItem::Finished);
    }
    Outcome("use: equipped on closing");
  } else {
    if (tutorial && tutorial->currentTutorialNewItem != EnumTutorialNewItem::Finished)
      tutorial->SetTutorialNewItem(EnumTutorialNewItem::Finished);
    // No inventory screen is there to equip the item on hiding, so the shared entry goes into the
    // central state's list instead.
    if (SharedManager* shared = SharedManager::Instance()) shared->AddItemToEquipList(entry);
    Outcome("use: queued for equipping");
  }
  // Comes last, because the hide callbacks must be subscribed before the popup starts to close.
  InitiateHidePopup();
}

// ---- Upgrades -------------------------------------------------------------------------------

void ItemDetailsPopupController::TryToUpgrade() {
  if (BackLocked() || !jsonEntity) return;
  const int32_t tutorialCounter = TutorialCounter();
  // An inactive button has two answers. Up to counter 1, or at counter 2 while the chest screen
  // exists, the mentor says it is not ready yet; after that the player is told how many parts are
  // missing.
  if (!isActiveButtonUpgrade &&
      (tutorialCounter <= 1 || (tutorialCounter == 2 && ChestOpenPopupController::instance())))
    return SayNotReadyYet();
  if (!isActiveButtonUpgrade) {
    // With a cost of 10 and 7 parts in hand the text gets 3. The cost is widened first, so the
    // subtraction is done in 64 bits.
    const int64_t missing = static_cast<int64_t>(upgradeCostParts) - jsonEntity->ItemQuantity;
    return Say("ID_YOU_NEED_TO_HAVE_PARTS", {std::to_string(missing)}, EnumMentorSide::Right,
               EnumMentorVisibility::Full);
  }
  Outcome("upgrade asked");
  if (SharedManager* shared = SharedManager::Instance())
    shared->UpgradeCurrentItem(*jsonEntity, true, Action::Bind(this, &ItemDetailsPopupController::OnSuccessUpgrade));
  // The pointer at the upgrade button belongs to the guided first upgrade, which is counter 2 with
  // no upgrade recorded. It is taken away here without waiting for the flow to end.
  if (TutorialCounter() == 2 && !Save().GetBoolFromCore(UpgradeDoneKey, false)) {
    Elements::Deactivate(&UITutorialElementsManager::buttonUpgradeItem);
    HideMentor();
  }
  SetUpgradeHideCallbacks();
}

void ItemDetailsPopupController::TryToUpgradeExtended() {
  // Unlike the gold upgrade, an inactive button here is silent: no mentor and no count of missing
  // parts.
  if (BackLocked() || !isActiveButtonUpgradeExtended || !jsonEntity) return;
  Outcome("upgrade by ingots asked");
  if (SharedManager* shared = SharedManager::Instance())
    shared->UpgradeCurrentItemByIngots(*jsonEntity, true,
                                       Action::Bind(this, &ItemDetailsPopupController::OnSuccessUpgradeExtended));
  SetUpgradeHideCallbacks();
}

// Chooses what the hide runs. With the inventory open, an equipped item runs the equip queue and
// any other item a save. Without it, an equipped item gets a save, and for an unequipped one the
// callbacks already subscribed stay untouched. Clearing first keeps several upgrades in one visit
// from stacking up callbacks.
void ItemDetailsPopupController::SetUpgradeHideCallbacks() {
  PopupController* popup = popupController.Get();
  if (!popup || !jsonEntity) return;
  // Taken by value now, since jsonEntity may show another item or have changed by the time the
  // hide runs.
  const bool equipped = jsonEntity->IsEquiped;
  if (InventoryPopupControllerNew::IsOpen()) {
    popup->ClearOnHide();
    popup->SubscribeToOnHide(Action([equipped] {
      if (SharedManager* shared = SharedManager::Instance()) equipped ? shared->ExecuteItemsForEquip()
                                                                      : shared->SaveInventoryObjects();
    }));
  } else if (equipped) {
    popup->ClearOnHide();
    popup->SubscribeToOnHide(Action([] {
      if (SharedManager* shared = SharedManager::Instance()) shared->SaveInventoryObjects();
    }));
  }
}

void ItemDetailsPopupController::OnSuccessUpgrade() { StartUpgradeFlow(true); }

void ItemDetailsPopupController::OnSuccessUpgradeExtended() { StartUpgradeFlow(false); }

// Both upgrades share this start and differ in the completion they hand over: the gold one may
// close the screen for the tutorial, the ingot one just ends the flow.
void ItemDetailsPopupController::StartUpgradeFlow(bool withTutorial) {
  Outcome(withTutorial ? "upgraded" : "upgraded by ingots");
  ItemDetailsPopupTweens* tweens = tweensController.Get();
  // Without the animation class there is nothing to wait for, so the new values are shown at once
  // and neither the skip nor the running flag is set.
  if (!tweens) return Refresh();
  tweens->UpgradeItem(withTutorial ? Action::Bind(this, &ItemDetailsPopupController::UpgradeFlowCompleted)
                                   : Action::Bind(this, &ItemDetailsPopupController::UpgradeExtendedFlowCompleted));
  // While the flow runs, the back key skips it instead of closing the screen.
  SetForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipUpgradeFlow));
  upgradeFlowIsTweening = true;
  // Update compares the last press with this frame, so the tap that asked for the upgrade cannot
  // skip its own animation.
  upgradeFlowFrame_ = ::Engine::Time::FrameCount();
}

void ItemDetailsPopupController::UpgradeFlowEnded() {
  RemoveForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipUpgradeFlow));
  upgradeFlowIsTweening = false;
  // Refresh comes before the lock is released, so the buttons already carry the new costs and
  // states when taps are accepted again.
  Refresh();
  if (ItemDetailsPopupTweens* tweens = tweensController.Get()) tweens->ReleaseFlowLock();
}

void ItemDetailsPopupController::UpgradeFlowCompleted() {
  UpgradeFlowEnded();
  if (TutorialCounter() == 2) CloseForUpgradeTutorial();
}

void ItemDetailsPopupController::UpgradeExtendedFlowCompleted() { UpgradeFlowEnded(); }

void ItemDetailsPopupController::CloseForUpgradeTutorial() {
  HideMentor();
  Elements::DeactivateIfActive(&UITutorialElementsManager::buttonUpgradeItem);
  // The flow's level is given back by now, so the close takes the key.
  InitiateHidePopup();
  // Done after the close has begun, and only when the inventory's back button is live; otherwise
  // the tutorial points at nothing.
  if (UITutorialElement* back = Elements::Live(&UITutorialElementsManager::inventoryButtonBack))
    back->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, false, false,
                   true, 0);
  Outcome("upgrade tutorial: back to the inventory");
}

void ItemDetailsPopupController::SkipUpgradeFlow() {
  // The back key and a pointer release can both ask for the skip, so a call after the flow has
  // ended must do nothing.
  if (!upgradeFlowIsTweening) return;
  Outcome("upgrade flow skipped");
  RemoveForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipUpgradeFlow));
  ::Engine::Tweens::Kill(ItemDetailsPopupTweens::UpgradeFlowId);
  // The icon plays its own upgrade effects, so they are stopped separately from the flow's tweens.
  // With the tweens killed above, nothing keeps writing over the end look that FinishUpgradeFlow
  // sets below.
  if (ItemIcon* icon = itemIcon.Get()) icon->StopItemIconUpgradeEffects();
  ItemDetailsPopupTweens* tweens = tweensController.Get();
  if (tweens) {
    tweens->ResetUpgradeDimmer();
    tweens->FinishUpgradeFlow();
  }
  // From here on the skip does the work of the normal completion: refresh, release the lock, drop
  // the flag and, at counter 2, close for the tutorial.
  Refresh();
  if (tweens) tweens->ReleaseFlowLock();
  upgradeFlowIsTweening = false;
  if (TutorialCounter() == 2) CloseForUpgradeTutorial();
}

// ---- Evolve ---------------------------------------------------------------------------------

void ItemDetailsPopupController::TryToEvolve() {
  if (BackLocked() || !jsonEntity) return;
  // Three cases: inactive at counter 0 or 1 gets the mentor's not-ready line, active at any
  // counter goes on to evolve, and inactive from counter 2 on skips this block and still asks the
  // central state.
  if (TutorialCounter() <= 1 || isActiveButtonEvolve) {
    if (!isActiveButtonEvolve) return SayNotReadyYet();
    if (!Save().GetBoolFromCore(kItemEvolvedKey, false)) {
      Elements::Deactivate(&UITutorialElementsManager::buttonEvolveItem);
      HideMentor();
      Save().SetBoolFromCore(kItemEvolvedKey, true, true);
    }
  }
  // Not offered yet past the tutorial: the central state explains why, or
  // evolves a batch it can (exactly one batch of parts).
  Outcome("evolve asked");
  if (SharedManager* shared = SharedManager::Instance())
    shared->EvolveCurrentItem(*jsonEntity, true, Action::Bind(this, &ItemDetailsPopupController::OnSuccessEvolve));
}

void ItemDetailsPopupController::OnSuccessEvolve() {
  Outcome("evolved");
  ItemDetailsPopupTweens* tweens = tweensController.Get();
  if (!tweens) {
    // The evolved icon was made just before this callback. With no animation to show it, it would
    // stay beside the current icon, so it goes at once.
    DestroyNow(itemIconEvolve);
    return Refresh();
  }
  tweens->EvolveItem(Action::Bind(this, &ItemDetailsPopupController::EvolveFlowCompleted));
  SetForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipEvolveFlow));
  evolveFlowIsTweening = true;
  evolveFlowFrame_ = ::Engine::Time::FrameCount();
}

// Leaves the lock to EvolveFlowCompleted, which releases it after the refresh.
void ItemDetailsPopupController::EvolveFlowEnded() {
  RemoveForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipEvolveFlow));
  evolveFlowIsTweening = false;
}

void ItemDetailsPopupController::EvolveFlowCompleted() {
  EvolveFlowEnded();
  DestroyNow(itemIconEvolve);
  Refresh();
  if (ItemDetailsPopupTweens* tweens = tweensController.Get()) tweens->ReleaseFlowLock();
}

void ItemDetailsPopupController::SkipEvolveFlow() {
  if (!evolveFlowIsTweening) return;
  Outcome("evolve flow skipped");
  // The skip repeats the completion's steps in its own order: the tweens are killed before the end
  // look is set, and the lock is released after the refresh.
  RemoveForcedAction(Action::Bind(this, &ItemDetailsPopupController::SkipEvolveFlow));
  ::Engine::Tweens::Kill(ItemDetailsPopupTweens::EvolveFlowId);
  ItemDetailsPopupTweens* tweens = tweensController.Get();
  if (tweens) {
    tweens->ResetUpgradeDimmer();
    tweens->FinishEvolveFlow();
  }
  Refresh();
  if (tweens) tweens->ReleaseFlowLock();
  evolveFlowIsTweening = false;
  // The handle is passed by value, so the routine destroys the icon of this evolve even if
  // itemIconEvolve is given a new one before the frame ends.
  StartRoutine(DestroyItemIconEvolveAfterSkip(itemIconEvolve));
}

// ---- Smelt ----------------------------------------------------------------------------------

void ItemDetailsPopupController::TryToConvert() {
  if (BackLocked() || !isActiveButtonConvert || !jsonEntity) return;
  // One part or none takes the confirmation path and nothing is smelted yet; from 2 parts up the
  // computed batch goes without a question.
  if (jsonEntity->ItemQuantity < 2) {
    // Smelting the last part takes the item's levels with it: asked first.
    Outcome("smelt all asked");
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowConfirmationPopup(VARNPopupManager::Localized("ID_SMELT"),
                                    VARNPopupManager::Localized("ID_SMELT_ITEM_CONFIRMATION"), {},
                                    Action::Bind(this, &ItemDetailsPopupController::ConvertAll), {}, {}, "", false,
                                    true);
    return;
  }
  Outcome("smelt of " + std::to_string(convertCostsParts) + " parts asked");
  if (SharedManager* shared = SharedManager::Instance())
    shared->ConvertItemsToIngots(*jsonEntity, convertCostsParts, false,
                                 Action::Bind(this, &ItemDetailsPopupController::OnSuccessConvert));
  Refresh();
}

void ItemDetailsPopupController::ConvertAll() {
  // Checked again because this runs from the confirmation popup, some time after the tap.
  if (!jsonEntity) return;
  const std::shared_ptr<JsonEntity_Item> entry = jsonEntity;
  if (SharedManager* shared = SharedManager::Instance())
    shared->ConvertItemsToIngots(*entry, 0, false, Action::Bind(this, &ItemDetailsPopupController::OnSuccessConvert));
  // Added without clearing, so a save or equip queue left by an earlier upgrade still runs on the
  // hide.
  if (entry->IsEquiped)
    if (PopupController* popup = popupController.Get())
      popup->SubscribeToOnHide(Action([entry] {
        if (InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance())
          inventory->EquipCurrentItem(*entry, true, false);
      }));
  Refresh();
}

void ItemDetailsPopupController::OnSuccessConvert() {
  // The callback carries no amount, so the gain is the one last computed for this screen.
  Outcome("smelted into " + std::to_string(convertIngotsGain) + " ingots");
  const TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIn = hud ? hud->currencyAnimationManager.Get() : nullptr;
  // Only the animation is skipped here; the smelt has already succeeded.
  if (!flyIn) return;
  ::Engine::Sprite* from = spriteConvertIngotIconTo.Get();
  // The hub keeps its inventory screen while hidden: only a shown one's
  // counter is a place to fly to.
  const InventoryPopupControllerNew* inventory =
      InventoryPopupControllerNew::IsOpen() ? InventoryPopupControllerNew::Instance() : nullptr;
  ::Engine::Transform* to = inventory ? inventory->ingotsAnimationPlace.Get() : tIngotsCurrencyAnimationBackup.Get();
  // Starts at the ingot icon of the smelt values, or at the screen itself when the template lacks
  // that icon.
  flyIn->StartIngotAnimation(from ? from->GetTransform() : GetTransform(), to, convertIngotsGain, 0, {});
}

// ---- Forge selection ------------------------------------------------------------------------

void ItemDetailsPopupController::TryToToggleSelection() {
  const MythicForgePopupController* forge = MythicForgePopupController::instance();
  if (!forge) return;
  const UIMythicItemsController* list = forge->mythicItemsController.Get();
  const ItemIcon* selected = list ? list->currentlySelectedItem.Get() : nullptr;
  const ItemIcon* shown = itemIcon.Get();
  // The forge list and this screen have separate icon objects, so the items are compared by their
  // basic info. With nothing selected, or another item selected, the tap selects this one.
  if (selected && shown && selected->itemBasicInfo == shown->itemBasicInfo)
    DeselectItem();
  else
    SelectItem();
}

void ItemDetailsPopupController::SelectItem() {
  const MythicForgePopupController* forge = MythicForgePopupController::instance();
  UIMythicItemsController* list = forge ? forge->mythicItemsController.Get() : nullptr;
  // The screen closes even when the list or the icon is missing; then nothing is selected.
  if (const ItemIcon* shown = itemIcon.Get(); list && shown) list->ItemSelect(shown->itemBasicInfo);
  Outcome("selected for the forge");
  InitiateHidePopup();
}

void ItemDetailsPopupController::DeselectItem() {
  const MythicForgePopupController* forge = MythicForgePopupController::instance();
  if (UIMythicItemsController* list = forge ? forge->mythicItemsController.Get() : nullptr) list->ItemDeselect();
  Outcome("deselected for the forge");
  InitiateHidePopup();
}

}  // namespace Quenthal
