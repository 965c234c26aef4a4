#pragma once
// A timeline of tweens, pauses and callbacks, run as one tween:
//  - Append puts a tween after everything added so far;
//  - Join starts it with the element appended or inserted last (after an
//    appended pause: where the pause starts);
//  - Insert puts it at a time; Prepend puts it first, moving the rest later;
//  - intervals are pauses; callbacks run when the timeline passes them.
// A tween's delay and loops are part of its length on the timeline.


#include "engine/core/StdFunction.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

  Sequence& Append(const Tween& tween) { return Edit([&](auto& s) { s.Append(tween.Core()); }); }
  Sequence& Join(const Tween& tween) { return Edit([&](auto& s) { s.Join(tween.Core()); }); }
  Sequence& Insert(float at, const Tween& tween) { return Edit([&](auto& s) { s.Insert(at, tween.Core()); }); }
  Sequence& Prepend(const Tween& tween) { return Edit([&](auto& s) { s.Prepend(tween.Core()); }); }
  Sequence& AppendInterval(float seconds) { return Edit([&](auto& s) { s.AppendInterval(seconds); }); }
  Sequence& PrependInterval(float seconds) { return Edit([&](auto& s) { s.PrependInterval(seconds); }); }
  Sequence& AppendCallback(Callback f) { return Edit([&](auto& s) { s.AppendCallback(std::move(f)); }); }
  Sequence& PrependCallback(Callback f) { return Edit([&](auto& s) { s.PrependCallback(std::move(f)); }); }
  Sequence& InsertCallback(float at, Callback f) { return Edit([&](auto& s) { s.InsertCallback(at, std::move(f)); }); }

  // A sequence goes wherever a tween does (inside another sequence).
  operator Tween() const { return Tween(core_); }

 private:
  template <class F>
  Sequence& Edit(F&& change) {
    if (core_ && core_->IsSequence()) change(static_cast<detail::SequenceCore&>(*core_));
    return *this;
  }
};

}  // namespace Engine
