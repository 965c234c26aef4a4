#include "screens/crafting/EnchantmentsPopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/inventory/MotionRows.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

void SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, 1});
}

}  // namespace

void EnchantmentsPopupTweens::Awake() {
  if (!controller) controller = GetComponent<EnchantmentsPopupController>();
  PrepareScreen();
}

void EnchantmentsPopupTweens::PrepareScreen() {
  if (auto* mask = containerScreenMask.Get()) {
    ::Engine::SetLocalX(mask, sPosScreenMask);
    SetActive(mask, false);
  }
  if (auto* close = buttonClose.Get()) {
    ::Engine::SetLocalY(close, sPosButtonClose);
    SetScale(close, CloseScaleOut);
    SetActive(close, false);
  }
  if (auto* tomes = containerTomes.Get()) {
    ::Engine::SetLocalY(tomes, sPosContainerTomes);
    SetScale(tomes, TomesScaleOut);
  }
  if (auto* left = containerLeftSide.Get()) {
    ::Engine::SetLocalX(left, sPosContainerLeftSide);
    SetScale(left, SidesScaleOut);
  }
  if (auto* right = containerRightBottom.Get()) {
    ::Engine::SetLocalY(right, sPosContainerRightBottom);
    SetScale(right, SidesScaleOut);
  }
}

void EnchantmentsPopupTweens::PlayParticles(bool loop, float speedA, float speedB) {
  const std::pair<::Engine::ParticleSystem*, float> systems[] = {{particlesMaskA.Get(), speedA},
                                                                 {particlesMaskB.Get(), speedB}};
  for (const auto& [system, speed] : systems) {
    if (!system) continue;
    system->SetLoop(loop);
    system->SetSimulationSpeed(speed);
    if (loop) system->Play();
  }
}

void EnchantmentsPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->PrepareHUD(true);
    if (TopHUDController* hud = TopHUDController::Instance()) {
      hud->DisableDiamondsButton(true, true);
      hud->DisableGoldButton(true, true);
    }
    entranceLock_ = VARNBackButtonManager::Hold("popup Enchantments: entrance");
    ::Engine::Handle<EnchantmentsPopupTweens> self(this);
    InPopup([self] {
      if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->TweenHUD(EnumTopHudTweenMode::ShowCurrenciesOnly);
      if (EnchantmentsPopupTweens* tweens = self.Get()) {
        SetActive(tweens->containerScreenMask.Get(), false);
        tweens->entranceLock_.Release();
      }
    });
    return;
  }
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->TweenHUD(EnumTopHudTweenMode::Hide);
  ::Engine::Handle<EnchantmentsPopupTweens> self(this);
  OutPopup([self] {
    EnchantmentsPopupTweens* tweens = self.Get();
    if (!tweens) return;
    SetActive(tweens->containerScreenMask.Get(), false);
    SetActive(tweens->buttonClose.Get(), false);
    if (EnchantmentsPopupController* screen = tweens->controller.Get()) screen->HidePopup();
  });
}

void EnchantmentsPopupTweens::InPopup(std::function<void()> onComplete) {
  run_.Kill();
  isTweening = true;
  constexpr float kTime = UIConstants::tweenTimeIn;
  constexpr Ease kEase = UIConstants::tweenEaseIn;
  ::Engine::Transform* close = buttonClose.Get();
  ::Engine::Transform* mask = containerScreenMask.Get();
  SetActive(close, true);
  SetActive(mask, true);
  PlayParticles(true, ParticlesSpeedA, ParticlesSpeedB);
  MotionRows rows;
  if (mask) rows.Insert(0, Tweens::LocalMoveX(mask, ePosScreenMask, MaskSeconds).SetEase(Ease::OutQuart));
  rows.MoveYAt(MaskSeconds, close, ePosButtonClose, kTime, kEase)
      .ScaleAt(MaskSeconds, close, 1, kTime, kEase)
      .MoveYAt(MaskSeconds, containerTomes.Get(), ePosContainerTomes, kTime, kEase)
      .ScaleAt(MaskSeconds, containerTomes.Get(), 1, kTime, kEase)
      .ScaleAt(MaskSeconds, containerLeftSide.Get(), 1, kTime, kEase)
      .MoveYAt(MaskSeconds, containerRightBottom.Get(), ePosContainerRightBottom, kTime, kEase)
      .ScaleAt(MaskSeconds, containerRightBottom.Get(), 1, kTime, kEase);
  if (auto* left = containerLeftSide.Get())
    rows.Insert(MaskSeconds, Tweens::LocalMoveX(left, ePosContainerLeftSide, kTime).SetEase(kEase));
  ::Engine::Handle<EnchantmentsPopupTweens> self(this);
  rows.Sequence().InsertCallback(MaskSeconds, [self] {
    if (EnchantmentsPopupTweens* tweens = self.Get()) tweens->PlayParticles(false, ParticlesRunOutIn, ParticlesRunOutIn);
  });
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, onComplete = std::move(onComplete)] {
    if (EnchantmentsPopupTweens* tweens = self.Get()) tweens->isTweening = false;
    if (onComplete) onComplete();
  });
}

void EnchantmentsPopupTweens::OutPopup(std::function<void()> onComplete) {
  run_.Kill();
  isTweening = true;
  constexpr float kTime = UIConstants::tweenTimeOut;
  constexpr Ease kEase = UIConstants::tweenEaseOut;
  ::Engine::Transform* mask = containerScreenMask.Get();
  SetActive(mask, true);
  MotionRows rows;
  rows.MoveY(buttonClose.Get(), sPosButtonClose, kTime, kEase)
      .Scale(buttonClose.Get(), CloseScaleOut, kTime, kEase)
      .MoveY(containerTomes.Get(), sPosContainerTomes, kTime, kEase)
      .Scale(containerTomes.Get(), CloseScaleOut, kTime, kEase)
      .MoveX(containerLeftSide.Get(), sPosContainerLeftSide, kTime, kEase)
      .Scale(containerLeftSide.Get(), CloseScaleOut, kTime, kEase)
      .MoveY(containerRightBottom.Get(), sPosContainerRightBottom, kTime, kEase)
      .Scale(containerRightBottom.Get(), CloseScaleOut, kTime, kEase);
  if (mask) rows.Insert(OutMaskAt, Tweens::LocalMoveX(mask, sPosScreenMask, MaskSeconds).SetEase(Ease::OutQuart));
  ::Engine::Handle<EnchantmentsPopupTweens> self(this);
  rows.Sequence()
      .InsertCallback(OutParticlesAt,
                      [self] {
                        if (EnchantmentsPopupTweens* t = self.Get())
                          t->PlayParticles(true, ParticlesSpeedA, ParticlesSpeedB);
                      })
      .InsertCallback(OutParticlesStopAt, [self] {
        if (EnchantmentsPopupTweens* t = self.Get()) t->PlayParticles(false, ParticlesRunOutOut, ParticlesRunOutOut);
      });
  // The run lasts to the mask's end even without a mask.
  rows.Sequence().InsertCallback(OutEnd, [] {});
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, onComplete = std::move(onComplete)] {
    if (EnchantmentsPopupTweens* tweens = self.Get()) tweens->isTweening = false;
    if (onComplete) onComplete();
  });
}

}  // namespace Quenthal
