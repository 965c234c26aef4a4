/*
 * Draws the sponsor chest slot and carries a tap on it through to the opening. Enabling draws the
 * slot in full and subscribes to the sponsor timer and the free-rewards refresh. Timer events then
 * pass through updateFreePackReadyContent to updateChest, which recomputes the state and hands a
 * changed one to SetChestState. That switches the containers and, for a ready chest, starts
 * endless tweens that are later found again by their ids. A tap takes a lock and asks
 * FreePacksManager to collect; the answer returns in OnCollected, which frees the lock and starts
 * the opening.
 */
#include "screens/chests/ChestController.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/chests/ChestTypeHelper.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/SponsorChestOpening.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using FreeRewards = IncentiveRewards::FreeRewardsManager;

// An unset or dead handle is skipped, so a slot built without some container can run the same
// state code.
void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void SetActive(const ::Engine::Handle<::Engine::UIItem>& item, bool active) {
  if (auto* i = item.Get()) i->GetGameObject()->SetActive(active);
}

// With no FreePacksManager the chest counts as not ready, which keeps the slot counting down.
bool SponsorReady() {
  const FreePacksManager* packs = FreePacksManager::Instance();
  return packs && packs->IsFreePackReady_02();
}

// The free rewards have taken the slot over: their day has come.
bool FreeRewardsDayReached() {
  return FreeRewards::Instance() && !FreeRewards::IsWaiting();
}

}  // namespace

// A part that is zero is left out: 3605 gives h = 1, m = 0, s = 5 and so "1h5s", while 0 gives an
// empty text.
std::string ChestController::ReadyToChooseText(int32_t seconds) {
  const int32_t h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
  std::string text;
  if (h >= 1) text += std::to_string(h) + "h";
  if (m >= 1) text += std::to_string(m) + "m";
  if (s >= 1) text += std::to_string(s) + "s";
  return text;
}

// ---- Life cycle --------------------------------------------------------------------------

void ChestController::OnEnable() {
  if (Label* label = labelTimerCountingDown.Get())
    labelTimerCountingDownPosToTm = label->GetComponent<UIObjectPositionToTextMesh>();
  // The full draw sets the sponsor record and its state, which the call at the end of OnEnable
  // needs: updateChest writes no countdown text, so that call fills it in without waiting for the
  // first timer event.
  updateChest(true);
  if (auto* button = buttonChest.Get()) button->OnClick.Add(Action::Bind(this, &ChestController::Click));
  FreePacksManager::OnFreePackTimerChange.Add(Action::Bind(this, &ChestController::updateFreePackReadyContent));
  timerSubscribed_ = true;
  if (auto* freeRewards = FreeRewards::Instance())
    freeRewards->RefreshSponsorChest.Add(Action::Bind(this, &ChestController::RefreshSponsorChest));
  updateFreePackReadyContent();
}

void ChestController::OnDisable() {
  if (auto* button = buttonChest.Get()) button->OnClick.Remove(Action::Bind(this, &ChestController::Click));
  FreePacksManager::OnFreePackTimerChange.Remove(Action::Bind(this, &ChestController::updateFreePackReadyContent));
  timerSubscribed_ = false;
  if (auto* freeRewards = FreeRewards::Instance())
    freeRewards->RefreshSponsorChest.Remove(Action::Bind(this, &ChestController::RefreshSponsorChest));
}

// The flag is still set only if OnDisable has not run since the last enable. Both tweens loop
// without end, so they have to be killed by id here.
void ChestController::OnDestroy() {
  if (timerSubscribed_)
    FreePacksManager::OnFreePackTimerChange.Remove(Action::Bind(this, &ChestController::updateFreePackReadyContent));
  ::Engine::Tweens::Kill(OpenNowId());
  ::Engine::Tweens::Kill(ShakeId());
}

// ---- Drawing -----------------------------------------------------------------------------

void ChestController::updateChest(bool init) {
  const ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  if (!scene || scene->Name() != "Main_Scene") return;
  // A full draw is let through during a scene change; ordinary updates wait until it is over.
  if (VARNScenesManager::IsWhileChangingScene && !init) return;
  if (!PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) {
    if (const TutorialManager* tutorial = TutorialManager::Instance()) {
      const auto step = static_cast<EnumTutorialNewCharacters>(tutorial->currentTutorialNewCharacters);
      if (step == EnumTutorialNewCharacters::SecondCharacterChose || step == EnumTutorialNewCharacters::ThirdCharacterChose)
        return;
    }
  }
  // Returning before the last drawn state is recorded keeps a change made while hidden detectable
  // by a later update.
  if (!GetGameObject()->ActiveInHierarchy()) return;

  // A sponsor slot's state is worked out afresh on each call, so whatever a caller stored in it is
  // overridden here. Only a full draw replaces the whole record and with it the arena level.
  if (type == EnumChestType::Sponsor) {
    if (init) chest = Chest(-1, EnumChestType::Sponsor, ChestState::CountingDown, 0,
                            StoryManager::LastPassedLevelMain_ForRewards());
    chest.state = SponsorReady() && TapCollects() ? ChestState::ReadyToOpen : ChestState::CountingDown;
  }
  if (chest.state != ChestState::EmptySlot && chest.state != ChestState::Animation) {
    if (init) {
      if (auto* helper = chestTypeHelper.Get()) helper->SelectChestType(chest.type, false, false);
      SetChestState(chest.state);
    } else if (chest.state != lastChaseState || !(chest == lastChest)) {
      if (auto* helper = chestTypeHelper.Get()) helper->SelectChestType(chest.type, false, false);
      SetChestState(chest.state);
      lastChaseState = chest.state;
      lastChest = chest;
    }
    return;
  }
  // Empty and Animation states are drawn here without SetChestState: everything is hidden, and
  // Animation then shows the button again.
  if (buttonChest && (init || chest.state != lastChaseState)) {
    isStateRefreshed = false;
    SetActive(buttonChest, false);
    SetActive(containerReadyToChoose, false);
    SetActive(containerReadyToOpen, false);
    SetActive(containerCountingDown, false);
    if (chest.state == ChestState::Animation) {
      ::Orvandel::Log::Error("SPONSOR CHEST ANIMATION STATE");
      SetActive(buttonChest, true);
    }
    lastChaseState = chest.state;
  }
}

void ChestController::updateFreePackReadyContent() {
  // Only a counting slot follows the timer; once the chest is ready, further events end here and
  // leave its animation alone.
  if (chest.state != ChestState::CountingDown) return;
  if (SponsorReady() && TapCollects()) {
    chest.state = ChestState::ReadyToOpen;
  } else {
    const FreePacksManager* packs = FreePacksManager::Instance();
    // Without a manager the time is minus infinity, which can't exceed the day's remaining time,
    // so the swap below doesn't apply.
    float seconds = packs ? packs->GetTimeToNextFreePack_02() : -std::numeric_limits<float>::infinity();
    // The shorter wait is shown: with 7200 s on the sponsor timer and 3600 s left in the day, the
    // label gets 3600.
    const float dayLeft = static_cast<float>(OPLUX::MultiplayerState::remainingDayTime);
    // A run-out sponsor timer under the free rewards offers nothing: their wait is what a tap shows.
    if (containerFreeReward && FreeRewards::currentStep == 0 && FreeRewards::IsWaiting() &&
        (seconds > dayLeft || SponsorReady()))
      seconds = dayLeft;
    if (Label* label = labelTimerCountingDown.Get()) label->SetTextDirectly(ChestCountdownText(seconds));
    if (auto* placer = labelTimerCountingDownPosToTm.Get()) placer->SetSpritePosition(false, true);
  }
  updateChest(false);
}

// This also gates ReadyToOpen, so a slot whose tap leads to the free rewards popup stays in
// CountingDown even when the sponsor chest is ready.
bool ChestController::TapCollects() const { return !containerFreeReward || SponsorChestOpening::AtFirstChest(); }

// Draws without updateChest's comparison, because the free-rewards day can arrive while the
// chest's own state stays the same.
void ChestController::RefreshSponsorChest() {
  if (containerFreeReward) SetChestState(chest.state);
}

void ChestController::SetChestState(ChestState state) {
  switch (state) {
    case ChestState::ReadyToChoose:
      SetActive(buttonChest, true);
      SetActive(containerReadyToChoose, true);
      SetActive(containerCountingDown, false);
      SetActive(containerFreeReward, false);
      SetActive(containerReadyToOpen, false);
      if (auto* button = buttonChest.Get()) button->GetTransform()->SetLocalPosition({0, 0, 0});
      if (Label* label = labelTimerReadyToChoose.Get()) label->SetTextDirectly(ReadyToChooseText(chest.maxTime));
      if (Label* label = labelArenaLevel.Get()) label->SetParameter(0, std::to_string(chest.arenaLevel));
      break;
    case ChestState::CountingDown: {
      SetActive(containerCountingDown, true);
      SetActive(containerEmpty, true);
      SetActive(containerReadyToChoose, false);
      SetActive(containerReadyToOpen, false);
      // With a free-reward container the waiting slot stays tappable, since the tap can open the
      // popup; without one the button is hidden until the chest is ready.
      SetActive(buttonChest, static_cast<bool>(containerFreeReward));
      const bool freeReward = containerFreeReward && FreeRewardsDayReached();
      SetActive(containerFreeReward, freeReward);
      // The final choice for the countdown: it gives way to the free-reward container once that
      // day has come, so the two are never on together.
      SetActive(containerCountingDown, !freeReward);
      break;
    }
    case ChestState::ReadyToOpen:
      // Must come before StartReadyAnimation: it ends a running pulse and restores scale 1, so the
      // new pulse swings from 1 to 1.1 and not from wherever the old one stopped.
      ResetChestTweens();
      SetActive(containerReadyToOpen, true);
      SetActive(buttonChest, true);
      SetActive(containerReadyToChoose, false);
      SetActive(containerCountingDown, false);
      SetActive(containerFreeReward, false);
      SetActive(containerEmpty, false);
      if (Label* label = labelTimerCountingDown.Get()) label->SetTextDirectly("");
      StartReadyAnimation();
      break;
    case ChestState::EmptySlot:
      SetActive(containerReadyToChoose, false);
      SetActive(containerCountingDown, false);
      SetActive(containerReadyToOpen, false);
      SetActive(containerFreeReward, false);
      SetActive(buttonChest, false);
      // Recorded here too, so that a direct call with EmptySlot leaves updateChest nothing to
      // redraw.
      lastChaseState = state;
      break;
    case ChestState::Animation: break;
  }
  if (containerFreeReward)
    if (auto* button = freeRewardsButton.Get()) button->SetCurrentButtonState();
}

void ChestController::StartReadyAnimation() {
  if (Label* label = labelOpenNow.Get())
    ::Engine::Tweens::Scale(label->GetTransform(), ::Engine::Vector3{1.1f, 1.1f, 1}, 0.5f)
        .SetEase(::Engine::Ease::InOutQuad)
        .SetLoops(-1, ::Engine::LoopType::Yoyo)
        .SetId(OpenNowId())
        .SetTarget(this);
  ::Engine::UIItem* button = buttonChest.Get();
  // The label's pulse is already running at this point; only the shake needs the button.
  if (!button) return;
  ::Engine::Transform* picture = button->GetTransform();
  // A pause of the look: drawn apart from the fights' stream, which it must not move.
  const float wait = ::Engine::PresentationRandom::Range(2.0f, 4.0f);
  ::Engine::Tweens::Kill(ShakeId());
  ::Engine::Sequence shake = ::Engine::Tweens::NewSequence();
  // One round is a 2 s shake, two 0.3 s turns back to upright and the pause, so 4.6 to 6.6 s. The
  // pause is drawn once per start and stays the same in every loop.
  shake.Append(::Engine::Tweens::ShakeRotation(picture, 2, ::Engine::Vector3{0, 0, 5}, 10, 90, true)
                   .SetEase(::Engine::Ease::InOutQuad))
      .Append(::Engine::Tweens::LocalRotate(picture, 0, 0.3f).SetEase(::Engine::Ease::InOutQuad))
      .Append(::Engine::Tweens::LocalRotate(picture, 0, 0.3f).SetEase(::Engine::Ease::InOutQuad))
      .AppendInterval(wait)
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetUpdate(true)
      .SetId(ShakeId())
      .SetTarget(this);
}

// Ends the pulse only; the shake has its own id and is killed in StartReadyAnimation and
// OnDestroy.
void ChestController::ResetChestTweens() {
  ::Engine::Tweens::Kill(OpenNowId());
  // Killing the tween leaves the label at its current scale, so it is put back by hand.
  if (Label* label = labelOpenNow.Get()) label->GetTransform()->SetLocalScale({1, 1, 1});
}

// ---- The tap -----------------------------------------------------------------------------

void ChestController::Click() {
  if (const VARNBackButtonManager* back = VARNBackButtonManager::Instance(); back && back->isLocked()) return;
  if (const InternetReachabilityManager* internet = InternetReachabilityManager::Instance();
      internet && !internet->connectedToInternet()) {
    SharedManager::ShowNoInternetPopup();
    return;
  }
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  // Taken after the checks, so their early returns have nothing to release. From here on, each
  // path that doesn't start a collection must release it itself.
  tapLock_ = VARNBackButtonManager::Hold("sponsor chest: tap");
  if (!TapCollects()) {
    tapLock_.Release();
    if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowFreeRewardsPopup();
    return;
  }
  FreePacksManager* packs = FreePacksManager::Instance();
  if (!packs) {
    tapLock_.Release();
    return;
  }
  packs->CollectFreePack_02(::Engine::Delegate<void(bool)>::Bind(this, &ChestController::OnCollected));
  updateChest(false);
}

void ChestController::OnCollected(bool collected) {
  // Released before the result is looked at, so a failed collection doesn't leave the back key
  // locked.
  tapLock_.Release();
  if (!collected) return;
  ::Engine::Handle<ChestController> self(this);
  // The callback holds a handle and not a bare pointer, because the controller may be destroyed
  // before the opening is shown; it then does nothing.
  SponsorChestOpening::OpenCollected(Action([self] {
    if (auto* c = self.Get()) c->AfterOpeningShown();
  }));
}

// Stops the pulse, then lets updateChest read the sponsor timer again and draw the slot if its
// state has changed.
void ChestController::AfterOpeningShown() {
  ResetChestTweens();
  updateChest(false);
}

}  // namespace Quenthal
