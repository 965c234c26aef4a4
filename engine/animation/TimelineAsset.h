#pragma once
// A timeline: a duration and markers that call named handlers on the
// directing object when playback passes them.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace Engine {

class TimelineAsset {
 public:
  explicit TimelineAsset(std::string name = {}, double duration = 0) : name_(std::move(name)), duration_(duration) {}
  static std::shared_ptr<TimelineAsset> Create(std::string name, double duration) {
    return std::make_shared<TimelineAsset>(std::move(name), duration);
  }

  const std::string& Name() const { return name_; }
  double Duration() const { return duration_; }
  void SetDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }

  // Markers are kept in time order; `functionName` names the handler.
  void AddMarker(AnimationEvent marker);
  void AddMarker(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    AddMarker(std::move(e));
  }
  const std::vector<AnimationEvent>& Markers() const { return markers_; }

 private:
  std::string name_;
  double duration_;
  std::vector<AnimationEvent> markers_;
};

}  // namespace Engine
