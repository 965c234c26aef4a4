/*
 * Runs timed changes of alpha, camera size, scale, position and rotation as routines on one shared
 * component. Each start takes a number from NewId, kept in usedID while the run lasts, and returns
 * it to the caller as the handle for StopCoroutine and CoroutineStillAlive. A run ends in one of
 * three ways, each with its own event: finished, interrupted, or its target gone. Most animations
 * hand Start three functions (target gone, apply a share, finish); the waiting move and the turn
 * about a point have routines of their own but follow the same steps.
 */
#include "sdk/gui/AnimMaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"

namespace PM {
namespace {

using Engine::GameObject;
using Engine::Handle;
using Engine::Vector3;

constexpr float kPi = 3.1415927f;

// Real time, so these animations run at the same pace when game time is slowed or stopped.
float Now() { return Engine::Time::RealtimeSinceStartup(); }

Vector3 Lerp(Vector3 a, Vector3 b, float f) { return a + (b - a) * f; }

// Normalised interpolation of two turns about z, as quaternions.
float TurnLerp(float fromDegrees, float toDegrees, float f) {
  const float a = fromDegrees * Engine::Mathf::Deg2Rad / 2, b = toDegrees * Engine::Mathf::Deg2Rad / 2;
  float bc = std::cos(b), bs = std::sin(b);
  // The shorter way round, as a quaternion interpolation takes.
  if (std::cos(a) * bc + std::sin(a) * bs < 0) {
    // A quaternion and its negative are the same turn, so flipping the sign picks the nearer one.
    // From 350 to 10 degrees the half angles are 175 and 5, their product is cos 170, below zero,
    // and the flip makes the way 20 degrees long instead of 340.
    bc = -bc;
    bs = -bs;
  }
  // The blended pair is not of unit length, but atan2 needs only the ratio of the two, so no
  // normalising step is required.
  const float c = std::cos(a) + (bc - std::cos(a)) * f, s = std::sin(a) + (bs - std::sin(a)) * f;
  return 2 * std::atan2(s, c) * Engine::Mathf::Rad2Deg;
}

}  // namespace

// Makes the component on an object of its own when the scene has none, so the static starters need
// no setup.
AnimMaster* AnimMaster::Instance() {
  if (AnimMaster* held = SceneSingleton<AnimMaster>::Instance()) return held;
  return GameObject::Create("animMaster")->AddComponent<AnimMaster>();
}

// Only leaves a request; the run sees it after its current wait and then raises
// interruptAnimationEvent. The target stays where it was, without a jump to the end value. Numbers
// not in use are ignored, so a late stop cannot hit a future run that gets the same number.
void AnimMaster::StopCoroutine(int id) {
  AnimMaster* self = SceneSingleton<AnimMaster>::Instance();
  if (self && self->usedID.contains(id)) self->stopID.insert(id);
}

// False as soon as a stop is requested, even though the routine itself ends a little later.
bool AnimMaster::CoroutineStillAlive(int id) {
  const AnimMaster* self = SceneSingleton<AnimMaster>::Instance();
  return self && self->usedID.contains(id) && !self->stopID.contains(id);
}

// Numbers still in use are skipped, so two live runs never share one.
int AnimMaster::NewId() {
  do {
    ++newIDCounter;
  } while (usedID.contains(newIDCounter));
  usedID.insert(newIDCounter);
  return newIDCounter;
}

// Every run calls this after each wait, before it touches the target, and must return at once on
// true. A lost target is reported ahead of a requested stop. The number is released before the
// event, so a listener already finds the run dead.
bool AnimMaster::EndedEarly(int id, bool targetGone) {
  if (targetGone) {
    usedID.erase(id);
    stopID.erase(id);
    animatedObjectIsNullEvent(id);
    return true;
  }
  if (stopID.contains(id)) {
    usedID.erase(id);
    stopID.erase(id);
    interruptAnimationEvent(id);
    return true;
  }
  return false;
}

void AnimMaster::Finish(int id, const std::function<void()>& finish) {
  if (!usedID.contains(id)) return;
  // The exact end value is set while the number is still in use; then the number is released and
  // the event raised. A listener therefore sees the final state.
  finish();
  usedID.erase(id);
  stopAnimationEvent(id);
}

int AnimMaster::Start(float time, Steps steps) {
  // The number is registered before the routine starts, because Finish does nothing for a number
  // it does not know.
  const int id = NewId();
  StartRoutine(Run(id, time, std::move(steps)));
  return id;
}

Engine::Routine AnimMaster::Run(int id, float time, Steps steps) {
  const float start = Now();
  // With a time of zero or less the loop is skipped and the end value is set straight away, so the
  // division below only happens with a positive time. At 0.2 s of 0.5 s the share is 0.4.
  while (Now() - start < time) {
    co_await Engine::WaitForEndOfFrame{};
    if (EndedEarly(id, steps.targetGone())) co_return;
    steps.apply(Engine::Mathf::Clamp01((Now() - start) / time));
  }
  // No wait lies between the last check of the target and this call, so finish may use the target
  // without testing it again.
  Finish(id, steps.finish);
}

int AnimMaster::ChangeAlphaTo(GameObject* object, float fromAlpha, float toAlpha, float time) {
  // Set first, because the overload called next reads its starting alpha from the sprite.
  if (auto* sprite = object->GetComponent<Engine::Sprite>()) sprite->SetAlpha(fromAlpha);
  return ChangeAlphaTo(object, toAlpha, time);
}

int AnimMaster::ChangeAlphaTo(GameObject* object, float toAlpha, float time) {
  AnimMaster* self = Instance();
  Handle<Engine::Sprite> sprite(object->GetComponent<Engine::Sprite>());
  // The whole colour is remembered at the start and written back each frame, so a tint changed
  // during the fade is overwritten. An object without a sprite starts a run that reports its
  // target gone at the first check; with no time to run, the test in the finish step keeps it from
  // touching a null sprite.
  const Engine::Color colour = sprite ? sprite->GetColor() : Engine::Color::white();
  const float from = colour.a;
  return self->Start(time, {[sprite] { return !sprite; },
                            [sprite, colour, from, toAlpha](float f) {
                              sprite->SetColor(colour.WithAlpha(from + (toAlpha - from) * f));
                            },
                            [sprite, colour, toAlpha] {
                              if (sprite) sprite->SetColor(colour.WithAlpha(toAlpha));
                            }});
}

int AnimMaster::ChangeCameraOrtographicSize(Engine::Camera* camera, float fromSize, float toSize, float time) {
  // A perspective camera has no such size to animate: -1 comes back, no run is started and no
  // event will follow.
  if (!camera->Orthographic()) return -1;
  camera->SetOrthographicSize(fromSize);
  return ChangeCameraOrtographicSize(camera, toSize, time);
}

int AnimMaster::ChangeCameraOrtographicSize(Engine::Camera* camera, float toSize, float time) {
  if (!camera->Orthographic()) return -1;
  Handle<Engine::Camera> target(camera);
  const float from = camera->OrthographicSize();
  return Instance()->Start(time, {[target] { return !target; },
                                  [target, from, toSize](float f) {
                                    target->SetOrthographicSize(from + (toSize - from) * f);
                                  },
                                  [target, toSize] { target->SetOrthographicSize(toSize); }});
}

int AnimMaster::ScaleFromTo(GameObject* object, Vector3 fromScale, Vector3 toScale, float time) {
  object->GetTransform()->SetLocalScale(fromScale);
  return ScaleTo(object, toScale, time);
}

int AnimMaster::ScaleTo(GameObject* object, Vector3 toScale, float time) {
  return StartVector(object, object->GetTransform()->LocalScale(), toScale, time, &Engine::Transform::SetLocalScale);
}

int AnimMaster::MoveFromTo(GameObject* object, Vector3 fromPosition, Vector3 toPosition, float time) {
  object->GetTransform()->SetPosition(fromPosition);
  return MoveTo(object, toPosition, time);
}

int AnimMaster::MoveTo(GameObject* object, Vector3 toPosition, float time) {
  return StartVector(object, object->GetTransform()->Position(), toPosition, time, &Engine::Transform::SetPosition);
}

int AnimMaster::MoveLocalFromTo(GameObject* object, Vector3 fromPosition, Vector3 toPosition, float time) {
  object->GetTransform()->SetLocalPosition(fromPosition);
  return MoveLocalTo(object, toPosition, time);
}

int AnimMaster::MoveLocalTo(GameObject* object, Vector3 toPosition, float time) {
  return StartVector(object, object->GetTransform()->LocalPosition(), toPosition, time,
                     &Engine::Transform::SetLocalPosition);
}

// Shared by scaling and by both kinds of straight move; the setter passed in decides which
// property is written. The start value is fixed when the run begins, so changes others make to
// that property meanwhile are overwritten.
int AnimMaster::StartVector(GameObject* object, Vector3 from, Vector3 to, float time,
                            void (Engine::Transform::*set)(Vector3)) {
  Handle<GameObject> target(object);
  return Instance()->Start(time, {[target] { return !target; },
                                  [target, from, to, set](float f) { (target->GetTransform()->*set)(Lerp(from, to, f)); },
                                  [target, to, set] { (target->GetTransform()->*set)(to); }});
}

int AnimMaster::StartCurve(GameObject* object, Vector3 from, Vector3 to, float time, float deviation,
                           Vector3 direction, bool local) {
  Handle<GameObject> target(object);
  // Normalised, so only deviation sets how far the path bows out. From (0, 0, 0) to (100, 0, 0)
  // with deviation 30 and direction (0, 2, 0), the object is at (50, 30, 0) at half time.
  const Vector3 bend = direction.normalized() * deviation;
  auto set = [target, local](Vector3 p) {
    if (local) target->GetTransform()->SetLocalPosition(p);
    else target->GetTransform()->SetPosition(p);
  };
  set(from);
  const float start = Now();
  // The arc's sine takes the share of time itself, unclamped.
  return Instance()->Start(time, {[target] { return !target; },
                                  [set, from, to, bend, start, time](float f) {
                                    // On the last frame this can pass 1 a little, which tips the
                                    // sine just below zero; the finish step then puts the object
                                    // exactly on its end point.
                                    const float raw = (Now() - start) / time;
                                    set(Lerp(from, to, f) + bend * std::sin(kPi * raw));
                                  },
                                  [set, to] { set(to); }});
}

int AnimMaster::CurveMove(GameObject* object, Vector3 toPosition, float time, float deviation, Vector3 direction) {
  return CurveMove(object, object->GetTransform()->Position(), toPosition, time, deviation, direction);
}
int AnimMaster::CurveMove(GameObject* object, Vector3 fromPosition, Vector3 toPosition, float time, float deviation,
                          Vector3 direction) {
  return Instance()->StartCurve(object, fromPosition, toPosition, time, deviation, direction, false);
}
int AnimMaster::CurveLocalMove(GameObject* object, Vector3 toPosition, float time, float deviation, Vector3 direction) {
  return CurveLocalMove(object, object->GetTransform()->LocalPosition(), toPosition, time, deviation, direction);
}
int AnimMaster::CurveLocalMove(GameObject* object, Vector3 fromPosition, Vector3 toPosition, float time,
                               float deviation, Vector3 direction) {
  return Instance()->StartCurve(object, fromPosition, toPosition, time, deviation, direction, true);
}

int AnimMaster::Rotate(GameObject* object, float toRotation, float time) {
  return Rotate(object, object->GetTransform()->LocalEulerZ(), toRotation, time);
}

// TurnLerp takes the shorter way, so 0 to 270 is seen as a quarter turn backwards, and 0 to 360 as
// no motion at all. The finish step writes the angle as it was given.
int AnimMaster::Rotate(GameObject* object, float fromRotation, float toRotation, float time) {
  object->GetTransform()->SetLocalEulerZ(fromRotation);
  Handle<GameObject> target(object);
  return Instance()->Start(time, {[target] { return !target; },
                                  [target, fromRotation, toRotation](float f) {
                                    target->GetTransform()->SetLocalEulerZ(TurnLerp(fromRotation, toRotation, f));
                                  },
                                  [target, toRotation] { target->GetTransform()->SetLocalEulerZ(toRotation); }});
}

// For runs that need more than the three steps. make is called once, before this returns, so the
// callers' lambdas may capture by reference; the routines they create take their arguments by
// value and keep them across waits.
int AnimMaster::StartWithId(const std::function<Engine::Routine(AnimMaster&, int)>& make) {
  AnimMaster* self = Instance();
  const int id = self->NewId();
  self->StartRoutine(make(*self, id));
  return id;
}

int AnimMaster::MoveTo(GameObject* object, Vector3 toPosition, float time, float wait, bool waitOnStart) {
  return StartWithId([&](AnimMaster& self, int id) {
    return self.RunMoveWithWait(id, Handle<GameObject>(object), toPosition, time, wait, waitOnStart);
  });
}

Engine::Routine AnimMaster::RunMoveWithWait(int id, Handle<GameObject> target, Vector3 to, float time, float wait,
                                            bool waitOnStart) {
  if (waitOnStart) {
    co_await Engine::WaitForSeconds{wait};
    if (EndedEarly(id, !target)) co_return;
  }
  const float start = Now();
  // Read after the opening wait, so the move starts from wherever the object is by then.
  const Vector3 from = target->GetTransform()->Position();
  // The wait is part of the total: time 2 with wait 0.5 moves for 1.5 s. When the wait uses up the
  // whole time, the loop is skipped and the object goes to its target in one step.
  const float moveTime = time - wait;
  while (Now() - start < moveTime) {
    co_await Engine::WaitForEndOfFrame{};
    if (EndedEarly(id, !target)) co_return;
    target->GetTransform()->SetPosition(Lerp(from, to, Engine::Mathf::Clamp01((Now() - start) / moveTime)));
  }
  if (!waitOnStart) {
    // The run stays alive during the closing wait, so it can still be stopped, and its finish
    // event comes only afterwards.
    co_await Engine::WaitForSeconds{wait};
    if (EndedEarly(id, !target)) co_return;
  }
  Finish(id, [&] { target->GetTransform()->SetPosition(to); });
}

int AnimMaster::RotateTowardsToPoint(GameObject* object, Vector3 axis, Vector3 relativePoint, float angle, float time) {
  return StartWithId([&](AnimMaster& self, int id) {
    return self.RunTurn(id, Handle<GameObject>(object), axis, relativePoint, angle, time);
  });
}

Engine::Routine AnimMaster::RunTurn(int id, Handle<GameObject> target, Vector3 axis, Vector3 point, float angle,
                                    float time) {
  // Transforms turn about z only: an axis pointing away from the viewer
  // turns the other way round.
  const float sense = axis.z < 0 ? -1.0f : 1.0f;
  auto turn = [&](float degrees) {
    // Turns the offset from the point, leaving its z alone, and adds the same angle to the
    // object's own rotation, so it keeps facing the point the same way. About the origin, 90
    // degrees take (1, 0) to (0, 1).
    Engine::Transform* t = target->GetTransform();
    const float r = sense * degrees * Engine::Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    const Vector3 p = t->Position() - point;
    t->SetPosition(point + Vector3{c * p.x - s * p.y, s * p.x + c * p.y, p.z});
    t->SetEulerZ(t->EulerZ() + sense * degrees);
  };
  const float start = Now();
  float turned = 0;
  while (Now() - start < time) {
    co_await Engine::WaitForEndOfFrame{};
    if (EndedEarly(id, !target)) co_return;
    // Worked in steps on the object's current place, so a movement from elsewhere is carried along
    // instead of being overwritten.
    const float step = Engine::Time::DeltaTime() / time * angle;
    turn(step);
    turned += step;
  }
  // The frame steps rarely add up to the exact angle, so the difference is made up here. If 91.8
  // of 90 degrees were turned, this turns 1.8 back.
  Finish(id, [&] { turn(angle - turned); });
}

}  // namespace PM
