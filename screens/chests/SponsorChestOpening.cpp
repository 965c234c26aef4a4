/*
 * Reports and queues the opening of a collected sponsor chest, then moves the sponsor tutorial on.
 * OpenCollected joins OnShown and the caller's step in one delegate, so the tutorial step and the
 * timer reload come before the caller's code, with or without a popup manager.
 */
#include "screens/chests/SponsorChestOpening.h"

#include "app/popups/VARNPopupManager.h"
#include "balance/calculator/Chests.h"
#include "balance/types/EnumChestType.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal::SponsorChestOpening {

// The step is read once, so each call moves at most one step: FirstChest goes to SecondChest and
// no further. In any state outside the four cases the step stays, but the timers still reload.
void OnShown() {
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    using S = EnumTutorialSponsorChest;
    switch (static_cast<S>(tutorial->currentTutorialSponsorChest)) {
      case S::FirstChest:
        tutorial->SetTutorialSponsorChestStep(S::SecondChest);
        if (auto* widget = UIChestProgressMini::Instance()) widget->RefreshChestTokensAdRefill();
        break;
      case S::SecondChest: tutorial->SetTutorialSponsorChestStep(S::ThirdChest); break;
      case S::ThirdChest: tutorial->SetTutorialSponsorChestStep(S::FourthChest); break;
      case S::FourthChest: tutorial->SetTutorialSponsorChestStep(S::Finished); break;
      default: break;
    }
  }
  if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(false);
}

// False when there is no tutorial manager.
bool AtFirstChest() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->currentTutorialSponsorChest == EnumTutorialSponsorChest::FirstChest;
}

void OpenCollected(::Engine::Delegate<void()> afterShown) {
  const EnumChestType type = EnumChestType::Sponsor;
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
    GMCalculator::Chests* chests = GMCalculator::Chests::Instance();
    // Reported before the opening is queued. GetCardsProbability takes the type first, the other
    // two the level first; without the calculator all three are sent as 0.
    analytics->OnChestInteraction("open", "Sponsor", false, 0, 0, chests ? chests->GetCardsProbability(type, level) : 0,
                                  chests ? chests->GetGoldProbability(level, type) : 0,
                                  chests ? chests->GetDiamondsProbability(level, type) : 0);
  }
  ::Engine::Delegate<void()> shown([afterShown] {
    OnShown();
    // afterShown is captured by value because this delegate can run after OpenCollected has
    // returned.
    afterShown.InvokeIfSet();
  });
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    popups->ShowChestOpen(type, shown, {}, false, false, false, 0, false);
  } else {
    // With no popup manager to call the delegate, it runs here, so the caller's step is not lost.
    shown.InvokeIfSet();
  }
}

}  // namespace Quenthal::SponsorChestOpening
