/*
 * Loads the player's clan and profile from the game server and spreads the result to the hub.
 * Start leads to Setup, at once or when the client reports ready, and Setup sends both requests
 * side by side. A clan answer other than a time-out goes through SetMyClan, which replaces the
 * shared static myClan first, derives the member, wars and button state from it, and raises
 * MyClanUpdate last. The profile has its own small state machine that retries after failures.
 * Update and UpdateRaidStatistics load nothing themselves: they set clanRefresh, which GetMyClan
 * clears.
 */
#include "screens/clans/ClanManager.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/logging/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/DateTime.h"
#include "engine/core/Time.h"
#include "net/social/MatchmakingManagerKVR.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/OPLUXRequests.h"
#include "net/social/ChatManager.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ChatMessageIndicatorController.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanScreenEntry.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/social/MailboxManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

}  // namespace

ClanManager::ClanManager() {
  // The hub invites the player to the clan button only once a tap on it
  // leads into the clan screen: the button knows the clan, clans are open
  // and the online features' check would let the tap through. That check is
  // asked in its quiet form: the loud one shows the maintenance popup
  // whatever it is asked, at every pass.
  ClanScreenEntry::opensFromTheHub = [] {
    // Looked up at each question instead of captured, so the manager current at that moment
    // answers; without one, or without a button, the answer is no.
    const ClanManager* clans = Instance();
    const ClanButtonManager* button = clans ? clans->clanButtonManager.Get() : nullptr;
    return button && button->currentState != ClanButtonState::Loading && IsClanAvailable() &&
           SharedManager::CanEnterPvPAndClansQuietly(false);
  };
}

ClanManager::~ClanManager() {
  // The hub's question goes with the manager that answers it; an older copy
  // dying late leaves the newer one's answer alone.
  if (IsInstance()) ClanScreenEntry::opensFromTheHub = nullptr;
}

// ---- creation and start ------------------------------------------------------------

void ClanManager::Start() {
  // Comes before the offline check, so the join bonus is set up in offline mode too.
  SetBribe();
  if (SharedManager::IsOfflineMode()) return;
  // A client that is already up goes straight to Setup; otherwise the subscription below brings
  // Setup later.
  if (OPLUX::MultiplayerState::isInitialized) {
    Setup();
    return;
  }
  ::Orvandel::Log::Info("Clans: waiting for the game server");
  OPLUX::OPLUXHandler::Initialized += ::Engine::Delegate<void()>::Bind(this, &ClanManager::Setup);
}

// Paired with OnDisable: a disabled manager does not hear bonus changes, but Start and SetMyClan
// also bring the label up to date.
void ClanManager::OnEnable() {
  RequestManager::RefreshClanReward += ::Engine::Delegate<void()>::Bind(this, &ClanManager::SetBribe);
}

void ClanManager::OnDisable() {
  RequestManager::RefreshClanReward -= ::Engine::Delegate<void()>::Bind(this, &ClanManager::SetBribe);
}

void ClanManager::OnDestroy() {
  // A manager destroyed before the client was ready is still subscribed here, as only Setup would
  // have removed it.
  OPLUX::OPLUXHandler::Initialized -= ::Engine::Delegate<void()>::Bind(this, &ClanManager::Setup);
  // Gives touch input and the back key back if the manager goes in the middle of a transition;
  // without it they would stay locked.
  UnlockButtons();
}

void ClanManager::Setup() {
  // The client's event comes once a run; a second start of it asks nothing more.
  if (setupDone_) return;
  setupDone_ = true;
  OPLUX::OPLUXHandler::Initialized -= ::Engine::Delegate<void()>::Bind(this, &ClanManager::Setup);
  // The profile request below does not wait for this one, so either answer may come first.
  GetMyClan(::Engine::Delegate<void(bool)>::Bind(this, &ClanManager::OnFirstClanLoad));
  GetPlayerProfile();
}

// Runs as GetMyClan's callback, so after a successful load SetMyClan has already put the clan in
// place for the chat and the social managers started here.
void ClanManager::OnFirstClanLoad(bool) {
  if (auto* chat = clanViewChat.Get()) chat->SetupChatListener(true);
  firstClanLoadDone_ = true;
  SetupChatIndicators();
  Zuli2Social::FriendsManager::Init();
  Zuli2Social::ChatManager::Init();
  Zuli2Social::MailboxManager::Init();
  ::Zuli2Social::MatchmakingManagerKVR::Init();
}

void ClanManager::SetupChatIndicators() {
  if (ClansViewManager* panel = ClansViewManager::Instance())
    for (const auto& held : panel->ChatMessagesIndicators)
      if (ChatMessageIndicatorController* badge = held.Get()) badge->Setup();
}

// ---- the clan ----------------------------------------------------------------------

void ClanManager::GetMyClan(::Engine::Delegate<void(bool)> callback) {
  // Cleared when the request goes out, not when it is answered: a refresh asked for in between
  // stays set and is not lost.
  clanRefresh = false;
  // The answer may arrive after this manager is gone. The handle then gives null and the clan is
  // not set, while the caller's callback still runs.
  const ::Engine::Handle<ClanManager> self(this);
  RequestManager::GetMyClanRequest(
      [self, callback](const OPLUX::Clan& clan) {
        // The clan is set before the callback, so the callback already finds the new myClan. The
        // answer is copied into a shared object of its own.
        if (ClanManager* manager = self.Get()) manager->SetMyClan(std::make_shared<OPLUX::Clan>(clan));
        callback.InvokeIfSet(true);
        if (OPLUX::Client* client = OPLUX::Client::Instance()) client->GetRewardRequest();
      },
      [self, callback](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest&) {
        ::Orvandel::Log::Info([&] { return "Clans: the clan did not load: " + message; });
        // A time-out says nothing about the clan; a refusal or a broken exchange drops it.
        if (ClanManager* manager = self.Get(); manager && type != OPLUX::ErrorType::Timeout) manager->SetMyClan(nullptr);
        ClanUtils::FillClanUpgrades(myClan.get());
        callback.InvokeIfSet(false);
      });
}

void ClanManager::TakeClanButton(ClanButtonManager* button) {
  clanButtonManager = button;
  // Until a clan, or none, has been set, the button keeps the state it came with; SetMyClan
  // updates it later through the handle stored above.
  if (!button || !clanKnown_) return;
  button->SetButtonState(myClan ? ClanButtonState::Clan : ClanButtonState::NoClan);
  button->SetBadge(myClan ? myClan->ClanBadge : std::string());
}

void ClanManager::SetMyClan(std::shared_ptr<OPLUX::Clan> clan) {
  clanKnown_ = true;
  // Must be worked out before myClan is replaced. Reloading clan A over clan A gives false and a
  // battleground refresh only when due; clan B over A, or a first clan, gives true and asks at
  // once.
  const bool force = !clan || !myClan || clan->ClanID != myClan->ClanID;
  // Assigned ahead of the steps below because RefreshClanWars reads the static myClan, not the
  // parameter.
  myClan = clan;
  if (clan) {
    // Turned off before SetBribe runs further down, which reads this flag to decide whether the
    // bonus shows.
    RequestManager::SetisActiveBribe(false);
    FindMyMember(*clan);
    RefreshClanWars(force);
    if (clan->newClanMember && clan->countdownForNewMember.value_or(0) > 0)
      timeToFirstEntry = ::Engine::DateTime::UtcNow().ToUnixSeconds() + *clan->countdownForNewMember;
    else
      timeToFirstEntry = 0;
    if (auto* button = clanButtonManager.Get()) {
      button->SetButtonState(ClanButtonState::Clan);
      button->SetBadge(clan->ClanBadge);
    }
    ::Orvandel::Log::Info([&] {
      return "Clan: " + clan->ClanID + " \"" + clan->ClanName + "\" level " +
             std::to_string(ClanUtils::GetClanLevel(*clan)) + ", " + std::to_string(clan->MembersCount) + "/" +
             std::to_string(ClanUtils::MaxClanMembersAmount()) + " members";
    });
  } else {
    // Member and battleground belong to the clan that is gone, so they are dropped with it.
    myMember = nullptr;
    getClanBattlegroundArgs = nullptr;
    if (auto* button = clanButtonManager.Get()) button->SetButtonState(ClanButtonState::NoClan);
    ::Orvandel::Log::Info("Clan: none");
  }
  // Holds a clan id. With "A" saved and clan "B" now set, the chat is told to send its joined
  // message; with nothing saved, or the same id, it is not.
  const std::string sentFor = Save().GetString(JoinedClanMessageKey, "");
  if (myClan && !sentFor.empty() && sentFor != myClan->ClanID)
    if (auto* chat = clanViewChat.Get()) chat->SetToSendJoinedClanMessage();
  // Without a clan the chat room, the saved last-message id and the unread count of the clan
  // filter are all reset, so nothing of the former clan's chat carries over to the next one.
  if (!myClan) {
    if (auto* chat = clanViewChat.Get()) chat->ClearClanChatRoom();
    Save().DeleteKey(LastClanMessageKey);
    ClansViewManager::TriggerMessagesRefreshed(ClansViewManager::MessagesFilter::Clan, 0);
  }
  SetBribe();
  // Raised last, so listeners find the member, wait time, button and bonus already matching the
  // clan.
  MyClanUpdate.Raise();
}

void ClanManager::FindMyMember(const OPLUX::Clan& clan) {
  const std::string& me = OPLUX::OPLUXRequests::playerID();
  // A later group wins: a leader also listed as a member is the leader.
  auto look = [&](const OPLUX::ClanMember& member) {
    // Stores a copy, not a pointer into the clan: later changes to the entry in myClan do not
    // reach myMember.
    if (member.PlayerID == me) myMember = std::make_shared<OPLUX::ClanMember>(member);
  };
  for (const OPLUX::ClanMember& member : clan.Elders) look(member);
  for (const OPLUX::ClanMember& member : clan.Members) look(member);
  for (const OPLUX::ClanMember& member : clan.CoLeaders) look(member);
  if (clan.Leader) look(*clan.Leader);
}

bool ClanManager::IsClanAvailable() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  // With no tutorial manager the progress is unknown, and clans count as not available.
  if (!tutorial) return false;
  const EnumTutorialFightAndInventoryStep step = tutorial->currentTutorialFightAndInventoryStep;
  return step == EnumTutorialFightAndInventoryStep::Congratulations ||
         step == EnumTutorialFightAndInventoryStep::Finished;
}

void ClanManager::RefreshClanWars(bool force) {
  if (!myClan) return;
  const RequestManager::TwoPhaseClanWarsInfo* info = RequestManager::GetTwoPhaseClanWarsInfo();
  // Without the war info there is no threshold to compare with, so nothing is asked. A sum equal
  // to the threshold qualifies: with a threshold of 500, 499 stops below and 500 goes on.
  if (!info) return;
  // A clan below the threshold takes no part in clan wars.
  if (ClanUtils::GetClanDonationsSum(*myClan) < info->donationsThreshold) return;
  // Looks up the popup when the answer arrives, not when the request is sent: the event is raised
  // only if the clan-wars view is open at that moment.
  auto announce = [] {
    const ClanPopupController* popup = ClanPopupController::Instance();
    if (popup && popup->currentView == ClanContentView::ClanWars) MyClanWarsUpdate.Raise();
  };
  RequestManager::Callback<OPLUX::GetClanBattlegroundArgs> done = [announce](const OPLUX::GetClanBattlegroundArgs&) {
    announce();
  };
  RequestManager::RequestFailure failed = [announce](OPLUX::ErrorType type, const std::string&,
                                                     const OPLUX::OPLUXRequest&) {
    // A time-out stays silent; other failures still announce, so an open clan-wars view gets to
    // react.
    if (type != OPLUX::ErrorType::Timeout) announce();
  };
  if (force)
    RequestManager::GetClanBattleground(std::move(done), std::move(failed));
  else
    RequestManager::GetClanBattlegroundAuto(std::move(done), std::move(failed));
}

// ---- the player's profile -----------------------------------------------------------

void ClanManager::GetPlayerProfile(::Engine::Delegate<void()> callback) {
  // Written only while the stored value is 0, so the first server time stays and later calls leave
  // it alone.
  if (SharedManager::IsSaveReady() && Save().GetIntFromCore(StartGameKey, 0) == 0)
    Save().SetIntFromCore(StartGameKey, OPLUX::MultiplayerState::currentTime);
  // One request or retry at a time: a later call only takes over the
  // callback, and one made while a request is out asks again after it, so
  // the profile it hears is not older than the call.
  profileCallback_ = std::move(callback);
  // Example: call A goes out, then B arrives while it is in flight. A's callback is replaced and
  // never runs; A's answer is applied, a second request follows, and B's callback hears that one.
  // During the pause after a failure no flag is needed, as the coming retry is newer than the call
  // anyway.
  switch (profileAsk_) {
    case ProfileAsk::Idle:
      AskProfile();
      break;
    case ProfileAsk::InFlight:
      profileAskAgain_ = true;
      break;
    case ProfileAsk::Waiting:
      break;
  }
}

void ClanManager::AskProfile() {
  profileAsk_ = ProfileAsk::InFlight;
  // This request is newer than the calls made so far, so it answers them too; only a call made
  // from now on needs another round.
  profileAskAgain_ = false;
  const ::Engine::Handle<ClanManager> self(this);
  RequestManager::GetPlayerProfileRequest(
      OPLUX::OPLUXRequests::playerID(),
      [self](const OPLUX::GetPlayerProfileArgs& profile) {
        if (ClanManager* manager = self.Get()) manager->ProfileLoaded(profile);
      },
      [self](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
        ClanManager* manager = self.Get();
        if (!manager) return;
        // Asked again after a pause, so an unreachable server is not flooded.
        manager->profileAsk_ = ProfileAsk::Waiting;
        // The handle is checked again when the pause ends, since the manager may be gone by then.
        // The callback stays stored and is run by the retry that succeeds.
        VARNUtils::WaitForSecondsGlobalReal(manager, ProfileRetrySeconds, [self] {
          if (ClanManager* again = self.Get()) again->AskProfile();
        });
      });
}

void ClanManager::ProfileLoaded(const OPLUX::GetPlayerProfileArgs& profile) {
  SharedManager::SetNewDayFlag(profile.newDayFlag);
  // An answer without realm data leaves the realm values as they were, whereas a missing league
  // below is stored as 0.
  if (profile.realmData) {
    SharedManager::SetrealmId(profile.realmData->realmId);
    SharedManager::SetrealmChangedCount(profile.realmData->realmChangedCount);
  }
  SharedManager::SetbestLeague(profile.league.value_or(0));
  ::Orvandel::Log::Info("Clans: the player's profile loaded");
  // This answer has been applied, but the callback waits for the next one; the state goes straight
  // back to in flight.
  if (profileAskAgain_) {
    AskProfile();
    return;
  }
  // State and callback are both cleared before the call, so a callback that itself calls
  // GetPlayerProfile starts a fresh request and its new callback is not wiped.
  profileAsk_ = ProfileAsk::Idle;
  const ::Engine::Delegate<void()> callback = std::exchange(profileCallback_, {});
  callback.InvokeIfSet();
}

// ---- the hub ------------------------------------------------------------------------

void ClanManager::Update() {
  // Time counts only while the clan popup is closed and no refresh is pending. It pauses rather
  // than restarts: 20 s in the hub, a visit to the popup, then 10 s more reach the 30 s.
  if (ClanPopupController::Instance() || clanRefresh) return;
  _idleTime += ::Engine::Time::DeltaTime();
  if (_idleTime >= _idleTimeToReloadClans) {
    clanRefresh = true;
    _idleTime = 0;
  }
}

void ClanManager::HandleChangeScenes(const std::string& newScene) {
  if (auto* social = socialContainer.Get())
    social->SetActive(newScene == "Main_Scene" && !SharedManager::IsOfflineMode());
}

// The container is a hub object, so outside the hub this does nothing. The label is filled only
// when the bonus is shown.
void ClanManager::SetBribe() {
  auto* container = bribeContainer.Get();
  if (!container) return;
  const bool shown = RequestManager::isActiveBribe() && IsClanAvailable();
  container->SetActive(shown);
  if (!shown) return;
  auto* label = bribeLabelTextClans.Get();
  if (!label) return;
  label->SetParameter(0, std::to_string(PMBindings::Tuning::Read(PMBindings::Tuning::Clans::JOIN_TO_CLAN_BRIBE)));
  // The diamond beside the amount jumps to the new text's end.
  if (auto* placer = label->GetGameObject()->GetComponent<UIObjectPositionToTextMesh>())
    placer->SetSpritePosition(false, true);
}

void ClanManager::UpdateRaidStatistics(int32_t score, bool isBossKilled) {
  // With the popup open the result goes to its raids view and no reload is marked; otherwise the
  // clan is marked for a reload.
  if (ClanPopupController* popup = ClanPopupController::Instance()) {
    if (ClanViewRaidsController* raids = popup->GetRaidsView()) raids->UpdateRaidStatistics(score, isBossKilled);
    return;
  }
  clanRefresh = true;
}

void ClanManager::LockButtons() {
  // Not counted: a second lock does nothing, and a single UnlockButtons undoes any number of
  // locks.
  if (lockButtons) return;
  lockButtons = true;
  SharedManager::DisableUiInput();
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) {
    back->Lock(true);
    backKeyLocked_ = true;
  }
}

void ClanManager::UnlockButtons() {
  if (!lockButtons) return;
  lockButtons = false;
  SharedManager::EnableUiInput();
  // Unlocks the back key only if LockButtons really took a level. If no back-button manager
  // existed then, one that has appeared since is left alone.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance(); back && backKeyLocked_) back->Unlock();
  backKeyLocked_ = false;
}

// ---- errors -------------------------------------------------------------------------

void ClanManager::HandleError(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest&) {
  const ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  if (!scene || scene->Name() != "Main_Scene") return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Without a popup manager the error popups are skipped; the toasts go through SharedManager and
  // do not depend on it.
  auto errorPopup = [popups](const std::string& body) {
    if (popups)
      popups->ShowInformationPopup(VARNPopupManager::Localized("ID_ERROR"), body, VARNPopupManager::Localized("ID_OK"));
  };
  // Only failures reported by the server carry the codes looked for below; the others show their
  // message as it is.
  if (type != OPLUX::ErrorType::OPLUX) {
    errorPopup(message);
    return;
  }
  struct Known {
    const char* code;
    const char* key;
  };
  // Checked in this order: a message may hold more than one code.
  static constexpr Known kToasts[] = {{"505", "ID_CLAN_MORE_TEAM_POWER_REQUIRED"},
                                      {"501", "ID_CLAN_LEAVE_CLAN_ERROR"},
                                      {"506", "ID_CLAN_IS_FULL"}};
  // Tested ahead of the toasts: a message holding both 102 and 506 gives the creation popup and no
  // toast.
  if (message.find("102") != std::string::npos) {
    errorPopup(VARNPopupManager::Localized("ID_CLAN_CREATION_ERROR"));
    return;
  }
  for (const Known& known : kToasts)
    if (message.find(known.code) != std::string::npos) {
      SharedManager::ShowMessage(VARNPopupManager::Localized(known.key), 2.5f);
      return;
    }
  errorPopup(message);
}

}  // namespace Quenthal
