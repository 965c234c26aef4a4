#include "screens/clans/RequestManager.h"

#include "config/tuning/BossesTunables.h"
#include "net/server/Client.h"
#include "state/SharedManager.h"

namespace Quenthal {

int32_t RequestManager::bossSystemVersion() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_VERSION);
}

void RequestManager::GetNewDayFlag(::Engine::Delegate<void(const OPLUX::GetNewDayFlagArgs&)> callback,
                                   ::Engine::Delegate<void()> failure) {
  QueuedNewDayFlagRequests.push_back({std::move(callback), std::move(failure)});
}

void RequestManager::ResetNewDayFlag(::Engine::Delegate<void(const OPLUX::GetNewDayFlagArgs&)> callback,
                                     ::Engine::Delegate<void()> failure) {
  QueuedResetNewDayFlagRequests.push_back({std::move(callback), std::move(failure)});
}

void RequestManager::GetRankingsEntries(const std::string& category,
                                        ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)> callback,
                                        const std::string& amount, const std::string& from, bool country,
                                        bool noUserData, ::Engine::Delegate<void()> failure) {
  auto request = OPLUX::OPLUXRequests::GetHighscores(std::move(callback), category, amount, from, country, noUserData);
  if (failure)
    request->RequestFailed += [failure = std::move(failure)](OPLUX::ErrorType, const std::string&,
                                                            const OPLUX::OPLUXRequest&) { failure(); };
  if (OPLUX::Client* client = OPLUX::Client::Instance())
    client->requestQueue.Add(request);
  else
    request->Fail(OPLUX::ErrorType::HTTP, "no game-server client is running");
}

void RequestManager::ReportWorldBossFightResult(float score,
                                                ::Engine::Delegate<void(const WorldBossFightReply&)> callback,
                                                ::Engine::Delegate<void()> failure) {
  QueuedWorldBossFightReports.push_back({score, std::move(callback), std::move(failure)});
}

std::shared_ptr<RequestManager::PlayerProfileRequest> RequestManager::GetPlayerProfileRequest(
    const std::string& playerId, ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)> callback,
    RequestFailure failure) {
  auto request = std::make_shared<PlayerProfileRequest>();
  request->playerId = playerId;
  request->callback = std::move(callback);
  if (failure) request->RequestFailed += std::move(failure);
  QueuedPlayerProfileRequests.push_back(request);
  return request;
}

namespace {

std::shared_ptr<RequestManager::MemberRequest> QueueMemberRequest(RequestManager::MemberAction action,
                                                                  const std::string& memberId,
                                                                  ::Engine::Delegate<void()> success,
                                                                  RequestManager::RequestFailure failure) {
  auto request = std::make_shared<RequestManager::MemberRequest>();
  request->action = action;
  request->memberId = memberId;
  request->success = std::move(success);
  if (failure) request->RequestFailed += std::move(failure);
  RequestManager::QueuedMemberRequests.push_back(request);
  return request;
}

}  // namespace

std::shared_ptr<RequestManager::MemberRequest> RequestManager::RemoveMemberRequest(const std::string& memberId,
                                                                                   ::Engine::Delegate<void()> success,
                                                                                   RequestFailure failure) {
  return QueueMemberRequest(MemberAction::Remove, memberId, std::move(success), std::move(failure));
}

std::shared_ptr<RequestManager::MemberRequest> RequestManager::PromoteMemberRequest(const std::string& memberId,
                                                                                    ::Engine::Delegate<void()> success,
                                                                                    RequestFailure failure) {
  return QueueMemberRequest(MemberAction::Promote, memberId, std::move(success), std::move(failure));
}

std::shared_ptr<RequestManager::MemberRequest> RequestManager::DemoteMemberRequest(const std::string& memberId,
                                                                                   ::Engine::Delegate<void()> success,
                                                                                   RequestFailure failure) {
  return QueueMemberRequest(MemberAction::Demote, memberId, std::move(success), std::move(failure));
}

namespace {

std::shared_ptr<RequestManager::ScoreReport> QueueScoreReport(
    const char* category, int32_t score, ::Engine::Delegate<void(const RequestManager::ReportScoreArgs&)> result,
    RequestManager::RequestFailure callbackFailed) {
  auto report = std::make_shared<RequestManager::ScoreReport>();
  report->category = category;
  report->score = score;
  report->result = std::move(result);
  if (callbackFailed) report->RequestFailed += std::move(callbackFailed);
  RequestManager::QueuedScoreReports.push_back(report);
  if (RequestManager::failScoreReports) report->Fail(OPLUX::ErrorType::Timeout, "offline");
  return report;
}

}  // namespace

std::shared_ptr<RequestManager::ScoreReport> RequestManager::ReportStoryLevel(
    int32_t lvl, ::Engine::Delegate<void(const ReportScoreArgs&)> result, RequestFailure callbackFailed) {
  return QueueScoreReport(StoryLevelCategory, lvl, std::move(result), std::move(callbackFailed));
}

std::shared_ptr<RequestManager::ScoreReport> RequestManager::ReportMasterStoryLevel(
    int32_t lvl, ::Engine::Delegate<void(const ReportScoreArgs&)> result, RequestFailure callbackFailed) {
  return QueueScoreReport(MasterLevelCategory, lvl, std::move(result), std::move(callbackFailed));
}

void RequestManager::RequestNewDayFlag() {
  GetNewDayFlag([](const OPLUX::GetNewDayFlagArgs& reply) { SharedManager::SetNewDayFlag(reply.newDayFlag); });
}

}  // namespace Quenthal
