#include "net/server/OPLUXRequests.h"

#include <utility>

#include "engine/core/Guarded.h"
#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/SignedWWWForm.h"
#include "net/server/api/StartSessionParams.h"

namespace OPLUX {
namespace {

using API::URL;

// The handlers as they stand now go with the request; each is guarded on
// its own so that one that throws leaves the others to run.
void GiveErrorHandlers(Request<std::string>& request) {
  if (OPLUXRequests::errorDelegate.Empty()) return;
  request.RequestFailed += ErrorHandler(
      [handlers = OPLUXRequests::errorDelegate](ErrorType type, const std::string& message, const Request<>& failed) {
        handlers.RaiseEach([](const auto& call) { ::Engine::Guarded("OPLUX error handler", call); }, type, message,
                           failed);
      });
}

template <class T>
OPLUXRequests::Typed<T> Make(URL url, const AnonymousWWWFormBase& form, OPLUXRequests::Callback<T> callback) {
  auto request = std::make_shared<TypedOPLUXRequest<T>>(OPLUXRequests::Address(url), form, std::move(callback));
  GiveErrorHandlers(*request);
  return request;
}

OPLUXRequests::Plain Make(URL url, const AnonymousWWWFormBase& form, OPLUXRequests::PlainCallback callback) {
  auto request = std::make_shared<OPLUXRequest>(OPLUXRequests::Address(url), form, std::move(callback));
  GiveErrorHandlers(*request);
  return request;
}

}  // namespace

const std::string& OPLUXRequests::playerID() { return Configuration::PlayerId(); }

std::string OPLUXRequests::Address(URL url) { return OPLUXRequest::GetURL(API::URLName(url)); }

// ------------------------------------------------------------------ session, account, profile

OPLUXRequests::Typed<GetApplicationInfoArgs> OPLUXRequests::GetApplicationInfo(
    Callback<GetApplicationInfoArgs> callback) {
  return Make(URL::GetApplicationInfo, AnonymousWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<StartSessionArgs> OPLUXRequests::StartSession(Callback<StartSessionArgs> callback) {
  return Make<StartSessionArgs>(URL::StartSession, StartSessionParams(),
                                [callback = std::move(callback)](const StartSessionArgs& reply) {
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
                                Configuration::SetPlayerId(reply.guestId);
                                if (callback) callback(reply);
                              });
}

OPLUXRequests::Typed<SetPlayerDataArgs> OPLUXRequests::SetPlayerData(
    Callback<SetPlayerDataArgs> callback, const OptionalText& nickname, const OptionalText& facebookId,
    const std::optional<std::vector<std::string>>& friendsIds, const OptionalText& realName,
    const OptionalText& additionalData, const OptionalText& deviceId, const OptionalText& shoppingData,
    std::optional<int64_t> userLevel, const OptionalText& avatar, const OptionalText& smallCustomDataJson) {
  const SetPlayerDataParams form({nickname, facebookId, friendsIds, realName, additionalData, deviceId, shoppingData,
                                  userLevel, avatar, smallCustomDataJson});
  return Make(URL::SetPlayerData, form, std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::MergePlayer(PlainCallback callback, const OptionalText& oldPlayerId,
                                                const OptionalText& newPlayerId, const OptionalText& nickname) {
  return Make(URL::MergePlayer, MergePlayerParams(oldPlayerId, newPlayerId, nickname),
              PlainCallback([callback = std::move(callback), newPlayerId] {
                Configuration::SetPlayerId(newPlayerId.value_or(std::string()));
                if (callback) callback();
              }));
}

OPLUXRequests::Plain OPLUXRequests::RegisterDevice(PlainCallback callback, const OptionalText& deviceId) {
  return Make(URL::RegisterDevice, DeviceParams(deviceId), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::UnregisterDevice(PlainCallback callback, const OptionalText& deviceId) {
  return Make(URL::UnregisterDevice, DeviceParams(deviceId), std::move(callback));
}

OPLUXRequests::Typed<GetTimeStampArgs> OPLUXRequests::GetTimeStamp(Callback<GetTimeStampArgs> callback) {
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
  return Make(URL::SetTutorialFinished, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<CheckRewardArgs> OPLUXRequests::CheckReward(Callback<CheckRewardArgs> callback) {
  return Make(URL::CheckReward, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetFriendsArgs> OPLUXRequests::GetFriends(Callback<GetFriendsArgs> callback) {
  return Make(URL::GetFriends, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<AuthRewardArgs> OPLUXRequests::AuthReward(Callback<AuthRewardArgs> callback,
                                                               const OptionalText& previousHashstamp) {
  return Make(URL::AuthReward, AuthRewardParams(previousHashstamp), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerProfileArgs> OPLUXRequests::GetPlayerProfile(Callback<GetPlayerProfileArgs> callback,
                                                                           const OptionalText& id) {
  return Make(URL::GetPlayerProfile, PlayerProfileParams(id), std::move(callback));
}

OPLUXRequests::Typed<GetBasicUserProfileArgs> OPLUXRequests::GetBasicUserProfile(
    Callback<GetBasicUserProfileArgs> callback, const OptionalText& opponentId) {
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
  return Make(URL::GetNewDayFlag, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetNewDayFlagArgs> OPLUXRequests::ResetNewDayFlag(Callback<GetNewDayFlagArgs> callback) {
  return Make(URL::ResetNewDayFlag, SignedWWWForm(), std::move(callback));
}

// ------------------------------------------------------------------ queued by name (debt)

std::shared_ptr<ReportZuliScoreRequest> OPLUXRequests::ReportZuliScore(::Engine::Delegate<void()> callback,
                                                                       const std::string& category, float score,
                                                                       const std::string& primaryData,
                                                                       const std::string& heroesPowers,
                                                                       int32_t heroesAmount) {
  auto request = std::make_shared<ReportZuliScoreRequest>();
  request->callback = std::move(callback);
  request->category = category;
  request->score = score;
  request->primaryData = primaryData;
  request->heroesPowers = heroesPowers;
  request->heroesAmount = heroesAmount;
  queuedReportZuliScore.push_back(request);
  return request;
}

std::shared_ptr<GetHeroesTrophiesRequest> OPLUXRequests::GetHeroesTrophies(
    ::Engine::Delegate<void(const GetHeroesTrophiesArgs&)> callback) {
  auto request = std::make_shared<GetHeroesTrophiesRequest>();
  request->callback = std::move(callback);
  queuedGetHeroesTrophies.push_back(request);
  return request;
}

std::shared_ptr<AddLeaguePointsRequest> OPLUXRequests::AddLeaguePoints(::Engine::Delegate<void()> callback,
                                                                       int32_t score, const std::string& opponentId,
                                                                       const std::string& leagueCategory) {
  auto request = std::make_shared<AddLeaguePointsRequest>();
  request->callback = std::move(callback);
  request->score = score;
  request->opponentId = opponentId;
  request->leagueCategory = leagueCategory;
  return request;
}

std::shared_ptr<ReportHeroesBattleResultRequest> OPLUXRequests::ReportHeroesBattleResult(
    ::Engine::Delegate<void(const std::string&)> callback, const std::string& opponentId, EloWinner winner,
    const std::string& roomId) {
  auto request = std::make_shared<ReportHeroesBattleResultRequest>();
  request->callback = std::move(callback);
  request->opponentId = opponentId;
  request->winner = winner;
  request->roomId = roomId;
  return request;
}

}  // namespace OPLUX
