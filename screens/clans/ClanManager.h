#pragma once
// The player's own clan for the whole run: it loads the clan and the
// player's profile once the game-server client is ready, starts the cloud
// social managers after that first load (whatever its outcome), keeps the
// hub's clan button and the join-bonus label in step, announces every
// change of the clan (MyClanUpdate) and fresh clan-wars data
// (MyClanWarsUpdate), keeps the battleground fresh, passes clan boss
// results on, shows clan request errors in the hub and locks the touch UI
// for clan transitions. A component of the run-wide managers; its hub
// objects are handles the hub hands it at each arrival. Instance is set
// when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/OPLUXRequest.h"
#include "net/server/models/ClanWarArgs.h"
#include "screens/clans/ClanButtonManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "state/SharedManagerNeighbours.h"

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class ClanManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ClanManager> {
 public:
  ClanManager();
  ~ClanManager() override;

  // The player's clan; none while the player has none or it is not loaded.
  static inline std::shared_ptr<OPLUX::Clan> myClan;
  // The player's own entry in myClan.
  static inline std::shared_ptr<OPLUX::ClanMember> myMember;
  // The join view's last search.
  static inline std::vector<OPLUX::Clan> searchClans;
  // The clan's current clan-wars battleground; none until asked.
  static inline std::shared_ptr<OPLUX::GetClanBattlegroundArgs> getClanBattlegroundArgs;
  // The battleground line of the clan-wars fight being played.
  static inline int32_t currentLineID = -1;
  static inline ::Engine::Event<> MyClanUpdate;
  static inline ::Engine::Event<> MyClanWarsUpdate;
  // Set by the creation and settings view for the country and badge choosers.
  static inline ::Engine::Delegate<void(const std::string&)> OnSelectRegion;
  static inline ::Engine::Delegate<void(const std::string&)> OnSelectBadge;
  // A clan being founded, one at a time for the whole run (a reopened form
  // sees it too): asked of the server, then made and charged while the new
  // clan loads. Kept by the creation form.
  enum class Creation { None, Asked, Made };
  static inline Creation creation = Creation::None;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{myClan,        myMember,       searchClans,      getClanBattlegroundArgs,
                                            currentLineID, MyClanUpdate,   MyClanWarsUpdate, OnSelectRegion,
                                            OnSelectBadge, creation};

  static constexpr float _idleTimeToReloadClans = 30.0f;
  static constexpr const char* JoinedClanMessageKey = "JOINED_CLAN_ID_MESSAGE_SENT";
  static constexpr const char* LastClanMessageKey = "CHAT_MESSAGES_LAST_MESSAGE_ID_CLAN";
  static constexpr const char* StartGameKey = "START_GAME";

  // Hub content, handed over at each hub arrival; none elsewhere.
  ::Engine::Handle<ClanButtonManager> clanButtonManager;
  ::Engine::Handle<::Engine::GameObject> socialContainer;
  ::Engine::Handle<ClanViewChatController> clanViewChat;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> bribeLabelTextClans;
  ::Engine::Handle<::Engine::GameObject> bribeContainer;
  // Unix seconds from which a newly joined member may fight the clan boss; 0: no wait.
  int64_t timeToFirstEntry = 0;
  float _idleTime = 0;
  // The clan is to be reloaded at the next chance.
  bool clanRefresh = false;
  bool lockButtons = false;

  // The hub's clan button of this arrival, showing the clan already known.
  void TakeClanButton(ClanButtonManager* button);
  // Sets up the hub panel's chat badges (after the clan's first load).
  void SetupChatIndicators();
  bool firstClanLoadDone() const { return firstClanLoadDone_; }
  // Reloads the player's clan; the callback (may be empty) hears whether it loaded.
  void GetMyClan(::Engine::Delegate<void(bool)> callback = {});
  // Makes the clan (none: no clan) the player's and updates all that shows it.
  void SetMyClan(std::shared_ptr<OPLUX::Clan> clan);
  // Loads the player's own profile into the game state; a failure asks
  // again 10 s of real time later, one request at a time. A call while one
  // is pending replaces its callback instead of asking in parallel.
  void GetPlayerProfile(::Engine::Delegate<void()> callback = {});
  // Clans are offered once the first fights' tutorial has ended.
  static bool IsClanAvailable();
  void FindMyMember(const OPLUX::Clan& clan);
  // Reloads the battleground of a clan taking part in clan wars; without
  // force only when due.
  void RefreshClanWars(bool force);
  // Shows the social container only in the hub scene.
  void HandleChangeScenes(const std::string& newScene);
  void SetBribe();
  void UpdateRaidStatistics(int32_t score, bool isBossKilled);
  // A failed clan request, shown only in the hub: the server's codes 102
  // (creation error popup), 505, 501 and 506 (toasts of 2.5 s) in their
  // words, any other message, and any other failure, in an error popup.
  static void HandleError(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request);
  void LockButtons();
  void UnlockButtons();

  // Seconds of real time before a failed profile load is asked again.
  static constexpr float ProfileRetrySeconds = 10.0f;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Setup();
  void OnFirstClanLoad(bool loaded);
  void AskProfile();
  void ProfileLoaded(const OPLUX::GetPlayerProfileArgs& profile);
  // The own profile's request: none, out, or waiting to be asked again.
  enum class ProfileAsk { Idle, InFlight, Waiting };
  ProfileAsk profileAsk_ = ProfileAsk::Idle;
  bool profileAskAgain_ = false;
  ::Engine::Delegate<void()> profileCallback_;
  bool setupDone_ = false;
  // A clan, or none, has been set since the run started.
  bool clanKnown_ = false;
  // The back-key level taken by LockButtons, given back by UnlockButtons.
  bool backKeyLocked_ = false;
  NeighbourEntry<void()> refreshEntry_{SharedManagerNeighbours::RefreshMyClan, [this] { GetMyClan(); }};
  NeighbourEntry<void(bool)> clanWarsEntry_{SharedManagerNeighbours::RefreshClanWars,
                                            [this](bool force) { RefreshClanWars(force); }};
  bool firstClanLoadDone_ = false;
};

}  // namespace Quenthal
