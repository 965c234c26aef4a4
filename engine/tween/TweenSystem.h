#pragma once
// Runs the tweens of one runtime: every frame, in the tween phase, each
// playing root tween moves on by the frame time (scaled, or unscaled for
// tweens that ignore the time scale). Tweens made during a frame start with
// the next one, so a tween's time counts from the frame it was made in.
// Killed tweens leave the list after the pass; callbacks may kill or make
// tweens at any time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRandom.h"

namespace Engine {

class Runtime;

class TweenSystem final : public FrameSystem {
 public:
  explicit TweenSystem(Runtime& runtime) : runtime_(runtime) {}
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  void OnTweens() override;

  void Add(const std::shared_ptr<detail::TweenCore>& tween);
  // Calls `action` for every live root tween matching the id (or, for an
  // object, animating it); returns how many matched.
  int ForEach(const TweenId& key, const std::function<void(detail::TweenCore&)>& action);
  int ForEachActive(const std::function<void(detail::TweenCore&)>& action);
  // Live root tweens.
  int ActiveCount() const;

  TweenRandom& Random() { return random_; }

 private:
  static bool Matches(const detail::TweenCore& tween, const TweenId& key);
  void Compact();

  Runtime& runtime_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  TweenRandom random_;
};

}  // namespace Engine
