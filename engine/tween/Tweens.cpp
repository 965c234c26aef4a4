/*
 * Builds tweens and controls them in bulk. The factories wrap getters and setters, or a
 * transform's values, in a core, add it to the runtime's TweenSystem and hand back a Tween that
 * shares the core; plain values go through Value, punches and shakes through Shaped, and both end
 * in Start. Factories install the system when it is missing, whereas the bulk calls by key or over
 * all tweens look for an existing one and answer zero, false or an empty list without it.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenShapes.h"
#include "engine/tween/ValueTweenCore.h"

namespace Engine {
namespace {

// Looks without installing, so asking about tweens or killing them with no runtime or no system is
// a quiet no-op.
TweenSystem* CurrentSystem() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->GetSystem<TweenSystem>() : nullptr;
}

// The target is set before Add, because Add links the tween into the look-ups and files it under
// the target it has by then.
template <class T>
Tween Start(std::shared_ptr<detail::ValueTweenCore<T>> core, Object* target = nullptr) {
  if (target) core->SetTarget(target);
  Tweens::System().Add(core);
  return Tween(std::move(core));
}

template <class T>
Tween Value(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
            Object* target = nullptr) {
  // An empty std::function throws when called, so a missing one is turned away here with a warning
  // and an empty Tween instead of failing in a later frame.
  if (!getter || !setter) {
    Debug::LogWarning("Tweens: a tween needs a getter and a setter");
    return {};
  }
  return Start(std::make_shared<detail::ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration),
               target);
}

// Callers run this before wrapping the transform in lambdas: a lambda holding a null pointer is
// still a non-empty function and would pass Value's own check.
bool CheckTarget(const Transform* t) {
  if (t) return true;
  Debug::LogWarning("Tweens: no transform to tween");
  return false;
}

// The transform values tweens move. Each getter and setter captures the
// transform alone, so it sits inside its std::function with no allocation
// and no second call; the tween calls them only while the transform lives.
enum class Channel { Position, LocalPosition, LocalScale };

// The channel is a template argument, so the choice is made at compile time and the lambdas need
// to carry nothing but the transform.
template <Channel C>
Vector3 Read(const Transform* t) {
  if constexpr (C == Channel::Position) {
    return t->Position();
  } else if constexpr (C == Channel::LocalPosition) {
    return t->LocalPosition();
  } else {
    return t->LocalScale();
  }
}

template <Channel C>
void Write(Transform* t, Vector3 v) {
  if constexpr (C == Channel::Position) {
    t->SetPosition(v);
  } else if constexpr (C == Channel::LocalPosition) {
    t->SetLocalPosition(v);
  } else {
    t->SetLocalScale(v);
  }
}

template <Channel C>
std::function<Vector3()> Getter(Transform* t) {
  return [t] { return Read<C>(t); };
}
template <Channel C>
std::function<void(Vector3)> Setter(Transform* t) {
  return [t](Vector3 v) { Write<C>(t, v); };
}
std::function<float()> LocalAngle(Transform* t) { return [t] { return t->LocalEulerZ(); }; }
std::function<void(float)> SetLocalAngle(Transform* t) { return [t](float z) { t->SetLocalEulerZ(z); }; }

// Returns a reference, so the same helper serves to read an axis and to assign it; any Axis other
// than 0 or 1 means z.
template <int Axis>
float& AxisOf(Vector3& v) {
  return Axis == 0 ? v.x : (Axis == 1 ? v.y : v.z);
}

// One axis of a vector: reads the whole vector each step and changes only that axis.
template <Channel C, int Axis>
Tween AxisTween(Transform* t, float end, float duration, bool snapping) {
  if (!CheckTarget(t)) return {};
  auto getter = [t] {
    Vector3 v = Read<C>(t);
    return AxisOf<Axis>(v);
  };
  // Reading the vector again at each write lets MoveX and MoveY run together on one transform:
  // each keeps the value the other has just written.
  auto setter = [t](float value) {
    Vector3 v = Read<C>(t);
    AxisOf<Axis>(v) = value;
    Write<C>(t, v);
  };
  return Value<float>(getter, setter, end, duration, t).SetSnapping(snapping);
}

// For tweens that follow a curve instead of heading for an end value: the end passed is a plain
// T{}, and the motion comes from `shape`, which maps a share of the time to an offset.
template <class T>
Tween Shaped(Transform* t, std::function<T()> get, std::function<void(T)> set, float duration,
             std::function<T(float)> shape) {
  if (!CheckTarget(t)) return {};
  auto core = std::make_shared<detail::ValueTweenCore<T>>(std::move(get), std::move(set), T{}, duration);
  core->SetShape(std::move(shape));
  return Start(std::move(core), t);
}

std::function<Vector3(float)> PunchShape(Vector3 punch, float duration, int vibrato, float elasticity) {
  // The lobe count is fixed here from the duration given at creation: vibrato 10 over 0.5 seconds
  // makes 5 lobes.
  const int lobes = TweenShapes::Segments(vibrato, duration);
  return [punch, lobes, elasticity](float share) { return punch * TweenShapes::Punch(share, lobes, elasticity); };
}

std::function<Vector3(float)> ShakeShape(Vector3 strength, float duration, int vibrato, float randomness,
                                         bool fadeOut) {
  // The points are drawn once, when the tween is made, and held by shared pointer so that copying
  // the function does not copy them. Drawing takes one random number per segment from the system's
  // generator, so with a given seed the order in which shakes are made decides their shapes.
  auto points = std::make_shared<const std::vector<Vector3>>(TweenShapes::ShakePoints(
      strength, TweenShapes::Segments(vibrato, duration), randomness, fadeOut, Tweens::System().Random()));
  return [points](float share) { return TweenShapes::Along(*points, share); };
}

// The result counts the tweens that matched when asked, including any that an earlier action
// killed before their own turn came.
int ForKey(const TweenId& key, const std::function<void(detail::TweenCore&)>& action) {
  TweenSystem* system = CurrentSystem();
  return system ? system->ForEach(key, action) : 0;
}

int ForAll(const std::function<void(detail::TweenCore&)>& action) {
  TweenSystem* system = CurrentSystem();
  return system ? system->ForEachActive(action) : 0;
}

}  // namespace

// Repeated calls are harmless: a runtime that already has the system gets the same one back, with
// its tweens and random state intact.
TweenSystem& Tweens::Install(Runtime& runtime) {
  if (TweenSystem* existing = runtime.GetSystem<TweenSystem>()) return *existing;
  return *runtime.AddSystem(std::make_unique<TweenSystem>(runtime));
}

// Needs a current runtime, unlike CurrentSystem, and adds the system on first use.
TweenSystem& Tweens::System() { return Install(Runtime::Require()); }

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Value<float>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
  return Value<int>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
  return Value<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
  return Value<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Value<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float end,
                      float duration) {
  // Checked here because the lambdas below would hide an empty function from Value; passing nulls
  // on gives the usual warning and an empty Tween.
  if (!getter || !setter) return Value<float>(nullptr, nullptr, end, duration);
  auto alpha = [getter] { return getter().a; };
  // The colour is fetched again at each step and only its alpha replaced, so red, green and blue
  // may be changed elsewhere while the fade runs.
  auto setAlpha = [getter, setter](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return Value<float>(alpha, setAlpha, end, duration);
}

Tween Tweens::ToAdditive(std::function<float()> getter, std::function<void(float)> setter, float by,
                         float duration) {
  Tween tween = Value<float>(std::move(getter), std::move(setter), by, duration);
  // The cast holds because Value<float> has just built this very type. The test is needed since
  // Value returns an empty Tween when a function is missing.
  if (tween) static_cast<detail::ValueTweenCore<float>&>(*tween.Core()).MakeAdditive();
  return tween;
}
Tween Tweens::ToAdditive(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by,
                         float duration) {
  Tween tween = Value<Vector3>(std::move(getter), std::move(setter), by, duration);
  if (tween) static_cast<detail::ValueTweenCore<Vector3>&>(*tween.Core()).MakeAdditive();
  return tween;
}

Tween Tweens::Move(Transform* t, Vector3 end, float duration, bool snapping) {
  if (!CheckTarget(t)) return {};
  return Value<Vector3>(Getter<Channel::Position>(t), Setter<Channel::Position>(t), end, duration, t)
      .SetSnapping(snapping);
}
Tween Tweens::MoveX(Transform* t, float end, float duration, bool snapping) {
  return AxisTween<Channel::Position, 0>(t, end, duration, snapping);
}
Tween Tweens::MoveY(Transform* t, float end, float duration, bool snapping) {
  return AxisTween<Channel::Position, 1>(t, end, duration, snapping);
}
Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
  if (!CheckTarget(t)) return {};
  return Value<Vector3>(Getter<Channel::LocalPosition>(t), Setter<Channel::LocalPosition>(t), end, duration, t)
      .SetSnapping(snapping);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float duration, bool snapping) {
  return AxisTween<Channel::LocalPosition, 0>(t, end, duration, snapping);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float duration, bool snapping) {
  return AxisTween<Channel::LocalPosition, 1>(t, end, duration, snapping);
}

// `by` is an amount to add, not a place to reach. ToAdditive takes no target, so the transform is
// attached afterwards; without that the tween could not be found by it.
Tween Tweens::BlendableMoveBy(Transform* t, Vector3 by, float duration) {
  if (!CheckTarget(t)) return {};
  return ToAdditive(Getter<Channel::Position>(t), Setter<Channel::Position>(t), by, duration).SetTarget(t);
}
Tween Tweens::BlendableLocalMoveBy(Transform* t, Vector3 by, float duration) {
  if (!CheckTarget(t)) return {};
  return ToAdditive(Getter<Channel::LocalPosition>(t), Setter<Channel::LocalPosition>(t), by, duration).SetTarget(t);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
  if (!CheckTarget(t)) return {};
  return Value<Vector3>(Getter<Channel::LocalScale>(t), Setter<Channel::LocalScale>(t), end, duration, t);
}
// Uniform scaling: one number is used for all three axes.
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }
Tween Tweens::ScaleX(Transform* t, float end, float duration) {
  return AxisTween<Channel::LocalScale, 0>(t, end, duration, false);
}
Tween Tweens::ScaleY(Transform* t, float end, float duration) {
  return AxisTween<Channel::LocalScale, 1>(t, end, duration, false);
}
Tween Tweens::ScaleZ(Transform* t, float end, float duration) {
  return AxisTween<Channel::LocalScale, 2>(t, end, duration, false);
}

// Turns about z in world space, while LocalRotate and the blend, punch and shake rotations work on
// the local angle.
Tween Tweens::Rotate(Transform* t, float endZ, float duration) {
  if (!CheckTarget(t)) return {};
  return Value<float>([t] { return t->EulerZ(); }, [t](float z) { t->SetEulerZ(z); }, endZ, duration, t);
}
Tween Tweens::LocalRotate(Transform* t, float endZ, float duration) {
  if (!CheckTarget(t)) return {};
  return Value<float>(LocalAngle(t), SetLocalAngle(t), endZ, duration, t);
}
Tween Tweens::BlendableRotateBy(Transform* t, float byZ, float duration) {
  if (!CheckTarget(t)) return {};
  return ToAdditive(LocalAngle(t), SetLocalAngle(t), byZ, duration).SetTarget(t);
}

// Needs no check of its own: the lambdas merely store the pointer, and Shaped turns a null
// transform away before anything calls them.
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
  return Shaped<Vector3>(t, Getter<Channel::LocalPosition>(t), Setter<Channel::LocalPosition>(t), duration,
                         PunchShape(punch, duration, vibrato, elasticity))
      .SetSnapping(snapping);
}
Tween Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Shaped<Vector3>(t, Getter<Channel::LocalScale>(t), Setter<Channel::LocalScale>(t), duration,
                         PunchShape(punch, duration, vibrato, elasticity));
}
Tween Tweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  // Only z of the punch has an effect. With z = 30 and 5 lobes, share 0.1 is the peak of the first
  // lobe, 0.9 of the punch, so the offset is 27 degrees.
  auto shape = PunchShape(punch, duration, vibrato, elasticity);
  return Shaped<float>(t, LocalAngle(t), SetLocalAngle(t), duration, [shape](float s) { return shape(s).z; });
}

Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  // Checked before ShakeShape runs, though Shaped checks again: otherwise a null transform would
  // still use up random numbers and alter the shakes made after it.
  if (!CheckTarget(t)) return {};
  return Shaped<Vector3>(t, Getter<Channel::LocalPosition>(t), Setter<Channel::LocalPosition>(t), duration,
                         ShakeShape(strength, duration, vibrato, randomness, fadeOut))
      .SetSnapping(snapping);
}
Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  return ShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
  if (!CheckTarget(t)) return {};
  return Shaped<Vector3>(t, Getter<Channel::LocalScale>(t), Setter<Channel::LocalScale>(t), duration,
                         ShakeShape(strength, duration, vibrato, randomness, fadeOut));
}
Tween Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
  if (!CheckTarget(t)) return {};
  // x and y are zeroed because only z is read back; ShakePoints scales z by the cosine of the
  // angle, so the rotation swings to both sides.
  auto shape = ShakeShape(Vector3{0, 0, strength.z}, duration, vibrato, randomness, fadeOut);
  return Shaped<float>(t, LocalAngle(t), SetLocalAngle(t), duration, [shape](float s) { return shape(s).z; });
}
Tween Tweens::ShakeRotation(Transform* t, float duration, float strengthZ, int vibrato, float randomness,
                            bool fadeOut) {
  return ShakeRotation(t, duration, Vector3{0, 0, strengthZ}, vibrato, randomness, fadeOut);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathOptions options) {
  if (!CheckTarget(t)) return {};
  // Builds its own core type and so bypasses Value and Start. Add keeps its own shared pointer,
  // which leaves this one free to be moved into the Tween.
  auto core = std::make_shared<detail::PathTweenCore>(t, std::move(points), duration, options);
  System().Add(core);
  return Tween(std::move(core));
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathOptions options) {
  // `options` is a copy, so the caller's own settings stay as they were.
  options.local = true;
  return Path(t, std::move(points), duration, options);
}

// A tween that animates nothing and only lets time pass. Callback and time-scale flag are set
// before Add, so it enters the system complete; with ignoreTimeScale it advances by unscaled frame
// time.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto core = std::make_shared<detail::IntervalCore>(delay);
  core->Callbacks().onComplete = std::move(callback);
  core->ignoreTimeScale = ignoreTimeScale;
  System().Add(core);
  return Tween(std::move(core));
}

// The sequence is added to the system as a root tween itself, before anything has been put into
// it.
Sequence Tweens::NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  System().Add(core);
  return Sequence(std::move(core));
}

int Tweens::Kill(const TweenId& key, bool complete) {
  return ForKey(key, [complete](detail::TweenCore& t) { t.Kill(complete); });
}
int Tweens::Complete(const TweenId& key) {
  return ForKey(key, [](detail::TweenCore& t) { t.Complete(); });
}
int Tweens::Pause(const TweenId& key) {
  return ForKey(key, [](detail::TweenCore& t) { t.Pause(); });
}
// Returns how many tweens matched, counting those that were already playing; the overload for a
// list of tweens counts just those it started.
int Tweens::Play(const TweenId& key) {
  return ForKey(key, [](detail::TweenCore& t) { t.Play(); });
}

bool Tweens::IsTweening(const TweenId& key, bool alsoCheckIfPlaying) {
  bool found = false;
  // The action only sets a flag and changes no tween; the remaining matches are still visited
  // after the first hit.
  ForKey(key, [&](detail::TweenCore& t) {
    if (!alsoCheckIfPlaying || (t.playing && !t.complete)) found = true;
  });
  return found;
}

// The count is taken before the first kill, and tweens that callbacks add along the way are not
// visited.
int Tweens::KillAll(bool complete) {
  return ForAll([complete](detail::TweenCore& t) { t.Kill(complete); });
}
int Tweens::CompleteAll() {
  return ForAll([](detail::TweenCore& t) { t.Complete(); });
}
int Tweens::PauseAll() {
  return ForAll([](detail::TweenCore& t) { t.Pause(); });
}
int Tweens::PlayAll() {
  return ForAll([](detail::TweenCore& t) { t.Play(); });
}
// Hands back exactly the tweens it paused, so passing the result to Play later resumes those and
// leaves alone the ones that were already paused.
std::vector<Tween> Tweens::PausePlaying() {
  std::vector<Tween> paused;
  TweenSystem* system = CurrentSystem();
  if (!system) return paused;
  for (auto& core : system->PausePlaying()) paused.emplace_back(std::move(core));
  return paused;
}
int Tweens::Play(const std::vector<Tween>& tweens) {
  int played = 0;
  for (const Tween& tween : tweens) {
    const std::shared_ptr<detail::TweenCore>& core = tween.Core();
    // Skips empty handles, tweens killed since the list was made, those now run by a sequence, and
    // those already playing, so none of these are counted.
    if (!core || !core->IsActive() || core->IsNested() || core->playing) continue;
    core->Play();
    ++played;
  }
  return played;
}
int Tweens::ActiveCount() {
  TweenSystem* system = CurrentSystem();
  return system ? system->ActiveCount() : 0;
}

// Affects shakes made from now on; running ones keep the points they drew at creation. Seeding the
// same way before the same series of shakes repeats them.
void Tweens::SetRandomSeed(uint64_t seed) { System().Random().Seed(seed); }

}  // namespace Engine
