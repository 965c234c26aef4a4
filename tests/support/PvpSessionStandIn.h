#pragma once
// The real-time session as a test scene holds it: the session component on
// an object of its own with a search overlay that records what was asked of
// it and shows or hides at once (the overlay's own animation is tested with
// the overlay). Listening() tells whether the session hears the room.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "net/realtime/Networking.h"
#include "net/realtime/pvp/PvpSearchOverlay.h"
#include "net/realtime/pvp/RealTimePvPManager.h"

namespace Quenthal::Testing {

class PvpSearchOverlayFake final : public PvpSearchOverlay {
 public:
  int shows = 0;
  int hides = 0;
  bool waitForOpponent = false;
  void Show(bool wait) override {
    ++shows;
    waitForOpponent = wait;
    isVisible = true;
  }
  void Hide(std::function<void()> onHidden) override {
    ++hides;
    isVisible = false;
    if (onHidden) onHidden();
  }
};

struct PvpSessionStandIn {
  RealTimePvPManager* session = nullptr;
  PvpSearchOverlayFake* search = nullptr;

  PvpSessionStandIn() {
    Engine::GameObject* object = Engine::GameObject::Create("PvpSession");
    session = object->AddComponent<RealTimePvPManager>();
    search = Engine::GameObject::Create("PvpSearch", object->GetTransform())->AddComponent<PvpSearchOverlayFake>();
    session->containerSearch = search;
  }
  bool Shown() const { return search->isVisible; }
  bool Listening() const {
    using NetworkValue = ::Orvandel::Networking::NetworkValue;
    return Networking::onMessageRecived.Contains(
        Engine::Delegate<void(int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&)>::Bind(
            session, &RealTimePvPManager::messageRecived));
  }
};

}  // namespace Quenthal::Testing
