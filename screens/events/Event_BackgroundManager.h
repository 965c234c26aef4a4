#pragma once
// The event map's background and scroll: it brings in the event's background
// template, drives its strips every frame, turns the menu's arrow towards the
// current step while the player scrolls away, and centres the map on that
// step. The map scrolls sideways without end (its scroll's content length is
// the largest float).
//
// CenterMap holds the back key and the touch input off, and the scroll still,
// for its run; a second call completes the first (its callback runs) before it
// starts. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "state/events/Event_Manager.h"

namespace Engine {
class Sprite;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class Event_BGLayersController;

class Event_BackgroundManager final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<Event_BackgroundManager> {
 public:
  using Action = ::Engine::Delegate<void()>;
  // Units of distance per second a centring covers on top of its duration.
  static constexpr float CenterSpeed = 40000;
  // Degrees of arrow turn per unit the map is off the current step, and its bound.
  static constexpr float ArrowDegreesPerUnit = -0.1f;
  static constexpr float ArrowMaxDegrees = 90;

  ::Engine::Handle<Event_Manager> eventManager;
  ::Engine::Handle<Event_BGLayersController> layersController;
  ::Engine::Handle<::Engine::UIScrollArea> scrollableArea;
  // Parent of the background; moves with the map.
  ::Engine::Handle<::Engine::Transform> container;
  // The view's centre, fixed.
  ::Engine::Handle<::Engine::Transform> pivotCenter;
  int32_t weekID = 0;

  // Replaces the background with the event's template (none when the event
  // manager has none: the map then has no background).
  void Init(Event_Manager* manager, int32_t week);
  // Moves the map onto the current step over |distance| / CenterSpeed +
  // duration seconds, then calls back.
  void CenterMap(float duration, Action callback = {});
  bool IsCentering() const { return centering_.IsActive(); }
  std::string GetEventName() const;
  ::Engine::Color GetEventColor() const;
  // The event background's own sprite; null without a background.
  ::Engine::Sprite* BackgroundSprite() const;

  // The arrow's turn, in degrees, with the map content at local x and the
  // current step `step` of `stepWidth` units.
  static float ArrowAngle(float contentX, float stepWidth, int32_t step);

 protected:
  void Start() override;
  void Update() override;

 private:
  float StepWidth() const;
  void EndCentering(Action callback);

  ::Engine::Tween centering_;
  ::Engine::LockToken centerBackLock_;
  ::Engine::LockToken centerInputOff_;
  NeighbourEntry<void(Event_Manager&, int32_t)> initEntry_{
      Event_Manager::companions.InitBackground, [this](Event_Manager& manager, int32_t week) { Init(&manager, week); }};
  NeighbourEntry<void(float, std::function<void()>)> centerEntry_{
      Event_Manager::companions.CenterMap, [this](float duration, std::function<void()> done) {
        CenterMap(duration, done ? Action(std::move(done)) : Action());
      }};
  NeighbourEntry<::Engine::Sprite*()> spriteEntry_{Event_Manager::companions.BackgroundSprite,
                                                   [this] { return BackgroundSprite(); }};
};

}  // namespace Quenthal
