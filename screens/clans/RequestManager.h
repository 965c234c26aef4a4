#pragma once
// The clans' entry point to the game server, for now the state other
// subsystems read (which clan boss system runs, whether the player is
// banned) and the new-day request. The request queue itself comes with the
// clans: until then a queued request waits in QueuedNewDayFlagRequests for
// whoever answers it. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/OPLUXTypes.h"

namespace Quenthal {

class RequestManager {
 public:
  // The clan boss system version, remote "_GAME_BOSS_VERSION" (1 by
  // default); 0 is the first system.
  static int32_t bossSystemVersion();
  // While set, PvP and clans refuse entry and boss results are not reported.
  static inline bool isPlayerBanned = false;
  // The game server offers the clan-join reward; cleared once it is granted.
  static inline bool isAvailableReward = false;

  struct NewDayFlagRequest {
    ::Engine::Delegate<void(const OPLUX::GetNewDayFlagArgs&)> callback;
    ::Engine::Delegate<void()> failure;
  };
  // Queues the server's new-day request; failure may be omitted.
  static void GetNewDayFlag(::Engine::Delegate<void(const OPLUX::GetNewDayFlagArgs&)> callback,
                            ::Engine::Delegate<void()> failure = nullptr);
  // Asks for the new-day flag; the answer is stored through
  // SharedManager::SetNewDayFlag.
  static void RequestNewDayFlag();

  // A highscore board (GetHighscores with these values) on the client's
  // queue; the failure, when given, hears the request fail. Without a
  // client the request fails at once.
  static void GetRankingsEntries(const std::string& category,
                                 ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)> callback,
                                 const std::string& amount, const std::string& from, bool country, bool noUserData,
                                 ::Engine::Delegate<void()> failure = {});
  // Debt: answered by the clans' request queue once it exists.
  static inline std::vector<NewDayFlagRequest> QueuedNewDayFlagRequests;
  // Queues the server's reset of the new-day flag, which answers the flag
  // the server holds afterwards; failure may be omitted. Debt: waits in
  // QueuedResetNewDayFlagRequests like the request above.
  static void ResetNewDayFlag(::Engine::Delegate<void(const OPLUX::GetNewDayFlagArgs&)> callback,
                              ::Engine::Delegate<void()> failure = nullptr);
  static inline std::vector<NewDayFlagRequest> QueuedResetNewDayFlagRequests;
  // The world-boss fight report: the score (damage dealt) and the server's
  // answer (free fights per class, heroes' damage per class, fighters).
  // Debt: waits in QueuedWorldBossFightReports like the requests above.
  struct WorldBossFightReply {
    std::map<int32_t, int32_t> freeFights;
    std::map<int32_t, float> heroesDamage;
    int32_t fighters = 0;
  };
  struct WorldBossFightReport {
    float score = 0;
    ::Engine::Delegate<void(const WorldBossFightReply&)> callback;
    ::Engine::Delegate<void()> failure;
  };
  static void ReportWorldBossFightResult(float score, ::Engine::Delegate<void(const WorldBossFightReply&)> callback,
                                         ::Engine::Delegate<void()> failure = nullptr);
  static inline std::vector<WorldBossFightReport> QueuedWorldBossFightReports;
  // Another player's profile: the reply reaches the callback, a failure
  // (raised on the request) the failure callback, which may be omitted.
  // Debt: waits in QueuedPlayerProfileRequests like the requests above.
  struct PlayerProfileRequest : OPLUX::OPLUXRequest {
    std::string playerId;
    ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)> callback;
  };
  using RequestFailure = ::Engine::Delegate<void(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&)>;
  static std::shared_ptr<PlayerProfileRequest> GetPlayerProfileRequest(
      const std::string& playerId, ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)> callback,
      RequestFailure failure = nullptr);
  static inline std::vector<std::shared_ptr<PlayerProfileRequest>> QueuedPlayerProfileRequests;
  // The clan officers' requests about a member: removal, promotion and
  // demotion; success and failure (raised on the request) reach their
  // callbacks, the failure may be omitted. Debt: they wait in
  // QueuedMemberRequests like the requests above.
  enum class MemberAction { Remove, Promote, Demote };
  struct MemberRequest : OPLUX::OPLUXRequest {
    MemberAction action = MemberAction::Remove;
    std::string memberId;
    ::Engine::Delegate<void()> success;
  };
  static std::shared_ptr<MemberRequest> RemoveMemberRequest(const std::string& memberId,
                                                            ::Engine::Delegate<void()> success,
                                                            RequestFailure failure = nullptr);
  static std::shared_ptr<MemberRequest> PromoteMemberRequest(const std::string& memberId,
                                                             ::Engine::Delegate<void()> success,
                                                             RequestFailure failure = nullptr);
  static std::shared_ptr<MemberRequest> DemoteMemberRequest(const std::string& memberId,
                                                            ::Engine::Delegate<void()> success,
                                                            RequestFailure failure = nullptr);
  static inline std::vector<std::shared_ptr<MemberRequest>> QueuedMemberRequests;
  // A high-score report: the story progress ("story:lvl") or the story-reset
  // count ("master_level"). The reply reaches `result`, a failure (raised on
  // the request) `callbackFailed`; either may be omitted. Debt: waits in
  // QueuedScoreReports like the requests above, and the reply carries only
  // what was reported until the high-score endpoint answers it.
  struct ReportScoreArgs {
    std::string category;
    int32_t score = 0;
  };
  struct ScoreReport : OPLUX::OPLUXRequest {
    std::string category;
    int32_t score = 0;
    ::Engine::Delegate<void(const ReportScoreArgs&)> result;
  };
  static constexpr const char* StoryLevelCategory = "story:lvl";
  static constexpr const char* MasterLevelCategory = "master_level";
  static std::shared_ptr<ScoreReport> ReportStoryLevel(int32_t lvl,
                                                       ::Engine::Delegate<void(const ReportScoreArgs&)> result = nullptr,
                                                       RequestFailure callbackFailed = nullptr);
  static std::shared_ptr<ScoreReport> ReportMasterStoryLevel(
      int32_t lvl, ::Engine::Delegate<void(const ReportScoreArgs&)> result = nullptr,
      RequestFailure callbackFailed = nullptr);
  static inline std::vector<std::shared_ptr<ScoreReport>> QueuedScoreReports;
  // While set, a score report fails as soon as it is made (Timeout, "offline"),
  // so the callers' retries can be seen before a server answers them.
  static inline bool failScoreReports = false;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isPlayerBanned, isAvailableReward, QueuedNewDayFlagRequests, QueuedResetNewDayFlagRequests,
                                            QueuedWorldBossFightReports, QueuedPlayerProfileRequests, QueuedMemberRequests,
                                            QueuedScoreReports, failScoreReports};
};

}  // namespace Quenthal
