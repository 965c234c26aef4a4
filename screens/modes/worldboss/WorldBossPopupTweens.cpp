/*
 * Moves the world boss screen's parts with two independent sequences: `run_` for the entrance and
 * exit, `panel_` for the rewards panel. PrepareScreen puts the parts at their start values,
 * TweenScreen picks the direction, and the completion of `run_` hands control back to the
 * controller through FinishSetup or HidePopup. Each new motion kills the one before it in the same
 * sequence, and `isTweening` is true from TweenScreen until completion.
 */
#include "screens/modes/worldboss/WorldBossPopupTweens.h"

#include <algorithm>

#include "app/widgets/ParticleStartStop.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/modes/worldboss/WorldBossPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

void SetScale(::Engine::Transform* t, float scale, float z) {
  if (t) t->SetLocalScale({scale, scale, z});
}

void ToggleTopHud(EnumTopHudState state) {
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(state);
}

// A step of nothing that makes a sequence last `seconds` without any part.
::Engine::Tween Lasting(float seconds) { return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, seconds); }

}  // namespace

// Ends both sequences with the object, so they don't go on moving the parts.
void WorldBossPopupTweens::OnDestroy() {
  run_.Kill();
  panel_.Kill();
}

// A missing screen counts as no boss, so the entrance then starts with the rewards panel hidden.
bool WorldBossPopupTweens::BossActive() const {
  const WorldBossPopupController* screen = worldBossPopupController.Get();
  return screen && screen->IsBossActive();
}

// Must run before the entrance, which animates from wherever the parts stand. The mask and both
// buttons are also switched off; InSequence switches them on again.
void WorldBossPopupTweens::PrepareScreen() {
  if (auto* mask = containerScreenMask.Get()) {
    ::Engine::SetLocalX(mask, MaskOffX);
    SetActive(mask, false);
  }
  if (auto* close = buttonClose.Get()) {
    ::Engine::SetLocalY(close, sPosButtonClose);
    SetScale(close, HiddenScale, HiddenScale);
    SetActive(close, false);
  }
  if (auto* left = containerLeftSide.Get()) ::Engine::SetLocalX(left, sPosContainerLeftSide);
  SetScale(containerLeaderboards.Get(), PanelsHiddenScale, 1);
  SetScale(containerRewards.Get(), PanelsHiddenScale, 1);
  if (auto* fight = containerFightButton.Get()) {
    ::Engine::SetLocalY(fight, sPosButtonFight);
    SetScale(fight, HiddenScale, HiddenScale);
    SetActive(fight, false);
  }
}

void WorldBossPopupTweens::TweenScreen(EnumTweenDirection direction) {
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    ToggleTopHud(EnumTopHudState::Hidden);
    InSequence();
    return;
  }
  ToggleTopHud(EnumTopHudState::VisibleFull);
  OutSequence();
}

void WorldBossPopupTweens::InSequence() {
  run_.Kill();
  SetActive(containerScreenMask.Get(), true);
  // Sets the panels without motion, so the entrance begins with the right layout for the boss
  // state.
  SetRewardsPanel(BossActive());
  for (auto* part : {buttonClose.Get(), containerLeftSide.Get(), containerFightButton.Get()}) SetActive(part, true);
  const float in = UIConstants::tweenTimeIn;
  const Ease ease = UIConstants::tweenEaseIn;
  run_ = Tweens::NewSequence();
  // The callbacks hold a handle and look the object up when they run, so one that fires after
  // destruction does nothing.
  const ::Engine::Handle<WorldBossPopupTweens> self(this);
  run_.InsertCallback(0, [self] {
    if (auto* t = self.Get()) {
      StartParticle(t->psMaskParticles1.Get(), 8);
      StartParticle(t->psMaskParticles2.Get(), 6);
    }
  });
  // The mask slides from 1310 to 0 in 0.5 seconds, and its sparks are faded out at that same
  // moment below.
  if (auto* mask = containerScreenMask.Get()) run_.Insert(0, Tweens::LocalMoveX(mask, 0, MaskTime).SetEase(Ease::OutQuart));
  if (auto* left = containerLeftSide.Get())
    run_.Insert(0, Tweens::LocalMoveX(left, ePosContainerLeftSide, in).SetEase(ease));
  for (auto* panel : {containerLeaderboards.Get(), containerRewards.Get()})
    if (panel) run_.Insert(0, Tweens::Scale(panel, 1.0f, in).SetEase(ease));
  run_.InsertCallback(MaskTime, [self] {
    if (auto* t = self.Get()) {
      StopParticleWithQuickFade(t->psMaskParticles1.Get(), 8);
      StopParticleWithQuickFade(t->psMaskParticles2.Get(), 8);
    }
  });
  // The buttons wait for both the mask and the side panel. If tweenTimeIn were 0.3, they would
  // drop at 0.5 and finish at 0.8; if it were 0.7, they would start at 0.7 and finish at 1.4.
  const float drop = std::max(MaskTime, in);
  const std::pair<::Engine::Transform*, float> drops[] = {{buttonClose.Get(), ePosButtonClose},
                                                          {containerFightButton.Get(), ePosButtonFight}};
  for (const auto& [part, y] : drops)
    if (part)
      run_.Insert(drop, Tweens::LocalMoveY(part, y, in).SetEase(ease)).Insert(drop, Tweens::Scale(part, 1.0f, in).SetEase(ease));
  // Keeps the full length when the template lacks some parts, so completion, and with it
  // FinishSetup, does not come early.
  run_.Insert(0, Lasting(drop + in));
  run_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* t = self.Get();
    if (!t) return;
    // The mask is removed before FinishSetup fills the panel, and the entrance locks are given
    // back last, once the screen is ready for input.
    t->isTweening = false;
    SetActive(t->containerScreenMask.Get(), false);
    if (auto* screen = t->worldBossPopupController.Get()) screen->FinishSetup();
    t->ReleaseEntranceLocks();
  });
}

void WorldBossPopupTweens::OutSequence() {
  run_.Kill();
  // The entrance left the mask switched off at x = 0, so switching it on covers the screen again
  // without a move.
  SetActive(containerScreenMask.Get(), true);
  const float out = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  run_ = Tweens::NewSequence();
  if (auto* left = containerLeftSide.Get())
    run_.Insert(0, Tweens::LocalMoveX(left, sPosContainerLeftSide, out).SetEase(ease));
  for (auto* panel : {containerLeaderboards.Get(), containerRewards.Get()})
    if (panel) run_.Insert(0, Tweens::Scale(panel, PanelsHiddenScale, out).SetEase(ease));
  // The exit uses the `s` positions, the same values PrepareScreen sets, so the parts end where an
  // entrance can start from them.
  const std::pair<::Engine::Transform*, float> lifts[] = {{containerFightButton.Get(), sPosButtonFight},
                                                          {buttonClose.Get(), sPosButtonClose}};
  for (const auto& [part, y] : lifts)
    if (part)
      run_.Insert(0, Tweens::LocalMoveY(part, y, out).SetEase(ease))
          .Insert(0, Tweens::Scale(part, HiddenScale, out).SetEase(ease));
  const ::Engine::Handle<WorldBossPopupTweens> self(this);
  run_.InsertCallback(0.1f, [self] {
    if (auto* t = self.Get()) {
      StartParticle(t->psMaskParticles1.Get(), 8);
      StartParticle(t->psMaskParticles2.Get(), 6);
    }
  });
  // The mask leaves only after the other parts have gone. With an out time of 0.3 it would move
  // from 0.3 to 0.8, which is also when the sequence ends.
  if (auto* mask = containerScreenMask.Get())
    run_.Insert(out, Tweens::LocalMoveX(mask, MaskOffX, MaskTime).SetEase(Ease::OutQuart));
  run_.InsertCallback(0.5f, [self] {
    if (auto* t = self.Get()) {
      StopParticleWithQuickFade(t->psMaskParticles1.Get(), 12);
      StopParticleWithQuickFade(t->psMaskParticles2.Get(), 12);
    }
  });
  run_.Insert(0, Lasting(out + MaskTime));
  run_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* t = self.Get();
    if (!t) return;
    // The parts are switched off before HidePopup, which hides the popup and releases the
    // controller's closing lock. The controller relies on this callback to finish closing.
    t->isTweening = false;
    for (auto* part : {t->containerFightButton.Get(), t->containerLeftSide.Get(), t->buttonClose.Get(),
                       t->containerScreenMask.Get()})
      SetActive(part, false);
    if (auto* screen = t->worldBossPopupController.Get()) screen->HidePopup();
  });
}

// Stops a panel motion under way, which would otherwise go on moving the boards away from the
// position set here. The leaderboards stand at -12.4 with the rewards panel shown and at -90
// without it.
void WorldBossPopupTweens::SetRewardsPanel(bool shown) {
  panel_.Kill();
  if (auto* boards = containerLeaderboards.Get())
    ::Engine::SetLocalY(boards, shown ? sPosContainerLeaderboards : ePosContainerLeaderboards);
  SetActive(containerRewards.Get(), shown);
}

void WorldBossPopupTweens::ShowRewardsPanel() {
  ::Engine::Transform* rewards = containerRewards.Get();
  // The controller calls this on each session update, so an already active panel must not start
  // its motion again.
  if (!rewards || rewards->GetGameObject()->ActiveSelf()) return;
  // Switched on before the move so that the rise from -600 to -330 can be seen, while the
  // leaderboards go up to -12.4 to make room.
  SetActive(rewards, true);
  panel_.Kill();
  panel_ = Tweens::NewSequence();
  panel_.Insert(0, Tweens::LocalMoveY(rewards, ePosContainerRewards, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseOut));
  if (auto* boards = containerLeaderboards.Get())
    panel_.Insert(0, Tweens::LocalMoveY(boards, sPosContainerLeaderboards, UIConstants::tweenTimeIn)
                         .SetEase(UIConstants::tweenEaseIn));
  panel_.SetUpdate(true).SetTarget(this);
}

void WorldBossPopupTweens::HideRewardsPanel() {
  ::Engine::Transform* rewards = containerRewards.Get();
  // An inactive panel is already hidden, so repeated updates without a boss change nothing.
  if (!rewards || !rewards->GetGameObject()->ActiveSelf()) return;
  panel_.Kill();
  panel_ = Tweens::NewSequence();
  panel_.Insert(0, Tweens::LocalMoveY(rewards, sPosContainerRewards, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseOut));
  if (auto* boards = containerLeaderboards.Get())
    panel_.Insert(0, Tweens::LocalMoveY(boards, ePosContainerLeaderboards, UIConstants::tweenTimeIn)
                         .SetEase(UIConstants::tweenEaseIn));
  const ::Engine::Handle<WorldBossPopupTweens> self(this);
  // The panel stays active while it sinks to -600 and is switched off only at the end; doing so
  // earlier would make it vanish in place.
  panel_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (auto* t = self.Get()) SetActive(t->containerRewards.Get(), false);
  });
}

}  // namespace Quenthal
