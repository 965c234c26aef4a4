#pragma once
// The chest tokens a fight won, as the result screen shows them. For now
// only its entrance: the object shows and grows in; the token count and its
// bonus line come with the chests. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class UIChestTokensReward : public ::Engine::Behaviour {
 public:
  static constexpr float tweenInSeconds = 0.3f;

  // Shows the object and grows it from nothing; a second call starts over.
  void TweenIn();
  // While TweenIn runs.
  bool IsTweening() const { return tweenIn_.IsPlaying(); }

 protected:
  void OnDestroy() override { tweenIn_.Kill(); }

 private:
  ::Engine::Tween tweenIn_;
};

}  // namespace Quenthal
