// The central state's neighbours for server time, realms, the online gate and the score and trophy reports.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/StateServices.h"
#include "net/server/Client.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/ZuliCustomData.h"
#include "net/social/ChatManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

using N = SharedManagerNeighbours;

// An empty callback stays an empty delegate, which the request skips.
::Engine::Delegate<void()> AsDelegate(std::function<void()> callback) {
  return callback ? ::Engine::Delegate<void()>(std::move(callback)) : ::Engine::Delegate<void()>();
}

// A request's failure ends it: the failure callback runs once, and the
// request lets go of the handler.
template <class Request>
void OnFailure(const std::shared_ptr<Request>& request, std::function<void()> failure) {
  // With nobody to tell, no handler is attached, so an empty function is never called.
  if (!failure) return;
  // The handler drops the error type, the message and the request, as the state's callbacks take
  // no arguments.
  request->RequestFailed += [failure = std::move(failure)](OPLUX::ErrorType, const std::string&,
                                                          const OPLUX::OPLUXRequest&) { failure(); };
}

// Every game-server request goes through the client's one queue; with no
// client running it fails at once, so its caller still hears one outcome.
void Queue(const std::shared_ptr<OPLUX::OPLUXRequest>& request) {
  // Fail can run the failure callback before this function returns, so callers must attach their
  // handlers first.
  if (OPLUX::Client* client = OPLUX::Client::Instance())
    client->requestQueue.Add(request);
  else
    request->Fail(OPLUX::ErrorType::HTTP, "no game-server client is running");
}

// The pattern for requests with an outcome: build the request with its success delegate, attach
// the failure callback, then queue it.
void SelectRealm(const std::string& realm, bool paidChange, std::function<void()> success,
                 std::function<void()> failure) {
  auto request = OPLUX::OPLUXRequests::SelectRealm(AsDelegate(std::move(success)), realm, paidChange);
  // Must come before Queue. With no client the request fails inside Queue, and a handler attached
  // afterwards would miss it.
  OnFailure(request, std::move(failure));
  Queue(request);
}

// Fire and forget: the success delegate is empty and no failure handler is attached, so the caller
// learns nothing of the outcome.
void ReportZuliScore(const N::ServerScoreReport& report) {
  Queue(OPLUX::OPLUXRequests::ReportZuliScore({}, report.category, report.score, report.primaryData,
                                              report.heroesPowers, report.heroesAmount));
}

void CreateReport(const std::string& reportedPlayerId, const std::string& category, const std::string& comment,
                  const std::string& dataPointId, std::function<void()> success, std::function<void()> failure) {
  auto request = OPLUX::OPLUXRequests::CreateReport(AsDelegate(std::move(success)), reportedPlayerId, category,
                                                    comment, dataPointId);
  // Attached before queueing for the same reason as in SelectRealm.
  OnFailure(request, std::move(failure));
  Queue(request);
}

// Copies the parts of the reply the state needs into its own type. A reply without a season score
// counts as 0, so a player with no season yet and one whose score is 0 look the same to the state.
void GetHeroesTrophies(std::function<void(const N::ServerHeroesTrophies&)> success, std::function<void()> failure) {
  auto request = OPLUX::OPLUXRequests::GetHeroesTrophies([success = std::move(success)](
                                                             const OPLUX::GetHeroesTrophiesArgs& answer) {
    // The state keeps the season's current score of the reply.
    if (success)
      success({answer.userGeneralTrophies, answer.heroTrophies, answer.seasonScore ? answer.seasonScore->currentScore : 0});
  });
  OnFailure(request, std::move(failure));
  Queue(request);
}

// Updates the local profile first and makes the request last, so whatever the request reads from
// the profile is already new. Without a profile id the stored one is left alone. The party power
// is used twice: inside the small custom data and as an argument of the request.
void SendPlayerData(const std::optional<std::string>& profileId, int64_t partyPower, const std::string& customData) {
  if (profileId) OPLUX::PlayerProfile::SetPlayerProfileId(*profileId);
  OPLUX::PlayerProfile::SetSmallCustomData(ZuliCustomData(partyPower));
  OPLUX::PlayerProfile::SetCustomData(customData);
  OPLUX::Client::SetPlayerDataRequest(OPLUX::PlayerProfile::myNickname(), std::nullopt, partyPower);
}

// Without a clan manager or chat view it stops early, and clanRefresh then stays as it was.
// Otherwise the chats and their entries are both cleared before the refresh is asked for.
void ClearClanChat() {
  ClanManager* clans = ClanManager::Instance();
  if (!clans || !clans->clanViewChat) return;
  clans->clanViewChat->ClearAllChats();
  clans->clanViewChat->ClearEntries();
  clans->clanRefresh = true;
}

}  // namespace

// These entries are static for the same reason as those in the other topic files: they must
// outlive this call.
void RegisterServerServices() {
  static NeighbourEntry<void(const std::string&, bool, std::function<void()>, std::function<void()>)> selectRealm{
      N::SelectRealm, &SelectRealm};
  static NeighbourEntry<void(const N::ServerScoreReport&)> reportScore{N::ReportZuliScore, &ReportZuliScore};
  static NeighbourEntry<void(const std::string&, const std::string&, const std::string&, const std::string&,
                             std::function<void()>, std::function<void()>)>
      createReport{N::CreateReport, &CreateReport};
  // The success function receives the state's own trophies type, not the server's reply.
  static NeighbourEntry<void(std::function<void(const N::ServerHeroesTrophies&)>, std::function<void()>)> trophies{
      N::GetHeroesTrophies, &GetHeroesTrophies};
  static NeighbourEntry<void(const std::optional<std::string>&, int64_t, const std::string&)> playerData{
      N::SendPlayerData, &SendPlayerData};
  // Bound directly, since these functions need no object to be looked up first.
  static NeighbourEntry<bool()> loggedIn{N::IsLoggedInOnServer, &OPLUX::OPLUXHandler::IsLoggedIn};
  // Goes through the clan manager, so without one no profile is asked for.
  static NeighbourEntry<void()> playerProfile{N::GetPlayerProfile, [] {
                                                if (ClanManager* clans = ClanManager::Instance())
                                                  clans->GetPlayerProfile();
                                              }};
  static NeighbourEntry<void()> chat{N::ClearChat, &Zuli2Social::ChatManager::Clear};
  static NeighbourEntry<void()> clanChat{N::ClearClanChat, &ClearClanChat};
  static NeighbourEntry<void()> invitations{N::RemoveMailboxInvitations, &Zuli2Social::MailboxManager::RemoveInvitations};
}

}  // namespace Quenthal
