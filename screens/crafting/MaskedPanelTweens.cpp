#include "screens/crafting/MaskedPanelTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;

void MaskedPanelTweens::SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

void MaskedPanelTweens::SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, 1});
}

void MaskedPanelTweens::HideMaskAndClose(float maskHiddenX, float closeHiddenY, float closeHiddenScale) {
  if (auto* mask = containerScreenMask.Get()) {
    ::Engine::SetLocalX(mask, maskHiddenX);
    SetActive(mask, false);
  }
  if (auto* close = buttonClose.Get()) {
    ::Engine::SetLocalY(close, closeHiddenY);
    SetScale(close, closeHiddenScale);
    SetActive(close, false);
  }
}

void MaskedPanelTweens::PlayParticles(bool loop, float speedA, float speedB) {
  const std::pair<::Engine::ParticleSystem*, float> systems[] = {{particlesMaskA.Get(), speedA},
                                                                 {particlesMaskB.Get(), speedB}};
  for (const auto& [system, speed] : systems) {
    if (!system) continue;
    system->SetLoop(loop);
    system->SetSimulationSpeed(speed);
    if (loop) system->Play();
  }
}

void MaskedPanelTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->PrepareHUD(true);
    if (TopHUDController* hud = TopHUDController::Instance()) {
      hud->DisableDiamondsButton(true, true);
      hud->DisableGoldButton(true, true);
    }
    entranceLock_ = VARNBackButtonManager::Hold(entranceHolder_);
    EntranceBegins();
    ::Engine::Handle<MaskedPanelTweens> self(this);
    InPopup([self] {
      if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->TweenHUD(EnumTopHudTweenMode::ShowCurrenciesOnly);
      MaskedPanelTweens* tweens = self.Get();
      if (!tweens) return;
      SetActive(tweens->containerScreenMask.Get(), false);
      tweens->EntranceEnds();
      tweens->entranceLock_.Release();
    });
    return;
  }
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->TweenHUD(EnumTopHudTweenMode::Hide);
  ExitBegins();
  ::Engine::Handle<MaskedPanelTweens> self(this);
  OutPopup([self] {
    MaskedPanelTweens* tweens = self.Get();
    if (!tweens) return;
    SetActive(tweens->containerScreenMask.Get(), false);
    SetActive(tweens->buttonClose.Get(), false);
    tweens->HideScreen();
  });
}

MotionRows MaskedPanelTweens::StartEntrance(float maskShownX) {
  run_.Kill();
  isTweening = true;
  ::Engine::Transform* mask = containerScreenMask.Get();
  SetActive(buttonClose.Get(), true);
  SetActive(mask, true);
  PlayParticles(true, ParticlesSpeedA, ParticlesSpeedB);
  MotionRows rows;
  if (mask) rows.Insert(0, Tweens::LocalMoveX(mask, maskShownX, MaskSeconds).SetEase(Ease::OutQuart));
  return rows;
}

void MaskedPanelTweens::FinishEntrance(MotionRows& rows, std::function<void()> onComplete) {
  ::Engine::Handle<MaskedPanelTweens> self(this);
  rows.Sequence().InsertCallback(MaskSeconds, [self] {
    if (MaskedPanelTweens* tweens = self.Get()) tweens->PlayParticles(false, ParticlesRunOutIn, ParticlesRunOutIn);
  });
  Play(rows, std::move(onComplete));
}

MotionRows MaskedPanelTweens::StartExit() {
  run_.Kill();
  isTweening = true;
  SetActive(containerScreenMask.Get(), true);
  return MotionRows();
}

void MaskedPanelTweens::FinishExit(MotionRows& rows, float maskHiddenX, std::function<void()> onComplete) {
  if (auto* mask = containerScreenMask.Get())
    rows.Insert(OutMaskAt, Tweens::LocalMoveX(mask, maskHiddenX, MaskSeconds).SetEase(Ease::OutQuart));
  ::Engine::Handle<MaskedPanelTweens> self(this);
  rows.Sequence()
      .InsertCallback(OutParticlesAt,
                      [self] {
                        if (MaskedPanelTweens* t = self.Get()) t->PlayParticles(true, ParticlesSpeedA, ParticlesSpeedB);
                      })
      .InsertCallback(OutParticlesStopAt,
                      [self] {
                        if (MaskedPanelTweens* t = self.Get())
                          t->PlayParticles(false, ParticlesRunOutOut, ParticlesRunOutOut);
                      })
      // The run lasts to the mask's end even without a mask.
      .InsertCallback(OutEnd, [] {});
  Play(rows, std::move(onComplete));
}

void MaskedPanelTweens::Play(MotionRows& rows, std::function<void()> onComplete) {
  ::Engine::Handle<MaskedPanelTweens> self(this);
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, onComplete = std::move(onComplete)] {
    if (MaskedPanelTweens* tweens = self.Get()) tweens->isTweening = false;
    if (onComplete) onComplete();
  });
}

}  // namespace Quenthal
