#include "core/HostComponent.h"

#include "core/threading/ThreadUtility.h"

namespace Orvandel::EngineHost {

void HostComponent::Update() {
  FrameUpdateEvent.Raise();
  // Work queued from other threads reaches the main thread here, after the
  // frame's subscribers.
  Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void HostComponent::LateUpdate() { LateFrameUpdateEvent.Raise(); }

}  // namespace Orvandel::EngineHost
