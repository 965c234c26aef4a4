/*
 * Animates a won champions point with two sequences: flight_, which carries the chest icon into
 * the widget, and flash_, which covers the widget's change to its ready state. AddPoint resets the
 * visuals, builds the flight and stores the caller's action; the last step of the flight is
 * AddPointFinished, which hides the parts, starts the flash if the widget is ready to open, and
 * then runs that action. Both sequences call back into this object, so OnDestroy kills them.
 */
#include "screens/chests/UIChampionsChestTweens.h"

#include "app/widgets/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/ChampionsChest.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void Play(const ::Engine::Handle<::Engine::ParticleSystem>& ps) {
  if (auto* p = ps.Get()) p->Play();
}

template <class T>
void SetActive(const ::Engine::Handle<T>& component, bool active) {
  if (auto* c = component.Get()) c->GetGameObject()->SetActive(active);
}

void Transparent(const ::Engine::Handle<::Engine::SlicedSprite>& sprite) {
  if (auto* s = sprite.Get()) s->SetAlpha(0);
}

::Engine::Tween Alpha(const ::Engine::Handle<::Engine::SlicedSprite>& sprite, float alpha, float time) {
  return SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(sprite.Get()), alpha, time);
}

// The outline's size, by a factor of its base.
::Engine::Tween OutlineSize(const ::Engine::Handle<::Engine::SlicedSprite>& outline, ::Engine::Vector2 end, float time) {
  // Both callbacks keep a copy of the handle, so the tween can outlive the argument. With the
  // outline gone, reads give a zero size and writes do nothing.
  return Tweens::To(
      [outline] {
        const auto* o = outline.Get();
        return o ? o->Dimensions() : ::Engine::Vector2{};
      },
      [outline](::Engine::Vector2 size) {
        if (auto* o = outline.Get()) o->SetDimensions(size);
      },
      end, time);
}

}  // namespace

void UIChampionsChestTweens::AddPoint(Action actionOnComplete) {
  // Must precede switching the container on: the kill handler of an earlier flight switches the
  // same container off.
  flight_.Kill();
  ::Engine::GameObject* container = containerChest.Get();
  // Without a container there is nothing to fly, but the action still runs, so a caller waiting
  // for the landing goes on.
  if (!container) {
    actionOnComplete.InvokeIfSet();
    return;
  }
  container->SetActive(true);
  switch (currentStartingPoint) {
    case StartingPoint::ArenaBattle: tStartPoint = tStartPointArenaBattle; break;
    case StartingPoint::PvpBattle: tStartPoint = tStartPointPvpBattle; break;
    case StartingPoint::SpecialEvents: tStartPoint = tStartPointSpecialEvents; break;
  }
  ::Engine::Transform* flying = container->GetTransform();
  if (::Engine::Transform* start = tStartPoint.Get()) {
    const ::Engine::Vector3 at = start->Position();
    // The world position supplies x and y; the local z is then set to -8, so the depth counts from
    // the icon's parent.
    flying->SetPosition({at.x, at.y, -8});
    ::Engine::Vector3 local = flying->LocalPosition();
    local.z = -8;
    flying->SetLocalPosition(local);
    const ::Engine::Vector3 startLocal = start->LocalPosition();
    for (const auto* ps : {&psExplodeStart, &psExplodeSparksStart})
      if (auto* p = ps->Get()) p->GetTransform()->SetLocalPosition({startLocal.x, startLocal.y, -1});
  }
  Transparent(spriteMask);
  if (auto* outline = spriteOutline.Get()) {
    outline->SetColor(::Engine::Color::FromBytes(138, 196, 228, 0));
    outline->SetDimensions(dimensionsOutlineBase);
  }
  // Scaled to nothing so that the first tween can make the icon pop up from zero.
  if (auto* chest = spriteChest.Get()) chest->GetTransform()->SetLocalScale({0, 0, 0});
  SetActive(spriteMask, true);
  SetActive(spriteOutline, true);
  SetActive(spriteChest, true);
  actionAddPointOnComplete = std::move(actionOnComplete);
  Play(psExplodeStart);
  Play(psExplodeSparksStart);

  ::Engine::Transform* picture = spriteChest ? spriteChest->GetTransform() : nullptr;
  ::Engine::Vector3 end = tEndPoint ? tEndPoint->Position() : flying->Position();
  // An end point at x 10, y 20 gives a target of x 10, y 24.6, with z fixed at 236.
  end = {end.x, end.y + 4.6f, 236};
  // Append adds a step after the last one, Join runs beside it. With a picture the steps last 0.6
  // + 0.45 + 0.2 + 0.1 + 0.3 + 0.2 = 1.85 seconds; without one the first step falls away, leaving
  // 1.25.
  flight_ = Tweens::NewSequence();
  if (picture) flight_.Append(Tweens::Scale(picture, 1.0f, 0.6f).SetEase(Ease::OutBack));
  flight_.AppendCallback([this] { Play(psTrailingSparks); });
  flight_.Append(Tweens::Move(flying, end, 0.45f).SetEase(Ease::InOutSine));
  if (picture) flight_.Join(Tweens::Scale(picture, 0.4f, 0.4f).SetEase(Ease::InOutSine));
  flight_.AppendCallback([this] {
    if (auto* p = psTrailingSparks.Get()) p->Stop();
    Play(psExplodeEnd);
    Play(psExplodeSparksEnd);
  });
  flight_.Append(Alpha(spriteMask, 0.8f, 0.2f));
  if (picture) flight_.Join(Tweens::Scale(picture, 0.0f, 0.1f).SetEase(Ease::InOutSine));
  flight_.Append(Alpha(spriteMask, 0, 0.1f).SetEase(Ease::InOutSine));
  const ::Engine::Vector2 base = dimensionsOutlineBase;
  flight_.Append(OutlineSize(spriteOutline, base * 1.03f, 0.3f).SetEase(Ease::OutQuart));
  if (spriteOutline) {
    ::Engine::Handle<::Engine::SlicedSprite> outline = spriteOutline;
    flight_.Join(Tweens::To([outline] { return outline ? outline->GetColor() : ::Engine::Color::clear(); },
                            [outline](::Engine::Color c) { if (auto* o = outline.Get()) o->SetColor(c); },
                            ::Engine::Color::FromBytes(103, 201, 255, 255), 0.3f)
                     .SetEase(Ease::OutQuart));
  }
  flight_.Append(Alpha(spriteOutline, 0, 0.2f).SetEase(Ease::InOutSine));
  flight_.Join(OutlineSize(spriteOutline, base * 1.1f, 0.2f).SetEase(Ease::InOutSine));
  flight_.AppendCallback([this] { AddPointFinished(); });
  ::Engine::Handle<::Engine::GameObject> flyingObject = containerChest;
  // The kill handler holds a handle to the container instead of this, as it also runs from
  // OnDestroy.
  flight_.SetId(AddPointId).SetTarget(this).OnKill([flyingObject] {
    if (auto* o = flyingObject.Get()) o->SetActive(false);
  });
}

void UIChampionsChestTweens::AddPointFinished() {
  if (auto* chest = spriteChest.Get()) chest->GetTransform()->SetLocalScale({0, 0, 0});
  SetActive(spriteMask, false);
  SetActive(spriteOutline, false);
  SetActive(spriteChest, false);
  ChampionsChest* widget = championsChestController.Get();
  // Comes after the mask was switched off above, since the flash switches the same mask on again.
  if (widget && widget->isReadyToOpen) ReadyToOpenTween();
  // Moved to a local first, so an action that calls AddPoint again can store its successor without
  // touching the one now running.
  Action done = std::move(actionAddPointOnComplete);
  done.InvokeIfSet();
}

void UIChampionsChestTweens::ReadyToOpenTween() {
  flash_.Kill();
  Transparent(spriteMask);
  SetActive(spriteMask, true);
  ::Engine::Handle<ChampionsChest> widget = championsChestController;
  flash_ = Tweens::NewSequence();
  // The mask reaches full alpha in 0.2 seconds, the widget changes while covered, and the mask
  // clears in another 0.1.
  flash_.Append(Alpha(spriteMask, 1, 0.2f).SetEase(Ease::InOutSine))
      .AppendCallback([widget] {
        if (auto* w = widget.Get()) w->SetAsReadyToOpen();
      })
      .Append(Alpha(spriteMask, 0, 0.1f))
      .AppendCallback([this] {
        Play(psReadyToOpen);
        SetActive(spriteMask, false);
      })
      .SetTarget(this);
}

void UIChampionsChestTweens::OnDestroy() {
  flight_.Kill();
  flash_.Kill();
}

}  // namespace Quenthal
