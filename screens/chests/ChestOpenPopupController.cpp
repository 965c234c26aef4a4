// The chest opening's states: what each tap does, the opening of the chest,
// the skip, and the closing with what it reports.

#include "screens/chests/ChestOpenPopupController.h"

#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestBannerName.h"
#include "screens/engagement/missions/EnumAchievement.h"
#include "screens/engagement/missions/EnumDailyQuest.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/hub/MainMenuController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Tweens = ::Engine::Tweens;
using Tw = ChestOpenPopupTweens;

// Without a back button manager nothing counts as locked.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

std::string ActiveSceneName() {
  const ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  return scene ? scene->Name() : std::string();
}

}  // namespace

// Registers the popup as the current source of chest gains, which GainedParts answers. OnDestroy
// and the destructor both clear the entry, so clearing has to work twice.
ChestOpenPopupController::ChestOpenPopupController() { CurrentSource<IChestOpenGains>::Set(*this); }

ChestOpenPopupController::~ChestOpenPopupController() { CurrentSource<IChestOpenGains>::Clear(*this); }

void ChestOpenPopupController::Awake() {
  // Taps do nothing in this state; PopupInFinished moves it on once the entrance is over.
  currentPopupState = PopupState::NotReady;
  // Each reveal step lays the rows out again: no allocation then.
  allPositions.reserve(MaxLaidOutIcons);
  // References that are already set win. The camera falls back to the main one, then to the one
  // for this object's layer.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
}

void ChestOpenPopupController::OnEnable() {
  if (auto* button = buttonProceedPopupState.Get()) {
    const auto proceed = Callback::Bind(this, &ChestOpenPopupController::ProceedPopupState);
    // Removed before it is added, so repeated enables leave a single subscription. With two, one
    // tap would count as a first and a second tap and skip the whole opening.
    button->OnClick.Remove(proceed);
    button->OnClick.Add(proceed);
  }
  if (auto* card = containerItemsLeftInChest.Get()) card->SetActive(false);
}

void ChestOpenPopupController::OnDisable() {
  if (auto* button = buttonProceedPopupState.Get())
    button->OnClick.Remove(Callback::Bind(this, &ChestOpenPopupController::ProceedPopupState));
}

// The prepared_ test keeps a popup that never received a chest from granting anything, and
// contentsGranted keeps one that finished its entrance from granting again.
void ChestOpenPopupController::OnDestroy() {
  // The tokens are spent when the popup is asked for: a popup gone before
  // its entrance ended still grants what it holds, and answers its caller.
  if (prepared_ && !contentsGranted && SharedManager::Instance()) GrantOnce();
  // The pool's icons lent to the reveal live on beyond this popup.
  if (!allIcons.empty()) {
    for (const RevealedIcon& icon : allIcons)
      if (auto* object = icon.object.Get()) object->SetActive(false);
    if (ItemIconManager* pool = ItemIconManager::Instance()) pool->ResetAllParents();
    allIcons.clear();
  }
  ReleaseInstance();
  CurrentSource<IChestOpenGains>::Clear(*this);
}

std::optional<int64_t> ChestOpenPopupController::GainedParts(const std::shared_ptr<JsonEntity_Item>& item) const {
  auto gain = quantityPerItem.find(item);
  // An item without an entry gives nullopt, which callers can tell apart from a recorded gain of
  // 0.
  if (gain == quantityPerItem.end()) return std::nullopt;
  return gain->second;
}

// ---- Set-up ------------------------------------------------------------------------------

void ChestOpenPopupController::PrepareChest(EnumChestType chest, Callback callback, bool bought, bool fromGame,
                                            bool championsChest, int32_t level) {
  prepared_ = true;
  chestWasOpen = false;
  readyToOpen = false;
  callback_ = std::move(callback);
  isBought = bought;
  isFromGame = fromGame;
  isChampionsChest = championsChest;
  // Level 0 means that the caller names none, and the last passed main level is used; a level of 7
  // is taken as it is.
  currentArenaLevel = level == 0 ? StoryManager::LastPassedLevelMain_ForRewards() : level;
  // A champions chest ignores the chest argument and sets its own type and banner.
  if (championsChest) {
    currentChestType = EnumChestType::ChampionsChest;
    bannerName = "ID_CHAMPIONSCHEST";
  } else {
    currentChestType = chest;
    // A type without a banner name leaves bannerName as it was.
    if (std::string name = ChestBannerName(chest); !name.empty()) bannerName = std::move(name);
  }
  if (Label* banner = labelTextBanner.Get(); banner && !bannerName.empty()) banner->SetText(bannerName);
}

void ChestOpenPopupController::Setup() {
  // Once the popup has added its own back action, SetupBack puts this popup's in.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Callback::Bind(this, &ChestOpenPopupController::SetupBack);
  // The docked VIP badge would stand over the chest's contents.
  if (UIVipProgressMini* badge = UIVipProgressMini::Instance(); badge && badge->IsShownInShop()) badge->HideInShop();
  // Has to come before ShowBoosts, which only displays the four boosts as they stand.
  ComputeBoosts();
  ShowBoosts();
}

// The back button does the same as a tap, so it also opens, skips and closes, under the same
// locks.
void ChestOpenPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   Callback::Bind(this, &ChestOpenPopupController::ProceedPopupState));
}

void ChestOpenPopupController::ShowBoosts() {
  const std::pair<Ref<Label>*, const Boost*> rows[] = {{&labelBoostLeague, &league},
                                                       {&labelBoostCharacters, &characters},
                                                       {&labelBoostSubscription, &subscription},
                                                       {&labelBoostMasterLevel, &masterLevel}};
  for (const auto& [ref, boost] : rows) {
    Label* label = ref->Get();
    if (!label) continue;
    // The row is switched in both directions, so a boost that no longer applies also disappears.
    label->GetGameObject()->SetActive(boost->shown);
    if (boost->shown) label->SetText(boost->labelKey, boost->parameter);
  }
}

void ChestOpenPopupController::GrantOnce() {
  if (contentsGranted) return;
  // Set before the work, so that a call arriving during or after it grants nothing more.
  // PopupInFinished and OnDestroy both come through here.
  contentsGranted = true;
  if (MissionsManager* missions = MissionsManager::Instance()) {
    missions->IncreaseProgressBy(EnumAchievement::OpenChestAcvievement, 1);
    missions->IncreaseProgressBy(EnumDailyQuest::OpenChest, 1);
  }
  EnqueueAndSaveItems();
}

void ChestOpenPopupController::PopupInFinished() {
  // The contents are granted when the entrance ends, before any tap; the opening and the reveal
  // only show them.
  GrantOnce();
  readyToOpen = true;
  // A second entrance finds the chest already on its way.
  if (currentPopupState != PopupState::NotReady) return;
  SetupItemsLeftInChest();
  currentPopupState = PopupState::ReadyToOpen;
  const ChestOpenPopupTweens* tweens = tweensController.Get();
  // The second call comes almost no time after the first and so lands in the skip window. This
  // holds even when a lock refuses the first call, because the tap's time is noted before the
  // locks are checked and Skip then opens the chest itself.
  if (tweens && tweens->quickChests) {
    // Open, then a second tap within the second: everything shown at once.
    ProceedPopupState();
    ProceedPopupState();
  }
}

// ---- The taps ----------------------------------------------------------------------------

void ChestOpenPopupController::ProceedPopupState() {
  // Two taps closer together than SkipWindowSeconds make a skip, but only before the chest is
  // opened or while items are being revealed, and only once. The window runs from the latest tap
  // that was not a skip.
  const float now = ::Engine::Time::RealtimeSinceStartup();
  const bool skippable = currentPopupState == PopupState::ReadyToOpen || currentPopupState == PopupState::Opening;
  // The skip ignores the locks; a first tap is never a second one.
  if (hasProceeded_ && now - lastTime < SkipWindowSeconds && skippable && !skipAnimUsed) {
    Skip();
    return;
  }
  // Noted before the lock check, so a refused tap still counts as the first of a pair.
  hasProceeded_ = true;
  lastTime = now;
  if (BackLocked() || lockSkip) return;

  switch (currentPopupState) {
    case PopupState::ReadyToOpen:
      // Taken first: an opening that ends at once gives it back within ChestOpen.
      openingLock_ = VARNBackButtonManager::Hold("popup OpenChest: opening");
      ChestOpen();
      // The button stays up during the opening so that a second tap can arrive and skip it.
      SetProceedShown(true);
      break;
    case PopupState::Opening:
      // A tap during the reveal ends the current item's animation, and only in step 1. The flags
      // below choose the finisher for the kind of item; an item with none of them set is a plain
      // icon.
      if (currentAnimationStep != 1 || skipAnimUsed) break;
      if (currentIconIsCurrency) FinishCurrencyAnimation(false);
      else if (currentIconIsSkin) FinishSkinAnimation(false);
      else if (currentIconIsResource) FinishResourceAnimation(false);
      else if (currentIconIsBook) FinishBookAnimation(false);
      else FinishAnimationIcon(false);
      break;
    case PopupState::Opened: {
      // Changed before anything else, so further taps reach the empty case below and cannot start
      // the closing twice.
      currentPopupState = PopupState::Finished;
      ExponeaManager::OnContentChest(std::string(EnumName(currentChestType)), "");
      SetProceedShown(false);
      // A chained chest's request holds its own level, so this one takes no one-shot flag.
      closingLock_ = VARNBackButtonManager::Hold("popup OpenChest: closing");
      ::Engine::Handle<ChestOpenPopupController> self(this);
      // The icons fall only after the chest has gone; without a tweens controller they start at
      // once.
      if (auto* tweens = tweensController.Get())
        tweens->HideChest([self] {
          if (self) self->TweenHideAllIconsAndPopup();
        });
      else
        TweenHideAllIconsAndPopup();
      break;
    }
    case PopupState::NotReady:
    case PopupState::Finished: break;
  }
}

void ChestOpenPopupController::Skip() {
  // Read before the state is overwritten below; it tells a reveal under way from a chest still
  // opening or moving.
  const bool revealBegan = currentPopupState == PopupState::Opening;
  skipAnimUsed = true;
  // The state stays ReadyToOpen through the whole opening animation, so the chest is often open
  // already and chestWasOpen makes this call do nothing. It opens the chest here when a lock had
  // refused the first tap.
  if (currentPopupState == PopupState::ReadyToOpen) ChestOpen();
  // Stops the settling move, whose end would start the normal reveal on top of this one.
  Tweens::Kill(Tw::MoveAndScaleChestId);
  // Set after ChestOpen, which without a tweens controller runs straight into the reveal and sets
  // Opening. From Opened, the next tap closes the popup.
  currentPopupState = PopupState::Opened;
  ChestOpenPopupTweens* tweens = tweensController.Get();
  // Killing the opening also drops the step it would have called at its end, so the open look and
  // the settled place are set here instead.
  if (Tweens::IsTweening(Tw::PlayChestAnimId)) {
    Tweens::Kill(Tw::PlayChestAnimId);
    if (tweens) {
      tweens->ShowChestOpened();
      tweens->MoveAndScaleChest({}, true);
    }
    noDuplicateList.clear();
  } else if (!revealBegan) {
    // Cut off mid-move: the list still holds the items-left count's records,
    // which would hide every item as a duplicate.
    if (tweens) tweens->MoveAndScaleChest({}, true);
    noDuplicateList.clear();
  }
  // Chosen here as well as in ShowItemDetails, because a skip may come before that has run. A
  // count equal to ManyIconsCount already gets the scale for many.
  scalePercentageIcon = allItemsCount < ManyIconsCount ? FewIconsScale : ManyIconsScale;
  // The running countdown is stopped first, so it cannot change the items-left display after it
  // has been finished.
  Tweens::Kill(Tw::DecreaseItemsLeftId);
  FinishItemsLeftInChest();
  SetupAndAnimateItemIcon(true);
}

void ChestOpenPopupController::ChestOpen() {
  // The tap and the skip can both ask for the opening; only the first request plays it.
  if (chestWasOpen) return;
  chestWasOpen = true;
  ChestOpenPopupTweens* tweens = tweensController.Get();
  // With nothing to animate, the opening completes inside this call and goes straight on to the
  // items.
  if (!tweens) return ChestOpenAnimComplete();
  tweens->HideBannerAndTapLabel();
  ::Engine::Handle<ChestOpenPopupController> self(this);
  tweens->PlayChestAnim([self] {
    if (self) self->ChestOpenAnimComplete();
  });
}

void ChestOpenPopupController::ChestOpenAnimComplete() {
  ChestOpenPopupTweens* tweens = tweensController.Get();
  ::Engine::Handle<ChestOpenPopupController> self(this);
  if (tweens) {
    tweens->ShowChestOpened();
    tweens->MoveAndScaleChest(
        [self] {
          if (self) self->ShowAllItemsInChest();
        },
        false);
  }
  // Comes before the reveal, since the count leaves records in noDuplicateList that
  // ShowAllItemsInChest has to clear. With a tweens controller the reveal waits for the chest to
  // settle; without one it follows directly.
  ShowItemsLeftInChest();
  if (!tweens) ShowAllItemsInChest();
}

void ChestOpenPopupController::ShowAllItemsInChest() {
  noDuplicateList.clear();
  ShowItemDetails();
}

void ChestOpenPopupController::ShowItemDetails() {
  currentPopupState = PopupState::Opening;
  // The lock taken by the opening tap ends here, so single taps can now finish each item's
  // animation.
  openingLock_.Release();
  SetProceedShown(true);
  scalePercentageIcon = allItemsCount < ManyIconsCount ? FewIconsScale : ManyIconsScale;
  SetupAndAnimateItemIcon(false);
}

void ChestOpenPopupController::SetProceedShown(bool shown) {
  if (auto* button = buttonProceedPopupState.Get(); button && button->GetGameObject()->ActiveSelf() != shown)
    button->GetGameObject()->SetActive(shown);
}

// ---- Closing -----------------------------------------------------------------------------

void ChestOpenPopupController::TweenHideAllIconsAndPopup() {
  ChestOpenPopupTweens* tweens = tweensController.Get();
  // Without icons there is no landing to wait for, and without a tweens controller nothing can
  // make them fall.
  if (allIcons.empty() || !tweens) return DisableAllIconsAndHidePopup();
  ::Engine::Handle<ChestOpenPopupController> self(this);
  const size_t n = allIcons.size();
  // The last icon falls first; the first icon's landing closes the popup.
  for (size_t k = 0; k < n; ++k) {
    // k sets the delay and i the icon. With three icons, icon 2 falls at once, icon 1 after one
    // stagger and icon 0 after two, so the landing of icon 0 comes last.
    const size_t i = n - 1 - k;
    ::Engine::GameObject* object = allIcons[i].object.Get();
    if (!object) continue;
    ChestOpenPopupTweens::Step landed;
    if (i == 0)
      landed = [self] {
        if (self) self->DisableAllIconsAndHidePopup();
      };
    tweens->DropIcon(object->GetTransform(), -900, tweens->T(Tw::IconDropStagger) * static_cast<float>(k),
                     tweens->T(Tw::IconFallTime), std::move(landed));
  }
  // If the first icon's object is gone, its landing never comes, so the popup is closed from here.
  if (!allIcons.front().object) DisableAllIconsAndHidePopup();
}

void ChestOpenPopupController::DisableAllIconsAndHidePopup() {
  for (const RevealedIcon& icon : allIcons)
    if (auto* object = icon.object.Get()) object->SetActive(false);
  if (ItemIconManager* pool = ItemIconManager::Instance()) pool->ResetAllParents();
  // Emptied after the icons are hidden and given back to the pool, so OnDestroy finds nothing left
  // to return.
  allIcons.clear();
  const std::string scene = ActiveSceneName();
  // In the fight scene the closing lock ends before the popup's exit animation; elsewhere
  // HidePopup releases it after that. The inventory count is refreshed only outside the fight.
  if (scene == VARNConstants::FightSceneName) {
    closingLock_.Release();
  } else if (InventoryItemScrollManager* inventory = InventoryItemScrollManager::Instance()) {
    inventory->RefreshItemsCount();
  }
  if (scene == VARNConstants::MainSceneName)
    if (MainMenuController* hub = MainMenuController::Instance()) hub->ShowCharacterNewItemBadges();
  ::Engine::Handle<ChestOpenPopupController> self(this);
  // Runs when the exit animation ends, or directly without a tweens controller. Input is given
  // back only after the popup has been told to hide.
  const auto hide = Callback([self] {
    if (!self) return;
    self->HidePopup();
    if (auto* tweens = self->tweensController.Get()) tweens->GiveInputBack();
    SharedManager::EnableUiInput();
  });
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ChestOpenPopupTweens::EnumTweenDirection::Out, hide);
  else
    hide.InvokeIfSet();
}

void ChestOpenPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  // In the fight scene the lock has been released already, so a second release must do no harm.
  closingLock_.Release();
  // A chest opened from a game stops here: the items waiting to be equipped and the tutorial step
  // are left alone. Otherwise the equip step also needs an inventory popup, while the tutorial
  // step does not.
  if (isFromGame) return;
  if (InventoryPopupControllerNew::Instance())
    if (SharedManager* shared = SharedManager::Instance()) shared->ExecuteItemsForEquip();
  SetTutorial();
}

}  // namespace Quenthal
