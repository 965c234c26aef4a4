#pragma once
// The room kit's handle of one networked object: a component beside the
// object's own view, registered with the kit under its view id. The kit
// asks the observed component to write the object's state at its
// serialisation rate on the client that controls the view (its owner, or
// the master for a scene view of owner 0), sends it in the view's interest
// group, and hands what arrives to the observed component on the others.
//
// View ids say who made them: creator = id / 1000; ids below 1000 are scene
// views (creator 0). The state travels whole every time; lastSent is only
// the kit's memory of it, which ResetSentMemory clears.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "net/realtime/NetworkValue.h"

namespace Orvandel::Networking::Kit {

// The values of one serialisation, written or read in order.
class ViewStream {
 public:
  explicit ViewStream(bool writing, std::vector<NetworkValue> values = {})
      : isWriting(writing), values_(std::move(values)) {}
  const bool isWriting;
  void SendNext(NetworkValue value) { values_.push_back(std::move(value)); }
  // None past the end.
  NetworkValue ReceiveNext() { return at_ < values_.size() ? values_[at_++] : NoValue(); }
  size_t Count() const { return values_.size(); }
  const std::vector<NetworkValue>& Values() const { return values_; }
  std::vector<NetworkValue> Take() { return std::move(values_); }

 private:
  std::vector<NetworkValue> values_;
  size_t at_ = 0;
};

// A component that writes and reads its object's state.
class IViewObserver {
 public:
  virtual ~IViewObserver() = default;
  virtual void OnSerializeView(ViewStream& stream) = 0;
};

enum class ViewSynchronization : uint8_t { Off = 0, ReliableDeltaCompressed = 1 };

class KitView final : public ::Engine::Behaviour {
 public:
  int32_t viewID = 0;
  int32_t ownerActor = 0;
  int32_t CreatorActor() const { return viewID / 1000; }
  bool IsSceneView() const { return viewID > 0 && viewID < 1000; }
  ViewSynchronization synchronization = ViewSynchronization::Off;
  // The component whose OnSerializeView carries the state; it must be an IViewObserver.
  ::Engine::Handle<::Engine::Behaviour> observed;
  uint8_t group = 0;
  int32_t instantiationId = 0;
  bool isRuntimeInstantiated = false;
  std::vector<NetworkValue> lastReceived;
  std::vector<NetworkValue> lastSent;

  IViewObserver* Observer() const;
  void ResetSentMemory() { lastSent.clear(); }
};

}  // namespace Orvandel::Networking::Kit
