#pragma once
// The top bar's facade: every screen shows, hides and refreshes the bar
// through it. ToggleTopHUD turns a state into a tween of the bar's state
// machine (TopHUDTweens), may move the bar in depth until the next hide
// completes, and the refreshes push the wallet into the counters and the
// hub's badges.
//
// Rules it keeps:
//   - A toggle's depth move happens at once, whatever the state asked.
//   - Its wallet, missions and level subscriptions (taken at Start) end with
//     it: bound to it, and removed from whichever publisher still lives when
//     it is destroyed, so a facade gone with its scene is never called.
// Instance is set when created and cleared when destroyed (null outside the
// menus; callers check). Main thread.

#include <cstdint>

#include "app/scenes/EnumTopHudState.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/EventTie.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MissionsManager;
class SharedManager;
class XPLevelManager;

class MenuManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MenuManager> {
 public:
  MenuManager();
  ~MenuManager() override;

  // The bar; set in the scene.
  ::Engine::Handle<TopHUDController> TopHUD;
  // World position of the bar's top container before the latest depth move.
  ::Engine::Vector3 temporaryTopHudPos;
  // From the latest toggle: a completed hide puts the container back.
  bool returnHudToOriginalPos = false;

  EnumTopHudState currentTopHudState() const;

  // The one entry for showing and hiding the bar. The callback runs once the
  // started sequence completes, never when none starts or a later request
  // kills it; Tweening starts nothing. setTempPosZ moves the top container
  // to world depth zPosTemp at once; forceSocials keeps the social buttons
  // during a hide and brings them in with a currencies-only show.
  void ToggleTopHUD(EnumTopHudState tweenState, ::Engine::Delegate<void()> callback = {}, bool setTempPosZ = false,
                    float zPosTemp = 0, bool returnHudToOriginalPos = false, bool forceSocials = false);
  void ToggleSocialButtons(bool show);
  // Back to temporaryTopHudPos when the latest toggle asked for it.
  void ResetHUDPosZ();
  // For the scene content: the settings-open mark cleared, the bar hidden.
  void onTopHUDHideFinished();

  // Every counter and hub badge: gold, diamonds, rubies, shared currency,
  // skip tokens, the menu hero's level, then the hub's skill points, free
  // spin, event tickets and missions. updateAvatar has no visible effect.
  void UpdateTopHUD(bool updateAvatar = false);
  // The five counters only.
  void UpdateTopHUDMinimal();
  // One counter each; the hub's boot ties four of them to the wallet.
  void UpdateTopHUDMinimalGold();
  void UpdateTopHUDMinimalDiamonds();
  void UpdateTopHUDMinimalRubies();
  void UpdateTopHUDMinimalSharedCurrency();
  void UpdateTopHUDMinimalSkipTokens();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The menu hero's level and the hub's missions badge, refreshed on their
  // own when the level changes or a mission is finished.
  void UpdateMenuHeroLevel();
  void UpdateMissionsNotification();
  void Unsubscribe();

  // The publishers subscribed to at Start, to leave while they live. The
  // hub's boot ties the same counter refreshers; the first one holds each.
  ::Engine::Handle<SharedManager> wallet_;
  ::Engine::Handle<MissionsManager> missions_;
  ::Engine::Handle<XPLevelManager> level_;
  ::Engine::EventTie<> gold_, diamonds_, rubies_, skipTokens_;
  ::Engine::EventTie<> dailyQuest_, achievement_, levelChanged_;

  NeighbourEntry<void()> topHudEntry_{PluginManagerBindingNeighbours::RefreshTopHud, [this] { UpdateTopHUD(false); }};
  NeighbourEntry<void()> stateTopHudEntry_{SharedManagerNeighbours::UpdateTopHUD, [this] { UpdateTopHUD(false); }};
  // The counters' first values show at once, so this refresh has no animation.
  NeighbourEntry<void()> refreshEntry_{SharedManagerNeighbours::RefreshTopHUDWithoutAnimation,
                                       [this] { UpdateTopHUD(false); }};
};

}  // namespace Quenthal
