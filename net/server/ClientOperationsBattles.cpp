// The client's battle operations: transitive and random battles with the
// upload of the player's recorded ghost, the results of the sibling titles
// that share the server (sent again while the network fails them), and the
// battle starts that fetch the opponent's ghost. Replies and re-sends run
// on the main thread as frame callbacks of the client object.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "net/server/Client.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/cache/GhostCache.h"
#include "net/server/requests/WWWRequest.h"

namespace OPLUX {

namespace {

// Seconds between the re-sends of a result the network failed.
constexpr float ResendSeconds = 10;

}  // namespace

// Unlike ReportScore, this sends the result whether or not the score is a new best, because the
// battle has to be settled either way. KeepIfBest only updates the stored best, and its answer is
// not used.
std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> Client::ReportTransitiveResult(
    const std::string& opponentId, bool winner, float score, int32_t roundStamp,
    std::optional<std::string> primaryData, Bytes additionalData, std::string category) {
  // An unknown category is logged as information here and falls back to "open" before the name
  // reaches the preference key or the request.
  category = CheckedCategory(category, false);
  KeepIfBest(category, score);
  return ReportTransitiveResultRequest(winner, opponentId, category, score, roundStamp, std::move(primaryData),
                                       std::move(additionalData));
}

std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> Client::ReportTransitiveResultRequest(
    bool winner, const std::string& opponentId, const std::string& category, float score, int32_t roundStamp,
    std::optional<std::string> primaryData, Bytes additionalData) {
  // Shares HighscoreReply with the plain score report, so a reply also updates the ranks, raises
  // HighscoreAchieved and uploads the ghost to the address it names. The winner is sent as a word
  // seen from this player: "me" or "opponent".
  auto request = OPLUXRequests::ReportTransitiveResult(HighscoreReply(category, std::move(additionalData)), category,
                                                       opponentId, winner ? "me" : "opponent", score, roundStamp,
                                                       primaryData);
  requestQueue.Add(request);
  return request;
}

// Score and score text are optional and passed on as given. The ghost, if there is one, follows in
// a separate request after the reply.
std::shared_ptr<TypedOPLUXRequest<ReportRandomBattleArgs>> Client::ReportRandomBattleRequest(
    ::Engine::Delegate<void(const ReportRandomBattleArgs&)> callback, int32_t totalRounds, std::optional<float> score,
    std::optional<std::string> scoreText, std::optional<std::string> primaryData, Bytes additionalData) {
  auto request = OPLUXRequests::ReportRandomBattle(
      ::Engine::Delegate<void(const ReportRandomBattleArgs&)>(
          [guard = ::Engine::Handle<Client>(this), callback,
           additionalData = std::move(additionalData)](const ReportRandomBattleArgs& args) {
            // The caller is answered first and even without a client. The upload needs the
            // client's queue, hence the handle test after it.
            callback(args);
            if (Client* self = guard.Get(); self && additionalData) self->UploadGhost(args.serverUrl, additionalData);
          }),
      totalRounds, score, scoreText, primaryData);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<SkornLeagueStatus>> Client::ReportSkornResult(
    const std::string& opponentId, EloWinner winner, const std::string& roomId, bool noHighscore,
    std::optional<int32_t> cost, std::optional<std::vector<std::string>> perfectScoreUsers) {
  // A result without a room is not sent, so callers must be ready for null.
  if (roomId.empty()) return nullptr;
  // The reply writes to the static profile only and needs no handle to the client.
  auto request = OPLUXRequests::ReportSkornBattleResult(
      ::Engine::Delegate<void(const SkornLeagueStatus&)>(
          [](const SkornLeagueStatus& status) { PlayerProfile::SetSkornLeagueStatus(status); }),
      opponentId, winner, roomId, noHighscore, cost, perfectScoreUsers);
  // Attached before the request is queued, so that no failure can come before the handler is
  // there.
  ResendOnFailure(request);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<ReportVelbrakBattleResultArgs>> Client::ReportVelbrakBattleResult(
    const std::string& opponentId, EloWinner winner, const std::string& roomId, int32_t goldGained,
    bool noHighscore, std::optional<std::string> clanLeagueCategory) {
  // The same rule as for the other title's result: no room, no request, and null for the caller.
  if (roomId.empty()) return nullptr;
  auto request = OPLUXRequests::ReportVelbrakBattleResult({}, opponentId, winner, roomId, goldGained, noHighscore,
                                                          clanLeagueCategory);
  ResendOnFailure(request);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<SkornLeagueStatus>> Client::GetSkornLeagueStatusRequest() {
  // Stores the status just as the reply to ReportSkornResult does, so both ways leave the profile
  // with the latest status received.
  auto request = OPLUXRequests::GetSkornLeagueStatus(::Engine::Delegate<void(const SkornLeagueStatus&)>(
      [](const SkornLeagueStatus& status) { PlayerProfile::SetSkornLeagueStatus(status); }));
  requestQueue.Add(request);
  return request;
}

void Client::ResendOnFailure(const std::shared_ptr<OPLUXRequest>& request) {
  // The handler stays on the request, so a re-sent one that fails again
  // is sent again; a server's answer is final.
  request->RequestFailed += ::Engine::Delegate<void(ErrorType, const std::string&, const OPLUXRequest&)>(
      [guard = ::Engine::Handle<Client>(this), weak = std::weak_ptr<OPLUXRequest>(request)](
          ErrorType type, const std::string&, const OPLUXRequest&) {
        // An OPLUX error is an answer from the server, and sending the same result again would not
        // change it. Other error types lead to another try.
        if (type == ErrorType::OPLUX) return;
        Client* client = guard.Get();
        // The handler lives on the request it watches. A shared pointer in it would make the
        // request own itself and never be freed, so it is locked only here, and a request already
        // gone is not sent again.
        std::shared_ptr<OPLUXRequest> failed = weak.lock();
        if (client && failed) client->StartRoutine(client->DelayedSend(failed, ResendSeconds));
      });
}

::Engine::Routine Client::DelayedSend(std::shared_ptr<Request<>> request, float seconds) {
  ::Engine::WaitForSecondsRealtime wait{seconds};
  // The coroutine takes the request as a shared pointer by value, which keeps it alive through the
  // wait. A reference could dangle by the time the routine resumes.
  co_await wait;
  // A send of its own: its transport re-sends count afresh, or a request
  // re-sent a few times would post nothing more and never end.
  if (auto* form = dynamic_cast<WWWRequest*>(request.get())) form->retries = 0;
  // Sends the same object directly instead of queueing it again, so the handlers attached to it,
  // the caller's included, still apply to the new attempt.
  request->Send();
}

void Client::DeliverTransitiveBattle(const PlayRandomBattleArgs& args, const TransitiveDataCallback& success) {
  // A copy, because the ghost may arrive after args is gone. A reply without a battle becomes a
  // default Battle, so success is still called.
  const Battle battle = args.battle.value_or(Battle{});
  if (battle.additionalDataLink.empty()) {
    // With no link there is no ghost to wait for, so the battle is delivered at once.
    success(battle, std::nullopt);
    return;
  }
  // A ghost that does not download still lets the battle start, without it.
  GhostCache::GetGhost(
      battle.additionalDataLink,
      [success, battle](const GhostCache::Result& found) { success(battle, found.result); },
      [success, battle](const GhostCache::Error&) { success(battle, std::nullopt); });
}

std::shared_ptr<TypedOPLUXRequest<PlayRandomBattleArgs>> Client::StartTransitiveBattle(
    TransitiveDataCallback success, ::Engine::Delegate<void()> failure, const std::string& opponentId,
    const std::string& category) {
  // Only success is captured: DeliverTransitiveBattle needs no client object, so the battle is
  // delivered even if the client is gone.
  auto request = OPLUXRequests::StartTransitiveBattles(
      ::Engine::Delegate<void(const PlayRandomBattleArgs&)>(
          [success](const PlayRandomBattleArgs& args) { DeliverTransitiveBattle(args, success); }),
      opponentId, category);
  // The cast reaches the base's RequestFailed, which takes no arguments; the typed request's own
  // event passes the error details and does not fit this delegate. It reports a failed start only,
  // not a ghost that fails to download.
  static_cast<Request<>&>(*request).RequestFailed += failure;
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<PlayRandomBattleArgs>> Client::QuickRace(TransitiveDataCallback success,
                                                                          ::Engine::Delegate<void()> failure) {
  // Names no opponent and no category, but the reply has the same type as StartTransitiveBattle's
  // and is delivered the same way.
  auto request = OPLUXRequests::QuickRace(::Engine::Delegate<void(const PlayRandomBattleArgs&)>(
      [success](const PlayRandomBattleArgs& args) { DeliverTransitiveBattle(args, success); }));
  static_cast<Request<>&>(*request).RequestFailed += failure;
  requestQueue.Add(request);
  return request;
}

}  // namespace OPLUX
