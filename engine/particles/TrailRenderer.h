#pragma once
// A weapon trail: while emitting it leaves points along its object's world
// path, each living `Time` seconds, coloured from the start colour to the
// end colour. Points are kept for the renderer; nothing is drawn here.

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class TrailRenderer final : public Behaviour, public AnimationTicker {
 public:
  TrailRenderer();

  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }
  // Both ends at once.
  void SetColor(Color color) { startColor_ = endColor_ = color; }
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance < 0 ? 0 : distance; }

  int PositionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first.
  Vector3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }
  void Clear() { points_.clear(); }

  void AdvanceAnimation(float deltaTime) override;
  bool UsesUnscaledTime() const override { return false; }

 private:
  struct Point {
    Vector3 position;
    float age;
  };
  float time_ = 5;
  bool emitting_ = true;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  float startWidth_ = 1;
  float endWidth_ = 1;
  float minVertexDistance_ = 0.1f;
  std::vector<Point> points_;
};

}  // namespace Engine
