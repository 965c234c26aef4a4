#pragma once
// The game's one answer to "is the device online?", from the platform's
// network reachability alone (no server is asked). While started it polls
// every 3 s of real time; a stop marks the device online, so fights and
// offline play read true. A blinking mark shows while the answer is false.
// Callbacks handed to the check calls join OnConnectionStatusChange itself
// and hear every later change until removed. Offline game mode turns the
// check calls into no-ops. Instance is set when created and cleared when
// destroyed; callers test it for absence. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "config/NeighbourSlot.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class InternetReachabilityManager : public ::Engine::Behaviour,
                                    public ::Engine::SceneSingleton<InternetReachabilityManager> {
 public:
  using StatusCallback = ::Engine::Delegate<void(bool)>;

  static constexpr float poolingRate = 3;

  // Content: the blinking mark; its object is active while it shows.
  ::Engine::Handle<::Engine::Sprite> noInternetIndicator;

  bool connectedToInternet() const { return connected_; }
  // Every write animates the indicator and raises the event, even when the
  // value stays the same.
  void connectedToInternet(bool value);

  ::Engine::Event<bool> OnConnectionStatusChange;

  void StartCheck(StatusCallback callback = {});
  void StopCheck(StatusCallback callback = {});
  void CheckNow(StatusCallback callback = {});

  // True when the platform reports any network, mobile data included.
  static bool GetNetworkReachability();

  void OnInternetFail();
  void EnableIndicator();
  void DisableIndicator();
  void TweenIndicator(bool on);

  // A check routine is running.
  bool checkConnectionInProgress = false;
  // The poll routine is running.
  bool monitorIsActivated = false;
  // Asks the poll routine to end at its next pass.
  bool breakMonitorSystem = false;
  int32_t poolingFailsCounter = 0;

 protected:
  void Awake() override;

 private:
  ::Engine::Routine CheckConnection(bool forced);
  ::Engine::Routine Poll();

  bool connected_ = false;
  NeighbourEntry<bool()> reachabilityEntry_{Zuli2Matchmaking::ConnectedToInternet, [this] { return connected_; }};
};

}  // namespace Quenthal
