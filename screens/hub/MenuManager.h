#pragma once
// The hub's menu manager: holds the top bar and switches it between hidden,
// full, currencies-only and tweening. The scene change passes only the state;
// screens may also move the bar to a temporary depth while they are up.
// Instance is set when created and cleared when destroyed (null outside the
// hub; callers check). Main thread.

#include <cstdint>

#include "app/scenes/EnumTopHudState.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MenuManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MenuManager> {
 public:
  MenuManager();
  ~MenuManager() override;

  // The hub's top bar; popups read its world depth to stand in front of it.
  ::Engine::Handle<TopHUDController> TopHUD;

  // Asks the bar for a state; the callback runs once the bar is there.
  void ToggleTopHUD(EnumTopHudState state, ::Engine::Delegate<void()> callback = {}, bool setTempPosZ = false,
                    float zPosTemp = 0, bool returnHudToOriginalPos = false, bool forceSocials = false);
  // What the last toggle asked for.
  EnumTopHudState TopHudState() const { return topHudState_; }

  // Refreshes every counter of the top bar (and its avatar when asked). The
  // counters come with the top HUD; until then it does nothing (virtual, so a
  // test can record it).
  void UpdateTopHUD(bool updateAvatar = false) { UpdateTopHUDCounters(updateAvatar); }
  // One counter each; the hub's boot ties four of them to the wallet's events.
  void UpdateTopHUDMinimalGold() {}
  void UpdateTopHUDMinimalDiamonds() {}
  void UpdateTopHUDMinimalRubies() {}
  void UpdateTopHUDMinimalSkipTokens() {}
  void UpdateTopHUDMinimalSharedCurrency() {}

 protected:
  virtual void UpdateTopHUDCounters(bool /*updateAvatar*/) {}

 private:
  EnumTopHudState topHudState_ = EnumTopHudState::Hidden;
  NeighbourEntry<void()> topHudEntry_{PluginManagerBindingNeighbours::RefreshTopHud, [this] { UpdateTopHUD(false); }};
  NeighbourEntry<void()> stateTopHudEntry_{SharedManagerNeighbours::UpdateTopHUD, [this] { UpdateTopHUD(false); }};
  // The counters are set at once, so the refresh has no animation.
  NeighbourEntry<void()> refreshEntry_{SharedManagerNeighbours::RefreshTopHUDWithoutAnimation,
                                       [this] { UpdateTopHUD(false); }};
};

}  // namespace Quenthal
