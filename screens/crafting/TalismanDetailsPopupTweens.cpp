/*
 * Runs three separate sequences: run_ for the way in and out, flow_ for the upgrade's celebration
 * and bump_ for the talisman's shake, so one can be killed without the others. Awake puts
 * everything in its start pose, from which TweenScreen and ItemUpgradeFlow animate. The
 * celebration calls back into the controller to stop its arrows and redraw, and the way out ends
 * in the controller's HidePopup. Callbacks keep handles and look the objects up again, because
 * these may be gone by the time a callback runs.
 */
#include "screens/crafting/TalismanDetailsPopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/crafting/talismans/UITalismanGroup.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

template <class T>
void SetShown(T* component, bool shown) {
  if (component) component->GetGameObject()->SetActive(shown);
}

// Leaves the sprite both transparent and switched off. A later fade must switch the object on
// first and then starts from the alpha given here.
void Prepare(::Engine::Sprite* sprite, ::Engine::Color colour) {
  if (!sprite) return;
  sprite->SetColor(colour);
  sprite->GetGameObject()->SetActive(false);
}

}  // namespace

// Fills spec only when it returns true, so the result must be checked before spec is used.
// Legendary, for example, gives rotation 8, 25, 50 and position 25, 30, 45. Both lists are
// positional: reordering the fields of Row or CameraShakeSpec would silently mix up the values.
bool TalismanDetailsPopupTweens::ShakeFor(EnumItemRarity rarity, CameraShakeSpec& spec) {
  struct Row {
    float rotation;
    int rotationVibrato;
    float rotationRandomness, position;
    int positionVibrato;
    float positionRandomness;
  };
  Row row{};
  switch (rarity) {
    case EnumItemRarity::Common: row = {2, 10, 30, 10, 15, 30}; break;
    case EnumItemRarity::Rare: row = {4, 15, 40, 15, 20, 35}; break;
    case EnumItemRarity::Epic: row = {6, 20, 45, 20, 25, 40}; break;
    case EnumItemRarity::Legendary: row = {8, 25, 50, 25, 30, 45}; break;
    default: return false;
  }
  spec = {0.4f, row.rotation, row.rotationVibrato, row.rotationRandomness, 0.5f, row.position, row.positionVibrato,
          row.positionRandomness, true};
  return true;
}

void TalismanDetailsPopupTweens::Awake() {
  if (!controller) controller = GetComponent<TalismanDetailsPopupController>();
  PrepareScreen();
}

// A camera set by the template wins; then comes the main camera, and last the one that draws this
// object's layer. If none is found, ShakeCamera does nothing and the rest of the celebration still
// plays.
void TalismanDetailsPopupTweens::Start() {
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
}

// The pose must match the end of the way out: detailsStartY and scale 0.7. The entrance tweens
// only y and scale, so x and z are settled here.
void TalismanDetailsPopupTweens::PrepareScreen() {
  if (auto* details = containerDetails.Get()) {
    details->SetLocalPosition({DetailsX, detailsStartY, DetailsZ});
    details->SetLocalScale({0.7f, 0.7f, 1});
    details->GetGameObject()->SetActive(false);
  }
  if (auto* background = spriteBackground.Get()) background->SetAlpha(0);
  PrepareUpgradeElements();
}

void TalismanDetailsPopupTweens::PrepareUpgradeElements() {
  Prepare(spriteTalismanMask.Get(), {1, 1, 1, 0});
  Prepare(spriteOuterGlow.Get(), UIConstants::colorUIGreen.WithAlpha(0));
  Prepare(spriteUpgradeDimmer.Get(), {0, 0, 0, 0});
  // Only the alpha is reset here, so this dimmer keeps the colour it was given elsewhere, unlike
  // the sprites above.
  if (auto* info = spriteInformationDimmer.Get()) {
    info->SetAlpha(0);
    info->GetGameObject()->SetActive(false);
  }
}

void TalismanDetailsPopupTweens::ResetUpgradeDimmer() { Prepare(spriteUpgradeDimmer.Get(), {0, 0, 0, 0}); }

// This fade plays beside run_ and is not joined to it, so the completion of run_ does not wait for
// it. The way out takes 0.4 s here, whatever tweenTimeOut is.
void TalismanDetailsPopupTweens::TweenBackgroundAlpha(::Engine::Sprite* sprite, float alpha, bool in) {
  if (!sprite) return;
  SpriteAlphaTween(sprite, alpha, in ? UIConstants::tweenTimeIn : 0.4f)
      .SetEase(Ease::InOutSine)
      .SetUpdate(true)
      .SetTarget(this);
}

void TalismanDetailsPopupTweens::TweenScreen(EnumTweenDirection direction) {
  ::Engine::Transform* details = containerDetails.Get();
  const ::Engine::Handle<TalismanDetailsPopupTweens> self(this);
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  if (direction == EnumTweenDirection::In) {
    entranceLock_ = VARNBackButtonManager::Hold("popup TalismanDetails: entrance");
    if (details) {
      details->GetGameObject()->SetActive(true);
      run_.Join(Tweens::LocalMoveY(details, detailsEndY, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn))
          .Join(Tweens::Scale(details, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    }
    TweenBackgroundAlpha(spriteBackground.Get(), BackgroundAlpha, true);
    // The zero interval is appended even when there is no details container, so the completion
    // that ends isTweening and releases the entrance lock does not depend on the moves above.
    run_.AppendInterval(0).SetUpdate(true).SetTarget(this).OnComplete([self] {
      if (auto* tweens = self.Get()) {
        tweens->isTweening = false;
        tweens->entranceLock_.Release();
      }
    });
    return;
  }
  if (details)
    run_.Join(Tweens::LocalMoveY(details, detailsStartY, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut))
        .Join(Tweens::Scale(details, 0.7f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
  TweenBackgroundAlpha(spriteBackground.Get(), 0, false);
  run_.AppendInterval(0).SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (auto* d = tweens->containerDetails.Get()) d->GetGameObject()->SetActive(false);
    // Called last, once this object's own state is settled, because the controller closes the
    // popup from here.
    if (auto* screen = tweens->controller.Get()) screen->HidePopup();
  });
}

void TalismanDetailsPopupTweens::ShakeCamera(EnumItemRarity rarity) {
  ::Engine::Camera* cam = camera.Get();
  CameraShakeSpec spec{};
  if (!cam || !ShakeFor(rarity, spec)) return;
  // The UI camera's rest pose, not zero: it stands back from the popups.
  if (!std::exchange(restTaken_, true)) {
    restPosition_ = cam->GetTransform()->LocalPosition();
    restRotation_ = cam->GetTransform()->LocalEulerZ();
  }
  ShakeCameraThenRest(*cam, spec, {restPosition_, restRotation_}).SetUpdate(true);
}

// A punch and two shakes play together, and the completion then writes the exact rest pose, so
// repeated upgrades cannot let the talisman drift.
void TalismanDetailsPopupTweens::BumpTalisman() {
  ::Engine::Transform* t = containerTalisman.Get();
  if (!t) return;
  bump_.Kill(true);
  const ::Engine::Handle<::Engine::Transform> handle(t);
  bump_ = Tweens::NewSequence()
              .Join(Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f, 6, 3).SetEase(Ease::OutSine))
              .Join(Tweens::ShakeRotation(t, 1, 2.0f, 50, 40).SetEase(Ease::OutQuart))
              .Join(Tweens::ShakePosition(t, 1, ::Engine::Vector3{5, 5, 0}, 20, 120, true).SetEase(Ease::OutQuart))
              .SetUpdate(true)
              .SetTarget(this)
              .OnComplete([handle] {
                ::Engine::Transform* talisman = handle.Get();
                if (!talisman) return;
                talisman->SetLocalScale({TalismanRestScale, TalismanRestScale, 1});
                talisman->SetLocalEulerZ(0);
                // The current z is kept because the celebration has moved the talisman to
                // TalismanFlowZ and returns it only in EndFlow; the z of TalismanRestPlace is not
                // used.
                const float z = talisman->LocalPosition().z;
                talisman->SetLocalPosition({TalismanRestPlace.x, TalismanRestPlace.y, z});
              });
}

void TalismanDetailsPopupTweens::FadeOutUpgradeArrow() {
  ::Engine::Sprite* arrow = spriteUpgradeArrow.Get();
  if (!arrow) return;
  const ::Engine::Handle<::Engine::Sprite> handle(arrow);
  const ::Engine::Handle<TalismanDetailsPopupController> screen = controller;
  SpriteAlphaTween(handle, 0, 0.2f).SetUpdate(true).SetTarget(this).OnComplete([handle, screen] {
    // The loop is stopped before the colour is restored, and the object is switched off before it
    // turns white again, so the arrow does not flash at full alpha. It is then ready for the next
    // time it is shown.
    if (auto* c = screen.Get()) c->StopUpgradeArrow();
    if (!handle) return;
    handle->GetGameObject()->SetActive(false);
    handle->SetColor(::Engine::Color::white());
  });
}

void TalismanDetailsPopupTweens::PlayParticlesUpgrade() {
  for (auto* particles : {psUpgrade1.Get(), psUpgrade2.Get()})
    if (particles) particles->Play();
}

// Every time below counts from the start of flow_, so the steps overlap by their numbers and not
// by their order in the code. onComplete runs from EndFlow, and not at all if this object is gone
// by then.
void TalismanDetailsPopupTweens::ItemUpgradeFlow(std::function<void()> onComplete) {
  flow_.Kill();
  // Must come before the SetShown calls, since it switches the same sprites off. They are then
  // switched on at alpha 0, and nothing shows until the fades begin.
  PrepareUpgradeElements();
  isUpgradeFlowRunning = true;
  flowInputOff_ = SharedManager::HoldUiInputOff("popup TalismanDetails: upgrade");
  flowBackKey_ = VARNBackButtonManager::Hold("popup TalismanDetails: upgrade");

  ::Engine::Sprite* dimmer = spriteUpgradeDimmer.Get();
  ::Engine::Sprite* mask = spriteTalismanMask.Get();
  ::Engine::Sprite* info = spriteInformationDimmer.Get();
  SetShown(dimmer, true);
  SetShown(mask, true);
  SetShown(info, true);
  if (auto* t = containerTalisman.Get()) ::Engine::SetLocalZ(t, TalismanFlowZ);
  FadeOutUpgradeArrow();
  ShakeCamera(EnumItemRarity::Legendary);

  const ::Engine::Handle<TalismanDetailsPopupTweens> self(this);
  flow_ = Tweens::NewSequence();
  if (dimmer) flow_.Insert(0, SpriteAlphaTween(dimmer, 0.85f, 0.4f).SetEase(Ease::InOutSine));
  if (info) flow_.Insert(0, SpriteAlphaTween(info, 1, 0.4f).SetEase(Ease::InOutSine));
  if (mask) {
    // The mask fades in from 0.4 s for 0.55 s and so is full at 0.95 s, exactly when the fade out
    // starts. That ends at 1.25 s, before the redraw at 1.35 s. Changing one duration means moving
    // the matching moment.
    flow_.Insert(MaskInAt, SpriteAlphaTween(mask, 1, 0.55f).SetEase(Ease::InOutSine));
    flow_.Insert(MaskOutAt, SpriteAlphaTween(mask, 0, 0.3f).SetEase(Ease::OutQuint));
  }
  flow_.InsertCallback(BumpAt, [self] {
    auto* tweens = self.Get();
    if (!tweens) return;
    if (auto* screen = tweens->controller.Get()) screen->StopStatisticArrows();
    tweens->BumpTalisman();
    tweens->PlayParticlesUpgrade();
    tweens->ShakeCamera(EnumItemRarity::Legendary);
  });
  // The redraw falls while the information dimmer is still at alpha 1; it starts to lift only at
  // 1.75 s. The buttons are refreshed before the details.
  flow_.InsertCallback(RedrawAt, [self] {
    auto* tweens = self.Get();
    if (!tweens) return;
    if (UITalismanGroup* group = UITalismanGroup::Instance()) group->RefreshButtons();
    if (auto* screen = tweens->controller.Get()) screen->Refresh();
  });
  if (dimmer) flow_.Insert(RedrawAt, SpriteAlphaTween(dimmer, 0, 0.4f));
  // Starts at 1.75 s and lasts 0.4 s, so it ends at 2.15 s, which is FlowEnd. A longer fade would
  // be cut off by EndFlow, which sets the alpha to 0.
  if (info) flow_.Insert(InfoDimmerOutAt, SpriteAlphaTween(info, 0, 0.4f));
  flow_.InsertCallback(FlowEnd, [self, onComplete = std::move(onComplete)] {
    if (auto* tweens = self.Get()) tweens->EndFlow(onComplete);
  });
  flow_.SetUpdate(true).SetTarget(this);
}

void TalismanDetailsPopupTweens::EndFlow(const std::function<void()>& onComplete) {
  ResetUpgradeDimmer();
  PrepareUpgradeElements();
  // Without restTaken_ the stored pose is still the zeros it was declared with, and writing those
  // would move a camera that was never shaken.
  if (::Engine::Camera* cam = camera.Get(); cam && restTaken_) {
    cam->GetTransform()->SetLocalEulerZ(restRotation_);
    cam->GetTransform()->SetLocalPosition(restPosition_);
  }
  if (auto* t = containerTalisman.Get()) ::Engine::SetLocalZ(t, TalismanRestZ);
  isUpgradeFlowRunning = false;
  flowInputOff_.Release();
  flowBackKey_.Release();
  // Runs after input and the back key are released and the flag is cleared, so the callback may
  // start something that needs them, even another celebration.
  if (onComplete) onComplete();
}

}  // namespace Quenthal
