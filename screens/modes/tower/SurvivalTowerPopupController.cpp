/*
 * Fills the survival tower screen from the tower manager and runs its entrance, countdown and
 * exit. Setup parks the parts through PrepareScreen and then writes floor, tickets and rewards;
 * TweenScreen plays one timed sequence whose last callback either gives input back and logs the
 * opening, or calls HidePopup. A close runs from InitiateHidePopup through the Out tween to
 * HidePopup, and closeLock_ is held over that whole path so that a second tap finds the back key
 * locked. The countdown lives in named invocations that OnEnable starts and OnDisable cancels. The
 * manager's pointer is used directly, so the manager has to exist before Setup runs.
 */
#include "screens/modes/tower/SurvivalTowerPopupController.h"

#include <fmt/format.h>

#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/MultiplayerState.h"
#include "screens/hub/HubCountdown.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/league/RankingEntry.h"
#include "screens/modes/ModesBadgeRefresh.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"
#include "screens/modes/tower/SurvivalTowerBonusGroup.h"
#include "screens/tutorial/MentorController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Tower = SurvivalTowerManager;

// A separate name for StartTimer, so the delayed restart after a resume can be cancelled without
// touching the repeating tick that runs under TimerName.
constexpr const char* kResumeTimer = "StartTimerAfterResume";

// Accepts null because the anchors come from the template and may be unset; the tweens can then
// pass every part through without testing it.
void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

// The slot object is switched on even when its label is missing, so an icon can appear without a
// number but a number is not written to a hidden slot.
void ShowAmount(const SurvivalTowerPopupController::Slot& slot, int32_t amount) {
  if (auto* label = slot.second.Get()) label->SetTextDirectly(std::to_string(amount));
  ::Engine::SetActive(slot.first, true);
}

// The shown slots at the layout's places, in order.
void LayOut(const std::vector<::Engine::GameObject*>& shown, const float* xs) {
  // A null layout means no slots or more than the tables cover; the slots then keep the x they
  // already have. Otherwise xs must hold at least as many values as there are shown slots.
  if (!xs) return;
  for (size_t i = 0; i < shown.size(); ++i) ::Engine::SetLocalX(shown[i]->GetTransform(), xs[i]);
}

bool BackKeyLocked() { return VARNBackButtonManager::IsLockedNow(); }

}  // namespace

// ---------------------------------------------------------------- motion

void SurvivalTowerPopupTweens::PrepareScreen() {
  if (::Engine::Transform* mask = containerScreenMask.Get()) {
    ::Engine::SetLocalX(mask, MaskHiddenX);
    mask->GetGameObject()->SetActive(false);
  }
  // These three parts slide vertically and share one loop. The left side slides along x and the
  // current floor only grows in place, so both are prepared separately below.
  const std::pair<::Engine::Transform*, float> ys[] = {{buttonClose.Get(), sPosButtonClose},
                                                       {containerUpperSide.Get(), sPosContainerUpperSide},
                                                       {containerRewards.Get(), sPosContainerRewards}};
  for (const auto& [part, y] : ys) {
    if (!part) continue;
    ::Engine::SetLocalY(part, y);
    part->SetLocalScale({HiddenScale, HiddenScale, 1});
    part->GetGameObject()->SetActive(false);
  }
  if (::Engine::Transform* left = containerLeftSide.Get()) {
    ::Engine::SetLocalX(left, sPosContainerLeftSide);
    left->SetLocalScale({HiddenScale, HiddenScale, 1});
    left->GetGameObject()->SetActive(false);
  }
  if (::Engine::Transform* floor = containerCurrentFloor.Get()) {
    // Starts from zero rather than HiddenScale, which is why InScreen gives this part a scale
    // tween but no move.
    floor->SetLocalScale({0, 0, 1});
    floor->GetGameObject()->SetActive(false);
  }
}

// Turning the loop off does not stop a trail: it only loses its looping and takes the new speed,
// so what is already in the air can run out. Play is called for the looping case alone.
void SurvivalTowerPopupTweens::Trails(bool loop, float speed1, float speed2) const {
  const std::pair<::Engine::ParticleSystem*, float> trails[] = {{psMaskParticles1.Get(), speed1},
                                                                {psMaskParticles2.Get(), speed2}};
  for (const auto& [trail, speed] : trails) {
    if (!trail) continue;
    trail->SetLoop(loop);
    trail->SetSimulationSpeed(speed);
    if (loop) trail->Play();
  }
}

void SurvivalTowerPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  // An earlier run is dropped first, so that two sequences never pull the same transforms in
  // opposite directions.
  run_.Kill();
  isTweening = true;
  // The callbacks fire later, when this component may be gone, so they hold a handle and ask it
  // again instead of using the raw pointer. The caller's callback sits outside that test and is
  // invoked either way.
  const ::Engine::Handle<SurvivalTowerPopupTweens> self(this);
  if (direction == EnumTweenDirection::In) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::Hidden);
    InScreen(Callback([self, callback] {
      if (auto* t = self.Get()) {
        t->isTweening = false;
        t->ReleaseEntranceLocksAndInput();
        if (auto* screen = t->GetComponent<SurvivalTowerPopupController>()) screen->LogOpened();
      }
      callback.InvokeIfSet();
    }));
    return;
  }
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->InHudFullInstantly();
  OutScreen(Callback([self, callback] {
    if (auto* t = self.Get()) {
      t->isTweening = false;
      // HidePopup runs only after the parts have left, and it also gives back the lock taken in
      // InitiateHidePopup. The caller's callback comes after it and so finds the popup already
      // told to hide.
      if (auto* screen = t->GetComponent<SurvivalTowerPopupController>()) screen->HidePopup();
    }
    callback.InvokeIfSet();
  }));
}

// Timeline in seconds: the mask slides in from 0 to 0.5, the parts start moving at 0.5, and the
// end callback comes at the fixed RunEnd of 0.9. That leaves 0.4 seconds for the parts; a longer
// tweenTimeIn would still be moving them when input comes back.
void SurvivalTowerPopupTweens::InScreen(Callback callback) {
  ::Engine::Transform* mask = containerScreenMask.Get();
  // The parts are switched on while still at the places PrepareScreen gave them, so this has to
  // follow it on a first opening.
  SetActive(mask, true);
  for (::Engine::Transform* part : {buttonClose.Get(), containerLeftSide.Get(), containerUpperSide.Get(),
                                    containerRewards.Get(), containerCurrentFloor.Get()})
    SetActive(part, true);
  Trails(true, 8, 6);
  const float time = UIConstants::tweenTimeIn;
  const Ease ease = UIConstants::tweenEaseIn;
  run_ = Tweens::NewSequence();
  if (mask) run_.Insert(0, Tweens::LocalMoveX(mask, 0, MaskSeconds).SetEase(Ease::OutQuart));
  // The trails stop looping at the moment the mask has arrived and the parts set off.
  run_.InsertCallback(PartsInAt, [self = ::Engine::Handle<SurvivalTowerPopupTweens>(this)] {
    if (auto* t = self.Get()) t->Trails(false, 8, 8);
  });
  if (auto* t = buttonClose.Get()) run_.Insert(PartsInAt, Tweens::LocalMoveY(t, ePosButtonClose, time).SetEase(ease));
  if (auto* t = containerLeftSide.Get())
    run_.Insert(PartsInAt, Tweens::LocalMoveX(t, ePosContainerLeftSide, time).SetEase(ease));
  if (auto* t = containerUpperSide.Get())
    run_.Insert(PartsInAt, Tweens::LocalMoveY(t, ePosContainerUpperSide, time).SetEase(ease));
  // The rewards move with the out ease, while their scale tween below shares the in ease with the
  // other parts.
  if (auto* t = containerRewards.Get())
    run_.Insert(PartsInAt, Tweens::LocalMoveY(t, ePosContainerRewards, time).SetEase(UIConstants::tweenEaseOut));
  for (::Engine::Transform* part : {buttonClose.Get(), containerLeftSide.Get(), containerUpperSide.Get(),
                                    containerRewards.Get(), containerCurrentFloor.Get()})
    if (part) run_.Insert(PartsInAt, Tweens::Scale(part, 1.0f, time).SetEase(ease));
  run_.InsertCallback(RunEnd, [self = ::Engine::Handle<SurvivalTowerPopupTweens>(this), callback] {
    // The mask is only switched off here and stays at x 0; OutScreen relies on finding it there.
    if (auto* t = self.Get()) SetActive(t->containerScreenMask.Get(), false);
    callback.InvokeIfSet();
  });
  run_.SetUpdate(true).SetTarget(this);
}

// Timeline in seconds: the parts leave from 0, the trails loop from 0.1 to 0.5, and the mask moves
// from 0.4 to 0.9. OutMaskAt plus MaskSeconds equals RunEnd, so changing one of the three without
// the others would cut the sweep short or leave a pause.
void SurvivalTowerPopupTweens::OutScreen(Callback callback) {
  ::Engine::Transform* mask = containerScreenMask.Get();
  SetActive(mask, true);
  const float timeOut = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  run_ = Tweens::NewSequence();
  if (auto* t = buttonClose.Get()) run_.Insert(0, Tweens::LocalMoveY(t, sPosButtonClose, timeOut).SetEase(ease));
  if (auto* t = containerLeftSide.Get())
    run_.Insert(0, Tweens::LocalMoveX(t, sPosContainerLeftSide, timeOut).SetEase(ease));
  if (auto* t = containerUpperSide.Get())
    run_.Insert(0, Tweens::LocalMoveY(t, sPosContainerUpperSide, timeOut).SetEase(ease));
  if (auto* t = containerRewards.Get())
    run_.Insert(0, Tweens::LocalMoveY(t, sPosContainerRewards, UIConstants::tweenTimeIn).SetEase(ease));
  for (::Engine::Transform* part :
       {buttonClose.Get(), containerLeftSide.Get(), containerUpperSide.Get(), containerRewards.Get()})
    if (part) run_.Insert(0, Tweens::Scale(part, HiddenScale, timeOut).SetEase(ease));
  // Shrinks to nothing, not to HiddenScale, so that the next entrance can grow it from zero again.
  if (auto* t = containerCurrentFloor.Get()) run_.Insert(0, Tweens::Scale(t, 0.0f, timeOut).SetEase(ease));
  const ::Engine::Handle<SurvivalTowerPopupTweens> self(this);
  run_.InsertCallback(OutParticlesAt, [self] {
    if (auto* t = self.Get()) t->Trails(true, 8, 6);
  });
  if (mask) run_.Insert(OutMaskAt, Tweens::LocalMoveX(mask, MaskHiddenX, MaskSeconds).SetEase(Ease::OutQuart));
  run_.InsertCallback(OutParticlesStopAt, [self] {
    if (auto* t = self.Get()) t->Trails(false, 12, 12);
  });
  run_.InsertCallback(RunEnd, [self, callback] {
    // Parts and mask are switched off before the callback, since that callback hides the popup
    // itself.
    if (auto* t = self.Get())
      for (::Engine::Transform* part : {t->buttonClose.Get(), t->containerLeftSide.Get(), t->containerUpperSide.Get(),
                                        t->containerRewards.Get(), t->containerCurrentFloor.Get(),
                                        t->containerScreenMask.Get()})
        SetActive(part, false);
    callback.InvokeIfSet();
  });
  run_.SetUpdate(true).SetTarget(this);
}

// ---------------------------------------------------------------- screen

SurvivalTowerPopupController::SurvivalTowerPopupController() {
  // Invoke, InvokeRepeating and CancelInvoke find their methods by these strings, so a timer name
  // used elsewhere in the class has to be registered here.
  RegisterInvocable(TimerName, &SurvivalTowerPopupController::InvokeTimer);
  RegisterInvocable(kResumeTimer, &SurvivalTowerPopupController::StartTimer);
}

// A popup set by the template wins; the component on the same object is only the fallback. The
// back action is not added here but handed over as a delegate, to run when the popup adds its back
// button. PrepareScreen also runs here, so Setup returns the parts to their hidden start.
void SurvivalTowerPopupController::Setup() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &SurvivalTowerPopupController::SetupBack);
  if (auto* tweens = tweensController.Get()) tweens->PrepareScreen();
  SetupTower();
}

void SurvivalTowerPopupController::LogOpened() {
  const Tower* tower = Tower::Instance();
  ::Orvandel::Log::Info(fmt::format("Survival tower: opened, floor {}, tickets {}/{}", tower->currentFloor() + 1,
                                    tower->tickets(), tower->ticketsLimit()));
}

// The back key takes the same route as the close button, so both get the lock check and the exit
// tween.
void SurvivalTowerPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(), ::Engine::Delegate<void()>::Bind(this, &SurvivalTowerPopupController::InitiateHidePopup));
}

// Rewrites everything from the manager without relying on what was shown before, which lets
// OnApplicationPause call it again on an open screen.
void SurvivalTowerPopupController::SetupTower() {
  Tower* tower = Tower::Instance();
  const Tower::floorData& floor = tower->GetCurrentFloorData();
  const int32_t current = tower->currentFloor();
  // The button's look follows the tickets as they are now; FightButton checks the manager once
  // more on a tap.
  SetFightButtonStatus(tower->tickets() > 0);
  ::Engine::SetActive(bottomFloorContainer, current > 0);
  // Floors are shown counting from 1.
  if (auto* label = floorLabel[0].Get()) label->SetParameter(0, std::to_string(current + 1) + VARNUtils::Ordinal(current + 1));
  // currentFloor counts from 0, so the floor above is two higher in shown numbers: with
  // currentFloor at 2, the first label reads floor 3 and this one floor 4.
  if (auto* label = floorLabel[1].Get()) label->SetParameter(0, std::to_string(current + 2) + VARNUtils::Ordinal(current + 2));
  if (Label* bonus = currentBonus.Get()) {
    bonus->GetGameObject()->SetActive(true);
    if (const std::optional<SurvivalTowerBonusGroup> group = SurvivalTowerBonusGroup::Of(floor)) {
      bonus->SetTextDirectly(group->UpperText());
      bonus->SetColor(group->color);
    } else {
      // The colour is reset together with the text; otherwise a refresh after a floor with a bonus
      // group would keep that group's colour.
      bonus->SetText("ID_NONE");
      bonus->SetColor(::Engine::Color::white());
    }
  }
  if (Label* best = floorBest.Get())
    best->SetTextDirectly(std::to_string(tower->floorBest()) + "/" +
                          std::to_string(SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies()));
  if (Label* tickets = ticketsLabel.Get())
    tickets->SetTextDirectly(std::to_string(tower->tickets()) + "/" + std::to_string(tower->ticketsLimit()));
  SetupFirstRewards();
  SetupDailyRewards();
}

// Gives the x places for 1 to 4 slots, for example -35 and 75 for two. Zero or more than four
// gives null, which LayOut takes as leaving things where they are. The tables are static, so the
// pointer stays valid after the return.
const float* SurvivalTowerPopupController::FirstRewardsLayout(size_t count) {
  static constexpr float kOne[] = {15}, kTwo[] = {-35, 75}, kThree[] = {-65, 15, 95}, kFour[] = {-85, -15, 55, 125};
  static constexpr const float* kLayouts[] = {nullptr, kOne, kTwo, kThree, kFour};
  return count < std::size(kLayouts) ? kLayouts[count] : nullptr;
}

// The same scheme with tighter steps: two tomes stand 70 apart and four stand 60 apart, against
// 110 and 70 for the first-clear slots.
const float* SurvivalTowerPopupController::DailyTomesLayout(size_t count) {
  static constexpr float kOne[] = {15}, kTwo[] = {-25, 45}, kThree[] = {-50, 15, 85}, kFour[] = {-80, -20, 40, 100};
  static constexpr const float* kLayouts[] = {nullptr, kOne, kTwo, kThree, kFour};
  return count < std::size(kLayouts) ? kLayouts[count] : nullptr;
}

// Hides all slots, then collects the ones with something to give, in slot order, and spreads them
// by their number. With only gold and a chest, slots 0 and 3 are shown and land at -35 and 75,
// leaving no gap for the two between.
void SurvivalTowerPopupController::SetupFirstRewards() {
  const Tower::floorData& floor = Tower::Instance()->GetCurrentFloorData();
  for (const Slot& slot : rewards) ::Engine::SetActive(slot.first, false);
  std::vector<::Engine::GameObject*> shown;
  const auto show = [&](size_t index, int32_t amount) {
    ShowAmount(rewards[index], amount);
    // A slot without an object takes no place in the row, so it does not shift the others.
    if (auto* object = rewards[index].first.Get()) shown.push_back(object);
  };
  if (floor.firstGold > 0) show(0, floor.firstGold);
  if (floor.firstDiamonds > 0) show(1, floor.firstDiamonds);
  if (floor.firstToms > 0) {
    show(2, floor.firstToms);
    // An empty sprite name leaves the book's picture as it was.
    if (const char* book = ItemIconBook::BookSpriteName(floor.tomType); *book && spriteBook) spriteBook->SetSprite(book);
  }
  // Count, the enum's end value, marks a floor without a chest; a chest is shown with the amount
  // 1.
  if (floor.firstChest != EnumChestType::Count) {
    show(3, 1);
    RankingEntry::SetSprite(std::string(EnumName(floor.firstChest)), spriteChest.Get());
  }
  LayOut(shown, FirstRewardsLayout(shown.size()));
}

// Works like the first-clear row for the tomes, but gold and ingots have their own objects and are
// placed as a pair. All of them are hidden first, because a refresh may bring fewer rewards than
// the last one.
void SurvivalTowerPopupController::SetupDailyRewards() {
  const Tower::dailyRewards daily = Tower::Instance()->GetDailyRewards();
  for (const Slot& slot : dailyRewards) ::Engine::SetActive(slot.first, false);
  ::Engine::SetActive(coinsObject, false);
  ::Engine::SetActive(inglotsObject, false);
  if (daily.gold > 0) {
    if (auto* label = coinsLabel.Get()) label->SetTextDirectly(std::to_string(daily.gold));
    ::Engine::SetActive(coinsObject, true);
  }
  if (daily.ingots >= 1) {
    if (auto* label = inglotsLabel.Get()) label->SetTextDirectly(std::to_string(daily.ingots));
    ::Engine::SetActive(inglotsObject, true);
  }
  // Side by side the two stand at -32 and 76; one alone takes 22, the midpoint between them.
  const bool both = daily.gold >= 1 && daily.ingots >= 1;
  if (auto* coins = coinsObject.Get()) ::Engine::SetLocalX(coins->GetTransform(), both ? -32.0f : 22.0f);
  if (auto* ingots = inglotsObject.Get()) ::Engine::SetLocalX(ingots->GetTransform(), both ? 76.0f : 22.0f);

  std::vector<::Engine::GameObject*> shown;
  // This order has to match the dailyRewards slots, because the index picks the slot. With only
  // fire and poison, slots 1 and 3 are shown and moved to -25 and 45.
  const int32_t tomes[] = {daily.lightningToms, daily.fireToms, daily.iceToms, daily.poisonToms};
  for (size_t i = 0; i < std::size(tomes); ++i) {
    if (tomes[i] <= 0) continue;
    ShowAmount(dailyRewards[i], tomes[i]);
    if (auto* object = dailyRewards[i].first.Get()) shown.push_back(object);
  }
  LayOut(shown, DailyTomesLayout(shown.size()));
  const bool anything = !shown.empty() || daily.gold > 0 || daily.ingots >= 1;
  ::Engine::SetActive(dailyRewardContainer, anything);
  // Ready is the value 1 exactly; every other value shows the time to the next reward instead.
  ShowClaim(Tower::Instance()->dailyRewardsReadyForCollect() == 1);
}

// One flag drives both containers, so the claim button and the countdown are not shown together.
void SurvivalTowerPopupController::ShowClaim(bool claimable) {
  ::Engine::SetActive(claimContainer, claimable);
  ::Engine::SetActive(nextRewardContainer, !claimable);
}

void SurvivalTowerPopupController::SetFightButtonStatus(bool active) {
  isActiveButtonFight = active;
  ::Engine::SetActive(buttonFight_Active, active);
  ::Engine::SetActive(buttonFight_Inactive, !active);
}

// ---------------------------------------------------------------- the daily countdown

void SurvivalTowerPopupController::StartTimer() {
  // Cancelling first keeps a restart from leaving two ticks running, which would count down twice
  // a second.
  CancelInvoke(TimerName);
  // Each start takes the server day's time afresh, so whatever the local count had drifted is
  // dropped.
  currentTime = OPLUX::MultiplayerState::remainingDayTime;
  if (Label* info = dailyRewardInfo.Get()) info->GetGameObject()->SetActive(currentTime > 0);
  SetTimeToEnd(currentTime);
  // The zero delay brings the first tick without a full second's wait: a start at 3600 is drawn
  // once and then goes to 3599 on that tick.
  InvokeRepeating(TimerName, 0, 1);
}

void SurvivalTowerPopupController::StopTimer() { CancelInvoke(TimerName); }

void SurvivalTowerPopupController::InvokeTimer() {
  --currentTime;
  SetTimeToEnd(currentTime);
}

void SurvivalTowerPopupController::SetTimeToEnd(int32_t seconds) {
  // Readiness is asked before the label is written, and from then on the label is left alone. This
  // only ever switches the claim area on; switching it off is left to ClaimButton and
  // SetupDailyRewards.
  if (Tower::Instance()->dailyRewardsReadyForCollect() == 1) {
    ShowClaim(true);
    return;
  }
  if (Label* info = dailyRewardInfo.Get()) info->SetParameter(0, ShortCountdown(seconds));
}

// ---------------------------------------------------------------- buttons

void SurvivalTowerPopupController::OnEnable() {
  BindButtons(true);
  StartTimer();
}

void SurvivalTowerPopupController::OnDisable() {
  BindButtons(false);
  StopTimer();
  // A restart still waiting from a resume would otherwise start the repeating tick on a disabled
  // screen.
  CancelInvoke(kResumeTimer);
  // Tickets or the daily reward may have changed while the screen was open, so the map's badge is
  // refreshed on leaving.
  RefreshModesMapBadge(ModesMapBadge::Tower);
}

// Covers a screen destroyed during its exit, before HidePopup could give the lock back.
void SurvivalTowerPopupController::OnDestroy() { closeLock_.Release(); }

// Acts only on the return to the app. The contents are refreshed at once, while the countdown is
// read again two seconds later; cancelling the waiting restart means several quick switches end in
// a single one.
void SurvivalTowerPopupController::OnApplicationPause(bool paused) {
  if (paused) return;
  CancelInvoke(kResumeTimer);
  Invoke(kResumeTimer, 2);
  SetupTower();
}

void SurvivalTowerPopupController::BindButtons(bool bind) {
  using Method = void (SurvivalTowerPopupController::*)();
  // Binding and unbinding go through the same table, so a button added here is also released in
  // OnDisable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &SurvivalTowerPopupController::InitiateHidePopup},
      {&buttonFight, &SurvivalTowerPopupController::FightButton},
      {&buttonClaim, &SurvivalTowerPopupController::ClaimButton},
      {&buttonInfo, &SurvivalTowerPopupController::InfoButton},
      {&buttonRanking, &SurvivalTowerPopupController::RankingButton}};
  ::Engine::BindClicks(this, buttons, bind);
}

void SurvivalTowerPopupController::FightButton() {
  if (BackKeyLocked() || !isActiveButtonFight) return;
  // The flag dates from the last SetupTower, so the ticket count itself is asked again before the
  // hero picker opens.
  if (Tower::Instance()->tickets() <= 0) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowSurvivalCharacterSelect();
}

void SurvivalTowerPopupController::ClaimButton() {
  if (BackKeyLocked()) return;
  Tower* tower = Tower::Instance();
  // Only the claim area's look stands between a tap and a second payout.
  if (tower->dailyRewardsReadyForCollect() != 1) return;
  tower->CollectDailyRewards();
  ::Orvandel::Log::Info("Survival tower: daily reward collected");
  // The flag shows whether the collection went through: if it is not 0 afterwards, the claim area
  // stays as it is.
  if (tower->dailyRewardsReadyForCollect() != 0) return;
  // The order matters: StartTimer asks for readiness again and has the last word on which of the
  // two areas is shown.
  ShowClaim(false);
  StartTimer();
}

void SurvivalTowerPopupController::InfoButton() {
  if (BackKeyLocked()) return;
  MentorController* mentor = MentorController::instance();
  if (!mentor) return;
  // The two stat titles are translated first and then fill the info text's places in this order.
  const std::string text = VARNPopupManager::LocalizedFormat(
      "ID_SURVIVAL_INFO", std::vector<std::string>{VARNPopupManager::Localized("ID_STAT_LIFESTEAL_TITLE"),
                                                   VARNPopupManager::Localized("ID_STAT_HPREGENERATION_TITLE")});
  mentor->Show(text, "ID_SURVIVAL_INFO", EnumMentorSide::Left, EnumMentorVisibility::Full,
               EnumSpeechBubblePosition::Up, true, true);
}

void SurvivalTowerPopupController::RankingButton() {
  if (BackKeyLocked()) return;
  // The leaderboard's entrance gives both back.
  QueueHoldingBackKeyAndInputOff("Survival tower: to the leaderboard",
                                 [](VARNPopupManager& popups) { popups.ShowSurvivalRanking(RankingCategory); });
}

// ---------------------------------------------------------------- closing

void SurvivalTowerPopupController::InitiateHidePopup() {
  if (BackKeyLocked()) return;
  RefreshModesMapBadge(ModesMapBadge::Tower);
  // Taken before the sound and the tween, so the lock check above turns away a second tap or back
  // key during the exit.
  closeLock_ = VARNBackButtonManager::Hold("popup SurvivalTower: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // Without a tween component the popup hides directly, so the lock is still given back.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

// The end of every close, called by the Out tween or directly. The lock is released even when no
// popup is set.
void SurvivalTowerPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  closeLock_.Release();
}

}  // namespace Quenthal
