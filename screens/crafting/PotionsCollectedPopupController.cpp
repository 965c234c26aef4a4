/*
 * Moves the brewed-potions list in and out and takes the popup through its closing steps. The
 * container waits hidden until the tweens component plays one sequence for the asked direction;
 * that sequence's end either gives back the entrance's locks or calls the controller's HidePopup.
 * A close therefore goes from InitiateHidePopup through the exit run to HidePopup, with closeLock_
 * held in between. Both closing steps read the choice from the boosts screen, so a chosen potion
 * has to be stored there before the close begins.
 */
#include "screens/crafting/PotionsCollectedPopupController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/potions/UICreatedPotionsController.h"
#include "screens/fight_entry/BoostsPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

constexpr float kHideSeconds = 0.35f;

// Also false when there is no boosts screen, so the closing steps simply leave out its animations.
// The choice is read again at each call, not kept here.
bool PotionChosen() {
  const BoostsPopupController* boosts = BoostsPopupController::Instance();
  return boosts && boosts->potionUsed.has_value();
}

}  // namespace

// ---- The motion ----------------------------------------------------------------------------------

void PotionsCollectedPopupTweens::Awake() {
  if (!potionsCollectedPopupController) potionsCollectedPopupController = GetComponent<PotionsCollectedPopupController>();
  PrepareScreen();
}

void PotionsCollectedPopupTweens::OnDestroy() { run_.Kill(); }

// TweenScreen sets only the end values, so the entrance starts from what is set here: by default y
// 494, scale 0.8 and a fully clear background.
void PotionsCollectedPopupTweens::PrepareScreen() {
  if (::Engine::Transform* container = containerCreatedPotions.Get()) {
    container->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(container, sPosContainerPotions);
    container->SetLocalScale({ScaleWaiting, ScaleWaiting, 1});
  }
  if (auto* background = spriteBackground.Get()) background->SetAlpha(0);
}

void PotionsCollectedPopupTweens::TweenScreen(EnumTweenDirection direction) {
  // One run at a time: a new direction ends the old run before its own tweens take hold of the
  // same container and background.
  run_.Kill();
  isTweening = true;
  ::Engine::Transform* container = containerCreatedPotions.Get();
  const bool in = direction == EnumTweenDirection::In;
  if (in && container) container->GetGameObject()->SetActive(true);
  run_ = Tweens::NewSequence();
  // The fade takes tweenTimeIn both ways, while the container leaves in tweenTimeOut. The exit,
  // and with it HidePopup, waits for the longer of the two.
  if (spriteBackground)
    run_.Join(SpriteAlphaTween(spriteBackground, in ? BackgroundAlphaShown : 0, UIConstants::tweenTimeIn)
                  .SetEase(Ease::InOutSine));
  if (container) {
    const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
    const Ease ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
    run_.Join(Tweens::LocalMoveY(container, in ? ePosContainerPotions : sPosContainerPotions, time).SetEase(ease))
        .Join(Tweens::Scale(container, in ? 1.0f : ScaleLeaving, time).SetEase(ease));
  }
  ::Engine::Handle<PotionsCollectedPopupTweens> self(this);
  // The callback holds a handle instead of the bare pointer, so if the screen is gone by the run's
  // end it returns without touching it.
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, in] {
    if (!self) return;
    self->isTweening = false;
    if (in) {
      self->ReleaseEntranceLocks();
      return;
    }
    if (::Engine::Transform* c = self->containerCreatedPotions.Get()) c->GetGameObject()->SetActive(false);
    if (PotionsCollectedPopupController* screen = self->potionsCollectedPopupController.Get()) screen->HidePopup();
  });
}

// ---- The screen ----------------------------------------------------------------------------------

void PotionsCollectedPopupController::Bind(bool bind) {
  // The same table serves binding and unbinding, so a button added here is also released in
  // OnDisable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (PotionsCollectedPopupController::*)()> buttons[] = {
      {&buttonClose, &PotionsCollectedPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void PotionsCollectedPopupController::OnEnable() { Bind(true); }

void PotionsCollectedPopupController::OnDisable() { Bind(false); }

void PotionsCollectedPopupController::Setup() {
  if (!popupController) popupController = GetComponent<PopupController>();
  // The back action is handed over through the popup's hook, not added here, so SetupBack runs
  // when the popup calls it.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &PotionsCollectedPopupController::SetupBack);
  if (auto* list = createdPotionsController.Get()) list->PopulateScroll();
}

void PotionsCollectedPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                    Action::Bind(this, &PotionsCollectedPopupController::InitiateHidePopup));
}

void PotionsCollectedPopupController::InitiateHidePopup() {
  // This also stops a second tap during the exit, since the close under way holds a level of its
  // own.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup PotionsCollected: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (PotionChosen())
    if (BoostsPopupController* boosts = BoostsPopupController::Instance()) boosts->TweenOutButtonCreatedPotions();
  // With a tweens component HidePopup comes from the exit's end; without one it has to be called
  // here, or the popup would stay open with its lock held.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void PotionsCollectedPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, Ease::InBack, kHideSeconds, false);
  closeLock_.Release();
  if (PotionChosen())
    if (BoostsPopupController* boosts = BoostsPopupController::Instance()) boosts->TweenInUsedPotion();
}

}  // namespace Quenthal
