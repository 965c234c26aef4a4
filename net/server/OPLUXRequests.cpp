/*
 * Apart from two small lookups, each method here puts its arguments into a form, pairs it with an
 * endpoint and lets Making::Make build the request that the caller gets back. Most callbacks go
 * through untouched. StartSession, GetGuestId and MergePlayer wrap theirs to write the session or
 * player id into Configuration first, and GetLeagueList wraps its own to rework the rows. The
 * weekly-league calls also let Making::League choose between two endpoints.
 */
#include "net/server/OPLUXRequests.h"

#include <utility>

#include "net/server/OPLUXRequestsMaking.h"
#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/HighscoreParams.h"
#include "net/server/api/SignedWWWForm.h"
#include "net/server/api/StartSessionParams.h"

namespace OPLUX {

using API::URL;
using Making::Make;

// Reads the same Configuration entry that the GetGuestId and MergePlayer replies write, so the
// answer can change when one of those replies arrives. Ask again after them and don't keep an
// earlier result.
const std::string& OPLUXRequests::playerID() { return Configuration::PlayerId(); }

// Resolves in two steps: the enum value becomes its endpoint name, and OPLUXRequest turns that
// name into the full address.
std::string OPLUXRequests::Address(URL url) { return OPLUXRequest::GetURL(API::URLName(url)); }

// ------------------------------------------------------------------ session, account, profile

OPLUXRequests::Typed<GetApplicationInfoArgs> OPLUXRequests::GetApplicationInfo(
    Callback<GetApplicationInfoArgs> callback) {
  // The one request here built on AnonymousWWWForm; the other calls use SignedWWWForm itself or a
  // parameter form made for the call.
  return Make(URL::GetApplicationInfo, AnonymousWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<StartSessionArgs> OPLUXRequests::StartSession(Callback<StartSessionArgs> callback) {
  // The reply type is written out because a lambda is passed here and not a Callback that already
  // names it. The lambda owns the moved callback, which therefore outlives this call and is still
  // there when the reply comes.
  return Make<StartSessionArgs>(URL::StartSession, StartSessionParams(),
                                [callback = std::move(callback)](const StartSessionArgs& reply) {
                                  // Stored before the caller's callback runs, so a request that
                                  // the callback starts already finds the new session id in
                                  // Configuration. It is stored even when no callback was given.
                                  Configuration::SetSessionId(reply.sessionId);
                                  if (callback) callback(reply);
                                });
}

OPLUXRequests::Typed<GetGuestIdArgs> OPLUXRequests::GetGuestId(Callback<GetGuestIdArgs> callback,
                                                               const OptionalText& nickname,
                                                               const OptionalText& additionalData,
                                                               const OptionalText& deviceID) {
  return Make<GetGuestIdArgs>(URL::GetGuestId, GetGuestIdParams(nickname, additionalData, deviceID),
                              [callback = std::move(callback)](const GetGuestIdArgs& reply) {
                                // The guest id becomes the configured player id first, so
                                // playerID() called inside the callback returns the new id. With
                                // the two lines swapped, a follow-up request made there would
                                // still see the previous player.
                                Configuration::SetPlayerId(reply.guestId);
                                if (callback) callback(reply);
                              });
}

OPLUXRequests::Typed<SetPlayerDataArgs> OPLUXRequests::SetPlayerData(
    Callback<SetPlayerDataArgs> callback, const OptionalText& nickname, const OptionalText& facebookId,
    const std::optional<std::vector<std::string>>& friendsIds, const OptionalText& realName,
    const OptionalText& additionalData, const OptionalText& deviceId, const OptionalText& shoppingData,
    std::optional<int64_t> userLevel, const OptionalText& avatar, const OptionalText& smallCustomDataJson) {
  // The order inside the braces has to follow the form's own fields. Several neighbours, such as
  // realName and additionalData or deviceId and shoppingData, have the same type, so swapping them
  // would still compile and put one value under the other's field.
  const SetPlayerDataParams form({nickname, facebookId, friendsIds, realName, additionalData, deviceId, shoppingData,
                                  userLevel, avatar, smallCustomDataJson});
  return Make(URL::SetPlayerData, form, std::move(callback));
}

// The plain callback receives no reply data, so the id to switch to has to come from the argument.
// newPlayerId is a reference that may be gone by the time the reply arrives, which is why the
// lambda captures it by value; capturing by reference would leave it dangling.
OPLUXRequests::Plain OPLUXRequests::MergePlayer(PlainCallback callback, const OptionalText& oldPlayerId,
                                                const OptionalText& newPlayerId, const OptionalText& nickname) {
  return Make(URL::MergePlayer, MergePlayerParams(oldPlayerId, newPlayerId, nickname),
              PlainCallback([callback = std::move(callback), newPlayerId] {
                // The player changes only here, when the callback runs, and not when the request
                // is made: until then playerID() still gives the old id. An absent newPlayerId is
                // stored as an empty string. As in GetGuestId, this comes before the caller's
                // callback.
                Configuration::SetPlayerId(newPlayerId.value_or(std::string()));
                if (callback) callback();
              }));
}

OPLUXRequests::Plain OPLUXRequests::RegisterDevice(PlainCallback callback, const OptionalText& deviceId) {
  // Registering and unregistering build the same DeviceParams form from the device id; the
  // endpoint alone tells them apart. A change to that form reaches both.
  return Make(URL::RegisterDevice, DeviceParams(deviceId), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::UnregisterDevice(PlainCallback callback, const OptionalText& deviceId) {
  return Make(URL::UnregisterDevice, DeviceParams(deviceId), std::move(callback));
}

OPLUXRequests::Typed<GetTimeStampArgs> OPLUXRequests::GetTimeStamp(Callback<GetTimeStampArgs> callback) {
  // The endpoint is called GetUTC, unlike the method, so search for that name when following this
  // request elsewhere.
  return Make(URL::GetUTC, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::SetStatus(PlainCallback callback, UserStatus status,
                                              const OptionalText& category) {
  return Make(URL::SetStatus, SetStatusParams(status, category), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::SetAvatarId(PlainCallback callback, const OptionalText& avatarId) {
  return Make(URL::SetAvatarId, SetAvatarIdParams(avatarId), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::SetTutorialFinished(PlainCallback callback) {
  // Not the same as CompleteTutorial below: this uses another endpoint and reports back without
  // data, while CompleteTutorial delivers a CompleteTutorialArgs reply. Neither one calls the
  // other.
  return Make(URL::SetTutorialFinished, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<CheckRewardArgs> OPLUXRequests::CheckReward(Callback<CheckRewardArgs> callback) {
  // The reply goes to the caller and is not stored here. MultiplayerState has the place where
  // check results wait until they are authorised, so the caller has to put them there before it
  // goes on to AuthReward.
  return Make(URL::CheckReward, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetFriendsArgs> OPLUXRequests::GetFriends(Callback<GetFriendsArgs> callback) {
  return Make(URL::GetFriends, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<AuthRewardArgs> OPLUXRequests::AuthReward(Callback<AuthRewardArgs> callback,
                                                               const OptionalText& previousHashstamp) {
  // The hashstamp is supplied by the caller and not looked up here, and the reply is not written
  // back either. Keeping the stamp between one authorisation and the next, for instance in
  // MultiplayerState's hashstampForReward, is up to the caller.
  return Make(URL::AuthReward, AuthRewardParams(previousHashstamp), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerProfileArgs> OPLUXRequests::GetPlayerProfile(Callback<GetPlayerProfileArgs> callback,
                                                                           const OptionalText& id) {
  return Make(URL::GetPlayerProfile, PlayerProfileParams(id), std::move(callback));
}

OPLUXRequests::Typed<GetBasicUserProfileArgs> OPLUXRequests::GetBasicUserProfile(
    Callback<GetBasicUserProfileArgs> callback, const OptionalText& opponentId) {
  // Uses the same form class as GetPlayerProfile, so opponentId travels in the field that carries
  // id there. The endpoint and the reply type are what differ.
  return Make(URL::GetBasicUserProfile, PlayerProfileParams(opponentId), std::move(callback));
}

OPLUXRequests::Typed<CompleteTutorialArgs> OPLUXRequests::CompleteTutorial(Callback<CompleteTutorialArgs> callback) {
  return Make(URL::CompleteTutorial, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetCurrenciesArgs> OPLUXRequests::GetCurrencies(Callback<GetCurrenciesArgs> callback) {
  return Make(URL::GetCurrencies, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::SelectRealm(PlainCallback callback, const OptionalText& realmId,
                                                bool changeType) {
  return Make(URL::SelectRealm, SelectRealmParams(realmId, changeType), std::move(callback));
}

OPLUXRequests::Typed<GetAllRealmsArgs> OPLUXRequests::GetAllRealms(Callback<GetAllRealmsArgs> callback) {
  return Make(URL::GetAllRealms, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::CreateReport(PlainCallback callback, const OptionalText& reportedPlayerId,
                                                 const OptionalText& reportedCategory, const OptionalText& comment,
                                                 const OptionalText& dataPointId) {
  return Make(URL::CreateReport, CreateReportParams(reportedPlayerId, reportedCategory, comment, dataPointId),
              std::move(callback));
}

OPLUXRequests::Typed<GetNewDayFlagArgs> OPLUXRequests::GetNewDayFlag(Callback<GetNewDayFlagArgs> callback) {
  // Reading and resetting the flag are separate endpoints that share one reply type, so a callback
  // written for this call also fits ResetNewDayFlag. Reading alone does not ask for a reset.
  return Make(URL::GetNewDayFlag, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetNewDayFlagArgs> OPLUXRequests::ResetNewDayFlag(Callback<GetNewDayFlagArgs> callback) {
  return Make(URL::ResetNewDayFlag, SignedWWWForm(), std::move(callback));
}

// ------------------------------------------------------------------ score reports

OPLUXRequests::Typed<ReportScoreArgs> OPLUXRequests::ReportHighscore(Callback<ReportScoreArgs> callback,
                                                                     const OptionalText& category, float score,
                                                                     const OptionalText& primaryData) {
  // The plain score report. Nothing is rounded or compared with an earlier score here; the float
  // goes into the form as the caller gave it.
  return Make(URL::ReportHighscore, ReportHighscoreParams(category, score, primaryData), std::move(callback));
}

OPLUXRequests::Typed<ReportScoreArgs> OPLUXRequests::ReportZuliScore(Callback<ReportScoreArgs> callback,
                                                                     const OptionalText& category, float score,
                                                                     const OptionalText& primaryData,
                                                                     const OptionalText& heroesPowers,
                                                                     std::optional<int32_t> heroesAmount) {
  // Goes to the same endpoint as ReportHighscore and gets the same reply type; only the form
  // differs, adding the heroes' powers and amount. Changing URL::ReportHighscore therefore affects
  // both calls.
  return Make(URL::ReportHighscore, ReportZuliScoreParams(category, score, primaryData, heroesPowers, heroesAmount),
              std::move(callback));
}

OPLUXRequests::Typed<ReportScoreArgs> OPLUXRequests::AddScore(Callback<ReportScoreArgs> callback,
                                                              const OptionalText& category, float score) {
  // Uses the additive endpoint, so the score passed is the amount to add and not a new total:
  // after 100 points, a further 20 is passed as 20, not 120. The form has no place for
  // primaryData.
  return Make(URL::ReportAdditiveHighscore, AddScoreParams(category, score), std::move(callback));
}

// ------------------------------------------------------------------ highscore and challenge lists

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetHighscores(Callback<GetRankingsArgs> callback,
                                                                   const OptionalText& category,
                                                                   const OptionalText& top, const OptionalText& from,
                                                                   bool country, bool noUserData,
                                                                   const OptionalText& clanLeagueCategory) {
  // Here top and from are optional text, while GetHighscoresByScore and GetGlobalRankings take
  // them as integers. A caller moving between these calls has to convert the values.
  return Make(URL::GetHighscores, GetHighscoresParams(category, top, from, country, noUserData, clanLeagueCategory),
              std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetHighscoresByScore(Callback<GetRankingsArgs> callback,
                                                                          const OptionalText& category, int32_t top,
                                                                          std::optional<int32_t> from,
                                                                          int32_t minScore, int32_t maxScore,
                                                                          bool country) {
  // The score bounds go into the form as given. They are neither sorted nor clamped here, so the
  // caller must pass the lower one as minScore. Both are plain integers next to each other, so a
  // swap would compile unnoticed.
  return Make(URL::GetHighscoresByScore,
              GetHighscoresByScoreParams(category, top, from, minScore, maxScore, country), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetTransitiveHighscores(Callback<GetRankingsArgs> callback,
                                                                             const OptionalText& from,
                                                                             const OptionalText& to,
                                                                             const OptionalText& category) {
  return Make(URL::GetTransitiveHighscores, GetTransitiveHighscoresParams(from, to, category), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetGlobalRankings(Callback<GetRankingsArgs> callback,
                                                                       int32_t top, std::optional<int32_t> from,
                                                                       const OptionalText& rankingType) {
  // The endpoint behind the global rankings is plain GetRankings; the method name adds the word
  // that sets it apart from GetFriendsRankings.
  return Make(URL::GetRankings, GetGlobalRankingsParams(top, from, rankingType), std::move(callback));
}

OPLUXRequests::Typed<GetHighscoreInfoArgs> OPLUXRequests::GetHighscoreInfo(Callback<GetHighscoreInfoArgs> callback,
                                                                           const OptionalText& opponentId,
                                                                           const OptionalText& category) {
  return Make(URL::GetHighscoreInfo, GetHighscoreInfoParams(opponentId, category), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetFriendsHighscores(
    Callback<GetRankingsArgs> callback, const OptionalText& category, const OptionalText& clanLeagueCategory,
    const std::optional<std::vector<std::string>>& friendsList) {
  return Make(URL::GetFriendsHighscores, GetFriendsHighscoresParams(category, clanLeagueCategory, friendsList),
              std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetFriendsRankings(Callback<GetRankingsArgs> callback) {
  // Takes no category, range or friends list, so the bare signed form is enough.
  // GetFriendsHighscores is the variant that accepts an explicit list.
  return Make(URL::GetFriendsRankings, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetChallenges(Callback<GetRankingsArgs> callback,
                                                                   const OptionalText& from, const OptionalText& to,
                                                                   bool country, const OptionalText& category) {
  return Make(URL::GetChallenges, GetChallengesParams(from, to, country, category), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetFriendsChallenges(Callback<GetRankingsArgs> callback,
                                                                          const OptionalText& category) {
  return Make(URL::GetFriendsChallenges, CategoryParams(category), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetEloChallenges(Callback<GetRankingsArgs> callback,
                                                                      const OptionalText& from,
                                                                      const OptionalText& to, bool country,
                                                                      const OptionalText& category) {
  // Shares GetChallengesParams with GetChallenges, so both accept the same range, country and
  // category and differ by endpoint. The friends' versions are not alike in this way:
  // GetFriendsChallenges takes a category, GetFriendsEloChallenges does not.
  return Make(URL::GetEloChallenges, GetChallengesParams(from, to, country, category), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetFriendsEloChallenges(Callback<GetRankingsArgs> callback) {
  return Make(URL::GetFriendsEloChallenges, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetChallengesTotalArgs> OPLUXRequests::GetChallengesTotal(
    Callback<GetChallengesTotalArgs> callback) {
  return Make(URL::GetChallengesTotal, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerHighscorePositionArgs> OPLUXRequests::GetPlayerHighscorePosition(
    Callback<GetPlayerHighscorePositionArgs> callback, const OptionalText& category) {
  return Make(URL::GetPlayerHighscorePosition, CategoryParams(category), std::move(callback));
}

OPLUXRequests::Typed<GetTopHighscoresArgs> OPLUXRequests::GetTopHighscores(Callback<GetTopHighscoresArgs> callback,
                                                                           const OptionalText& category,
                                                                           int32_t range_to) {
  return Make(URL::GetTopHighscores, GetTopHighscoresParams(category, range_to), std::move(callback));
}

OPLUXRequests::Typed<GetHighscoreLeagueListArgs> OPLUXRequests::GetHighscoreLeagueList(
    Callback<GetHighscoreLeagueListArgs> callback, const OptionalText& category) {
  return Make(URL::GetHighscoreLeagueList, CategoryParams(category), std::move(callback));
}

OPLUXRequests::Typed<ManageHighscoreLeagueArgs> OPLUXRequests::ManageHighscoreLeague(
    Callback<ManageHighscoreLeagueArgs> callback, const OptionalText& category, std::optional<int64_t> level) {
  // The form takes the level before the category, the reverse of this method's own order.
  // ManageLeague uses the same form class, so a change to its fields reaches both kinds of league.
  return Make(URL::ManageHighscoreLeague, ManageLeagueParams(level, category), std::move(callback));
}

// ------------------------------------------------------------------ weekly leagues

OPLUXRequests::Typed<GetLeagueTotalArgs> OPLUXRequests::GetLeagueTotal(Callback<GetLeagueTotalArgs> callback,
                                                                       const OptionalText& leagueCategory) {
  // League receives just the two endpoints, the plain one first and the named one second, and not
  // leagueCategory. The choice therefore cannot depend on the category passed here: giving one
  // does not by itself select the named endpoint. It is made while the request is being built, so
  // a later change does not redirect a request that already exists. The other calls that use
  // League follow the same order.
  return Make(Making::League(URL::GetLeagueTotal, URL::GetNamedLeagueTotal), CategoryParams(leagueCategory),
              std::move(callback));
}

OPLUXRequests::Typed<AddLeaguePointsArgs> OPLUXRequests::AddLeaguePoints(Callback<AddLeaguePointsArgs> callback,
                                                                         int32_t score,
                                                                         const OptionalText& opponentId,
                                                                         const OptionalText& leagueCategory) {
  // The category goes to the form whichever endpoint League picks, so the two endpoints are given
  // the same set of parameters.
  return Make(Making::League(URL::AddLeaguePoints, URL::AddNamedLeaguePoints),
              AddLeaguePointsParams(score, opponentId, leagueCategory), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetLeagueList(Callback<GetRankingsArgs> callback,
                                                                   std::optional<int32_t> weeksAgo,
                                                                   const OptionalText& leagueCategory, bool noUD,
                                                                   const OptionalText& clanLeagueCategory) {
  // The reply is a copy the callback may not change, so the rows take the
  // league on a copy of their own.
  return Make<GetRankingsArgs>(Making::League(URL::GetLeagueList, URL::GetNamedLeagueList),
                               GetLeagueListParams(weeksAgo, leagueCategory, noUD, clanLeagueCategory),
                               [callback = std::move(callback)](const GetRankingsArgs& reply) {
                                 // With no rows there is nothing to give a league to, so the reply
                                 // is passed on as it is and the copy is saved. The callback still
                                 // runs, so the caller learns that the list is empty.
                                 if (reply.rankings.empty()) {
                                   if (callback) callback(reply);
                                   return;
                                 }
                                 GetRankingsArgs list = reply;
                                 // Has to come before the callback, which would otherwise get rows
                                 // without their league. The copy is local and ends with this
                                 // lambda: a callback that wants to keep rows must copy them, not
                                 // hold references or pointers into the list.
                                 GiveRowsTheListsLeague(list);
                                 if (callback) callback(list);
                               });
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetLeagueHighscoresWeekly(Callback<GetRankingsArgs> callback,
                                                                               int32_t top,
                                                                               std::optional<int32_t> from,
                                                                               bool country,
                                                                               const OptionalText& leagueCategory) {
  // Unlike GetLeagueList, this passes the callback straight on, so the rows arrive without the
  // league being filled in on this side. The same holds for the friends' weekly list below.
  return Make(Making::League(URL::GetLeagueHighscoresWeekly, URL::GetNamedLeagueHighscoresWeekly),
              GetLeagueHighscoresWeeklyParams(top, from, country, leagueCategory), std::move(callback));
}

OPLUXRequests::Typed<GetRankingsArgs> OPLUXRequests::GetFriendsLeagueHighscoresWeekly(
    Callback<GetRankingsArgs> callback, const OptionalText& leagueCategory) {
  // Here the word Named sits in the middle of the endpoint name, after Friends, but the pair keeps
  // the usual order, plain first and named second. Swapping them would compile and send each kind
  // of league to the other's list.
  return Make(Making::League(URL::GetFriendsLeagueHighscoresWeekly, URL::GetFriendsNamedLeagueHighscoresWeekly),
              CategoryParams(leagueCategory), std::move(callback));
}

OPLUXRequests::Typed<ManageLeagueArgs> OPLUXRequests::ManageLeague(Callback<ManageLeagueArgs> callback,
                                                                   std::optional<int64_t> level,
                                                                   const OptionalText& leagueCategory) {
  // The endpoints are named after the league level, which is the value this call carries. The
  // level is optional and is handed to the form even when absent, with no default filled in here.
  return Make(Making::League(URL::ManageLeagueLevel, URL::ManageNamedLeagueLevel), ManageLeagueParams(level, leagueCategory),
              std::move(callback));
}

OPLUXRequests::Typed<AddLeaguePointsArgs> OPLUXRequests::AddClanLeaguePoints(Callback<AddLeaguePointsArgs> callback,
                                                                             const OptionalText& category,
                                                                             int32_t score) {
  // Names its endpoint directly and does not go through League, so clan points go to
  // AddLeaguePoints even when AddLeaguePoints the method would pick the named one. The form is the
  // clan version, with a category and no opponent.
  return Make(URL::AddLeaguePoints, AddClanLeaguePointsParams(category, score), std::move(callback));
}

// ------------------------------------------------------------------ season, direct promotion, trophies

OPLUXRequests::Typed<GetSeasonPrevBestArgs> OPLUXRequests::GetSeasonPrevBest(
    Callback<GetSeasonPrevBestArgs> callback, std::optional<int32_t> topNumber) {
  return Make(URL::GetSeasonPrevBest, GetSeasonPrevBestParams(topNumber), std::move(callback));
}

OPLUXRequests::Typed<PlayRandomBattleArgs> OPLUXRequests::ChallengeDirectPromotion(
    Callback<PlayRandomBattleArgs> callback, const OptionalText& category, const OptionalText& leagueCategory) {
  // The reply is a PlayRandomBattleArgs, so code that handles that type can take the opponent data
  // from here too. No state is kept about the challenge.
  return Make(URL::ChallengeDirectPromotion, ChallengeDirectPromotionParams(category, leagueCategory),
              std::move(callback));
}

OPLUXRequests::Typed<ReportDirectPromotionArgs> OPLUXRequests::ReportDirectPromotion(
    Callback<ReportDirectPromotionArgs> callback, bool winner, const OptionalText& category,
    const OptionalText& leagueCategory) {
  // Nothing links this report to the earlier ChallengeDirectPromotion request, so the caller has
  // to pass the same category and leagueCategory again along with the result.
  return Make(URL::ReportDirectPromotion, ReportDirectPromotionParams(winner, category, leagueCategory),
              std::move(callback));
}

OPLUXRequests::Typed<GetHeroesTrophiesArgs> OPLUXRequests::GetHeroesTrophies(
    Callback<GetHeroesTrophiesArgs> callback) {
  return Make(URL::GetHeroesTrophies, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::SetHeroesTrophies(PlainCallback callback, const OptionalText& heroType,
                                                      int32_t points) {
  // The callback only tells that the request is done and carries no new total. To show what the
  // server now holds, follow it with GetHeroesTrophies.
  return Make(URL::SetHeroesTrophies, SetHeroesTrophiesParams(heroType, points), std::move(callback));
}

OPLUXRequests::Typed<GetArenasTrophiesArgs> OPLUXRequests::GetArenasTrophies(
    Callback<GetArenasTrophiesArgs> callback) {
  // Like GetHeroesTrophies, this takes no parameters beyond the signed form and leaves the reply
  // to the caller, without caching it; each call builds a new request.
  return Make(URL::GetArenasTrophies, SignedWWWForm(), std::move(callback));
}

}  // namespace OPLUX
