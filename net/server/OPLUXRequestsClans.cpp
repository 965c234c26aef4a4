// The clan, clan-league, clan-battleground and boss builders.
#include <utility>

#include "net/server/OPLUXRequests.h"
#include "net/server/OPLUXRequestsMaking.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/BattleParams.h"
#include "net/server/api/HighscoreParams.h"
#include "net/server/api/SignedFieldsParams.h"

namespace OPLUX {

using API::URL;
using Making::Make;
namespace V = FormValue;
using Form = SignedFieldsParams;

namespace {

// "CN", "CD", "CT", "CB", "Co" of a clan's creation and edit.
void AddClanFields(AnonymousWWWFormBase& form, const OptionalText& name, const OptionalText& description,
                   Clan::Type clanType, const OptionalText& badge, const OptionalText& country) {
  Form::AddFields(form, {{"CN", V::NonEmptyText(name)},
                         {"CD", V::NonEmptyText(description)},
                         {"CT", V::Int(static_cast<int32_t>(clanType))},
                         {"CB", V::NonEmptyText(badge)},
                         {"Co", V::NonEmptyText(country)}});
}

}  // namespace

// ------------------------------------------------------------------ clans, search and rankings

OPLUXRequests::Typed<Clan> OPLUXRequests::GetMyClan(Callback<Clan> callback, const OptionalText& clanID,
                                                    int32_t bossSystemVersion,
                                                    const OptionalText& clanLeagueCategory) {
  return Make(URL::GetClanInfo,
              Form({{"CId", V::NonEmptyText(clanID)},
                    {"BSV", V::Int(bossSystemVersion)},
                    {"CLC", V::Text(clanLeagueCategory)}}),
              std::move(callback));
}

OPLUXRequests::Typed<Clan> OPLUXRequests::GetClanMembersInfo(Callback<Clan> callback, const OptionalText& category,
                                                             const OptionalText& clanId) {
  return Make(URL::GetClanMembersInfo, Form({{"CLC", V::Text(category)}, {"CId", V::Text(clanId)}}),
              std::move(callback));
}

OPLUXRequests::Typed<GetClansArgs> OPLUXRequests::GetClans(Callback<GetClansArgs> callback,
                                                           const OptionalText& country) {
  return Make(URL::GetClans, Form({{"Co", V::NonEmptyText(country)}}), std::move(callback));
}

OPLUXRequests::Typed<GetClansArgs> OPLUXRequests::GetClansByName(Callback<GetClansArgs> callback,
                                                                 const OptionalText& name) {
  return Make(URL::GetClansByName, Form({{"CN", V::Text(name)}}), std::move(callback));
}

OPLUXRequests::Typed<GetClansArgs> OPLUXRequests::GetFilteredClans(Callback<GetClansArgs> callback,
                                                                   const OptionalText& clanName,
                                                                   const OptionalText& country,
                                                                   const OptionalText& membersAmount,
                                                                   std::optional<int32_t> minimumClanPoints,
                                                                   bool mayJoinOnly) {
  return Make(URL::GetFilteredClans,
              Form({{"CN", V::Text(clanName)},
                    {"Co", V::Text(country)},
                    {"MA", V::Text(membersAmount)},
                    {"MCP", V::OptionalInt(minimumClanPoints)},
                    {"MJO", V::Flag(mayJoinOnly)}}),
              std::move(callback));
}

OPLUXRequests::Typed<GetClanRankingArgs> OPLUXRequests::GetClanRanking(Callback<GetClanRankingArgs> callback,
                                                                       int32_t amount, int32_t startIndex,
                                                                       const OptionalText& country,
                                                                       const OptionalText& sortType) {
  return Make(URL::GetClanRanking,
              Form({{"T", V::Int(amount)},
                    {"F", startIndex != 0 ? V::Int(startIndex) : std::nullopt},
                    {"Co", V::NonEmptyText(country)},
                    {"Sort", V::NonEmptyText(sortType)}}),
              std::move(callback));
}

OPLUXRequests::Typed<GetClanRankingArgs> OPLUXRequests::GetClanBossRanking(Callback<GetClanRankingArgs> callback,
                                                                           int32_t amount, int32_t startIndex,
                                                                           const OptionalText& country,
                                                                           int32_t bossSystemVersion) {
  return Make(URL::GetClanBossRanking,
              Form({{"T", V::Int(amount)},
                    {"F", startIndex != 0 ? V::Int(startIndex) : std::nullopt},
                    {"Co", V::NonEmptyText(country)},
                    {"BSV", V::Int(bossSystemVersion)}}),
              std::move(callback));
}

// ------------------------------------------------------------------ creating, editing, members

OPLUXRequests::Typed<CreateClanArgs> OPLUXRequests::CreateClan(Callback<CreateClanArgs> callback,
                                                               const OptionalText& name,
                                                               const OptionalText& description, Clan::Type clanType,
                                                               const OptionalText& badge, const OptionalText& country,
                                                               int32_t requiredLvl,
                                                               const OptionalText& clanLeagueCategory) {
  SignedWWWForm form;
  AddClanFields(form, name, description, clanType, badge, country);
  Form::AddFields(form, {{"CRst", requiredLvl > 0 ? V::Int(requiredLvl) : std::nullopt},
                         {"CLC", V::Text(clanLeagueCategory)}});
  return Make(URL::CreateClan, form, std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::UpdateClan(PlainCallback callback, const OptionalText& name,
                                               const OptionalText& description, Clan::Type clanType,
                                               const OptionalText& badge, const OptionalText& country,
                                               int32_t requiredLvl) {
  SignedWWWForm form;
  AddClanFields(form, name, description, clanType, badge, country);
  form.AddField("CRst", requiredLvl >= 0 ? V::Int(requiredLvl) : std::nullopt);
  return Make(URL::UpdateClan, form, std::move(callback));
}

OPLUXRequests::Typed<Clan> OPLUXRequests::JoinClan(Callback<Clan> callback, const OptionalText& clanID,
                                                   const OptionalText& clanLeagueCategory) {
  return Make(URL::JoinClan, Form({{"CId", V::NonEmptyText(clanID)}, {"CLC", V::Text(clanLeagueCategory)}}),
              std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::LeaveClan(PlainCallback callback) {
  return Make(URL::AbandonClan, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::ApproveMembership(PlainCallback callback, const OptionalText& memberID) {
  return Make(URL::ApproveMembershipRequest, Form({{"CMB", V::NonEmptyText(memberID)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::RejectJoinClan(PlainCallback callback, const OptionalText& playerId) {
  return Make(URL::RejectJoinClan, Form({{"PPID", V::Text(playerId)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::PromoteMember(PlainCallback callback, const OptionalText& memberID) {
  return Make(URL::PromoteMember, Form({{"CMB", V::NonEmptyText(memberID)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::DemoteMember(PlainCallback callback, const OptionalText& memberID) {
  return Make(URL::DemoteMember, Form({{"CMB", V::NonEmptyText(memberID)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::RemoveMember(PlainCallback callback, const OptionalText& memberID) {
  return Make(URL::RemoveMember, Form({{"CMB", V::NonEmptyText(memberID)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::WarnMember(PlainCallback callback, const OptionalText& memberID,
                                               const OptionalText& warningText) {
  return Make(URL::WarnMember, Form({{"CMB", V::NonEmptyText(memberID)}, {"Wn", V::NonEmptyText(warningText)}}),
              std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::DonateUpgrade(PlainCallback callback, const OptionalText& clanUpgradeID,
                                                  int32_t donationValue) {
  return Make(URL::DonateClanUpgrade,
              Form({{"Upg", V::NonEmptyText(clanUpgradeID)}, {"DonC", V::Int(donationValue)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::InviteToClan(PlainCallback callback, const OptionalText& invitedPlayerId) {
  return Make(URL::InviteToClan, Form({{"IPID", V::Text(invitedPlayerId)}}), std::move(callback));
}

OPLUXRequests::Typed<Clan> OPLUXRequests::AcceptInvitation(Callback<Clan> callback,
                                                           const OptionalText& invitingPlayerId) {
  return Make(URL::AcceptInvitation, Form({{"IGPID", V::Text(invitingPlayerId)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::RejectInvitation(PlainCallback callback, const OptionalText& invitingPlayerId) {
  return Make(URL::RejectInvitation, Form({{"IGPID", V::Text(invitingPlayerId)}}), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::SetRestrictedInvitations(PlainCallback callback, bool restricted) {
  return Make(URL::SetRestrictedInvitations, Form({{"restricted_inv", V::Bit(restricted)}}),
              PlainCallback([callback = std::move(callback), restricted] {
                PlayerProfile::SetRestrictedInvitations(restricted);
                if (callback) callback();
              }));
}

// ------------------------------------------------------------------ clan leagues

OPLUXRequests::Typed<ManageLeagueArgs> OPLUXRequests::ManageClanLeagueLevel(Callback<ManageLeagueArgs> callback,
                                                                            const OptionalText& category,
                                                                            std::optional<int64_t> level) {
  // The players' league form with the category under "CLC" instead of "C".
  ManageLeagueParams form(level, std::nullopt);
  form.AddField("CLC", V::Text(category));
  return Make(URL::ManageClanLeagueLevel, form, std::move(callback));
}

OPLUXRequests::Typed<GetClanLeagueListArgs> OPLUXRequests::GetClanLeagueList(Callback<GetClanLeagueListArgs> callback,
                                                                             const OptionalText& category,
                                                                             std::optional<int32_t> weeksAgo) {
  return Make(URL::GetClanLeagueList, Form({{"CLC", V::Text(category)}, {"WA", V::OptionalInt(weeksAgo)}}),
              std::move(callback));
}

// ------------------------------------------------------------------ clan battleground

OPLUXRequests::Typed<GetClanWarInfoArgs> OPLUXRequests::GetClanWarInfo(Callback<GetClanWarInfoArgs> callback) {
  return Make(URL::GetClanWarInfo, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetClanBattlegroundArgs> OPLUXRequests::GetClanBattleground(
    Callback<GetClanBattlegroundArgs> callback) {
  return Make(URL::GetClanBattleground, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<SetCharacterBattlegroundArgs> OPLUXRequests::SetCharacterBattleground(
    Callback<SetCharacterBattlegroundArgs> callback, const OptionalText& characterToPlace,
    const OptionalText& heroToRemove) {
  return Make(URL::SetCharacterBattleground,
              Form({{"ChTP", V::Text(characterToPlace)}, {"RmHero", V::Text(heroToRemove)}}), std::move(callback));
}

OPLUXRequests::Typed<StartFightArgs> OPLUXRequests::StartFight(Callback<StartFightArgs> callback, int32_t lineId) {
  return Make(URL::StartFight, Form({{"Line", V::Int(lineId)}}), std::move(callback));
}

OPLUXRequests::Typed<ReportFightResultArgs> OPLUXRequests::ReportFightResult(Callback<ReportFightResultArgs> callback,
                                                                             EloWinner winner, int32_t lineid) {
  return Make(URL::ReportFightResult, Form({{"Winner", V::Winner(winner)}, {"Line", V::Int(lineid)}}),
              std::move(callback));
}

OPLUXRequests::Typed<GetLastBattleResultsArgs> OPLUXRequests::GetLastBattleResults(
    Callback<GetLastBattleResultsArgs> callback) {
  return Make(URL::GetLastBattleResults, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<ReportClanWarBattleResultArgs> OPLUXRequests::ReportClanWarBattleResult(
    Callback<ReportClanWarBattleResultArgs> callback, const OptionalText& opponentId, EloWinner winner,
    const OptionalText& roomId, float winPoints, const OptionalText& eventId) {
  ReportBattleResultParams form(opponentId, winner, roomId, false);
  Form::AddFields(form, {{"CWWinPts", V::FloatLocal(winPoints)}, {"CWEId", V::Text(eventId)}});
  return Make(URL::ReportClanWarBattleResult, form, std::move(callback));
}

// ------------------------------------------------------------------ world boss and boss fights

OPLUXRequests::Typed<GetWorldBossInfoArgs> OPLUXRequests::GetWorldBossInfo(Callback<GetWorldBossInfoArgs> callback) {
  return Make(URL::GetWorldBossInfo, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::StartWorldBossFight(PlainCallback callback, bool paidReportingScore,
                                                        int32_t heroType) {
  return Make(URL::StartWorldBossFight, Form({{"PRS", V::Bit(paidReportingScore)}, {"HType", V::Int(heroType)}}),
              std::move(callback));
}

OPLUXRequests::Typed<ReportWorldBossFightResultAndGetHighscoresArgs> OPLUXRequests::ReportWorldBossFightResult(
    Callback<ReportWorldBossFightResultAndGetHighscoresArgs> callback, float score, const OptionalText& top,
    const OptionalText& from, bool country, bool noUserData) {
  GetHighscoresParams form(std::nullopt, top, from, country, noUserData, std::nullopt);
  form.AddField("S", V::Float(score));
  return Make(URL::ReportWorldBossFightResultAndGetHighscores, form, std::move(callback));
}

OPLUXRequests::Typed<ReportBossFightResultArgs> OPLUXRequests::ReportBossFightResult(
    Callback<ReportBossFightResultArgs> callback, float score, bool paid) {
  return Make(URL::ReportBossFightResult, Form({{"S", V::Float(score)}, {"PRS", V::Flag(paid)}}),
              std::move(callback));
}

OPLUXRequests::Typed<ReportBossFightResultV2Args> OPLUXRequests::ReportBossFightResultV2(
    Callback<ReportBossFightResultV2Args> callback, const OptionalText& bossId, float score, bool paid) {
  return Make(URL::ReportBossFightResultV2,
              Form({{"S", V::Float(score)}, {"PRS", V::Flag(paid)}, {"BId", V::Text(bossId)}}), std::move(callback));
}

}  // namespace OPLUX
