#pragma once
// The kit's eased animator of one object: it moves, scales and turns the
// object it sits on over one shared duration, each step with its own curve,
// forward or reversed, once, looping or back and forth, after an optional
// delay, in real or game time. A move may start or end at a screen edge,
// inside or just outside the screen, so that windows slide in from and out
// to the edges of any screen. An animation time of 0 or less jumps to the
// end values. Main thread.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/gui/AnimationContainersPMGUI.h"
#include "sdk/gui/EasePMGUI.h"
#include "sdk/gui/PlacementManagerPMGUI.h"

namespace PM {

class BoundsObjectPMGUI;

enum class AnimationWrapMode : int32_t { None = 0, Loop = 1, PingPong = 2 };
enum class ActionOnAwake : int32_t { None = 0, Play = 1, Rewind = 2, Hide = 3 };
enum class AnimationType : int32_t { Move = 0, Scale = 1, Rotate = 2 };
enum class PositionType : int32_t {
  LocalPosition = 0, CurrentPosition = 1, ScreenEdgeInside = 2, ScreenEdgeOutside = 3, RelativeVector = 4,
};
enum class ScaleType : int32_t { LocalScale = 0, CurrentScale = 1, RelativeScale = 2 };
enum class RotationType : int32_t { LocalRotation = 0, CurrentRotation = 1 };
enum class ColorType : int32_t { Color = 0, CurrentColor = 1 };
enum class AlphaType : int32_t { Alpha = 0, CurrentAlpha = 1 };

// One step of an animation; its slot in the player's list says which.
struct AnimationDataPMGUI {
  AnimationType animationType = AnimationType::Move;
  EasePMGUI ease = EasePMGUI::EaseOutExpo;
  bool isUsed = false;
  PositionType positionFromType = PositionType::LocalPosition;
  PositionType positionToType = PositionType::LocalPosition;
  Engine::Vector3 positionFrom, positionTo;
  ScreenEdgePosition positionFromEdge = ScreenEdgePosition::TopLeft;
  ScreenEdgePosition positionToEdge = ScreenEdgePosition::TopLeft;
  Engine::Vector2 edgeMarginFrom, edgeMarginTo;
  bool compensateLocalPosition = false;
  ScaleType scaleFromType = ScaleType::LocalScale;
  ScaleType scaleToType = ScaleType::LocalScale;
  Engine::Vector3 scaleFrom = Engine::Vector3::one(), scaleTo = Engine::Vector3::one();
  RotationType rotationFromType = RotationType::LocalRotation;
  RotationType rotationToType = RotationType::LocalRotation;
  Engine::Vector3 rotationFrom, rotationTo;
  // Carried by the record; no step animates colour or alpha.
  ColorType colorFromType = ColorType::Color, colorToType = ColorType::Color;
  Engine::Color colorFrom = Engine::Color::white(), colorTo = Engine::Color::white();
  AlphaType alphaFromType = AlphaType::Alpha, alphaToType = AlphaType::Alpha;
  float alphaFrom = 0, alphaTo = 1;
};

class GameObjectAnimationPMGUI : public Engine::Behaviour {
 public:
  using Notification = Engine::Event<GameObjectAnimationPMGUI*>;

  float animationTime = 0.5f;
  float startDelay = 0;
  AnimationWrapMode wrapMode = AnimationWrapMode::None;
  ActionOnAwake actionOnAwake = ActionOnAwake::None;
  Engine::Handle<BoundsObjectPMGUI> boundsObject;
  TimeMode timeMode = TimeMode::RealTime;
  // Slots: 0 move, 1 scale, 2 rotate.
  std::vector<std::shared_ptr<AnimationDataPMGUI>> animationData;

  Notification AnimationFinished, AnimationStopped;

  float CurrentTime() const { return currentTime_; }
  void SetCurrentTime(float time) { currentTime_ = time; }
  bool IsPlaying() const { return isPlaying_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  void Play(float startTime);
  void Play() { Play(0); }
  void PlayReverse();
  void Stop();
  void Rewind();
  void RewindReversed();
  void SetLastFrame();
  void SetLastFrameReversed();
  void Hide();
  void InitStartValues();
  void InitAnimations();
  // Applies the time to every record; true when the pass is over.
  bool SetAnimationTime(float targetTime);
  bool IsTypeDefined(AnimationType type) const;
  AnimationDataPMGUI* GetDataOfType(AnimationType type) const;
  bool IsDefined() const { return !animationData.empty(); }
  Engine::Vector3 GetScaleTo() const { return GetDataOfType(AnimationType::Scale)->scaleTo; }
  float GameTime() const;

  Engine::Vector3 StartLocalPosition() const { return startLocalPosition_; }

 protected:
  void Awake() override;

 private:
  Engine::Routine Playing(float startTime);
  void AddMoveRecord(const AnimationDataPMGUI& data);
  void AddScaleRecord(const AnimationDataPMGUI& data);
  void AddRotationRecord(const AnimationDataPMGUI& data);
  Engine::Vector3 PositionOfKind(const AnimationDataPMGUI& data, PositionType kind, Engine::Vector3 value,
                                 ScreenEdgePosition edge, Engine::Vector2 margin, Engine::Vector3 base,
                                 Engine::Vector3 origin) const;

  float currentTime_ = 0;
  bool isPlaying_ = false;
  float speed_ = 1;
  bool startValuesInitialized_ = false;
  Engine::Vector3 startLocalPosition_, startPosition_, startLocalScale_, startLocalRotation_;
  bool isReversed_ = false;
  std::vector<std::unique_ptr<AnimationContainersPMGUI::AnimationContainerPMGUI>> animations_;
};

}  // namespace PM
