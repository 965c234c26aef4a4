#pragma once
// The game's one entry point for the game-server requests of clans, clan
// wars, the clan boss, the world boss, highscores, rankings, player
// profiles and the new-day flag. Each operation builds its request with
// the client's builders (OPLUXRequests), adds the caller's callbacks and a
// small step of its own, and puts it on the client's one queue
// (AddToQueue), which sends one request at a time; every callback may be
// empty. With no client running a request fails at once (HTTP), except
// GetClanRequest, which waits for the client. It also keeps the
// join-a-clan bonus flags and the boss system version. Static only; main
// thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/OPLUXTypes.h"

namespace Quenthal {

class RequestManager {
 public:
  template <class T>
  using Callback = ::Engine::Delegate<void(const T&)>;
  using PlainCallback = ::Engine::Delegate<void()>;
  // The failure of a request: its kind, the message (a refusal's server
  // code) and the request.
  using RequestFailure = ::Engine::Delegate<void(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&)>;

  static constexpr const char* StoryLevelCategory = "story:lvl";
  static constexpr const char* MasterLevelCategory = "master_level";
  static constexpr const char* SurvivalFloorCategory = "survival:floor";
  static constexpr const char* NoClientMessage = "no game-server client is running";
  static constexpr const char* NeverInClanKey = "never_in_clan";
  static constexpr const char* AvailableRewardKey = "available_reward";

  // Adds the caller's failure after the client's own handling and puts the
  // request on the client's queue; without a client it fails at once.
  static void AddToQueue(const std::shared_ptr<OPLUX::OPLUXRequest>& r, RequestFailure callbackFailed);

  // ---- clan membership and clan data
  static void GetMyClanRequest(Callback<OPLUX::Clan> callback, RequestFailure callbackFailed = {});
  // Waits (a second of game time at a go) until the client is initialised.
  static void GetClanRequest(const std::string& clanId, Callback<OPLUX::Clan> callback,
                             RequestFailure callbackFailed = {});
  // An empty country asks for the device's.
  static void GetClansRequest(Callback<std::vector<OPLUX::Clan>> callback, RequestFailure callbackFailed = {},
                              const std::string& country = {});
  static void SearchClansRequest(const std::string& name, Callback<std::vector<OPLUX::Clan>> callback,
                                 RequestFailure callbackFailed = {});
  // The creator hears the new clan from a second request, GetMyClanRequest;
  // `created` runs on the create's own success, before that load, and a
  // failure of either runs callbackFailed.
  static void CreateClanRequest(const std::string& clanName, const std::string& description,
                                OPLUX::Clan::Type accessType, const std::string& badge, const std::string& country,
                                int32_t requiredTeamPower, Callback<OPLUX::Clan> callback,
                                RequestFailure callbackFailed = {}, PlainCallback created = {});
  // A required power of 0 clears it, below 0 leaves it.
  static void UpdateClanRequest(const std::string& clanName, const std::string& description,
                                OPLUX::Clan::Type accessType, const std::string& badge, const std::string& country,
                                int32_t requiredTeamPower, PlainCallback callback, RequestFailure callbackFailed = {});
  static void JoinClanRequest(const std::string& clanId, Callback<OPLUX::Clan> callback,
                              RequestFailure callbackFailed = {});
  // The id is not sent: the server knows the player's clan.
  static void LeaveClanRequest(const std::string& clanId, PlainCallback callback, RequestFailure callbackFailed = {});

  // ---- members and donations
  // The officers' actions on a member, as the profile card names them.
  enum class MemberAction { Remove, Promote, Demote };
  static void ApproveMembershipRequest(const std::string& memberId, PlainCallback callback,
                                       RequestFailure callbackFailed = {});
  static void DeclineMembershipRequest(const std::string& memberId, PlainCallback callback,
                                       RequestFailure callbackFailed = {});
  static void RemoveMemberRequest(const std::string& memberId, PlainCallback callback,
                                  RequestFailure callbackFailed = {});
  static void PromoteMemberRequest(const std::string& memberId, PlainCallback callback,
                                   RequestFailure callbackFailed = {});
  static void DemoteMemberRequest(const std::string& memberId, PlainCallback callback,
                                  RequestFailure callbackFailed = {});
  static void WarnMemberRequest(const std::string& memberId, const std::string& warningText, PlainCallback callback,
                                RequestFailure callbackFailed = {});
  // donateId: an upgrade id or "CLAN_XP".
  static void DonateUpgradeRequest(const std::string& donateId, int32_t donationValue, PlainCallback callback,
                                   RequestFailure callbackFailed = {});

  // ---- clan rankings and the clan boss
  using RankingCallback =
      ::Engine::Delegate<void(const std::optional<OPLUX::Clan>& myClan, const std::vector<OPLUX::Clan>& clans,
                              int32_t totalRankingsCount)>;
  static void GetClanRankingRequest(RankingCallback callback, RequestFailure callbackFailed, int32_t amount,
                                    int32_t startIndex, const std::string& country, const std::string& sortType);
  static void GetClanBossRaidsRankingRequest(RankingCallback callback, RequestFailure callbackFailed, int32_t amount,
                                             int32_t startIndex, const std::string& country);
  // The damage in percent of the boss's health; no callbacks, a failure is
  // dropped. Boss system 1 names the boss.
  static void ReportBossFightResult(const std::string& bossId, float score, bool paid);

  // ---- players, world boss, highscores and the day flag
  // Every profile handed on carries a member record (ProfileWithMember).
  static void GetPlayerProfileRequest(const std::string& playerId, Callback<OPLUX::GetPlayerProfileArgs> callback,
                                      RequestFailure callbackFailed = {});
  static OPLUX::GetPlayerProfileArgs ProfileWithMember(const std::string& playerId,
                                                       const OPLUX::GetPlayerProfileArgs& reply);
  static void GetWorldBossInfo(Callback<OPLUX::GetWorldBossInfoArgs> callback, RequestFailure callbackFailed = {});
  // The failure without its details, as the world boss state takes it.
  static void GetWorldBossInfo(Callback<OPLUX::GetWorldBossInfoArgs> callback, PlainCallback callbackFailed);
  static void StartWorldBossFight(int32_t heroType, PlainCallback callback, RequestFailure callbackFailed = {});
  // Answers the boss's board: 100 rows from place 1, without user data.
  static void ReportWorldBossFightResult(float score,
                                         Callback<OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs> callback,
                                         RequestFailure callbackFailed = {});
  static void ReportWorldBossFightResult(float score,
                                         Callback<OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs> callback,
                                         PlainCallback callbackFailed);
  static void ReportSurvivalFloor(int32_t score, Callback<OPLUX::ReportScoreArgs> result = {},
                                  RequestFailure callbackFailed = {});
  static void ReportStoryLevel(int32_t lvl, Callback<OPLUX::ReportScoreArgs> result = {},
                               RequestFailure callbackFailed = {});
  static void ReportMasterStoryLevel(int32_t lvl, Callback<OPLUX::ReportScoreArgs> result = {},
                                     RequestFailure callbackFailed = {});
  // A highscore board (GetHighscores with these values).
  static void GetRankingsEntries(const std::string& category, Callback<OPLUX::GetRankingsArgs> result,
                                 const std::string& amount, const std::string& from, bool country, bool noUserData,
                                 RequestFailure callbackFailed = {});
  // The failure without its details, as the rankings screens take it.
  static void GetRankingsEntries(const std::string& category, Callback<OPLUX::GetRankingsArgs> result,
                                 const std::string& amount, const std::string& from, bool country, bool noUserData,
                                 PlainCallback callbackFailed);
  // Through the cloud proxy when it runs and takes it, else the client's
  // best-score report; no callbacks.
  static void ReportResult(int32_t score, const std::string& category);
  // A weekly board's score: through the cloud proxy when it runs and takes
  // it, else to the game server whether or not it beats the device's best
  // (the board starts afresh every week). False when neither could take it.
  static bool ReportWeeklyResult(int32_t score, const std::string& category);
  // The failure without its details, as the game state takes it.
  static void GetNewDayFlag(Callback<OPLUX::GetNewDayFlagArgs> callback, PlainCallback failure = nullptr);
  static void ResetNewDayFlag(Callback<OPLUX::GetNewDayFlagArgs> callback, PlainCallback failure = nullptr);
  // Asks for the new-day flag; the answer goes to SharedManager::SetNewDayFlag.
  static void RequestNewDayFlag();

  // ---- clan wars
  using TwoPhaseClanWarsInfo = OPLUX::GetApplicationInfoArgs::TwoPhaseClanWarsInfo;
  // The client's current clan-wars info, none when it has none.
  static const TwoPhaseClanWarsInfo* GetTwoPhaseClanWarsInfo();
  // The reply also becomes ClanManager::getClanBattlegroundArgs.
  static void GetClanBattleground(Callback<OPLUX::GetClanBattlegroundArgs> callback,
                                  RequestFailure callbackFailed = {});
  // GetClanBattleground only when due: the set seconds after the last one,
  // or a new clan-wars week; otherwise nothing, and no callback.
  static void GetClanBattlegroundAuto(Callback<OPLUX::GetClanBattlegroundArgs> callback,
                                      RequestFailure callbackFailed = {});
  static void SetCharacterBattleground(Callback<OPLUX::SetCharacterBattlegroundArgs> callback, int32_t characterID,
                                       int32_t lineID, const std::optional<std::string>& heroToRemove,
                                       RequestFailure callbackFailed = {});
  static void StartFightBattleground(Callback<OPLUX::StartFightArgs> callback, int32_t lineId,
                                     RequestFailure callbackFailed = {});
  // A report that fails short of a refusal goes again, 5 s of game time
  // later, at most twice; the caller hears only the first failure.
  static void ReportFightResultBattleground(Callback<OPLUX::ReportFightResultArgs> callback, OPLUX::EloWinner winner,
                                            int32_t lineid, RequestFailure callbackFailed = {});
  static void GetLastBattleResults(Callback<OPLUX::GetLastBattleResultsArgs> callback,
                                   RequestFailure callbackFailed = {});

  // ---- properties
  // Remote "_GAME_BOSS_VERSION" (1 by default), read at each use.
  static int32_t bossSystemVersion();
  // The join-a-clan bonus is on offer: off while the bonus parameter is
  // below 1, else the stored "never_in_clan". A change raises RefreshClanReward.
  static bool isActiveBribe();
  static void SetisActiveBribe(bool value);
  // The bonus is earned and waits: needs the bonus on and a clan. Writing
  // true while the bonus is off is ignored.
  static bool isAvailableReward();
  static void SetisAvailableReward(bool value);
  static inline ::Engine::Event<> RefreshClanReward;

  // While set, PvP and clans refuse entry and boss results are not reported.
  static inline bool isPlayerBanned = false;
  // Server time of the last battleground request, and the clan-wars week then.
  static inline int32_t lastClanBattlegroundUpdate = 0;
  static inline int32_t lastClanWarsWeek = 0;
  // Resends made so far of a failed clan-wars fight report.
  static inline int32_t counter = 0;

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{RefreshClanReward, isPlayerBanned, lastClanBattlegroundUpdate,
                                            lastClanWarsWeek, counter};
};

}  // namespace Quenthal
