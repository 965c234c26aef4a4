#pragma once
// A timeline of tweens and callbacks, itself a tween (it has a delay, loops,
// an ease and callbacks, and can sit inside another sequence).

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  double Duration() const override { return duration_; }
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
  void Release() override;

 private:
  struct Entry {
    double start = 0;
    std::shared_ptr<TweenCore> tween;  // or, when empty, a callback
    std::function<void()> callback;
    double length = 0;
  };

  bool CanChange() const;
  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  void Place(Entry entry);
  void Shift(double by);
  void WalkForward(double to, bool fire);
  // Moves the timeline from the position shown to `position`, forward or back.
  bool ApplyTo(double position, bool fire);
  double EasedPosition(double raw) const;

  std::vector<Entry> entries_;  // by start time, then by the order added
  double duration_ = 0;
  double lastInsert_ = 0;       // where a joined tween starts
  double shown_ = 0;            // position on the timeline shown now
  int64_t loop_ = 0;            // pass shown now
  bool fromPassStart_ = true;   // callbacks at the position shown still to run
};

}  // namespace Engine::detail
