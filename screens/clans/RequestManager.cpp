/*
 * Turns calls from the clan, boss, ranking and battleground screens into server requests and
 * passes the replies back through callbacks. Most requests are built by OPLUXRequests and go
 * through AddToQueue, which attaches the failure handler and hands them to the client's queue;
 * boss fight reports and the plain score reports take their own routes. Some replies also change
 * shared state before or after the caller's callback: the cached battleground in ClanManager, the
 * raid statistics and two saved flags for the join reward. The join and leave analytics read
 * ClanManager::myClan, so their place relative to the callback matters.
 */
#include "screens/clans/RequestManager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/BossesTunables.h"
#include "config/tuning/ClansTunables.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "engine/math/Mathf.h"
#include "net/cloud/proxy/ProxyModule.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/social/MailboxPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using PMBindings::Tuning::Read;
namespace Clans = PMBindings::Tuning::Clans;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The tunable is read on each call, so a changed value counts from the next check on. Zero or a
// negative value switches the join reward off.
bool BribeOn() { return Read(Clans::JOIN_TO_CLAN_BRIBE) >= 1; }

// Empty texts are left out of the forms.
std::optional<std::string> NotEmpty(const std::string& text) {
  // The request forms tell a missing value from an empty one, so an empty string must become
  // nullopt here and not be passed on as text.
  if (text.empty()) return std::nullopt;
  return text;
}

// The join and leave analytics carry the same ten values of the clan and
// the player's member record.
template <class Send>
void SendClanEvent(Send send) {
  // The local shared_ptr keeps the clan alive until the values are sent, even if
  // ClanManager::myClan is replaced meanwhile. Without a clan or without analytics nothing is
  // sent, so a caller must run this while myClan is set.
  const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
  ExponeaManager* analytics = ExponeaManager::Instance();
  if (!clan || !analytics) return;
  const int64_t xp = ClanUtils::GetClanUpgradeDonationsSum(*clan);
  const int32_t level = ClanUtils::GetClanLevel(*clan);
  // The server's totals can be anything: the difference saturates, and both
  // values are held to the analytics' int range.
  int64_t toNext = 0;
  // With 500 required and 120 donated, toNext is 380; with 650 donated it is -150. On overflow the
  // builtin still stores a wrapped value, so it has to be replaced: a negative xp can only push
  // the difference past the top, a positive one past the bottom.
  if (__builtin_sub_overflow(ClanUtils::GetDonationRequiredOnClanLevel(level), xp, &toNext))
    toNext = xp < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  // The event still goes out when the player's member record is not loaded, with an empty player
  // id.
  const std::string playerId = ClanManager::myMember ? ClanManager::myMember->PlayerID : std::string();
  // OnJoinClan and OnLeaveClan both receive this list through a generic lambda, so adding,
  // dropping or reordering a value changes the call to both.
  send(*analytics, clan->ClanID, clan->ClanName, clan->ClanCountry, clan->MembersCount,
       ClanUtils::MaxClanMembersAmount(), clan->Rank, Engine::Mathf::SaturateToInt(xp),
       Engine::Mathf::SaturateToInt(toNext), level, playerId);
}

// The clan popup open and not on its way out, or the mailbox likewise:
// a join bonus can be shown there at once.
bool BonusCanShowNow() {
  // A popup without its tweens counts as open, since nothing can be hiding it. A popup that is
  // hiding does not settle the answer: the mailbox is still looked at.
  if (const ClanPopupController* popup = ClanPopupController::Instance()) {
    const ClanPopupTweens* tweens = popup->tweensController.Get();
    if (!tweens || !tweens->hide) return true;
  }
  const MailboxPopupController* mailbox = MailboxPopupController::Instance();
  return mailbox && !mailbox->hide;
}

void Queue(const std::shared_ptr<OPLUX::OPLUXRequest>& request, RequestManager::RequestFailure failure) {
  RequestManager::AddToQueue(request, std::move(failure));
}

// For callers that take a failure without its details.
RequestManager::RequestFailure WithoutDetails(RequestManager::PlainCallback failure) {
  // An empty callback must stay an empty handler. Wrapped in the lambda it would look set, and
  // AddToQueue would attach a handler that calls nothing.
  if (!failure) return {};
  return [failure](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) { failure(); };
}

// Changes the cached battleground in place, so whoever shares the object sees the new points at
// once. Just the points of both sides and the lines' info are replaced; the rest stays as the last
// GetClanBattleground brought it. With no battleground loaded there is nothing to update and the
// report is dropped.
void ApplyReport(const OPLUX::ReportFightResultArgs& reply) {
  if (!ClanManager::getClanBattlegroundArgs) return;
  ClanManager::getClanBattlegroundArgs->linePoints = reply.linePoints;
  ClanManager::getClanBattlegroundArgs->opponentLinePoints = reply.opponentLinePoints;
  ClanManager::getClanBattlegroundArgs->linesInfo = reply.linesInfo;
}

}  // namespace

// The common way into the client's queue. A null request is ignored, and its failure callback does
// not run.
void RequestManager::AddToQueue(const std::shared_ptr<OPLUX::OPLUXRequest>& r, RequestFailure callbackFailed) {
  if (!r) return;
  // Attached before the request is queued or failed, so that a failure raised at once below still
  // reaches the caller.
  if (callbackFailed) r->RequestFailed += std::move(callbackFailed);
  // Without a client the request fails inside this call, so a caller's failure handler can run
  // before AddToQueue returns. The type is HTTP and not OPLUX, which makes
  // ReportFightResultBattleground treat it as worth another try.
  if (OPLUX::Client* client = OPLUX::Client::Instance())
    client->requestQueue.Add(r);
  else
    r->Fail(OPLUX::ErrorType::HTTP, NoClientMessage);
}

// ---- clan membership and clan data ----------------------------------------------

void RequestManager::GetMyClanRequest(Callback<OPLUX::Clan> callback, RequestFailure callbackFailed) {
  // The missing clan id is what asks for the player's own clan; GetClanRequest sends the same
  // request with an id.
  Queue(OPLUX::OPLUXRequests::GetMyClan(
            [callback](const OPLUX::Clan& clan) {
              // The upgrades are filled in before the callback, so the caller gets a clan whose
              // upgrades are already registered with ClanUtils. GetClanRequest skips this step and
              // hands its clan over as it came.
              ClanUtils::FillClanUpgrades(&clan);
              callback.InvokeIfSet(clan);
            },
            std::nullopt, bossSystemVersion(), std::nullopt),
        std::move(callbackFailed));
}

void RequestManager::GetClanRequest(const std::string& clanId, Callback<OPLUX::Clan> callback,
                                    RequestFailure callbackFailed) {
  // Before the multiplayer state is initialized the question is put off and not failed: the call
  // repeats itself every second until the state is ready. With an empty id the field is left out,
  // which makes it a request for the player's own clan.
  if (OPLUX::MultiplayerState::isInitialized) {
    Queue(OPLUX::OPLUXRequests::GetMyClan(std::move(callback), NotEmpty(clanId), bossSystemVersion(), std::nullopt),
          std::move(callbackFailed));
    return;
  }
  // The wait needs a living object to run on. Without one the request ends here and neither
  // callback runs.
  SharedManager* host = SharedManager::Instance();
  if (!host) {
    ::Orvandel::Log::Warning("RequestManager.GetClanRequest: no game state to wait on for the client; not asked");
    return;
  }
  // The id and both callbacks are captured by value because the caller's arguments are gone when
  // the wait ends. The repeated call checks the state afresh and may wait again; there is no limit
  // on the number of rounds.
  VARNUtils::WaitForSecondsGlobal(host, 1.0f, [clanId, callback, callbackFailed] {
    GetClanRequest(clanId, callback, callbackFailed);
  });
}

void RequestManager::GetClansRequest(Callback<std::vector<OPLUX::Clan>> callback, RequestFailure callbackFailed,
                                     const std::string& country) {
  // An empty country means the device's own, not every country. Only if that is empty too does
  // NotEmpty leave the field out.
  const std::string asked = country.empty() ? ClanUtils::MyDeviceCountry() : country;
  Queue(OPLUX::OPLUXRequests::GetClans([callback](const OPLUX::GetClansArgs& reply) { callback.InvokeIfSet(reply.clans); },
                                       NotEmpty(asked)),
        std::move(callbackFailed));
}

void RequestManager::SearchClansRequest(const std::string& name, Callback<std::vector<OPLUX::Clan>> callback,
                                        RequestFailure callbackFailed) {
  // The reply type is the same as for GetClans, and the caller gets just its list of clans. The
  // other filters are left unset.
  Queue(OPLUX::OPLUXRequests::GetFilteredClans(
            [callback](const OPLUX::GetClansArgs& reply) { callback.InvokeIfSet(reply.clans); }, name, std::nullopt,
            std::nullopt, std::nullopt, false),
        std::move(callbackFailed));
}

void RequestManager::CreateClanRequest(const std::string& clanName, const std::string& description,
                                       OPLUX::Clan::Type accessType, const std::string& badge,
                                       const std::string& country, int32_t requiredTeamPower,
                                       Callback<OPLUX::Clan> callback, RequestFailure callbackFailed,
                                       PlainCallback created) {
  const std::string asked = country.empty() ? ClanUtils::MyDeviceCountry() : country;
  // Two requests in a row: the creation, then a fetch of the new clan, whose result is what the
  // callback receives. callbackFailed serves both, so it is copied into the lambda and copied
  // again as the last argument; moving it there could leave the captured copy empty, as the order
  // in which arguments are evaluated is not fixed.
  Queue(OPLUX::OPLUXRequests::CreateClan(
            [callback, callbackFailed, created](const OPLUX::CreateClanArgs&) {
              // A clan the player founded earns no join reward, so a flag left from before is
              // cleared before anyone is told of the new clan.
              SetisAvailableReward(false);
              // Runs as soon as the creation is confirmed, before the fetch. If the fetch then
              // fails, callbackFailed runs although the clan exists, and this call is how the
              // caller can tell the two cases apart.
              created.InvokeIfSet();
              GetMyClanRequest(callback, callbackFailed);
            },
            NotEmpty(clanName), NotEmpty(description), accessType, NotEmpty(badge), NotEmpty(asked),
            requiredTeamPower, std::nullopt),
        callbackFailed);
}

void RequestManager::UpdateClanRequest(const std::string& clanName, const std::string& description,
                                       OPLUX::Clan::Type accessType, const std::string& badge,
                                       const std::string& country, int32_t requiredTeamPower, PlainCallback callback,
                                       RequestFailure callbackFailed) {
  // The country is not left out when empty, unlike the name, description and badge: the device's
  // country is sent in its place. To keep a clan's country, pass it in.
  const std::string asked = country.empty() ? ClanUtils::MyDeviceCountry() : country;
  Queue(OPLUX::OPLUXRequests::UpdateClan(std::move(callback), NotEmpty(clanName), NotEmpty(description), accessType,
                                         NotEmpty(badge), NotEmpty(asked), requiredTeamPower),
        std::move(callbackFailed));
}

void RequestManager::JoinClanRequest(const std::string& clanId, Callback<OPLUX::Clan> callback,
                                     RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::JoinClan(
            [callback](const OPLUX::Clan& clan) {
              // Read once before the callback, which may change the saved flag; the decision about
              // showing the bonus below must rest on the state at the time of joining.
              const bool offered = isActiveBribe();
              // Marks the reward as waiting, so it can still be offered later if no popup is open
              // to show it now. isAvailableReward also asks for a loaded clan, so the flag alone
              // offers nothing.
              if (offered) SetisAvailableReward(true);
              // Comes before the analytics because SendClanEvent takes its values from
              // ClanManager::myClan and not from this reply; the callback is the caller's chance
              // to store the clan there.
              callback.InvokeIfSet(clan);
              // A reply without a clan id ends here, with no join event and no bonus shown.
              if (clan.ClanID.empty()) return;
              SendClanEvent([](ExponeaManager& analytics, auto&&... values) { analytics.OnJoinClan(values...); });
              if (!offered || !BonusCanShowNow()) return;
              if (SharedManager* shared = SharedManager::Instance()) shared->GiveClanJoinReward();
            },
            NotEmpty(clanId), std::nullopt),
        std::move(callbackFailed));
}

void RequestManager::LeaveClanRequest(const std::string&, PlainCallback callback, RequestFailure callbackFailed) {
  // The reverse of the join: the event goes out first, while ClanManager::myClan can still
  // describe the clan being left, and the callback may clear it afterwards. The clan id parameter
  // is not used, as the request names no clan.
  Queue(OPLUX::OPLUXRequests::LeaveClan([callback] {
          SendClanEvent([](ExponeaManager& analytics, auto&&... values) { analytics.OnLeaveClan(values...); });
          callback.InvokeIfSet();
        }),
        std::move(callbackFailed));
}

// ---- members and donations -----------------------------------------------------

void RequestManager::ApproveMembershipRequest(const std::string& memberId, PlainCallback callback,
                                              RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::ApproveMembership(std::move(callback), NotEmpty(memberId)), std::move(callbackFailed));
}

void RequestManager::DeclineMembershipRequest(const std::string& memberId, PlainCallback callback,
                                              RequestFailure callbackFailed) {
  // The id goes out as given, even when empty, while the approve, remove, promote, demote and warn
  // requests leave an empty one out.
  Queue(OPLUX::OPLUXRequests::RejectJoinClan(std::move(callback), memberId), std::move(callbackFailed));
}

void RequestManager::RemoveMemberRequest(const std::string& memberId, PlainCallback callback,
                                         RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::RemoveMember(std::move(callback), NotEmpty(memberId)), std::move(callbackFailed));
}

void RequestManager::PromoteMemberRequest(const std::string& memberId, PlainCallback callback,
                                          RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::PromoteMember(std::move(callback), NotEmpty(memberId)), std::move(callbackFailed));
}

void RequestManager::DemoteMemberRequest(const std::string& memberId, PlainCallback callback,
                                         RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::DemoteMember(std::move(callback), NotEmpty(memberId)), std::move(callbackFailed));
}

void RequestManager::WarnMemberRequest(const std::string& memberId, const std::string& warningText,
                                       PlainCallback callback, RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::WarnMember(std::move(callback), NotEmpty(memberId), NotEmpty(warningText)),
        std::move(callbackFailed));
}

void RequestManager::DonateUpgradeRequest(const std::string& donateId, int32_t donationValue, PlainCallback callback,
                                          RequestFailure callbackFailed) {
  // The amount is passed on unchecked, so limits such as a positive value or enough currency must
  // be kept by the caller.
  Queue(OPLUX::OPLUXRequests::DonateUpgrade(std::move(callback), NotEmpty(donateId), donationValue),
        std::move(callbackFailed));
}

// ---- clan rankings and the clan boss ---------------------------------------------

void RequestManager::GetClanRankingRequest(RankingCallback callback, RequestFailure callbackFailed, int32_t amount,
                                           int32_t startIndex, const std::string& country,
                                           const std::string& sortType) {
  Queue(OPLUX::OPLUXRequests::GetClanRanking(
            [callback](const OPLUX::GetClanRankingArgs& reply) {
              // The reply is taken apart so that this and the boss ranking share one callback
              // shape: the player's clan, the page of clans and the total number ranked, which can
              // exceed the page.
              callback.InvokeIfSet(reply.myClan, reply.clans, reply.totalRankingsCount);
            },
            amount, startIndex, NotEmpty(country), NotEmpty(sortType)),
        std::move(callbackFailed));
}

void RequestManager::GetClanBossRaidsRankingRequest(RankingCallback callback, RequestFailure callbackFailed,
                                                    int32_t amount, int32_t startIndex, const std::string& country) {
  // Takes the boss system's version where the plain clan ranking takes a sort type, so the board
  // asked for follows the BOSS_VERSION tunable.
  Queue(OPLUX::OPLUXRequests::GetClanBossRanking(
            [callback](const OPLUX::GetClanRankingArgs& reply) {
              callback.InvokeIfSet(reply.myClan, reply.clans, reply.totalRankingsCount);
            },
            amount, startIndex, NotEmpty(country), bossSystemVersion()),
        std::move(callbackFailed));
}

// Goes straight to the client instead of through AddToQueue. With no client the result is not
// reported, and the caller is not told of a failure.
void RequestManager::ReportBossFightResult(const std::string& bossId, float score, bool paid) {
  OPLUX::Client* client = OPLUX::Client::Instance();
  if (!client) return;
  // Only a boss still alive when the report arrived counts for the raid.
  auto statistics = [score](const OPLUX::ReportBossFightResultArgs& reply) {
    if (reply.bossAlreadyKilled) return;
    // The fraction is cut off, not rounded: 1234.9 counts as 1234. A score that is not a number or
    // is infinite counts as 0, so it never reaches the integer conversion.
    const float truncated = std::trunc(score);
    const int32_t whole = std::isfinite(truncated) ? Engine::Mathf::ToInt(truncated) : 0;
    // The second argument tells whether the boss has no health left after this report: a reply
    // with hp 0 gives true, one with hp 1 gives false.
    if (ClanManager* manager = ClanManager::Instance()) manager->UpdateRaidStatistics(whole, reply.hp <= 0);
  };
  // Version 1 reports name the boss; for other versions the report carries no boss id, and bossId
  // is unused. Both end in the same statistics handler, attached to the returned request only if
  // there is one.
  if (bossSystemVersion() == 1) {
    if (auto request = client->ReportBossFightResultV2(bossId, score, paid))
      request->RequestSucceeded += [statistics](const OPLUX::ReportBossFightResultV2Args& reply) { statistics(reply); };
    return;
  }
  if (auto request = client->ReportBossFightResult(score, paid)) request->RequestSucceeded += statistics;
}

// ---- players, world boss, highscores and the day flag -------------------------------

void RequestManager::GetPlayerProfileRequest(const std::string& playerId,
                                             Callback<OPLUX::GetPlayerProfileArgs> callback,
                                             RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::GetPlayerProfile(
            [playerId, callback](const OPLUX::GetPlayerProfileArgs& reply) {
              callback.InvokeIfSet(ProfileWithMember(playerId, reply));
            },
            playerId),
        std::move(callbackFailed));
}

// Makes sure a profile comes with a usable member record, so that a card can show a player who is
// in no clan the same way as a clan member. Works on a copy; the reply is left untouched.
OPLUX::GetPlayerProfileArgs RequestManager::ProfileWithMember(const std::string& playerId,
                                                              const OPLUX::GetPlayerProfileArgs& reply) {
  OPLUX::GetPlayerProfileArgs profile = reply;
  // A record without an id is one the reply did not carry.
  if (!profile.clanMemberData.PlayerID.empty()) {
    // The member record's own season score is overwritten with the profile's, so both places show
    // one number.
    profile.clanMemberData.seasonScore = profile.seasonScore;
    return profile;
  }
  OPLUX::ClanMember member;
  member.PlayerID = playerId;
  member.PlayerName = profile.nickName;
  // A record built here stands for no clan membership, hence the role None; the remaining values
  // come from the profile itself, and the id is the one that was asked for.
  member.PlayerRole = OPLUX::ClanMember::Role::None;
  member.userData = profile.userData;
  member.DonationsSum = profile.donationsSum;
  member.LastOnline = profile.lastOnline;
  member.PlayerStatus = profile.status;
  member.PlayerLevel = profile.level;
  member.seasonScore = profile.seasonScore;
  member.avatarId = profile.avatarId;
  profile.clanMemberData = std::move(member);
  return profile;
}

void RequestManager::GetWorldBossInfo(Callback<OPLUX::GetWorldBossInfoArgs> callback, RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::GetWorldBossInfo(std::move(callback)), std::move(callbackFailed));
}

void RequestManager::GetWorldBossInfo(Callback<OPLUX::GetWorldBossInfoArgs> callback, PlainCallback callbackFailed) {
  // The wrapped callback has the type RequestFailure, which selects the other overload; passing
  // the plain callback on would call this one again without end.
  GetWorldBossInfo(std::move(callback), WithoutDetails(std::move(callbackFailed)));
}

void RequestManager::StartWorldBossFight(int32_t heroType, PlainCallback callback, RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::StartWorldBossFight(std::move(callback), false, heroType), std::move(callbackFailed));
}

void RequestManager::ReportWorldBossFightResult(
    float score, Callback<OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs> callback,
    RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::ReportWorldBossFightResult(std::move(callback), score, "100", "1", false, true),
        std::move(callbackFailed));
}

void RequestManager::ReportWorldBossFightResult(
    float score, Callback<OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs> callback,
    PlainCallback callbackFailed) {
  ReportWorldBossFightResult(score, std::move(callback), WithoutDetails(std::move(callbackFailed)));
}

namespace {

// The shared path of the floor and level reports, which differ only in category. The score travels
// as a float, which holds whole numbers exactly up to 16777216.
void QueueHighscore(const char* category, int32_t score, RequestManager::Callback<OPLUX::ReportScoreArgs> result,
                    RequestManager::RequestFailure callbackFailed) {
  auto request =
      OPLUX::OPLUXRequests::ReportHighscore(std::move(result), category, static_cast<float>(score), std::nullopt);
  RequestManager::AddToQueue(request, std::move(callbackFailed));
}

}  // namespace

void RequestManager::ReportSurvivalFloor(int32_t score, Callback<OPLUX::ReportScoreArgs> result,
                                         RequestFailure callbackFailed) {
  QueueHighscore(SurvivalFloorCategory, score, std::move(result), std::move(callbackFailed));
}

void RequestManager::ReportStoryLevel(int32_t lvl, Callback<OPLUX::ReportScoreArgs> result,
                                      RequestFailure callbackFailed) {
  QueueHighscore(StoryLevelCategory, lvl, std::move(result), std::move(callbackFailed));
}

void RequestManager::ReportMasterStoryLevel(int32_t lvl, Callback<OPLUX::ReportScoreArgs> result,
                                            RequestFailure callbackFailed) {
  QueueHighscore(MasterLevelCategory, lvl, std::move(result), std::move(callbackFailed));
}

void RequestManager::GetRankingsEntries(const std::string& category, Callback<OPLUX::GetRankingsArgs> result,
                                        const std::string& amount, const std::string& from, bool country,
                                        bool noUserData, RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::GetHighscores(std::move(result), category, amount, from, country, noUserData),
        std::move(callbackFailed));
}

void RequestManager::GetRankingsEntries(const std::string& category, Callback<OPLUX::GetRankingsArgs> result,
                                        const std::string& amount, const std::string& from, bool country,
                                        bool noUserData, PlainCallback callbackFailed) {
  GetRankingsEntries(category, std::move(result), amount, from, country, noUserData,
                     WithoutDetails(std::move(callbackFailed)));
}

namespace {

// False means the score still has to go another way: the core is not up, there is no proxy
// service, the proxy is not initialized, or it declined the score. The core is checked first,
// before any service is asked of it, and the later checks stop at the first that fails.
bool ProxyTookScore(int32_t score, const std::string& category) {
  if (!::Orvandel::Core::IsInitialized()) return false;
  auto* proxy = ::Orvandel::Core::GetService<::TarvoskCloud::Proxy::ProxyModule>();
  return proxy && proxy->IsInitialized() && proxy->ReportScore(score, category, OPLUX::Configuration::SessionId());
}

}  // namespace

void RequestManager::ReportResult(int32_t score, const std::string& category) {
  // Stopping here keeps one result from being reported both to the proxy and to the game server.
  if (ProxyTookScore(score, category)) return;
  // The proxy is down or did not take it: the game server keeps the best.
  OPLUX::OPLUXHandler::ReportScore(static_cast<float>(score), std::nullopt, std::nullopt, category);
}

// True means the score was handed to the proxy or to the client, not that the server has accepted
// it. False means neither could take it, so the caller may keep the score and try again.
bool RequestManager::ReportWeeklyResult(int32_t score, const std::string& category) {
  if (ProxyTookScore(score, category)) return true;
  OPLUX::Client* client = OPLUX::Client::Instance();
  if (!client) return false;
  // Not the client's best-score report: that one keeps the device's best
  // of all weeks and would drop a lower score of a later week. The reply
  // still moves the board's ranks.
  client->ReportHighscoreRequest(category, static_cast<float>(score), std::nullopt, std::nullopt);
  return true;
}

void RequestManager::GetNewDayFlag(Callback<OPLUX::GetNewDayFlagArgs> callback, PlainCallback failure) {
  Queue(OPLUX::OPLUXRequests::GetNewDayFlag(std::move(callback)), WithoutDetails(std::move(failure)));
}

void RequestManager::ResetNewDayFlag(Callback<OPLUX::GetNewDayFlagArgs> callback, PlainCallback failure) {
  Queue(OPLUX::OPLUXRequests::ResetNewDayFlag(std::move(callback)), WithoutDetails(std::move(failure)));
}

void RequestManager::RequestNewDayFlag() {
  // The shared flag changes only when a reply arrives; until then it keeps its earlier value.
  GetNewDayFlag([](const OPLUX::GetNewDayFlagArgs& reply) { SharedManager::SetNewDayFlag(reply.newDayFlag); });
}

// ---- clan wars -------------------------------------------------------------------

const RequestManager::TwoPhaseClanWarsInfo* RequestManager::GetTwoPhaseClanWarsInfo() {
  const auto& info = OPLUX::MultiplayerState::twoPhaseClanWarsInfo;
  return info ? &*info : nullptr;
}

void RequestManager::GetClanBattleground(Callback<OPLUX::GetClanBattlegroundArgs> callback,
                                         RequestFailure callbackFailed) {
  // Stamped when asked, not when answered.
  if (const TwoPhaseClanWarsInfo* info = GetTwoPhaseClanWarsInfo()) lastClanWarsWeek = info->week;
  // Because the time is taken at the call, GetClanBattlegroundAuto does not send a second request
  // while the first is on its way. A failed request counts as asked too, so the automatic one
  // waits out its interval.
  lastClanBattlegroundUpdate = OPLUX::MultiplayerState::currentTime;
  Queue(OPLUX::OPLUXRequests::GetClanBattleground([callback](const OPLUX::GetClanBattlegroundArgs& reply) {
          // A new object is made for each reply, so code still holding the earlier battleground
          // keeps its old values. It is stored before the callback, which can already read it from
          // ClanManager.
          ClanManager::getClanBattlegroundArgs = std::make_shared<OPLUX::GetClanBattlegroundArgs>(reply);
          callback.InvokeIfSet(reply);
        }),
        std::move(callbackFailed));
}

void RequestManager::GetClanBattlegroundAuto(Callback<OPLUX::GetClanBattlegroundArgs> callback,
                                             RequestFailure callbackFailed) {
  // Widened to 64 bits before the subtraction, so the difference of two distant times does not
  // overflow.
  const int64_t since = static_cast<int64_t>(OPLUX::MultiplayerState::currentTime) - lastClanBattlegroundUpdate;
  const TwoPhaseClanWarsInfo* info = GetTwoPhaseClanWarsInfo();
  // Asks when the interval has passed or a new war week has begun. With an interval of 300
  // seconds, 300 elapsed is not enough and 301 is; a changed week asks at once. Otherwise nothing
  // is sent and neither callback runs, so callers must not wait for one.
  if (since > Read(Clans::AUTO_GET_CLAN_BATTLEGROUND_TIME) || (info && info->week != lastClanWarsWeek))
    GetClanBattleground(std::move(callback), std::move(callbackFailed));
}

void RequestManager::SetCharacterBattleground(Callback<OPLUX::SetCharacterBattlegroundArgs> callback,
                                              int32_t characterID, int32_t lineID,
                                              const std::optional<std::string>& heroToRemove,
                                              RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::SetCharacterBattleground(
            std::move(callback), std::to_string(characterID) + "@" + std::to_string(lineID), heroToRemove),
        std::move(callbackFailed));
}

void RequestManager::StartFightBattleground(Callback<OPLUX::StartFightArgs> callback, int32_t lineId,
                                            RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::StartFight(std::move(callback), lineId), std::move(callbackFailed));
}

void RequestManager::ReportFightResultBattleground(Callback<OPLUX::ReportFightResultArgs> callback,
                                                   OPLUX::EloWinner winner, int32_t lineid,
                                                   RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::ReportFightResult(
            [callback](const OPLUX::ReportFightResultArgs& reply) {
              // A success gives the next failing report its full number of tries. The cached
              // battleground is then updated before the callback, so the caller reads the new
              // points from either place.
              counter = 0;
              ApplyReport(reply);
              callback.InvokeIfSet(reply);
            },
            winner, lineid),
        [callbackFailed, winner, lineid](OPLUX::ErrorType type, const std::string& message,
                                         const OPLUX::OPLUXRequest& request) {
          // The caller hears of the first failure at once, before any retry is planned.
          callbackFailed.InvokeIfSet(type, message, request);
          // A refusal stays refused; anything else is tried twice more.
          if (type == OPLUX::ErrorType::OPLUX || counter > 1) return;
          // The wait runs on the clan manager, so without one the report is not repeated.
          ClanManager* host = ClanManager::Instance();
          if (!host) return;
          // Starting from counter 0, the first failure leads to a resend after 5 seconds with
          // counter 1, the second to another with counter 2, and the third stops: three sends in
          // all. The resends carry empty callbacks, so the caller is not answered twice; a late
          // success still updates the cached battleground.
          VARNUtils::WaitForSecondsGlobal(host, 5.0f, [winner, lineid] {
            ++counter;
            ReportFightResultBattleground({}, winner, lineid, {});
          });
        });
}

void RequestManager::GetLastBattleResults(Callback<OPLUX::GetLastBattleResultsArgs> callback,
                                          RequestFailure callbackFailed) {
  Queue(OPLUX::OPLUXRequests::GetLastBattleResults(std::move(callback)), std::move(callbackFailed));
}

// ---- properties ----------------------------------------------------------------------

int32_t RequestManager::bossSystemVersion() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_VERSION);
}

// A save without the key counts as true, so a fresh player is offered the bribe. SetisActiveBribe
// compares against the same default, and the two must stay alike.
bool RequestManager::isActiveBribe() { return BribeOn() && Save().GetBoolFromCore(NeverInClanKey, true); }

void RequestManager::SetisActiveBribe(bool value) {
  // Raised only on a real change. On a fresh save, setting true raises nothing, since the missing
  // key already reads as true; setting false does.
  if (Save().GetBoolFromCore(NeverInClanKey, true) != value) RefreshClanReward.Raise();
  Save().SetBoolFromCore(NeverInClanKey, value);
}

bool RequestManager::isAvailableReward() {
  // The flag may be saved while no clan is loaded or the bribe is switched off; the reward then
  // stays hidden and shows up once both conditions hold. A missing key reads as no reward.
  return BribeOn() && ClanManager::myClan && Save().GetBoolFromCore(AvailableRewardKey, false);
}

void RequestManager::SetisAvailableReward(bool value) {
  // Only granting depends on the tunable. Clearing goes through even with the bribe switched off,
  // so a reward already used up cannot come back when it is switched on again.
  if (value && !BribeOn()) return;
  Save().SetBoolFromCore(AvailableRewardKey, value);
}

}  // namespace Quenthal
