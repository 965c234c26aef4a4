/*
 * Builds the VIP benefits screen's slots and offers, fills them for one previewed level and turns
 * button presses and the back key into steps of the tweens controller. Setup makes the slots,
 * picks the preview and then fills slots and labels from it. The preview level is shared: the
 * buttons here only check its bounds, while the tweens controller changes it between hiding the
 * old slots and showing the new, and calls SetupSlots itself. Closing goes from InitiateHidePopup
 * through the exit animation to HidePopup, with the back key held in between.
 */
#include "screens/engagement/vip/VipBenefitsPopupController.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/UIVipBenefitSlot.h"
#include "screens/engagement/vip/UIVipPointsOffer.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using Benefit = UIVipBenefitSlot::Benefit;

// Removal rests on a delegate bound anew to the same object and method counting as equal to the
// one added, so OnDisable must build its actions exactly as OnEnable does.
void Bind(const ::Engine::Handle<::Engine::UIItem>& button, const Action& action, bool on) {
  if (auto* b = button.Get()) {
    if (on) b->OnClick += action;
    else b->OnClick -= action;
  }
}

}  // namespace

// Without a manager both this and LevelsCount give 0; Setup then still previews level 1, and the
// step buttons refuse, since 1 is past the upper bound of -1 and already at the lower bound of 1.
int32_t VipBenefitsPopupController::CurrentLevel() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->currentVipLevel : 0;
}

int32_t VipBenefitsPopupController::LevelsCount() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->GetVipLevelsCount() : 0;
}

// The flag arrows share the handlers of the other pair of arrows, so both go through the same
// bound checks.
void VipBenefitsPopupController::OnEnable() {
  const Action up = Action::Bind(this, &VipBenefitsPopupController::IncreasePreviewLevel);
  const Action down = Action::Bind(this, &VipBenefitsPopupController::DecreasePreviewLevel);
  Bind(buttonLevelNext, up, true);
  Bind(buttonFlagArrowLevelNext, up, true);
  Bind(buttonLevelPrevious, down, true);
  Bind(buttonFlagArrowLevelPrevious, down, true);
  Bind(buttonGetMoreVipPoints, Action::Bind(this, &VipBenefitsPopupController::ShowVipOffers), true);
  Bind(buttonHideVipOffers, Action::Bind(this, &VipBenefitsPopupController::HideVipOffers), true);
}

void VipBenefitsPopupController::OnDisable() {
  const Action up = Action::Bind(this, &VipBenefitsPopupController::IncreasePreviewLevel);
  const Action down = Action::Bind(this, &VipBenefitsPopupController::DecreasePreviewLevel);
  Bind(buttonLevelNext, up, false);
  Bind(buttonFlagArrowLevelNext, up, false);
  Bind(buttonLevelPrevious, down, false);
  Bind(buttonFlagArrowLevelPrevious, down, false);
  Bind(buttonGetMoreVipPoints, Action::Bind(this, &VipBenefitsPopupController::ShowVipOffers), false);
  Bind(buttonHideVipOffers, Action::Bind(this, &VipBenefitsPopupController::HideVipOffers), false);
}

// ---- Set-up -------------------------------------------------------------------------------

void VipBenefitsPopupController::Setup() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &VipBenefitsPopupController::SetupBack);
  // The slots must exist before SetupSlots deals benefits to them, and the preview must be set
  // before SetData writes the title and places the marker.
  PopuplateSlots();
  PopulateVipOffers();
  // Level 0 has no page of its own: a player at level 0 previews level 1, one at level 4 previews
  // level 4.
  currentlyPreviewdLevel = std::max(CurrentLevel(), 1);
  SetupSlots(currentlyPreviewdLevel, false);
  SetData(true);
  Orvandel::Log::Info("VIP benefits: opened at level " + std::to_string(CurrentLevel()) + ", previewing " +
                      std::to_string(currentlyPreviewdLevel) + " of " + std::to_string(LevelsCount() - 1));
}

void VipBenefitsPopupController::SetupBack() {
  // The popup keeps it while it stays open and takes it off as it hides.
  const Action close = Action::Bind(this, &VipBenefitsPopupController::InitiateHidePopup);
  if (PopupController* popup = popupController.Get()) popup->AddBackAction(close);
  else if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->AddBackAction(close);
}

// benefitSlotsTotal runs left, right, row by row, which is the order SetupSlots fills: the first
// benefit lands at the top left, the second at the top right, the third on the left of the second
// row. The column lists serve the tweens, which walk by row.
void VipBenefitsPopupController::PopuplateSlots() {
  benefitSlotsTotal.clear();
  benefitSlotsLeft.clear();
  benefitSlotsRight.clear();
  for (int32_t row = 0; row < SlotRows; ++row) {
    UIVipBenefitSlot* pair[2] = {};
    for (int side = 0; side < 2; ++side) {
      ::Engine::Transform* parent = (side == 0 ? parentSlotsLeft : parentSlotsRight).Get();
      ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(benefitSlotTemplate, parent);
      if (!copy) continue;
      copy->SetName("Container - Benefit - " + std::to_string(row));
      copy->GetTransform()->SetLocalPosition({0, -static_cast<float>(row) * offsetVerticalBenefitSlots, 0});
      copy->SetActive(false);
      UIVipBenefitSlot* slot = copy->GetComponent<UIVipBenefitSlot>();
      if (!slot) continue;
      slot->vipBenefitsPopupController = this;
      (side == 0 ? benefitSlotsLeft : benefitSlotsRight).emplace_back(slot);
      slot->Setup(true, false, 0, {BonusType::DailyDiamonds, 0}, false);
      pair[side] = slot;
    }
    for (UIVipBenefitSlot* slot : pair)
      if (slot) benefitSlotsTotal.emplace_back(slot);
  }
}

void VipBenefitsPopupController::PopulateVipOffers() {
  vipPointsOffers.clear();
  ::Engine::Transform* panel = containerOfferVipPoints.Get();
  // The panel's active flag is what counts as shown offers, so it starts off; the copies under it
  // can be active without being seen.
  if (panel) panel->GetGameObject()->SetActive(false);
  for (int32_t id = 0; id < 3; ++id) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(containerOfferVipPointsTemplate, panel);
    if (!copy) continue;
    auto* offer = copy->GetComponent<UIVipPointsOffer>();
    if (!offer) continue;
    vipPointsOffers.emplace_back(offer);
    copy->SetName("VipPointsOffer" + std::to_string(id + 1));
    copy->GetTransform()->SetLocalPosition({OfferX[id], 0, 0});
    copy->SetActive(true);
    offer->vipBenefitsPopupController = this;
    offer->Setup(id);
  }
}

// Deals three groups over the slots in order: benefits the level grants, benefits the next level
// adds, then empty slots. With 20 slots, 5 granted and 2 added, slots 0 to 4 are open, 5 and 6
// locked, and 7 to 19 empty. Benefits beyond the number of slots are not shown.
void VipBenefitsPopupController::SetupSlots(int32_t level, bool refreshData) {
  const VipManager* vip = VipManager::Current();
  if (!vip) return;
  std::deque<UIVipBenefitSlot*> slots;
  for (const auto& h : benefitSlotsTotal)
    if (auto* s = h.Get()) slots.push_back(s);
  vipLevelDataLevelCurrent = vip->GetVipLevelData(vip->currentVipLevel);
  const VipLevelData* previewed = vip->GetVipLevelData(level);
  if (!previewed) return;
  statDifferences = vip->GetDifferencesBetweenLevels(vip->currentVipLevel, level);

  std::deque<Benefit> granted, nextLevel;
  for (const auto& [kind, value] : previewed->bonuses)
    if (value > 0) granted.emplace_back(kind, value);
  // The last level has no next one: with 11 levels, level 10 fails 10 < 10 and the locked group
  // stays empty.
  if (level < vip->GetVipLevelsCount() - 1)
    if (const VipLevelData* next = vip->GetVipLevelData(level + 1)) {
      // The same position names the same kind in every level.
      const std::vector<Benefit> mine(previewed->bonuses.begin(), previewed->bonuses.end());
      const std::vector<Benefit> theirs(next->bonuses.begin(), next->bonuses.end());
      // Only kinds this level lacks count as added: 0 here and 5 there gives a locked slot, while
      // 5 growing to 10 does not. The shorter list ends the walk.
      for (size_t p = 0; p < mine.size() && p < theirs.size(); ++p)
        if (mine[p].second <= 0 && theirs[p].second > 0) nextLevel.push_back(theirs[p]);
    }
  for (UIVipBenefitSlot* slot : slots) {
    if (!granted.empty()) {
      slot->Setup(false, false, level, granted.front(), refreshData);
      granted.pop_front();
    } else if (!nextLevel.empty()) {
      slot->Setup(false, true, level, nextLevel.front(), refreshData);
      nextLevel.pop_front();
    } else {
      slot->Setup(true, false, level, {BonusType::DailyDiamonds, 0}, refreshData);
    }
  }
}

// With isInit the preview stands as Setup left it. A refresh brings the preview back to the
// player's own level: previewing 5 at level 3 turns to 3, and the slots are dealt again with
// refreshData on. If the preview was there already, the slots are left alone.
void VipBenefitsPopupController::SetData(bool isInit) {
  VipBenefitsPopupTweens* tweens = Tweens();
  const int32_t current = CurrentLevel();
  if (!isInit) {
    const int32_t before = currentlyPreviewdLevel;
    currentlyPreviewdLevel = std::max(current, 1);
    if (Label* title = labelPreviewedLevel.Get()) title->SetColor(UIConstants::colorVipLevelIndicatorCurrent);
    if (tweens) tweens->RefreshProgressBar();
    if (before != currentlyPreviewdLevel) SetupSlots(currentlyPreviewdLevel, true);
  }
  if (Label* badge = labelVipLevelBadge.Get()) badge->SetTextDirectly(std::to_string(current));
  if (Label* bonus = labelLoginBonusInfo.Get()) {
    const VipManager* vip = VipManager::Current();
    const int32_t days = vip ? vip->consecutiveDailyLogin() : 0;
    const int32_t tomorrow = vip ? vip->GetDailyBonusTomorrow() : 0;
    // Both at once: the text reads both.
    bonus->SetParameters("<color=#F6BB54FF>" + std::to_string(days) + "</color>",
                         "<color=#F6BB54FF>" + std::to_string(tomorrow) + "</color>");
  }
  if (Label* title = labelPreviewedLevel.Get()) title->SetParameter(0, std::to_string(currentlyPreviewdLevel));
  // Comes last since the marker is placed by the preview level set above.
  if (tweens) tweens->SetCurrentLevelIndicator(isInit);
}

// ---- Buttons ------------------------------------------------------------------------------

void VipBenefitsPopupController::IncreasePreviewLevel() {
  if (currentlyPreviewdLevel >= LevelsCount() - 1) return;
  if (VipBenefitsPopupTweens* tweens = Tweens()) tweens->IncreaseVipPreviewLevel();
}

void VipBenefitsPopupController::DecreasePreviewLevel() {
  if (currentlyPreviewdLevel <= 1) return;
  if (VipBenefitsPopupTweens* tweens = Tweens()) tweens->DecreaseVipPreviewLevel();
}

void VipBenefitsPopupController::ShowVipOffers() {
  if (VipBenefitsPopupTweens* tweens = Tweens()) tweens->ShowVipOffers();
}

void VipBenefitsPopupController::HideVipOffers() {
  if (VipBenefitsPopupTweens* tweens = Tweens()) tweens->HideVipOffers();
}

// ---- Closing ------------------------------------------------------------------------------

void VipBenefitsPopupController::InitiateHidePopup() {
  VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  VipBenefitsPopupTweens* tweens = Tweens();
  // A second back press during the exit ends here, as the close's own lock is then held. The check
  // has to come before that lock is taken.
  if ((back && back->isLocked()) || (tweens && (tweens->previewLevelsTweening || tweens->OffersShown()))) return;
  // Held by the screen, so a screen destroyed mid-exit gives it back too.
  closingLock_ = VARNBackButtonManager::Hold("VipBenefits: closing", true);
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (tweens) tweens->TweenScreen(VipBenefitsPopupTweens::EnumTweenDirection::Out);
  else HidePopup();
}

void VipBenefitsPopupController::OnDestroy() {
  // The lock is still held only if the screen goes between the close's start and HidePopup; after
  // a finished close the popup manager's flag is left alone, as another popup may have set it
  // since.
  if (closingLock_.IsHeld()) ReleaseClosingLock();
}

void VipBenefitsPopupController::ReleaseClosingLock() {
  if (auto* popups = VARNPopupManager::Instance()) popups->ignoreDefaultBackButtonLocking = false;
  closingLock_.Release();
}

void VipBenefitsPopupController::HidePopup() {
  Orvandel::Log::Info("VIP benefits: closed");
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  ReleaseClosingLock();
  if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) {
    // The flag is set even while the badge is still tweening; the entrance is then left out rather
    // than started over the running one.
    badge->isDisplayedInShop = true;
    if (!badge->isTweening) badge->TweenInModeShop();
  }
}

}  // namespace Quenthal
