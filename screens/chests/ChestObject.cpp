/*
 * Animates a chest model with tween sequences on its closed lid and open container, and sets off
 * the matching sounds and particle groups. Two endless loops, the lid's idle shake and the glow's
 * pulse, start in OnEnable and run under fixed ids, so that the opening and the emptying can stop
 * them by name. Most durations go through T, which turns them into 0 under the quick option, so
 * the option is read before any sequence is built. Steps that run later hold handles instead of
 * raw pointers and do nothing once their object is gone.
 */
#include "screens/chests/ChestObject.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/CameraShake.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "screens/chests/ChestObjectParticlesController.h"
#include "screens/chests/ChestOpenPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

// Stays silent when no audio manager exists, so the animations never depend on one.
void Sound(const char* clip) {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

}  // namespace

void ChestObject::ReadOption() {
  quickChest = VARNSaveLoadManager::Instance().GetBoolFromCore(ChestOpenPopupController::QuickChestsKey, false);
}

void ChestObject::Start() {
  ReadOption();
  // Puts the open container in the pose where MoveAndScaleChest ends (y -200, scale 0.55), so a
  // quick chest is already settled when SetClosed(false) first shows it.
  if (quickChest)
    if (::Engine::GameObject* open = containerChestOpen.Get()) {
      ::Engine::SetLocalY(open->GetTransform(), OpenedY);
      open->GetTransform()->SetLocalScale({OpenedScale, OpenedScale, 1});
    }
  if (!camera)
    if (::Engine::Camera* main = ::Engine::Camera::Main()) camera = main;
}

void ChestObject::OnEnable() {
  // Read before StartIdle, whose durations depend on quickChest; a changed setting therefore takes
  // effect at the next enable.
  ReadOption();
  StartIdle();
  if (::Engine::Sprite* glow = spriteGlowInsideOpen.Get()) {
    glow->GetGameObject()->SetActive(true);
    ::Engine::Handle<::Engine::Sprite> held(glow);
    // Each enable starts a new pulse, so the old one goes first; otherwise two loops would write
    // the same sprite's alpha.
    Tweens::Kill(std::string(TweenChestOpenId));
    // The pulse starts from the alpha it finds: from 1 it swings between 1 and 0.7. Its one-second
    // duration does not go through T, so it also pulses in quick mode.
    Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
               [held](float a) {
                 if (auto* g = held.Get()) g->SetAlpha(a);
               },
               0.7f, 1.0f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, ::Engine::LoopType::Yoyo)
        .SetId(std::string(TweenChestOpenId))
        .SetUpdate(true)
        .SetTarget(glow->GetGameObject());
  }
}

// Both loops repeat without end and would not finish by themselves.
void ChestObject::OnDestroy() {
  Tweens::Kill(std::string(TweenChestClosedId));
  Tweens::Kill(std::string(TweenChestOpenId));
}

void ChestObject::StartIdle() {
  Tweens::Kill(std::string(TweenChestClosedId));
  ::Engine::Transform* lid = containerChestTopClosed.Get();
  // The old loop is stopped before this check, so a model without a lid ends up with no idle
  // animation.
  if (!lid) return;
  ::Engine::Sequence idle = Tweens::NewSequence();
  idle.Append(Tweens::ShakeRotation(lid, T(2.0f), Vector3{0.1f, 0, 2}, 8, 90, true).SetEase(Ease::InOutQuad));
  idle.AppendInterval(T(1.5f));
  // The shake overlaps a rest put first, so the chest waits a moment before its first shake ends.
  idle.PrependInterval(T(1.5f));
  idle.SetLoops(-1).SetId(std::string(TweenChestClosedId)).SetUpdate(true).SetTarget(GetGameObject());
}

void ChestObject::SetClosed(bool closed) {
  ::Engine::SetActive(containerChestClosed, closed);
  ::Engine::SetActive(containerChestOpen, !closed);
  if (ChestObjectParticlesController* ps = particlesController.Get()) {
    if (closed)
      ps->PlayClosed();
    else
      ps->PlayOpened();
  }
}

void ChestObject::ShakeCamera(float rotationTime, float rotationZ, int rotationVibrato, float positionTime,
                              float position, int positionVibrato) {
  ::Engine::Camera* cam = camera.Get();
  // In quick mode T makes the rotation time 0, so the camera is not shaken at all.
  if (!cam || rotationTime <= 0) return;
  const CameraShakeSpec spec{rotationTime, rotationZ, rotationVibrato, 30, positionTime, position, positionVibrato,
                             30, true};
  // The camera's position and z angle are read at the moment of the call and handed over as its
  // rest pose.
  ShakeCameraThenRest(*cam, spec, {cam->GetTransform()->LocalPosition(), cam->GetTransform()->LocalEulerZ()})
      .SetUpdate(true);
}

void ChestObject::PlayChestAnim(Step done) {
  // The idle loop turns the same lid as the opening shake, so it has to stop first.
  Tweens::Kill(std::string(TweenChestClosedId));
  ::Engine::Handle<ChestObject> self(this);
  ::Engine::Sequence open = Tweens::NewSequence();
  open.InsertCallback(0, [] { Sound(SoundEffects::Chest_Open); });
  if (::Engine::Transform* lid = containerChestTopClosed.Get()) {
    open.Insert(0, Tweens::ShakePosition(lid, T(2.0f), Vector3{0, -2, 0}, 10, 90, false, true));
    open.Insert(0, Tweens::ShakeRotation(lid, T(2.0f), Vector3{1, 0, 15}, 15, 90, true).SetEase(Ease::OutSine));
  }
  open.InsertCallback(0, [self] {
    if (ChestObject* c = self.Get()) c->ShakeCamera(c->T(1), 0.5f, 5, c->T(1), 3, 10);
  });
  open.InsertCallback(1, [self] {
    if (ChestObject* c = self.Get()) c->ShakeCamera(c->T(0.4f), 2, 10, c->T(0.5f), 10, 15);
  });
  // A fixed time that does not go through T: done comes at 1 s in quick mode too, while the normal
  // lid shakes last until 2 s. As part of the sequence, done is lost when the sequence is killed
  // by its id before then.
  open.InsertCallback(OpenCallbackTime, std::move(done));
  open.SetId(std::string(PlayChestAnimId)).SetUpdate(true).SetTarget(GetGameObject());
}

void ChestObject::MoveAndScaleChest(Step done) {
  ::Engine::GameObject* open = containerChestOpen.Get();
  ::Engine::Sequence move = Tweens::NewSequence();
  if (open) {
    ::Engine::Transform* t = open->GetTransform();
    move.Insert(0, Tweens::PunchScale(t, {0.15f, 0.15f, 0}, T(0.2f), 10, 2).SetEase(Ease::OutSine));
    // Starts when the punch ends, since both change the scale: the punch takes 0 to 0.2 s, the
    // move and the scaling 0.2 to 0.6 s, and done follows at 0.6 s.
    move.Insert(T(0.2f), Tweens::LocalMoveY(t, OpenedY, T(0.4f)).SetEase(Ease::InOutQuad));
    move.Insert(T(0.2f), Tweens::Scale(t, Vector3{OpenedScale, OpenedScale, OpenedScale}, T(0.4f))
                             .SetEase(Ease::InOutQuad));
  }
  if (done) move.OnComplete(std::move(done));
  move.SetId(std::string(MoveAndScaleChestId)).SetUpdate(true).SetTarget(GetGameObject());
}

void ChestObject::ForcedFinish() {
  ::Engine::GameObject* open = containerChestOpen.Get();
  if (!open) return;
  ::Engine::Transform* t = open->GetTransform();
  // Only quick mode makes this 0; the pose is then set directly, without a sequence. Otherwise the
  // tweens below start from wherever the chest stands, so a skip may come in the middle of a move.
  if (T(ForcedFinishTime) <= 0) {
    ::Engine::SetLocalY(t, OpenedY);
    t->SetLocalScale({OpenedScale, OpenedScale, 1});
    return;
  }
  ::Engine::Sequence finish = Tweens::NewSequence();
  finish.Insert(0, Tweens::LocalMoveY(t, OpenedY, ForcedFinishTime).SetEase(Ease::InOutQuad));
  finish.Insert(0, Tweens::Scale(t, Vector3{OpenedScale, OpenedScale, 1}, ForcedFinishTime).SetEase(Ease::InOutQuad));
  finish.SetUpdate(true).SetTarget(GetGameObject());
}

void ChestObject::ItemSpawn() {
  if (::Engine::GameObject* open = containerChestOpen.Get())
    Tweens::PunchScale(open->GetTransform(), {0.15f, 0.15f, 0}, T(0.35f), 10, 2)
        .SetEase(Ease::OutSine)
        .SetUpdate(true);
  // The sound and the sparks come even when there is no open container to punch.
  Sound(SoundEffects::Chest_ItemMove);
  if (ChestObjectParticlesController* ps = particlesController.Get()) ps->PlayNewItemSparks();
}

void ChestObject::Emptied() {
  // The endless pulse would keep writing the alpha against the fade below.
  Tweens::Kill(std::string(TweenChestOpenId));
  ::Engine::Sprite* glow = spriteGlowInsideOpen.Get();
  ::Engine::Handle<ChestObject> self(this);
  // Shared by both ways out: run at once in quick mode or without a glow sprite, otherwise when
  // the 0.25 s fade completes.
  auto after = [self] {
    ChestObject* c = self.Get();
    if (!c) return;
    ::Engine::SetActive(c->spriteGlowInsideOpen, false);
    if (ChestObjectParticlesController* ps = c->particlesController.Get()) ps->FadeOutLightShafts();
  };
  if (!glow || T(0.25f) <= 0) return after();
  ::Engine::Handle<::Engine::Sprite> held(glow);
  Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
             [held](float a) {
               if (auto* g = held.Get()) g->SetAlpha(a);
             },
             0.0f, 0.25f)
      .SetEase(Ease::InOutQuad)
      .SetUpdate(true)
      .SetTarget(glow->GetGameObject())
      .OnComplete(after);
}

void ChestObject::Hide(Step done) {
  Sound(SoundEffects::Chest_Out);
  ::Engine::Sequence hide = Tweens::NewSequence();
  if (::Engine::GameObject* open = containerChestOpen.Get()) {
    ::Engine::Transform* t = open->GetTransform();
    hide.Insert(0, Tweens::LocalMoveY(t, HiddenY, T(0.35f)).SetEase(Ease::OutQuad));
    // Coming from the settled scale of 0.55, the chest grows a little while it drops.
    hide.Insert(0, Tweens::Scale(t, 0.7f, T(0.35f)).SetEase(Ease::OutQuad));
  }
  // The caller's step runs before the closing sound. The callback owns done and touches no member,
  // so it needs no handle to the chest.
  hide.OnComplete([done = std::move(done)] {
    if (done) done();
    Sound(SoundEffects::Chest_ItemOut);
  });
  hide.SetUpdate(true).SetTarget(GetGameObject());
}

}  // namespace Quenthal
