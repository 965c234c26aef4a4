/*
 * Finds out whether there is something to offer, announce or hand over, and shows at most one
 * popup per rule. Each rule returns a short literal for the pass log, or nullptr when it has
 * nothing to report, and callers use that difference to decide whether to go on. A rule checks
 * that the popup manager would take its request before it clears the trigger, so a refused popup
 * is tried again later. The two reward rules share ClaimRefused, ShowRewardClaim and a hide
 * callback that gives the controls back.
 */
#include "screens/hub/MainMenuTweens.h"

// The rules both branches of a pass share: the new-item choice, the special
// offers, the two notices and the talisman and hero rewards, with the
// reward-claim request they and the pass show.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ShopEnums.h"
#include "config/tuning/ServicesTunables.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopManager.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
using RewardType = RewardClaimPopupController::RewardType;

constexpr const char* kEventOfferBundlePrefix = "special_offer_";
constexpr int32_t kEventOfferFromLevel = 2;
// Title, body, button text and application id, read as entries 0 to 3.
constexpr size_t kRedirectEntries = 4;

// A request runs this when its popup has hidden: the key and the touches back.
MainMenuTweens::Callback GiveControlBack(std::function<void()> first) {
  // The given step runs before the key and the touches return, so a mark is cleared, or the save
  // called, before the player can act again. An empty step is skipped.
  return MainMenuTweens::Callback([first = std::move(first)] {
    if (first) first();
    if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->UnlockNewest();
    SharedManager::EnableUiInput();
  });
}

}  // namespace

// ---------------------------------------------------------------- the reward-claim request

void MainMenuTweens::ShowRewardClaim(const RewardClaimPopupRequest& claim, Callback callbackHide) {
  // Without a popup manager the claim and its hide callback are both discarded. Callers therefore
  // ask ClaimRefused first, which answers true in that case, since follow-up work hangs on the
  // hide.
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowRewardClaimPopup(claim, std::move(callbackHide));
}

bool MainMenuTweens::ClaimRefused() {
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  return !popups || popups->RewardClaimWouldBeDropped();
}

// ---------------------------------------------------------------- the new-item choice

int32_t MainMenuTweens::NewItemSlot() const {
  // The counts come from the hero inventory screen: without it no hero has new items.
  const InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance();
  // Returns the lowest matching slot, counted from 1, or 0 for none: new items for heroes 2 and 3
  // give 2. An empty slot is passed over, and so is a hero whose class is still locked, even if it
  // has new items.
  const SharedManager* shared = SharedManager::Instance();
  if (!inventory || !shared) return 0;
  for (int32_t slot = 1; slot <= 3; ++slot) {
    const IMenuHero* hero = shared->PlayerUI[static_cast<size_t>(slot - 1)].Get();
    if (!hero) continue;
    const EnumClass heroClass = hero->HeroClass();
    if (inventory->GetNewItemCountClass(heroClass) >= 1 && CharactersManager::CheckIfClassIsUnlocked(heroClass))
      return slot;
  }
  return 0;
}

// ---------------------------------------------------------------- special offers

const char* MainMenuTweens::OfferRule() {
  if (SharedManager::IsChineseDeviceRegionForPurchases()) return nullptr;
  ShopManager* shop = ShopManager::Instance();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!shop || !popups) return nullptr;

  // The popup manager drops an offer while one is up or waits; the
  // unlock that goes with the offer's own lock waits with it.
  auto show = [&](EnumSpecialOffers offer) {
    // Returns false before anything is touched, so the caller can leave the offer's flags as they
    // are and try again on a later pass.
    if (popups->IsDroppedAsDuplicate(EnumPopup::NewSpecialOffer, false) ||
        PopupOpeners::VisibleOrAnimating(popups->NewSpecialOfferPopup))
      return false;
    UnlockBackOnceIfLocked();
    QueueHoldingBackKey("Hub pass: special offer",
                        [&](VARNPopupManager& manager) { manager.ShowNewSpecialOfferPopup(offer, true); });
    return true;
  };

  const DownloadAssetsManagerSpace::DownloadAssetsManager* bundles = SharedManager::AssetsManager();
  // The event offer goes ahead of a newly added one. It also needs its graphics bundle: a
  // graphicId of 7 asks for special_offer_7, and without that bundle the rule falls through to the
  // other offer.
  if (shop->currentEventOffer && StoryManager::LastPassedLevelMain() >= kEventOfferFromLevel &&
      !shop->enventOfferWasShown && bundles &&
      bundles->AssetBundleExist(kEventOfferBundlePrefix + std::to_string(shop->currentEventOffer->graphicId))) {
    if (!show(EnumSpecialOffers::offerEventSpender1)) return "event offer waits";
    // Marked only after the request was made. Resetting the id as well drops a newly added offer
    // that was waiting, so the two do not follow one another.
    shop->enventOfferWasShown = true;
    shop->justAddedSpecialOfferId = -1;
    return "event offer";
  }
  // A negative id means no offer is waiting; 0 is a valid one. The id is cast straight to the
  // offer enum, so it has to be one of its values.
  if (shop->justAddedSpecialOfferId >= 0) {
    if (!show(static_cast<EnumSpecialOffers>(shop->justAddedSpecialOfferId))) return "special offer waits";
    shop->justAddedSpecialOfferId = -1;
    return "special offer";
  }
  return nullptr;
}

// ---------------------------------------------------------------- notices

const char* MainMenuTweens::DownloadFailureNotice() {
  // The remote switch and both managers are checked first, so FailedPopup is asked only when the
  // notice could really be shown.
  DownloadAssetsManagerSpace::DownloadAssetsManager* bundles = SharedManager::AssetsManager();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!PMBindings::PM_RemoteParameters::DOWNLOAD_FAILD_POPUP() || !bundles || !popups || !bundles->FailedPopup())
    return nullptr;
  popups->ShowInformationPopup(VARNPopupManager::Localized("ID_ASSET_BUNDLE_FAIL_TITLE"),
                               VARNPopupManager::Localized("ID_ASSET_BUNDLE_FAIL_MESSAGE"),
                               VARNPopupManager::Localized("ID_OK"), {}, {}, {}, true, false);
  return "download-failure notice";
}

const char* MainMenuTweens::RedirectNotice() {
  if (!SharedManager::IsSpecifiedDeviceRegion()) return nullptr;
  const std::string text = Tuning::Read(Tuning::Services::POPUP_WITH_REDIRECTION);
  if (text.empty()) return nullptr;
  const std::vector<std::string> entries = VARNUtils::CommaStringToStringList(text);
  // A setting such as "News,Text,Open,123" gives the four entries needed. With three the error is
  // logged and nothing is shown; a fifth would be ignored. This check is also what makes the fixed
  // indexes below valid.
  if (entries.size() < kRedirectEntries) {
    ::Orvandel::Log::Error([&] {
      return "The hub's redirect notice needs a title, a body, a button text and an application id; \"" +
             std::string(Tuning::Services::POPUP_WITH_REDIRECTION.key) + "\" holds " +
             std::to_string(entries.size()) + " entries";
    });
    return nullptr;
  }
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return nullptr;
  // Copied out because the button's action runs later, when the list is gone.
  const std::string appId = entries[3];
  popups->ShowInfo(entries[0], entries[1], entries[2], [appId] { PM::PluginManager::DisplayAppInStore(appId); });
  return "redirect notice";
}

// ---------------------------------------------------------------- talisman and hero rewards

const char* MainMenuTweens::TalismanRewardRule() {
  // Count stands for no talisman, and a missing manager reads the same way.
  const TalismansManager* talismans = TalismansManager::Current();
  const TalismanType talisman = talismans ? talismans->GetJustUnlockedTalismanType() : TalismanType::Count;
  if (talisman == TalismanType::Count) return nullptr;
  // Not null on purpose: the caller ends its pass on it, which keeps the hero reward behind the
  // talisman.
  if (ClaimRefused()) return "talisman reward waits";
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(RewardType::Talisman);
  claim.rewardTalismanType = talisman;
  // The marks are cleared as the popup closes: one that is dropped keeps them.
  ShowRewardClaim(claim, GiveControlBack([] {
                    // The manager is looked up again when the popup hides instead of being
                    // captured, as it may have been replaced or removed while the claim was up.
                    if (TalismansManager* live = TalismansManager::Current()) live->JustUnlockedToFalse();
                  }));
  return "talisman reward";
}

const char* MainMenuTweens::HeroRewardRule() {
  // Taking a hero's mark is clearing it: a popup that would be dropped takes none.
  if (!ignoreCharacterUnlockRewardClaimPopup && ClaimRefused()) return nullptr;
  EnumClass hero = CharactersManager::GetBasicCharacterForRewardClaim();
  // The flag skips one claim and resets itself. The basic hero's mark has been taken by then,
  // while the other heroes' marks are left alone for a later pass.
  if (ignoreCharacterUnlockRewardClaimPopup) {
    ignoreCharacterUnlockRewardClaimPopup = false;
    return "hero reward skipped";
  }
  // Asked only when no basic hero was found, so one call takes no more than one hero's mark and a
  // second hero waits for another pass.
  if (hero == EnumClass::Count) hero = CharactersManager::GetNonBasicCharacterForRewardClaim();
  if (hero == EnumClass::Count) return nullptr;
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(RewardType::Character);
  claim.rewardCharacterClass = hero;
  // The save is called as the claim hides, ahead of the controls coming back.
  ShowRewardClaim(claim, GiveControlBack([] { VARNSaveLoadManager::Instance().Save(); }));
  return "hero reward";
}

}  // namespace Quenthal
