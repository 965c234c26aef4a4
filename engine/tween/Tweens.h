#pragma once
// The tween library's entry point: makes tweens and sequences, and finds
// running ones by id or target. Tweens run on the current runtime, whose
// tween system is set up on first use (or by Install at start-up).
//
// Times are seconds, rotations degrees about z, positions in world space
// unless the name says Local. Transform tweens take the transform as their
// target: they stop, without callbacks, when it is destroyed.

#include <cstdint>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

class Runtime;

class Tweens {
 public:
  // The runtime's tween system, added when missing.
  static TweenSystem& Install(Runtime& runtime);
  // The current runtime's (added when missing); a clear failure without one.
  static TweenSystem& System();

  // --- values through a getter and a setter ---
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // Only the alpha of a colour; the other channels stay as they are.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float end, float duration);
  // Adds its change to the value, alongside anything else moving it.
  static Tween ToAdditive(std::function<float()> getter, std::function<void(float)> setter, float by, float duration);
  static Tween ToAdditive(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by,
                          float duration);

  // --- transforms ---
  static Tween Move(Transform* t, Vector3 end, float duration, bool snapping = false);
  static Tween MoveX(Transform* t, float end, float duration, bool snapping = false);
  static Tween MoveY(Transform* t, float end, float duration, bool snapping = false);
  static Tween LocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
  static Tween LocalMoveX(Transform* t, float end, float duration, bool snapping = false);
  static Tween LocalMoveY(Transform* t, float end, float duration, bool snapping = false);
  // Relative moves that add up with other blendable moves of the same transform.
  static Tween BlendableMoveBy(Transform* t, Vector3 by, float duration);
  static Tween BlendableLocalMoveBy(Transform* t, Vector3 by, float duration);
  static Tween Scale(Transform* t, Vector3 end, float duration);
  static Tween Scale(Transform* t, float end, float duration);  // every axis
  static Tween ScaleX(Transform* t, float end, float duration);
  static Tween ScaleY(Transform* t, float end, float duration);
  static Tween ScaleZ(Transform* t, float end, float duration);
  // To an angle (world or local).
  static Tween Rotate(Transform* t, float endZ, float duration);
  static Tween LocalRotate(Transform* t, float endZ, float duration);
  // By an angle, adding to any rotation already running on the transform.
  static Tween BlendableRotateBy(Transform* t, float byZ, float duration);

  // Punches of the local position, scale or rotation: swings out along the
  // punch and back to where it was (see TweenShapes).
  static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                             bool snapping = false);
  static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Rotation: only z counts in the side view.
  static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Shakes of the local position, scale or rotation around where it was.
  static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);
  static Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, float strengthZ, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  // Along a Catmull-Rom path from the current position through the points.
  static Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathOptions options = {});
  static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathOptions options = {});

  // Runs `callback` after `delay` seconds.
  static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
  static Sequence NewSequence();

  // --- running tweens (root tweens and sequences; not the tweens inside a
  // sequence). Each returns how many tweens it touched. ---
  static int Kill(const TweenId& idOrTarget, bool complete = false);
  static int Complete(const TweenId& idOrTarget);
  static int Pause(const TweenId& idOrTarget);
  static int Play(const TweenId& idOrTarget);
  // A live tween with the id (or target), paused or complete ones included
  // unless `alsoCheckIfPlaying`.
  static bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying = false);
  static int KillAll(bool complete = false);
  static int CompleteAll();
  static int PauseAll();
  static int PlayAll();
  // Pauses every root tween that is playing and answers those, so that a
  // caller can later play exactly them again with Play(tweens): tweens that
  // were paused before stay paused (one paused by someone else in between is
  // in the list too, and plays again).
  static std::vector<Tween> PausePlaying();
  // Plays the given tweens again; killed, nested or already playing ones
  // are skipped. Answers how many started playing.
  static int Play(const std::vector<Tween>& tweens);
  static int ActiveCount();

  // Seeds the random numbers of the shakes made from now on.
  static void SetRandomSeed(uint64_t seed);
};

}  // namespace Engine
