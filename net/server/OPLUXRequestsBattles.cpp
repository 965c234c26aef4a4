// The duel, battle, matchmaking, room and ghost builders.
#include <utility>

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/OPLUXRequestsMaking.h"
#include "net/server/api/BattleParams.h"
#include "net/server/api/SignedWWWForm.h"
#include "net/server/requests/GhostStoreRequest.h"

namespace OPLUX {

using API::URL;
using Making::Make;
using Making::Slot;

// ------------------------------------------------------------------ duels and battles

OPLUXRequests::Typed<InitBattleArgs> OPLUXRequests::InitBattle(Callback<InitBattleArgs> callback,
                                                               const std::vector<std::string>& opponentIds,
                                                               const std::vector<std::string>& opponentNames,
                                                               int32_t totalRounds, std::optional<float> score,
                                                               const OptionalText& scoreText,
                                                               const OptionalText& primaryData, bool withAD) {
  // The other overload funnels into this one, so every InitBattle request gets its form here. No
  // check is made that the id and name lists have the same length; both go to InitBattleParams as
  // given. The score is optional, so a missing score and a score of 0 reach the form as different
  // values.
  return Make(URL::InitBattle,
              InitBattleParams(opponentIds, opponentNames, totalRounds, score, scoreText, primaryData, withAD),
              std::move(callback));
}

// Single-opponent form of the call. It adds nothing of its own to the request, so a change to the
// fields belongs in the list overload.
OPLUXRequests::Typed<InitBattleArgs> OPLUXRequests::InitBattle(Callback<InitBattleArgs> callback,
                                                               const std::string& opponentId,
                                                               const std::string& opponentName, int32_t totalRounds,
                                                               std::optional<float> score,
                                                               const OptionalText& scoreText,
                                                               const OptionalText& primaryData, bool withAD) {
  // The vectors are spelled out on purpose: passing the bare strings would pick this same overload
  // again and recurse without end. With id "u7" and name "Ann" the lists become {"u7"} and
  // {"Ann"}, one entry each.
  return InitBattle(std::move(callback), std::vector<std::string>{opponentId}, std::vector<std::string>{opponentName},
                    totalRounds, score, scoreText, primaryData, withAD);
}

// An absent deviceId is not replaced with a default here; GetBattlesInfoParams receives the
// optional as it came.
OPLUXRequests::Typed<GetBattlesInfoArgs> OPLUXRequests::GetBattlesInfo(Callback<GetBattlesInfoArgs> callback,
                                                                       const OptionalText& deviceId,
                                                                       bool withAdditionalData) {
  return Make(URL::GetBattlesInfo, GetBattlesInfoParams(deviceId, withAdditionalData), std::move(callback));
}

// Unlike InitBattle, the score is a plain float, so a caller cannot report a round without one.
// The reply is read as a single Battle.
OPLUXRequests::Typed<Battle> OPLUXRequests::ReportDuelScore(Callback<Battle> callback, const OptionalText& opponentId,
                                                            float score, const OptionalText& scoreText,
                                                            int32_t roundStamp, const OptionalText& primaryData,
                                                            bool withAD) {
  return Make(URL::ReportScore, ReportDuelScoreParams(opponentId, score, scoreText, roundStamp, primaryData, withAD),
              std::move(callback));
}

// The winner is free text here, whereas the battle result builders take an EloWinner. The text is
// not checked against any set of values before it goes into the form.
OPLUXRequests::Plain OPLUXRequests::ReportEloResult(PlainCallback callback, const OptionalText& opponentId,
                                                    const OptionalText& winner) {
  return Make(URL::ReportEloResult, EloResultParams(opponentId, winner), std::move(callback));
}

// Builds the same EloResultParams form as ReportEloResult, so a change to that form reaches both.
// What differs is the address and that this reply is read into SimulateDuelScoreArgs.
OPLUXRequests::Typed<SimulateDuelScoreArgs> OPLUXRequests::SimulateDuelScore(Callback<SimulateDuelScoreArgs> callback,
                                                                             const OptionalText& opponentId,
                                                                             const OptionalText& winner) {
  return Make(URL::SimScore, EloResultParams(opponentId, winner), std::move(callback));
}

// OpponentParams is shared with SetBattleData, CancelBattle and Poke. Those requests differ by
// address and reply type alone, so a field added to that class would be sent by all four.
OPLUXRequests::Typed<GetAdditionalDataArgs> OPLUXRequests::GetAdditionalData(Callback<GetAdditionalDataArgs> callback,
                                                                             const OptionalText& opponentId) {
  return Make(URL::GetAdditionalInfo, OpponentParams(opponentId), std::move(callback));
}

// The caller passes no battle data: the form is built from the opponent id alone, and the typed
// reply is what the callback works with.
OPLUXRequests::Typed<SetBattleDataArgs> OPLUXRequests::SetBattleData(Callback<SetBattleDataArgs> callback,
                                                                     const OptionalText& opponentId) {
  return Make(URL::SetBattleData, OpponentParams(opponentId), std::move(callback));
}

// The bounds are passed on without checking that minPower is at most maxPower, so the caller must
// keep them in order. Both are int32_t, and swapping them would compile silently.
OPLUXRequests::Typed<PlayRandomBattleArgs> OPLUXRequests::PlayNarrowRandomBattle(Callback<PlayRandomBattleArgs> callback,
                                                                                 int32_t minPower, int32_t maxPower,
                                                                                 bool fixedMax) {
  return Make(URL::NarrowRandom, NarrowRandomParams(minPower, maxPower, fixedMax), std::move(callback));
}

// The score, its text and the primary data may each be left out, which lets one call serve a
// battle with no result yet as well as one that already has a score.
OPLUXRequests::Typed<PlayRandomBattleArgs> OPLUXRequests::PlayRandomBattle(Callback<PlayRandomBattleArgs> callback,
                                                                           int32_t totalRounds,
                                                                           std::optional<float> score,
                                                                           const OptionalText& scoreText,
                                                                           const OptionalText& primaryData) {
  return Make(URL::Random, RandomBattleParams(totalRounds, score, scoreText, primaryData), std::move(callback));
}

// Posts to the same address with the same form as PlayRandomBattle. The only difference is the
// reply type, ReportRandomBattleArgs, so a change to RandomBattleParams or to URL::Random alters
// both calls.
OPLUXRequests::Typed<ReportRandomBattleArgs> OPLUXRequests::ReportRandomBattle(
    Callback<ReportRandomBattleArgs> callback, int32_t totalRounds, std::optional<float> score,
    const OptionalText& scoreText, const OptionalText& primaryData) {
  return Make(URL::Random, RandomBattleParams(totalRounds, score, scoreText, primaryData), std::move(callback));
}

// The opponent comes before the category here, while ReportTransitiveResult takes the category
// first. Both are OptionalText, so the compiler will not catch arguments copied from one call to
// the other in the wrong order.
OPLUXRequests::Typed<PlayRandomBattleArgs> OPLUXRequests::StartTransitiveBattles(Callback<PlayRandomBattleArgs> callback,
                                                                                 const OptionalText& opponentId,
                                                                                 const OptionalText& category) {
  return Make(URL::StartTransitiveBattle, StartTransitiveBattleParams(opponentId, category), std::move(callback));
}

// Category, opponent and winner are three neighbouring arguments of one type, and their order must
// match ReportTransitiveResultParams. The score is required, as in ReportDuelScore.
OPLUXRequests::Typed<ReportScoreArgs> OPLUXRequests::ReportTransitiveResult(
    Callback<ReportScoreArgs> callback, const OptionalText& category, const OptionalText& opponentId,
    const OptionalText& winner, float score, int32_t roundStamp, const OptionalText& primaryData) {
  return Make(URL::ReportTransitiveResult,
              ReportTransitiveResultParams(category, opponentId, winner, score, roundStamp, primaryData),
              std::move(callback));
}

// No opponent is named in this call; the form is built from the round count and pub alone.
OPLUXRequests::Typed<PlayInviteBattleArgs> OPLUXRequests::PlayInvitedBattle(Callback<PlayInviteBattleArgs> callback,
                                                                            int32_t totalRounds,
                                                                            const OptionalText& pub) {
  return Make(URL::Invited, PlayInvitedBattleParams(totalRounds, pub), std::move(callback));
}

// Names the battle by its opponent rather than by a battle id, so the caller needs only the
// opponent's id to cancel.
OPLUXRequests::Plain OPLUXRequests::CancelBattle(PlainCallback callback, const OptionalText& opponentId) {
  return Make(URL::CancelBattle, OpponentParams(opponentId), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::Poke(PlainCallback callback, const OptionalText& opponentId) {
  return Make(URL::Poke, OpponentParams(opponentId), std::move(callback));
}

// Takes a list, so one request can ask about several opponents at once. An empty list is not
// stopped here and still builds a request.
OPLUXRequests::Typed<IsBattleStartedArgs> OPLUXRequests::IsBattleStarted(Callback<IsBattleStartedArgs> callback,
                                                                         const std::vector<std::string>& opponentIds,
                                                                         bool isPub) {
  return Make(URL::IsBattleStarted, IsBattleStartedParams(opponentIds, isPub), std::move(callback));
}

OPLUXRequests::Typed<ReportHeroesBattleResultArgs> OPLUXRequests::ReportHeroesBattleResult(
    Callback<ReportHeroesBattleResultArgs> callback, const OptionalText& opponentId, EloWinner winner,
    const OptionalText& roomId) {
  // The last argument is fixed to false. It is the slot where the sibling games' result builders
  // pass noHighscore, so this call never sets that option.
  return Make(URL::ReportHeroesBattleResult, ReportBattleResultParams(opponentId, winner, roomId, false),
              std::move(callback));
}

// ------------------------------------------------------------------ matchmaking slots and rooms

OPLUXRequests::Typed<GameConnectionData> OPLUXRequests::GetRandomConnection(Callback<GameConnectionData> callback,
                                                                            bool force, const OptionalText& category,
                                                                            const OptionalText& eloCategory,
                                                                            bool forceBot) {
  // Slot gets the flag and a pair of addresses, the ordinary one first and the forced one second,
  // while the form is the same either way. Note the order inside the form: forceBot moves to the
  // front, and category must precede eloCategory, as both are OptionalText and a swap would still
  // compile.
  return Make(Slot(force, URL::RandomSlot, URL::RandomForceConnection),
              RegisterRandomSlotParams(forceBot, category, eloCategory), std::move(callback));
}

OPLUXRequests::Typed<GameConnectionData> OPLUXRequests::GetLeagueRandomConnection(
    Callback<GameConnectionData> callback, bool force, const OptionalText& leagueCategory,
    const OptionalText& eloCategory, bool forceBot) {
  // Two flags choose among four addresses: alphaAPI picks the named or the ordinary league pair,
  // then Slot picks within the pair by force. With alphaAPI set and force false, for example, the
  // pair is NamedLeagueRandomSlot and NamedLeagueRandomForce, and Slot chooses between those two.
  // alphaAPI is read when the request is built, so changing it later does not redirect a request
  // that already exists.
  const URL url = alphaAPI ? Slot(force, URL::NamedLeagueRandomSlot, URL::NamedLeagueRandomForce)
                           : Slot(force, URL::LeagueRandomSlot, URL::LeagueRandomForce);
  // The form does not depend on either choice above, so both league pairs must accept the same
  // fields.
  return Make(url, LeagueRandomSlotParams(forceBot, leagueCategory, eloCategory), std::move(callback));
}

// Follows GetRandomConnection, but the form carries an event name in place of the two categories,
// and the reply is read as ClanWarsConnectionData.
OPLUXRequests::Typed<ClanWarsConnectionData> OPLUXRequests::GetClanWarRandomConnection(
    Callback<ClanWarsConnectionData> callback, bool force, const OptionalText& eventName, bool forceBot) {
  return Make(Slot(force, URL::ClanWarRandomSlot, URL::ClanWarRandomForce),
              ClanWarRandomSlotParams(forceBot, eventName), std::move(callback));
}

// Hero variant of the slot request: heroType is the only selector sent beside forceBot, and no Elo
// category is passed.
OPLUXRequests::Typed<HeroConnectionData> OPLUXRequests::GetHeroRandomConnection(Callback<HeroConnectionData> callback,
                                                                                bool force,
                                                                                const OptionalText& heroType,
                                                                                bool forceBot) {
  return Make(Slot(force, URL::HeroRandomSlot, URL::HeroRandomForce), HeroRandomSlotParams(forceBot, heroType),
              std::move(callback));
}

// The caller must have kept the id and action URL of the earlier slot request, since nothing is
// looked up here. Both are OptionalText, so their order has to be watched.
OPLUXRequests::Plain OPLUXRequests::CancelRandomSlot(PlainCallback callback, const OptionalText& pastRequestID,
                                                     const OptionalText& pastActionURL) {
  return Make(URL::CancelRandomSlot, CancelRandomSlotParams(pastRequestID, pastActionURL), std::move(callback));
}

OPLUXRequests::Typed<BaseClanConnectionData> OPLUXRequests::NotifyFriend(Callback<BaseClanConnectionData> callback,
                                                                         const OptionalText& opponentId,
                                                                         const OptionalText& roomId,
                                                                         const OptionalText& category) {
  return Make(URL::NotifyFriend, NotifyFriendParams(opponentId, roomId, category), std::move(callback));
}

// One endpoint serves both filling and closing a room; roomClose tells them apart, and CloseRoom
// is this call with the flag set.
OPLUXRequests::Typed<FillUpRoomArgs> OPLUXRequests::FillUpRoom(Callback<FillUpRoomArgs> callback, int32_t maxPlayers,
                                                               const OptionalText& category,
                                                               const OptionalText& eloCategory, bool roomClose) {
  return Make(URL::FillUpRoom, FillUpRoomParams(maxPlayers, category, eloCategory, roomClose), std::move(callback));
}

// The caller passes the same maxPlayers and categories as for FillUpRoom, because the closing
// request carries the full form and not just a room id.
OPLUXRequests::Typed<FillUpRoomArgs> OPLUXRequests::CloseRoom(Callback<FillUpRoomArgs> callback, int32_t maxPlayers,
                                                              const OptionalText& category,
                                                              const OptionalText& eloCategory) {
  return FillUpRoom(std::move(callback), maxPlayers, category, eloCategory, true);
}

// There is nothing to choose, so a bare SignedWWWForm goes out with no fields added here.
OPLUXRequests::Typed<PlayRandomBattleArgs> OPLUXRequests::QuickRace(Callback<PlayRandomBattleArgs> callback) {
  return Make(URL::QuickRace, SignedWWWForm(), std::move(callback));
}

// The whole result list travels in one request. It is passed on as given, so an empty list is not
// rejected here.
OPLUXRequests::Plain OPLUXRequests::ReportRoomScore(PlainCallback callback, const OptionalText& roomId,
                                                    const std::vector<ReportRoomScoreParams::Result>& results,
                                                    const OptionalText& eloCategory) {
  return Make(URL::ReportRoomScore, ReportRoomScoreParams(roomId, results, eloCategory), std::move(callback));
}

// ------------------------------------------------------------------ ghosts

std::shared_ptr<WWWRequest> OPLUXRequests::GetGhostData(Callback<Ghost> callback, const std::string& url) {
  ::Engine::HttpForm form;
  // Ghost requests take a full url from the caller and fill a plain HttpForm, so they bypass Make
  // and the signed forms used by the other builders.
  form.AddField("V", "1");
  // The callback and url are captured by copy because the reply arrives after this function has
  // returned, when references to its arguments would dangle. The url is kept only for the error
  // log.
  auto request = std::make_shared<GhostStoreRequest>(
      url, std::move(form), ::Engine::Delegate<void(const std::string&)>([callback, url](const std::string& body) {
        const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(body);
        // Deserialize runs only on a document that parsed. After a parse failure ghost is just an
        // empty placeholder, and the test below looks at read.ok first, so its state does not
        // matter.
        JsonBindResult<Ghost> ghost = read.ok ? JsonSerializer::Deserialize<Ghost>(read.value) : JsonBindResult<Ghost>{};
        // Three things must hold: the body is JSON, it binds to a Ghost, and a value came out. The
        // last test protects the dereference further down. On failure the error is logged and the
        // callback is not run, so a caller waiting on it hears nothing from this handler.
        if (!read.ok || !ghost.ok() || !ghost.value) {
          ::Orvandel::Log::Error("OPLUX: the ghost from " + url + " did not read: " +
                                 (read.ok ? ghost.error : read.error));
          return;
        }
        // An empty callback is allowed; the ghost is then read and dropped.
        if (callback) callback(*ghost.value);
      }));
  // Requests made outside Make need their error handlers attached by hand. Leaving this out would
  // leave the request without the handlers given here.
  Making::GiveErrorHandlers(*request);
  return request;
}

// Counterpart of GetGhostData for storing. No success handler is passed, so the caller gets only
// the request object to follow the outcome.
std::shared_ptr<WWWRequest> OPLUXRequests::SetGhostData(const std::string& url, const OptionalText& data) {
  ::Engine::HttpForm form;
  // Absent data leaves the AD field out altogether, while a present but empty string still adds it
  // with an empty value.
  if (data) form.AddField("AD", *data);
  auto request = std::make_shared<GhostStoreRequest>(url, std::move(form));
  Making::GiveErrorHandlers(*request);
  return request;
}

}  // namespace OPLUX
