#pragma once
// The scene component that ties the game to the plug-in manager and to the
// game-server client, one per run on a surviving object of the start-up
// scene. Created: Instance is set and the server client's start is armed for
// the plug-in manager's readiness. Started: the handlers of the plug-in
// manager, server client and rewarded-video events are installed once, the
// store products are handed over and the plug-in manager is started. Each
// time the server client reports itself initialised, the forced realm, the
// analytics identity, the live-ops queues, world boss, trophies and a fresh
// new-day check follow.
//
// It holds the touch-lock count (never below 0, so a stray enable cannot
// leave a later disable without effect) and the pending rewarded-video
// callback, which the first video result answers and clears.
// Handlers are bound to this component and removed when it is destroyed.
// Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIItem.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/Forward.h"
#include "state/SharedManagerNeighbours.h"

namespace PM {
class VelmoMoreGamesWindowManager;
}

namespace Quenthal {

class PluginManagerBinding : public ::Engine::Behaviour, public ::Engine::SceneSingleton<PluginManagerBinding> {
 public:
  PluginManagerBinding();
  ~PluginManagerBinding() override;

  // Open touch locks raised by the plug-in manager; 0 at the first start.
  static inline int32_t inputLockState = 0;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{inputLockState};
  // True exactly while no touch lock is open.
  static bool IsInputEnabled() { return inputLockState < 1; }
  // The caller's callback for the rewarded video now showing; empty when
  // none is pending. Written by SharedManager::WatchVideo.
  static inline ::Engine::Delegate<void(bool)> VideoCallback;
  // A video result: resumes the music, then answers the pending callback,
  // if any, and clears it.
  static void AnswerVideo(bool success);

  // Ruby prices of the two heroes bought with rubies: remote
  // "_COST_PALADIN_IN_RUBIES" (40) and "_COST_SHINOBI_IN_RUBIES" (50).
  static int32_t GetCostPaladinInRubies();
  static int32_t GetCostShinobiInRubies();

  // The event handlers have been installed.
  bool isPMInitialized = false;
  // The loading indicator's cancel button; set by the scene.
  ::Engine::Handle<::Engine::UIItem> buttonCancellAllRequests;

  // Also run again by each later set-up of the central game state.
  void SetupCoreEvents();
  void HandleIfNewTickets();
  // Hands the product list to the store once per purchase manager readiness
  // flag: at once when the plug-in manager is ready, else at its readiness.
  void SetupIaps();

  // One reward of a redeemed code: its key and value.
  void OnRewardSuccess(const std::string& key, int value);

  // The pending new-day check, for whoever needs to see it scheduled.
  const ::Engine::RoutineHandle& NewDayCheck() const { return newDayCheck_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // --- start-up ---
  void initOPLUX();
  void doInitiOPLUX();
  void initPM();
  void startPM();
  void setupIaps();

  // --- game-server client ---
  void OPLUXInitialized();
  void InitSpecialGameEventsQueues();
  void OnQueuedWeekEnded(const OPLUX::WeekQueue& queue);
  ::Engine::Routine ScheduleNewDayFlag(double seconds);
  void GetNewDayFlag();
  void OnBossRewardReceived(const std::string& reward);
  void OnRewardReceived(const std::vector<OPLUX::Reward>& rewards);
  void OnRequestError(OPLUX::ErrorType type, const std::string& message, const OPLUX::Request<void>& request);
  void setupOPLUXEvents();
  void BettingOnPromotedToLeague(const OPLUX::PromotedToLeagueEventArgs& args);
  void RewardReceivedFromServer(const std::string& bossRewardJson, const std::string& rewardsJson,
                                const std::string& digest, const std::string& hashstamp);

  // --- plug-in manager events ---
  void setupPMEvents();
  void OnDisableAllTouches();
  void OnEnableAllTouches();
  void checkLockInputState();
  void OnLaunchAfterLocalNotification(const std::map<std::string, std::string>& parameters);
  void OnEndOfAd();
  void OnBackFromBackground();
  void OnVideoClicked(const std::string& providerTag);

  // --- rewarded videos ---
  void OnVideoSuccess(const std::string& result);
  void OnVideoCancel(const std::string& result);
  void OnVideoFail(const std::string& result);

  void cancelAllRequests();

  // The cross-promotion engine's host (PluginManagerBindingCrossPromo.cpp):
  // started at the plug-in manager's readiness under its platform engine,
  // told when the first configuration is in, handed a changed document
  // address with each later one, and heard for the log.
  void setupCrossPromo();
  void startCrossPromo();
  void stopListeningToCrossPromo();
  void OnPMConfigurationChanged();
  void OnCrossPromoDocumentLoaded();
  void OnCrossPromoAttemptEnded();
  void OnCrossPromoInterstitialFinished(const std::string& location);
  void OnCrossPromoInterstitialFailed(const std::string& location);
  void OnCrossPromoOnTop();
  void OnCrossPromoGone();
  // The more-games window's host (PluginManagerBindingMoreGames.cpp): the
  // window made at readiness under the platform engine and heard for the
  // log, and its lists refilled after each cross-promotion document.
  void setupMoreGames(::Engine::Transform* parent);
  void stopListeningToMoreGames();
  void refillMoreGamesLists();
  void OnMoreGamesOpened();
  void OnMoreGamesClosed();
  void OnMoreGamesFailed();
  ::Engine::Handle<PM::VelmoMoreGamesWindowManager> moreGamesWindow_;
  ::Engine::LockToken moreGamesBackKey_;
  bool firstPMConfigurationSeen_ = false;
  bool toldNothingToPromote_ = false;
  // Interstitials handed to the overlay and not ended yet.
  int32_t crossPromoOnTop_ = 0;
  ::Engine::LockToken crossPromoBackKey_;

  ::Engine::RoutineHandle newDayCheck_;
  // A later set-up of the central state runs these again.
  NeighbourEntry<void()> coreEventsEntry_{SharedManagerNeighbours::BindingSetupCoreEvents,
                                          [this] { SetupCoreEvents(); }};
  NeighbourEntry<void()> ticketsEntry_{SharedManagerNeighbours::BindingHandleIfNewTickets,
                                       [this] { HandleIfNewTickets(); }};
  NeighbourEntry<void()> iapsEntry_{SharedManagerNeighbours::BindingSetupIaps, [this] { SetupIaps(); }};
};

}  // namespace Quenthal
