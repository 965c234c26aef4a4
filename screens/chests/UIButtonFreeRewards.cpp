/*
 * Draws the hub's free-rewards button and routes its taps. Redraws enter through
 * SetCurrentButtonState, which keeps DrawState from being entered twice; DrawState asks the
 * tutorial, chest and pack managers what waits, then picks a container and a plain or highlighted
 * look. While enabled, the button listens to its own click and to
 * ChampionsChest::ChangeChampionChestState. OnClick passes several gates, then opens the free
 * rewards popup or, at the first sponsor chest, starts a collection whose answer arrives later and
 * redraws the button.
 */
#include "screens/chests/UIButtonFreeRewards.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/OwnedLock.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChampionsChest.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/SponsorChestOpening.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;

void SetActive(const ::Engine::Handle<::Engine::GameObject>& container, bool active) {
  if (auto* object = container.Get()) object->SetActive(active);
}

bool Active(const ::Engine::Handle<::Engine::GameObject>& container) {
  const auto* object = container.Get();
  return object && object->ActiveSelf();
}

// The comparison is strict: with a threshold of 5, 4 saved wins are below it and 5 are not.
// DrawState uses the result both to choose the container and to decide on the highlight.
bool BelowNeededWins() {
  return VARNSaveLoadManager::Instance().GetIntFromCore(ChestManager::ChampionsChestWinsKey, 0,
                                                        ChestManager::ChestTallyRange) <
         PMBindings::PM_RemoteParameters::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK();
}

}  // namespace

void UIButtonFreeRewards::SetLook(bool highlight) {
  highlighted = highlight;
  if (auto* label = backgroundLabel.Get()) label->SetSprite(highlight ? HighlightedLabel : PlainLabel);
  if (auto* sprite = backgroundButton.Get()) sprite->SetSprite(highlight ? HighlightedButton : PlainButton);
}

void UIButtonFreeRewards::SetCurrentButtonState(bool force) {
  // A redraw asked for from inside a redraw is dropped together with its force argument; the outer
  // pass finishes the drawing.
  if (drawing_) return;
  drawing_ = true;
  DrawState(force);
  drawing_ = false;
}

void UIButtonFreeRewards::DrawState(bool force) {
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->currentTutorialSponsorChest == EnumTutorialSponsorChest::None)
    GetGameObject()->SetActive(false);

  const ChestManager* model = ChestManager::Instance();
  if (model && model->addChampionsChestPoint) {
    // The point is still flying into the embedded widget: leave it be.
    if (Active(containerChampionChest) && !force) return;
    SetLook(false);
    SetActive(containerSponsorChest, false);
    SetActive(containerChampionChest, true);
    if (auto* widget = championsChestManager.Get()) widget->UpdateChampionsChest(true);
    if (!BelowNeededWins()) SetLook(true);
    return;
  }
  // Both containers go off before one of the branches below switches one on, so two can't show
  // together. The order of the branches is the priority: a ready first sponsor chest, then missing
  // champions wins, then the champions chest.
  SetLook(false);
  SetActive(containerSponsorChest, false);
  SetActive(containerChampionChest, false);
  const FreePacksManager* packs = FreePacksManager::Instance();
  // Only the first chest is collected by a tap here; later ones are the free rewards' to give.
  if (packs && packs->IsFreePackReady_02() && SponsorChestOpening::AtFirstChest()) {
    SetActive(containerSponsorChest, true);
    SetLook(true);
  } else if (BelowNeededWins()) {
    // With wins still missing, the look depends on the free rewards: plain while their manager is
    // waiting, highlighted otherwise.
    SetLook(!IncentiveRewards::FreeRewardsManager::IsWaiting());
    SetActive(containerSponsorChest, true);
  } else {
    SetActive(containerChampionChest, true);
    SetLook(true);
  }
}

void UIButtonFreeRewards::OnEnable() {
  if (auto* item = button.Get()) item->OnClick.Add(Action::Bind(this, &UIButtonFreeRewards::OnClick));
  // The cast picks the overload without arguments, so the event causes an unforced redraw.
  // OnDisable binds the same object and overload, which is what lets Remove find this entry.
  ChampionsChest::ChangeChampionChestState.Add(Action::Bind(this, static_cast<void (UIButtonFreeRewards::*)()>(&UIButtonFreeRewards::SetCurrentButtonState)));
}

void UIButtonFreeRewards::OnDisable() {
  if (auto* item = button.Get()) item->OnClick.Remove(Action::Bind(this, &UIButtonFreeRewards::OnClick));
  ChampionsChest::ChangeChampionChestState.Remove(Action::Bind(this, static_cast<void (UIButtonFreeRewards::*)()>(&UIButtonFreeRewards::SetCurrentButtonState)));
}

void UIButtonFreeRewards::OnClick() {
  VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  if (back && back->isLocked()) return;
  const InternetReachabilityManager* internet = InternetReachabilityManager::Instance();
  if (internet && !internet->connectedToInternet()) {
    SharedManager::ShowNoInternetPopup();
    return;
  }
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  if (!SponsorChestOpening::AtFirstChest()) {
    if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowFreeRewardsPopup();
    return;
  }
  FreePacksManager* packs = FreePacksManager::Instance();
  if (!packs) return;
  // Held until the server time answers the collection.
  auto lock = std::make_shared<::Engine::LockToken>(VARNBackButtonManager::Hold("free rewards button: sponsor chest"));
  ::Engine::Handle<UIButtonFreeRewards> self(this);
  // The answer may come after the button is gone, hence the handle instead of this. The lock is
  // shared because the callback holds its own copy of it.
  packs->CollectFreePack_02([lock, self](bool collected) {
    // Released before the result is looked at, so a failed collection gives the back button free
    // again too.
    lock->Release();
    if (!collected) return;
    SponsorChestOpening::OpenCollected({});
    if (auto* b = self.Get()) b->SetCurrentButtonState();
  });
}

}  // namespace Quenthal
