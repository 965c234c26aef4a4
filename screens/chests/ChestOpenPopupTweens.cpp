// The chest screen's animations: the entrance and exit, the chest's open,
// move and hide, the icons' entries, drops and falls, the items-left card's
// flip and the camera shake. Each named one runs under its id so the flow
// can stop it and ask whether it still runs.

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/CameraShake.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Tweens = ::Engine::Tweens;
using ::Engine::Ease;
using ::Engine::Vector3;

// Position strength of the camera shake by rarity; rotation follows it.
float ShakeStrength(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Rare: return 6;
    case EnumItemRarity::Epic: return 9;
    case EnumItemRarity::Legendary: return 12;
    case EnumItemRarity::Mythic: return 14;
    default: return 4;
  }
}

}  // namespace

void ChestOpenPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // Owned, so a chest destroyed mid-animation switches the input back on.
  inputOff_ = SharedManager::HoldUiInputOff("popup OpenChest: animation");
  ::Engine::Handle<ChestOpenPopupTweens> self(this);
  Play(
      direction,
      [this] {
        quickChests = VARNSaveLoadManager::Instance().GetBoolFromCore(ChestOpenPopupController::QuickChestsKey, false);
      },
      [self] {
        // Only the levels the request held: the presenting step's, and a chained chest's.
        if (self) self->ReleaseEntranceLocks();
        if (self) self->inputOff_.Release();
        SharedManager::EnableUiInput();
        if (!self) return;
        if (auto* controller = self->GetComponent<ChestOpenPopupController>()) controller->PopupInFinished();
      },
      callback);
}

void ChestOpenPopupTweens::OnDestroy() { cameraShake_.Kill(); }

void ChestOpenPopupTweens::PulseTapLabel() {
  ::Engine::Transform* label = transformLabelTapToOpen.Get();
  if (!label) return;
  Tweens::Kill(TapLabelPulseId);
  Tweens::Scale(label, Vector3{1.08f, 1.08f, 1}, 0.6f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetId(TapLabelPulseId);
}

void ChestOpenPopupTweens::HideBannerAndTapLabel() {
  Tweens::Kill(TapLabelPulseId);
  for (::Engine::Transform* t : {transformLabelTapToOpen.Get(), containerBanner.Get()}) {
    if (!t) continue;
    Tweens::Scale(t, Vector3{0, 0, 1}, T(0.25f)).SetEase(Ease::InBack).SetUpdate(true);
  }
}

void ChestOpenPopupTweens::PlayChestAnim(Step onOpen) {
  ::Engine::Sequence open = Tweens::NewSequence();
  if (::Engine::Transform* c = chest.Get())
    open.Insert(0, Tweens::ShakeRotation(c, T(ChestOpenCallbackTime), 6.0f, 14, 60, true));
  open.InsertCallback(T(ChestOpenCallbackTime), std::move(onOpen));
  open.SetId(PlayChestAnimId).SetUpdate(true).SetTarget(GetTransform());
}

void ChestOpenPopupTweens::ShowChestOpened() {
  if (auto* closed = chestClosed.Get()) closed->SetActive(false);
  if (auto* opened = chestOpened.Get()) opened->SetActive(true);
  if (::Engine::Transform* c = chest.Get()) c->SetLocalEulerZ(0);
}

void ChestOpenPopupTweens::MoveAndScaleChest(Step done, bool quick) {
  ::Engine::Transform* c = chest.Get();
  if (!c) {
    if (done) done();
    return;
  }
  const float time = quick ? 0.0f : T(MoveAndScaleTime);
  if (time <= 0) {
    // Finished at once, as a skip wants it.
    c->SetLocalPosition({c->LocalPosition().x, ChestOpenedY, c->LocalPosition().z});
    c->SetLocalScale({ChestOpenedScale, ChestOpenedScale, 1});
    if (done) done();
    return;
  }
  ::Engine::Sequence move = Tweens::NewSequence();
  move.Insert(0, Tweens::LocalMoveY(c, ChestOpenedY, time).SetEase(Ease::OutCubic));
  move.Insert(0, Tweens::Scale(c, Vector3{ChestOpenedScale, ChestOpenedScale, 1}, time).SetEase(Ease::OutCubic));
  if (done) move.OnComplete(std::move(done));
  move.SetId(MoveAndScaleChestId).SetUpdate(true).SetTarget(GetTransform());
}

void ChestOpenPopupTweens::IconEntry(const char* id, ::Engine::Transform* icon, Vector3 spot, float spotScale,
                                     float length, Step atStart, Step atSpot, Step end) {
  const float toSpot = T(IconAtSpotTime);
  ::Engine::Sequence entry = Tweens::NewSequence();
  entry.InsertCallback(0, std::move(atStart));
  entry.Insert(0, Tweens::Move(icon, spot, toSpot).SetEase(Ease::OutBack));
  entry.Insert(0, Tweens::Scale(icon, Vector3{spotScale, spotScale, 1}, toSpot).SetEase(Ease::OutBack));
  entry.InsertCallback(toSpot, std::move(atSpot));
  if (length > toSpot) entry.AppendInterval(length - toSpot);
  if (end) entry.OnComplete(std::move(end));
  entry.SetId(id).SetUpdate(true).SetTarget(GetTransform());
}

void ChestOpenPopupTweens::FlipItemsLeftCard(Step half, Step end) {
  ::Engine::Transform* card = itemsLeftCardBg.Get();
  const float halfTime = T(ItemsLeftFlipTime * 0.5f);
  ::Engine::Sequence flip = Tweens::NewSequence();
  if (card) {
    card->SetLocalScale({1, 1, 1});
    flip.Append(Tweens::ScaleX(card, 0, halfTime).SetEase(Ease::InSine));
  } else {
    flip.AppendInterval(halfTime);
  }
  flip.AppendCallback(std::move(half));
  if (card)
    flip.Append(Tweens::ScaleX(card, 1, halfTime).SetEase(Ease::OutSine));
  else
    flip.AppendInterval(halfTime);
  if (end) flip.OnComplete(std::move(end));
  flip.SetId(DecreaseItemsLeftId).SetUpdate(true).SetTarget(GetTransform());
}

void ChestOpenPopupTweens::ScaleItemsLeftCard(bool in) {
  ::Engine::Transform* card = itemsLeftCard.Get();
  if (!card) return;
  Tweens::Kill(card);
  if (in) {
    Tweens::Scale(card, Vector3{1, 1, 1}, T(0.25f)).SetEase(Ease::OutBack).SetUpdate(true);
    return;
  }
  ::Engine::Handle<::Engine::Transform> held(card);
  Tweens::Scale(card, Vector3{0, 0, 1}, T(0.2f))
      .SetEase(Ease::InBack)
      .SetUpdate(true)
      .OnComplete([held] {
        if (held) held->GetGameObject()->SetActive(false);
      });
}

void ChestOpenPopupTweens::HideChest(Step done) {
  ::Engine::Sequence hide = Tweens::NewSequence();
  if (::Engine::Transform* c = chest.Get())
    hide.Append(Tweens::Scale(c, Vector3{0, 0, 1}, T(HideChestTime)).SetEase(Ease::InBack));
  else
    hide.AppendInterval(T(HideChestTime));
  if (done) hide.OnComplete(std::move(done));
  hide.SetId(HideChestId).SetUpdate(true).SetTarget(GetTransform());
}

void ChestOpenPopupTweens::DropIcon(::Engine::Transform* icon, float by, float delay, float time, Step landed) {
  ::Engine::Tween drop = Tweens::MoveY(icon, icon->Position().y + by, time)
                             .SetEase(by < 0 && time > 0 ? Ease::OutCubic : Ease::Linear)
                             .SetDelay(delay)
                             .SetUpdate(true);
  if (landed) drop.OnComplete(std::move(landed));
}

void ChestOpenPopupTweens::ShakeCamera(EnumItemRarity rarity) {
  if (quickChests) return;
  auto* controller = GetComponent<ChestOpenPopupController>();
  ::Engine::Camera* cam = controller ? controller->camera.Get() : nullptr;
  if (!cam) return;
  const float strength = ShakeStrength(rarity);
  const CameraShakeSpec spec{0.4f, strength * 0.3f, 12, 40, 0.5f, strength, 18, 40, true};
  cameraShake_.Kill();
  cameraShake_ = ShakeCameraThenRest(*cam, spec, {cam->GetTransform()->LocalPosition(), 0});
  cameraShake_.SetUpdate(true);
}

}  // namespace Quenthal
