/*
 * Turns the configured steps into records with fixed end points and drives them from a clock. Play
 * and the rewind and last-frame calls first rebuild the records from the step data and the
 * captured start values; SetAnimationTime then applies one time to all of them. Playing is the
 * routine that repeats this each frame and handles delay, speed and wrapping. The start values
 * must be captured before anything here changes the transform, because the "current" kinds and the
 * edge placement read them.
 */
#include "sdk/gui/GameObjectAnimationPMGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "sdk/gui/BoundsObjectPMGUI.h"

namespace PM {

using Engine::Vector3;
namespace Records = AnimationContainersPMGUI;

namespace {
bool IsEdge(PositionType kind) {
  return kind == PositionType::ScreenEdgeInside || kind == PositionType::ScreenEdgeOutside;
}
Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
}  // namespace

// The start values are taken before the action runs: after Hide the captured scale would be zero,
// and a CurrentScale step would animate to nothing. An earlier InitStartValues call is respected.
void GameObjectAnimationPMGUI::Awake() {
  speed_ = 1;
  if (!startValuesInitialized_) InitStartValues();
  switch (actionOnAwake) {
    case ActionOnAwake::Hide: Hide(); break;
    case ActionOnAwake::Rewind: Rewind(); break;
    case ActionOnAwake::Play: Play(0); break;
    case ActionOnAwake::None: break;
  }
}

float GameObjectAnimationPMGUI::GameTime() const {
  return timeMode == TimeMode::RealTime ? Engine::Time::RealtimeSinceStartup() : Engine::Time::CurrentTime();
}

void GameObjectAnimationPMGUI::Play(float startTime) {
  // On an inactive object nothing starts and no event is raised.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  isPlaying_ = true;
  InitAnimations();
  StartRoutine(Playing(startTime));
}

// The flag matters while the records are built, which Play does before it returns, so it can be
// cleared straight afterwards.
void GameObjectAnimationPMGUI::PlayReverse() {
  if (!GetGameObject()->ActiveInHierarchy()) return;
  isReversed_ = true;
  Play(0);
  isReversed_ = false;
}

// Leaves the object where the last frame put it. AnimationStopped is raised even when nothing was
// playing; AnimationFinished is not.
void GameObjectAnimationPMGUI::Stop() {
  StopAllRoutines();
  isPlaying_ = false;
  AnimationStopped(this);
}

void GameObjectAnimationPMGUI::Rewind() {
  InitAnimations();
  SetAnimationTime(0);
  currentTime_ = 0;
}

// The ends are swapped in the records, so time 0 here shows the configured "to" values, and
// SetLastFrameReversed shows the "from" values.
void GameObjectAnimationPMGUI::RewindReversed() {
  isReversed_ = true;
  Rewind();
  isReversed_ = false;
}

void GameObjectAnimationPMGUI::SetLastFrame() {
  InitAnimations();
  SetAnimationTime(animationTime);
  currentTime_ = animationTime;
}

void GameObjectAnimationPMGUI::SetLastFrameReversed() {
  isReversed_ = true;
  SetLastFrame();
  isReversed_ = false;
}

// Only the scale changes. The object stays active, so Play still works, but it takes a scale step
// to make the object visible again.
void GameObjectAnimationPMGUI::Hide() { GetTransform()->SetLocalScale({0, 0, 0}); }

void GameObjectAnimationPMGUI::InitStartValues() {
  isPlaying_ = false;
  const Engine::Transform* t = GetTransform();
  startLocalPosition_ = t->LocalPosition();
  startPosition_ = t->Position();
  startLocalScale_ = t->LocalScale();
  // The x angle is not captured: a CurrentRotation end has x = 0.
  startLocalRotation_ = {0, t->LocalEulerY(), t->LocalEulerZ()};
  startValuesInitialized_ = true;
}

// A missing slot, an empty pointer and a step not marked as used all count as undefined. A
// negative type becomes a huge slot and fails the size test.
bool GameObjectAnimationPMGUI::IsTypeDefined(AnimationType type) const {
  const auto slot = static_cast<size_t>(type);
  return slot < animationData.size() && animationData[slot] && animationData[slot]->isUsed;
}

AnimationDataPMGUI* GameObjectAnimationPMGUI::GetDataOfType(AnimationType type) const {
  return IsTypeDefined(type) ? animationData[static_cast<size_t>(type)].get() : nullptr;
}

// End points are fixed here, so later edits to the step data show only after another rebuild.
void GameObjectAnimationPMGUI::InitAnimations() {
  animations_.clear();
  if (const AnimationDataPMGUI* rotate = GetDataOfType(AnimationType::Rotate)) AddRotationRecord(*rotate);
  if (const AnimationDataPMGUI* scale = GetDataOfType(AnimationType::Scale)) AddScaleRecord(*scale);
  if (const AnimationDataPMGUI* move = GetDataOfType(AnimationType::Move)) AddMoveRecord(*move);
}

bool GameObjectAnimationPMGUI::SetAnimationTime(float targetTime) {
  bool within = false;
  // MoveTo stands left of the || so that every record is moved; the other way round, the first one
  // still within its time would keep the rest from running. With no records the pass is over at
  // once.
  for (auto& record : animations_) within = record->MoveTo(targetTime) || within;
  return !within;
}

Vector3 GameObjectAnimationPMGUI::PositionOfKind(const AnimationDataPMGUI& data, PositionType kind, Vector3 value,
                                                 ScreenEdgePosition edge, Engine::Vector2 margin, Vector3 base,
                                                 Vector3 origin) const {
  const Engine::Transform* parent = GetTransform()->Parent();
  const bool compensate = data.compensateLocalPosition;
  switch (kind) {
    case PositionType::LocalPosition:
      if (compensate && parent) {
        return parent->InverseTransformPoint(PlacementManagerPMGUI::Instance().TransformPoint(value));
      }
      return value;
    case PositionType::CurrentPosition: return startLocalPosition_;
    case PositionType::ScreenEdgeInside:
    case PositionType::ScreenEdgeOutside: {
      const Engine::Bounds bounds = boundsObject ? boundsObject->Bounds() : Engine::Bounds{};
      Vector3 p = PlacementManagerPMGUI::Instance().GetScreenEdgePosition(
          edge, GetTransform(), origin, bounds, margin, !compensate, kind == PositionType::ScreenEdgeInside);
      if (compensate && parent) p = parent->InverseTransformPoint(p);
      return p;
    }
    case PositionType::RelativeVector: return base + value;
  }
  return {};
}

void GameObjectAnimationPMGUI::AddMoveRecord(const AnimationDataPMGUI& data) {
  const Engine::Transform* parent = GetTransform()->Parent();
  const Vector3 origin = data.compensateLocalPosition ? startPosition_ : startLocalPosition_;
  // When both ends are screen edges, the end is placed from the start point instead of the
  // object's captured position. A compensated start is already in the parent's space, so it goes
  // back to world space first.
  auto endOrigin = [&](Vector3 start) {
    if (!(IsEdge(data.positionFromType) && IsEdge(data.positionToType))) return origin;
    return data.compensateLocalPosition && parent ? parent->TransformPoint(start) : start;
  };
  Vector3 from, to;
  // A relative start needs the end first. With positionTo x = 10 and positionFrom x = -3, the move
  // runs from 7 to 10. If both ends are relative, the end counts from zero.
  if (data.positionFromType == PositionType::RelativeVector) {
    to = PositionOfKind(data, data.positionToType, data.positionTo, data.positionToEdge, data.edgeMarginTo, {}, origin);
    from = PositionOfKind(data, data.positionFromType, data.positionFrom, data.positionFromEdge, data.edgeMarginFrom, to,
                          origin);
  } else {
    from = PositionOfKind(data, data.positionFromType, data.positionFrom, data.positionFromEdge, data.edgeMarginFrom, {},
                          origin);
    to = PositionOfKind(data, data.positionToType, data.positionTo, data.positionToEdge, data.edgeMarginTo, from,
                        endOrigin(from));
  }
  // Swapped only after both ends are known, so a relative end keeps the same base in either
  // direction.
  if (isReversed_) std::swap(from, to);
  animations_.push_back(std::make_unique<Records::MoveAnimation>(GetTransform(), from, to, animationTime, data.ease));
}

void GameObjectAnimationPMGUI::AddScaleRecord(const AnimationDataPMGUI& data) {
  auto scaleOf = [&](ScaleType kind, Vector3 value, Vector3 base) {
    switch (kind) {
      case ScaleType::LocalScale: return value;
      case ScaleType::CurrentScale: return startLocalScale_;
      case ScaleType::RelativeScale: return Times(base, value);
    }
    return Vector3::one();
  };
  Vector3 from, to;
  // Same order as for moves, but relative scales multiply: a "to" of 1.5 with a relative "from" of
  // 2 starts at 3.
  if (data.scaleFromType == ScaleType::RelativeScale) {
    to = scaleOf(data.scaleToType, data.scaleTo, Vector3::one());
    from = scaleOf(data.scaleFromType, data.scaleFrom, to);
  } else {
    from = scaleOf(data.scaleFromType, data.scaleFrom, Vector3::one());
    to = scaleOf(data.scaleToType, data.scaleTo, from);
  }
  if (isReversed_) std::swap(from, to);
  animations_.push_back(std::make_unique<Records::ScaleAnimation>(GetTransform(), from, to, animationTime, data.ease));
}

void GameObjectAnimationPMGUI::AddRotationRecord(const AnimationDataPMGUI& data) {
  auto rotationOf = [&](RotationType kind, Vector3 value) {
    return kind == RotationType::CurrentRotation ? startLocalRotation_ : value;
  };
  Vector3 from = rotationOf(data.rotationFromType, data.rotationFrom);
  Vector3 to = rotationOf(data.rotationToType, data.rotationTo);
  if (isReversed_) std::swap(from, to);
  animations_.push_back(
      std::make_unique<Records::RotationAnimation>(GetTransform(), from, to, animationTime, data.ease));
}

Engine::Routine GameObjectAnimationPMGUI::Playing(float startTime) {
  // A copy, so that PingPong can flip it without touching speed_; SetSpeed therefore takes effect
  // at the next Play.
  float speed = speed_;
  float origin = GameTime();
  if (startDelay > 0) {
    while (GameTime() - origin < startDelay) co_await Engine::NextFrame{};
    // Adding the delay, not restarting at now, keeps the overshoot: with a delay of 1 s and a
    // frame at 1.02 s, the pass begins at 0.02 s.
    origin += startDelay;
  }
  for (;;) {
    const float now = GameTime();
    // Negative speed counts down from the end: with animationTime 0.5 and speed -1, 0.1 s gives
    // 0.4. At speed 0 currentTime_ is left as it is, so SetCurrentTime decides what is shown.
    if (speed > 0) currentTime_ = (startTime + now - origin) * speed;
    else if (speed < 0) currentTime_ = animationTime + (startTime + now - origin) * speed;
    const bool over = SetAnimationTime(currentTime_);
    co_await Engine::NextFrame{};
    if (!over) continue;
    // The caller's offset applies to the first pass only.
    startTime = 0;
    switch (wrapMode) {
      case AnimationWrapMode::PingPong:
        origin = GameTime();
        speed = -speed;
        break;
      case AnimationWrapMode::Loop:
        origin = GameTime();
        // Rebuilding picks up step data changed during the last pass and works out edge positions
        // afresh.
        InitAnimations();
        SetAnimationTime(0);
        currentTime_ = 0;
        break;
      case AnimationWrapMode::None:
        // Cleared before the event, so a handler sees the animation as ended and a Play from it is
        // not undone here.
        isPlaying_ = false;
        currentTime_ = GameTime() - origin;
        AnimationFinished(this);
        co_return;
    }
  }
}

}  // namespace PM
