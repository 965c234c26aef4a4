/*
 * Stands between the cloud matchmaking module and the game's Zuli2Matchmaking. Outgoing calls
 * (Match, Invite, AcceptInvitation and the like) go to the module with a new handler object where
 * an answer is expected, and the handlers translate its callbacks into Zuli2Matchmaking calls.
 * Incoming invitations arrive by events subscribed for the length of a cloud connection. Init has
 * to run first: it leads to those subscriptions, and most calls do nothing without it.
 */
#include "net/social/MatchmakingManagerKVR.h"

#include "app/popups/VARNPopupManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Delegate.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/matchmaking/MatchmakingModule.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/RegionCode.h"
#include "state/SharedManager.h"

namespace Zuli2Social {

namespace {

using ::Quenthal::Zuli2Matchmaking;
using ::TarvoskCloud::Matchmaking::Invitation;
using ::TarvoskCloud::Matchmaking::MatchData;
using ::TarvoskCloud::Matchmaking::MatchmakingModule;
using InvitationDelegate = ::Engine::Delegate<void(const Invitation&)>;

constexpr float kToastSeconds = 2.5f;

// Used for ordinary progress too, such as "Invite" or "game started", so an error-level line from
// here does not by itself mean a failure.
void LogError(const std::string& line) { ::Orvandel::Log::Error(line); }

// The operations that need Init as well as a running module.
MatchmakingModule* ReadyModule() {
  // Null before Init even when the module runs, which turns the calls built on it into no-ops.
  return MatchmakingManagerKVR::isInitialized ? MatchmakingManagerKVR::Module() : nullptr;
}

}  // namespace

const std::vector<std::string>& MatchmakingManagerKVR::Regions() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> regions{"asia", "au", "eu", "us"};
  return regions;
}

std::string MatchmakingManagerKVR::MainRegion() {
  ::Orvandel::IPluginsService* plugins = ::Orvandel::Core::Plugins();
  // Either the plugins service or its system may be null; GetRegion is then asked with an empty
  // localization and still decides the region.
  PM::CoreModule::ISystem* system = plugins ? plugins->System() : nullptr;
  return ::OPLUX::RegionCode::GetRegion(system ? system->GetDeviceLocalization() : std::string());
}

MatchmakingModule* MatchmakingManagerKVR::Module() {
  auto* module = ::Orvandel::Core::GetService<MatchmakingModule>();
  // A module that is registered but not initialized is reported as null, so callers need just the
  // one check.
  return module && module->IsInitialized() ? module : nullptr;
}

// ---- start and connection ------------------------------------------------------------

void MatchmakingManagerKVR::Init() {
  if (isInitialized) return;
  isInitialized = true;
  ::Orvandel::Log::Info("Social: matchmaking started");
  // When the game-server client is already up, its Initialized event cannot be relied on to come
  // again, so the helper runs directly.
  if (::OPLUX::MultiplayerState::isInitialized) {
    InitHelper();
    return;
  }
  ::OPLUX::OPLUXHandler::Initialized += ::Engine::Delegate<void()>(&MatchmakingManagerKVR::InitHelper);
}

void MatchmakingManagerKVR::InitHelper() {
  ::OPLUX::OPLUXHandler::Initialized -= ::Engine::Delegate<void()>(&MatchmakingManagerKVR::InitHelper);
  if (isInitHelperDone) return;
  // Set before the client's events are hooked, so a second call returns above and no handler is
  // added twice.
  isInitHelperDone = true;
  ::TarvoskCloud::Client::Connected += ::Engine::Delegate<void()>(&MatchmakingManagerKVR::OnConnectToServer);
  // Catches up on a connection that was made before the hook above.
  if (::TarvoskCloud::Client::connectedToServer) OnConnectToServer();
  ::TarvoskCloud::Client::Disconnected += ::Engine::Delegate<void()>(&MatchmakingManagerKVR::OnDisconnectFromServer);
}

void MatchmakingManagerKVR::OnConnectToServer() {
  // Without this check a repeated Connected event would subscribe again, and each invitation would
  // then reach the game twice.
  if (isConnectedToServer) return;
  isConnectedToServer = true;
  if (MatchmakingModule* module = Module()) {
    module->InvitationReceived += InvitationDelegate(&MatchmakingManagerKVR::OnInvitationReceived);
    module->InvitationCanceled += InvitationDelegate(&MatchmakingManagerKVR::OnInvitationCanceled);
  }
}

void MatchmakingManagerKVR::OnDisconnectFromServer() {
  if (!isConnectedToServer) return;
  // With no running module there is nothing to unhook from, but the flag is still cleared below,
  // so the next connection subscribes anew.
  if (MatchmakingModule* module = Module()) {
    module->InvitationReceived -= InvitationDelegate(&MatchmakingManagerKVR::OnInvitationReceived);
    module->InvitationCanceled -= InvitationDelegate(&MatchmakingManagerKVR::OnInvitationCanceled);
  }
  isConnectedToServer = false;
}

void MatchmakingManagerKVR::OnInvitationReceived(const Invitation& invitation) {
  Zuli2Matchmaking::OnInvitationFromAFriendReceived(invitation);
}

// A withdrawn invitation takes the same way as a failed one; the game is not told which of the two
// it was.
void MatchmakingManagerKVR::OnInvitationCanceled(const Invitation&) { Zuli2Matchmaking::OnFriendInvitationFailed(); }

// ---- searches and challenges ---------------------------------------------------------

void MatchmakingManagerKVR::Match(const std::string& heroID, bool noHighscore) {
  MatchmakingModule* module = ReadyModule();
  if (!module) return;
  // Offline mode passes, and so does an unfilled ConnectedToInternet slot, which is tested before
  // it is called. Only a filled slot that returns false stops the search, with a log line and a
  // short message to the player.
  const bool reachable = ::Quenthal::SharedManager::IsOfflineMode() || !Zuli2Matchmaking::ConnectedToInternet ||
                         Zuli2Matchmaking::ConnectedToInternet();
  if (!reachable) {
    LogError("TarvoskCloud - not connected");
    ::Quenthal::SharedManager::ShowMessage(::Quenthal::VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE_SHORT"),
                                           kToastSeconds);
    return;
  }
  // An empty id is reported here and the search goes on.
  if (heroID.empty()) {
    ::Quenthal::ExponeaManager::LogInfo("Error", "empty");
    LogError("=========ERROR========");
  }
  ::TarvoskCloud::JObject custom;
  custom.container.Set("hero_id", heroID);
  custom.container.Set("HType", heroID);
  module->Match(std::make_shared<MatchmakingHandler>(), Mode, Pool, MainRegion(), Regions(), forceBot ? 0 : 3,
                noHighscore, std::nullopt, custom);
}

void MatchmakingManagerKVR::CancelMatchmaking() {
  LogError("CancelMatchmaking");
  // Needs a running module but not Init, unlike the invitation calls.
  if (MatchmakingModule* module = Module()) module->CancelMatchmaking();
}

void MatchmakingManagerKVR::Invite(const std::string& playerId) {
  MatchmakingModule* module = ReadyModule();
  if (!module) return;
  LogError("Invite");
  // The answer comes to an InvitationHandler, not to the MatchmakingHandler that searches and
  // accepted invitations use.
  module->Invite(std::make_shared<InvitationHandler>(), playerId, Mode, Pool, MainRegion());
}

void MatchmakingManagerKVR::CancelInvitation() {
  MatchmakingModule* module = ReadyModule();
  if (!module) return;
  LogError("CancelInvitation");
  module->CancelInvitation();
}

void MatchmakingManagerKVR::AcceptInvitation() {
  MatchmakingModule* module = ReadyModule();
  if (!module) return;
  LogError("AcceptInvitation");
  // With nothing received there is nothing to accept, and front() on an empty list would be
  // undefined.
  if (module->receivedInvitations.empty()) return;
  // The module takes the accepted one off its list: a copy outlives that.
  const Invitation oldest = module->receivedInvitations.front();
  module->AcceptInvitation(oldest, std::make_shared<MatchmakingHandler>());
}

void MatchmakingManagerKVR::RejectInvitation() {
  MatchmakingModule* module = ReadyModule();
  if (!module) return;
  LogError("RejectInvitation");
  // The loop walks a copy, so a module that takes each rejected invitation off its list does not
  // invalidate the iteration. With two waiting, both are rejected.
  for (const Invitation& invitation : std::vector<Invitation>(module->receivedInvitations))
    module->RejectInvitation(invitation);
}

// ---- handlers ------------------------------------------------------------------------

void MatchmakingManagerKVR::MatchmakingHandler::OnOpponentLeft() {
  LogError("OnOpponentLeft");
  Zuli2Matchmaking::OnOpponentLeave();
}

void MatchmakingManagerKVR::MatchmakingHandler::OnServerError(const std::string& message) {
  LogError("OnServerError: " + message);
  // The message is passed on here, while the invitation handler keeps its own to the log.
  Zuli2Matchmaking::OnConnectionFailed(message);
}

void MatchmakingManagerKVR::MatchmakingHandler::OnMatchDataReceived(const MatchData& matchData) {
  LogError("MatchDataReceived: " + matchData.game_data.room);
  // Match and AcceptInvitation both pass this handler type, so a searched match and an accepted
  // challenge enter the game through the same call.
  Zuli2Matchmaking::OnConnectionEstablished(matchData);
}

// Just a log line: the game was already told when the match data came.
void MatchmakingManagerKVR::MatchmakingHandler::OnGameStarted() { LogError("game started"); }

void MatchmakingManagerKVR::InvitationHandler::OnServerError(const std::string& message) {
  LogError("OnServerError: " + message);
  // The game's call takes no text, so a server error and a rejection look the same to it; the log
  // line tells them apart.
  Zuli2Matchmaking::OnFriendInvitationFailed();
}

// Acceptance is only logged; this handler passes nothing on to the game for it.
void MatchmakingManagerKVR::InvitationHandler::OnInvitationAccepted() { LogError("accepted"); }

void MatchmakingManagerKVR::InvitationHandler::OnInvitationRejected() {
  LogError("Rejected");
  Zuli2Matchmaking::OnFriendInvitationFailed();
}

}  // namespace Zuli2Social
