#pragma once
// A timeline of tweens and callbacks, itself a tween (it has a delay, loops,
// an ease and callbacks, and can sit inside another sequence).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/tween/TweenCore.h"

namespace Engine::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() : TweenCore(0, true) { ease = Ease::Linear; }

  bool IsSequence() const override { return true; }

  // False (and a warning) when the sequence can no longer change or the
  // tween cannot join it.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool Prepend(const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool PrependCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

  void GotoTotal(double to, bool fire) override;
  void PrefetchParts(int step) const override;
  // How far ahead of the position shown a step may reach, for fetching.
  static constexpr double kPrefetchSeconds = 0.25;
  void Release() override;

 private:
  // A place on the timeline, small so a step reads few lines of them: a
  // child tween (owned through children_) or, without one, a callback.
  struct Entry {
    double start = 0;
    double length = 0;
    TweenCore* tween = nullptr;
    uint32_t call = 0;  // index into calls_
  };

  bool CanChange() const;
  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  void Place(double start, const std::shared_ptr<TweenCore>& tween);
  void PlaceCall(double start, std::function<void()> callback);
  void Place(const Entry& entry);
  void Shift(double by);
  void WalkForward(double to, bool fire);
  // Moves the timeline from the position shown to `position`, forward or back.
  bool ApplyTo(double position, bool fire);
  double EasedPosition(double raw) const;

  std::vector<Entry> entries_;  // by start time, then by the order added
  double shown_ = 0;            // position on the timeline shown now
  int64_t loop_ = 0;            // pass shown now
  bool fromPassStart_ = true;   // callbacks at the position shown still to run
  double lastInsert_ = 0;       // where a joined tween starts
  std::vector<std::shared_ptr<TweenCore>> children_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace Engine::detail
