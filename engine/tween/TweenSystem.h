#pragma once
// Runs the tweens of one runtime: every frame, in the tween phase, each
// playing root tween moves on by the frame time (scaled, or unscaled for
// tweens that ignore the time scale). Tweens made during a frame start with
// the next one, so a tween's time counts from the frame it was made in.
// Killed tweens leave the look-ups at once and the list after the pass;
// callbacks may kill or make tweens at any time. Look-ups by id or target
// cost the tweens found, not the tweens running, and a frame in which no
// tween is made allocates nothing.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenIndex.h"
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
  // object, having it as id or target), in the order they were added;
  // returns how many matched.
  int ForEach(const TweenId& key, const std::function<void(detail::TweenCore&)>& action);
  int ForEachActive(const std::function<void(detail::TweenCore&)>& action);
  // Pauses the live root tweens that are playing (not complete) and answers
  // them, in the order they were added.
  std::vector<std::shared_ptr<detail::TweenCore>> PausePlaying();
  // Live root tweens.
  int ActiveCount() const;

  TweenRandom& Random() { return random_; }

 private:
  friend class detail::TweenCore;

  detail::TweenIndex& Index() { return index_; }
  // A tween was killed or nested: out of the look-ups now, out of the list
  // after the pass.
  void Left(detail::TweenCore& tween);
  void Compact();

  Runtime& runtime_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  detail::TweenIndex index_;
  // The matches of each look-up running, innermost last (actions may look
  // up again); kept to be reused.
  std::deque<std::vector<detail::TweenCore*>> found_;
  size_t depth_ = 0;
  uint32_t nextOrder_ = 0;
  bool left_ = false;  // some tween in the list is no longer a live root
  TweenRandom random_;
};

}  // namespace Engine
