#pragma once
// Currency gains shown as icons flying from where they were won into their
// counter on the top bar. It never changes the wallet nor a counter: callers
// do that in the callbacks. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class CurrencyAnimationManager : public ::Engine::Behaviour {
 public:
  // Content: the counters the icons fly to. The last five are replaced by
  // every start of their kind.
  ::Engine::Handle<::Engine::Transform> transformCoinTo;
  ::Engine::Handle<::Engine::Transform> transformDiamondTo;
  ::Engine::Handle<::Engine::Transform> transformRubyTo;
  ::Engine::Handle<::Engine::Transform> transformSkipTokensTo;
  ::Engine::Handle<::Engine::Transform> transformMissionPointsTo;
  ::Engine::Handle<::Engine::Transform> transformVipPointsTo;
  ::Engine::Handle<::Engine::Transform> transformChestTokensTo;
  ::Engine::Handle<::Engine::Transform> transformSpinTokensGreenTo;
  ::Engine::Handle<::Engine::Transform> transformSpinTokensRedTo;
};

}  // namespace Quenthal
