/*
 * Runs the crafting panels' entrance and exit around the mask sweep. TweenScreen prepares the top
 * bar and the back-key level, then hands a completion to the screen's InPopup or OutPopup. These
 * open a run with a Start call, add their parts and close it with the matching Finish call, which
 * ends in Play. Play keeps the sequence in `run_`, so the next Start call can kill it.
 */
#include "screens/crafting/MaskedPanelTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

// Null is accepted here and in SetScale, so callers can pass a handle's Get() unchecked.
void MaskedPanelTweens::SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

void MaskedPanelTweens::SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, 1});
}

// Built afresh from the template's handles on each call, so no sweep object has to be kept in step
// with them.
ScreenMaskSweep MaskedPanelTweens::Sweep() const {
  return {containerScreenMask, particlesMaskA, particlesMaskB, ScreenMaskSweep::RunOut::FinishCycle};
}

void MaskedPanelTweens::HideMaskAndClose(float maskHiddenX, float closeHiddenY, float closeHiddenScale) {
  Sweep().Hide(maskHiddenX);
  if (auto* close = buttonClose.Get()) {
    ::Engine::SetLocalY(close, closeHiddenY);
    SetScale(close, closeHiddenScale);
    SetActive(close, false);
  }
}

void MaskedPanelTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->PrepareHUD(true);
    if (TopHUDController* hud = TopHUDController::Instance()) {
      hud->DisableDiamondsButton(true, true);
      hud->DisableGoldButton(true, true);
    }
    // Held before the screen's own steps and before the motion starts, so the key is already
    // locked when either runs.
    entranceLock_ = VARNBackButtonManager::Hold(entranceHolder_);
    EntranceBegins();
    ::Engine::Handle<MaskedPanelTweens> self(this);
    InPopup([self] {
      if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->TweenHUD(EnumTopHudTweenMode::ShowCurrenciesOnly);
      MaskedPanelTweens* tweens = self.Get();
      if (!tweens) return;
      // The order matters: the mask goes off first, then EntranceEnds runs with the back key still
      // locked, and only then can the screen be closed.
      tweens->Sweep().SwitchOff();
      tweens->EntranceEnds();
      tweens->entranceLock_.Release();
      // The opener's levels (a modes map building's tap) go back with it.
      tweens->ReleaseEntranceLocks();
    });
    return;
  }
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->TweenHUD(EnumTopHudTweenMode::Hide);
  ExitBegins();
  ::Engine::Handle<MaskedPanelTweens> self(this);
  OutPopup([self] {
    MaskedPanelTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->Sweep().SwitchOff();
    SetActive(tweens->buttonClose.Get(), false);
    // Last, because it hands over to the controller, which gives back the top bar and hides the
    // popup.
    tweens->HideScreen();
  });
}

MotionRows MaskedPanelTweens::StartEntrance(float maskShownX) {
  // The old run is killed before isTweening is set, and its completion never runs, so it cannot
  // clear the flag under the new run.
  run_.Kill();
  isTweening = true;
  SetActive(buttonClose.Get(), true);
  MotionRows rows;
  Sweep().AddEntrance(rows.Sequence(), maskShownX);
  return rows;
}

void MaskedPanelTweens::FinishEntrance(MotionRows& rows, std::function<void()> onComplete) {
  Play(rows, std::move(onComplete));
}

MotionRows MaskedPanelTweens::StartExit() {
  run_.Kill();
  isTweening = true;
  return MotionRows();
}

void MaskedPanelTweens::FinishExit(MotionRows& rows, float maskHiddenX, std::function<void()> onComplete) {
  // The mask is added after the screen's parts, so the sequence already holds their moves when the
  // sweep back is put in.
  Sweep().AddExit(rows.Sequence(), maskHiddenX);
  Play(rows, std::move(onComplete));
}

void MaskedPanelTweens::Play(MotionRows& rows, std::function<void()> onComplete) {
  ::Engine::Handle<MaskedPanelTweens> self(this);
  // The run ignores the time scale, so it also plays while the game is paused by it. The
  // completion finds this object through a handle.
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, onComplete = std::move(onComplete)] {
    // Cleared before `onComplete`, so the callback already sees the motion as ended and may start
    // another run. An empty callback is allowed.
    if (MaskedPanelTweens* tweens = self.Get()) tweens->isTweening = false;
    if (onComplete) onComplete();
  });
}

}  // namespace Quenthal
