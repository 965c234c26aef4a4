#pragma once
// The player's clan. For now what the scene change uses: the refresh the hub
// arrival honours, the request for the player's clan, and the social (clan
// and chat) container that only the hub shows; and the player's clan record. The clan model and its
// server requests come with the clans. Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/RunWide.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/OPLUXRequest.h"
#include "screens/clans/ClanButtonManager.h"
#include "screens/clans/ClanMember.h"
#include "screens/clans/ClanViewChatController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ClanManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ClanManager> {
 public:
  ClanManager();
  ~ClanManager() override;

  // The player's clan; none while the player has no clan.
  static inline std::shared_ptr<OPLUX::Clan> myClan;
  // The player's own member record; none while the player has no clan (so
  // far always, on the desktop).
  static inline std::shared_ptr<ClanMember> myMember;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{myClan, myMember};

  // The hub arrival asks for the player's clan while this is set.
  bool clanRefresh = false;
  // The clan view's chat panel; none while the view is not built.
  ::Engine::Handle<ClanViewChatController> clanViewChat;
  // Content: the hub's clan button; none outside the hub.
  ::Engine::Handle<ClanButtonManager> clanButtonManager;
  // Content: the clan and chat buttons of the hub.
  ::Engine::Handle<::Engine::GameObject> socialContainer;

  // Requests the player's clan; the callback (may be empty) runs when it is in.
  // Virtual, so a test can record the requests.
  void GetMyClan(::Engine::Delegate<void()> callback = {}) { RequestMyClan(std::move(callback)); }
  // A failed clan request, shown only in the hub: the server's codes 102
  // (creation error popup), 505, 501 and 506 (toasts of 2.5 s) in their
  // words, any other message, and any other failure, in an error popup.
  static void HandleError(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request);
  // Shows the social container only in the hub scene.
  void HandleChangeScenes(const std::string& sceneName);
  // Asks for the clan wars again (force: even when asked recently). Debt:
  // the clan wars come with the clans; for now the asks are counted.
  void RefreshClanWars(bool force) { (void)force; ++clanWarsRefreshes; }
  int32_t clanWarsRefreshes = 0;
  // Asks for the player's server profile (new-day flag, realm, realm
  // changes, best league); the callback (may be empty) runs when it is in.
  // Debt: the profile request comes with the clans; for now the asks are
  // counted.
  void GetPlayerProfile(::Engine::Delegate<void()> callback = {}) {
    (void)callback;
    ++playerProfileRequests;
  }
  int32_t playerProfileRequests = 0;

 protected:
  // No clan server yet: the answer is in at once.
  virtual void RequestMyClan(::Engine::Delegate<void()> callback);

 private:
  NeighbourEntry<void()> refreshEntry_{SharedManagerNeighbours::RefreshMyClan, [this] { GetMyClan(); }};
  NeighbourEntry<void(bool)> clanWarsEntry_{SharedManagerNeighbours::RefreshClanWars,
                                            [this](bool force) { RefreshClanWars(force); }};
};

}  // namespace Quenthal
