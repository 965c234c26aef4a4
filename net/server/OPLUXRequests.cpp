#include "net/server/OPLUXRequests.h"

#include <utility>

namespace OPLUX {

std::shared_ptr<SelectRealmRequest> OPLUXRequests::SelectRealm(::Engine::Delegate<void()> callback,
                                                               const std::string& realmId, bool changeType) {
  auto request = std::make_shared<SelectRealmRequest>();
  request->callback = std::move(callback);
  request->realmId = realmId;
  request->changeType = changeType;
  queuedSelectRealm.push_back(request);
  return request;
}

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

std::shared_ptr<CreateReportRequest> OPLUXRequests::CreateReport(::Engine::Delegate<void()> callback,
                                                                 const std::string& reportedPlayerId,
                                                                 const std::string& category,
                                                                 const std::string& comment,
                                                                 const std::string& dataPointId) {
  auto request = std::make_shared<CreateReportRequest>();
  request->callback = std::move(callback);
  request->reportedPlayerId = reportedPlayerId;
  request->category = category;
  request->comment = comment;
  request->dataPointId = dataPointId;
  queuedCreateReport.push_back(request);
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
