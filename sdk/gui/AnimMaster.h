#pragma once
// The GUI kit's tween engine: short linear tweens of one property of an
// object (a sprite's alpha, a camera's size, scale, position straight or on
// an arc, rotation, a turn about a point), each a routine of its own on the
// scene object "animMaster", known by an id, timed in real time. A tween
// ends in exactly one way, each with its class-wide notification carrying
// the id: at its goal (stopAnimationEvent), stopped on request
// (interruptAnimationEvent) or with its target gone (animatedObjectIsNull-
// Event). The object belongs to the scene loaded when it was made: another
// scene ends its tweens silently and the next tween gets id 1 again.
// Rotations are degrees about z, the only turn the engine's transforms
// take. Main thread.

#include <functional>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace PM {

class AnimMaster final : public Engine::Behaviour, public Engine::SceneSingleton<AnimMaster> {
 public:
  using StopAnimMasterCoroutine = Engine::Event<int>;
  static inline StopAnimMasterCoroutine stopAnimationEvent;
  static inline StopAnimMasterCoroutine interruptAnimationEvent;
  static inline StopAnimMasterCoroutine animatedObjectIsNullEvent;

  std::set<int> usedID;
  std::set<int> stopID;
  int newIDCounter = 0;

  // The scene's instance, made on first use.
  static AnimMaster* Instance();
  static void StopCoroutine(int id);
  static bool CoroutineStillAlive(int id);

  // The alpha of the object's sprite; its red, green and blue stay.
  static int ChangeAlphaTo(Engine::GameObject* object, float toAlpha, float time);
  static int ChangeAlphaTo(Engine::GameObject* object, float fromAlpha, float toAlpha, float time);
  // -1, changing nothing, for a camera that is not orthographic.
  static int ChangeCameraOrtographicSize(Engine::Camera* camera, float toSize, float time);
  static int ChangeCameraOrtographicSize(Engine::Camera* camera, float fromSize, float toSize, float time);
  static int ScaleTo(Engine::GameObject* object, Engine::Vector3 toScale, float time);
  static int ScaleFromTo(Engine::GameObject* object, Engine::Vector3 fromScale, Engine::Vector3 toScale, float time);
  static int MoveTo(Engine::GameObject* object, Engine::Vector3 toPosition, float time);
  static int MoveFromTo(Engine::GameObject* object, Engine::Vector3 fromPosition, Engine::Vector3 toPosition, float time);
  // Moves over time - wait, pausing `wait` seconds of game time before the
  // move (waitOnStart) or after it.
  static int MoveTo(Engine::GameObject* object, Engine::Vector3 toPosition, float time, float wait, bool waitOnStart);
  static int MoveLocalTo(Engine::GameObject* object, Engine::Vector3 toPosition, float time);
  static int MoveLocalFromTo(Engine::GameObject* object, Engine::Vector3 fromPosition, Engine::Vector3 toPosition,
                             float time);
  // Along an arc: the straight line plus direction x deviation x sin(pi f).
  static int CurveMove(Engine::GameObject* object, Engine::Vector3 toPosition, float time, float deviation,
                       Engine::Vector3 direction);
  static int CurveMove(Engine::GameObject* object, Engine::Vector3 fromPosition, Engine::Vector3 toPosition, float time,
                       float deviation, Engine::Vector3 direction);
  static int CurveLocalMove(Engine::GameObject* object, Engine::Vector3 toPosition, float time, float deviation,
                            Engine::Vector3 direction);
  static int CurveLocalMove(Engine::GameObject* object, Engine::Vector3 fromPosition, Engine::Vector3 toPosition,
                            float time, float deviation, Engine::Vector3 direction);
  static int Rotate(Engine::GameObject* object, float toRotation, float time);
  static int Rotate(Engine::GameObject* object, float fromRotation, float toRotation, float time);
  // Turns the object about a world point by `angle` degrees in all, step by
  // step with the game's frame time; the last step makes up the rest.
  static int RotateTowardsToPoint(Engine::GameObject* object, Engine::Vector3 axis, Engine::Vector3 relativePoint,
                                  float angle, float time);

 private:
  // One linear tween: apply(f) each step with f in 0..1, finish() at the end.
  struct Steps {
    std::function<bool()> targetGone;
    std::function<void(float)> apply;
    std::function<void()> finish;
  };
  int NewId();
  // A routine of its own, made for a new id on the instance.
  static int StartWithId(const std::function<Engine::Routine(AnimMaster&, int)>& make);
  int Start(float time, Steps steps);
  // A straight tween of one vector property of the object's transform.
  static int StartVector(Engine::GameObject* object, Engine::Vector3 from, Engine::Vector3 to, float time,
                  void (Engine::Transform::*set)(Engine::Vector3));
  int StartCurve(Engine::GameObject* object, Engine::Vector3 from, Engine::Vector3 to, float time, float deviation,
                 Engine::Vector3 direction, bool local);
  Engine::Routine Run(int id, float time, Steps steps);
  Engine::Routine RunMoveWithWait(int id, Engine::Handle<Engine::GameObject> target, Engine::Vector3 to, float time,
                                  float wait, bool waitOnStart);
  Engine::Routine RunTurn(int id, Engine::Handle<Engine::GameObject> target, Engine::Vector3 axis,
                          Engine::Vector3 point, float angle, float time);
  // Ends the tween without its goal when its target is gone or a stop was
  // asked; true when it ended.
  bool EndedEarly(int id, bool targetGone);
  void Finish(int id, const std::function<void()>& finish);

 public:
  // A new run forgets every subscriber.
  static inline Engine::RunWide runWide_{stopAnimationEvent, interruptAnimationEvent, animatedObjectIsNullEvent};
};

}  // namespace PM
