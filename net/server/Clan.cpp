/*
 * Turns the server's clan JSON into Clan and ClanMember objects and offers a few values derived
 * from them. The two DescribeJson overloads are the binding tables: each ties a field to its full
 * name and a short key, and setters handle the values whose JSON form differs from the field's.
 * The clan table relies on the member table, since co-leaders are bound one by one as ClanMember
 * through JsonSerializer. Role texts pass through ClanMemberRoleFromPosition on the way in.
 */
#include "net/server/Clan.h"

#include "net/server/PlayerProfile.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/ProfileArgs.h"

namespace OPLUX {

// The match is exact and case-sensitive: "heir" gives CoLeader, while "Heir", an empty text or an
// unknown position falls through to plain Member, the lowest of the four results.
ClanMemberRole ClanMemberRoleFromPosition(std::string_view position) {
  if (position == "leader") return ClanMemberRole::Leader;
  if (position == "heir") return ClanMemberRole::CoLeader;
  if (position == "officer") return ClanMemberRole::Elder;
  return ClanMemberRole::Member;
}

// Builds a new PlayerData from the fields the two types share; later changes to it do not reach
// the member.
PlayerData ClanMember::GetPlayerData() const {
  PlayerData data;
  data.name = PlayerName;
  data.id = PlayerID;
  data.country = PlayerCountry;
  data.level = PlayerLevel;
  // userData is optional, so a member without it gets a default UserData here.
  data.userData = userData.value_or(UserData{});
  data.seasonScore = seasonScore;
  data.facebookId = facebookId;
  data.league = league;
  return data;
}

int32_t Clan::OnlineMembers() const {
  int32_t online = 0;
  for (const auto* group : {&Elders, &Members})
    for (const ClanMember& member : *group) online += member.IsOnline() ? 1 : 0;
  return online;
}

const JsonModel& DescribeJson(std::type_identity<ClanMember>) {
  using T = ClanMember;
  // Built on the first call and kept for the run, so the returned reference stays valid. The "ig"
  // entry below accepts its value and drops it.
  static const JsonModel model =
      JsonModelBuilder<T>("ClanMember")
          .Field("PlayerID", &T::PlayerID, {"Id"})
          .Field("PlayerName", &T::PlayerName, {"N"})
          .Field("PlayerStatus", &T::PlayerStatus, {"USt"})
          .Field("PlayerCountry", &T::PlayerCountry, {"Co"})
          .Field("PlayerLevel", &T::PlayerLevel, {"Ulvl"})
          .Field("PlayerWarning", &T::PlayerWarning, {"Wrn"})
          .Field("DonationsSum", &T::DonationsSum, {"Don"})
          .Field("DonationsAvailable", &T::DonationsAvailable, {"DDon"})
          .Field("LastOnline", &T::LastOnline, {"T"})
          .Field("ThisClanFightScore", &T::ThisClanFightScore, {"Score"})
          .Field("RST", &T::RST, {"RST"})
          .Setter<std::string>("cPos", {"CPos"},
                               [](T& member, const std::string& position) {
                                 // The JSON holds the role as text, so it is converted here
                                 // instead of being bound to PlayerRole directly.
                                 member.PlayerRole = ClanMemberRoleFromPosition(position);
                               })
          .Setter<::Engine::JsonValue>("ig", {"IG"}, [](T&, const ::Engine::JsonValue&) {})
          .Field("userData", &T::userData, {"UD"})
          .Field("ClanJoinTimestamp", &T::ClanJoinTimestamp, {"Ts"})
          .Field("seasonScore", &T::seasonScore, {"SeasonScore"})
          .Field("trophies", &T::trophies, {"Trp"})
          .Field("scoreForClan", &T::scoreForClan, {"ScForClan"})
          .Field("facebookId", &T::facebookId, {"FId"})
          .Field("trophiesRank", &T::trophiesRank, {"TrpRank"})
          .Field("scoreForClanRank", &T::scoreForClanRank, {"ScForClanRank"})
          .Field("usedTicketsAmount", &T::usedTicketsAmount, {"TAU"})
          .Field("avatarId", &T::avatarId, {"AvatarId"})
          .Field("league", &T::league, {"CL"});
  return model;
}

namespace {

// Accepts either a list of co-leaders or one bare object. Any other kind of value, null included,
// leaves CoLeaders as it was.
void SetCoLeaders(Clan& clan, const ::Engine::JsonValue& value) {
  auto bind = [](const ::Engine::JsonValue& item) {
    JsonBindResult<ClanMember> member = JsonSerializer::Deserialize<ClanMember>(item);
    // A setter returns nothing, so a member that cannot be bound is reported by throwing, with the
    // member's own error passed on.
    if (!member.ok()) throw JsonBindingError(member.error);
    // A successful read that holds no value becomes a default member, so the item keeps its place
    // in the list.
    return member.value.value_or(ClanMember{});
  };
  if (value.IsArray()) {
    // Collected aside and moved in at the end: if the third of three items throws, the clan still
    // has its previous co-leaders and not the first two of the new list.
    std::vector<ClanMember> coLeaders;
    for (const ::Engine::JsonValue& item : value.Items()) coLeaders.push_back(bind(item));
    clan.CoLeaders = std::move(coLeaders);
  } else if (value.IsObject()) {
    // A single object becomes a list of one, so readers of CoLeaders need not know which form
    // arrived.
    clan.CoLeaders = {bind(value)};
  }
}

}  // namespace

const JsonModel& DescribeJson(std::type_identity<Clan>) {
  using T = Clan;
  // ClanType is read and written as its number by plain casts, which makes the numeric values of
  // Clan::Type part of the JSON format; renumbering them would change the meaning of existing
  // data. "chr" goes through SetCoLeaders because a direct field binding would not cover its two
  // forms.
  static const JsonModel model =
      JsonModelBuilder<T>("Clan")
          .Field("ClanID", &T::ClanID, {"CId"})
          .Field("ClanName", &T::ClanName, {"CN"})
          .Field("ClanDescription", &T::ClanDescription, {"CD"})
          .Property<int32_t>(
              "ClanType", {"CT"}, [](const T& clan) { return static_cast<int32_t>(clan.ClanType); },
              [](T& clan, int32_t type) { clan.ClanType = static_cast<Clan::Type>(type); })
          .Field("ClanBadge", &T::ClanBadge, {"CB"})
          .Field("ClanCountry", &T::ClanCountry, {"Co"})
          .Field("MembersCount", &T::MembersCount, {"MCt"})
          .Field("RequiredLevel", &T::RequiredLevel, {"CRst"})
          .Field("Leader", &T::Leader, {"CLD"})
          .Setter<::Engine::JsonValue>("chr", {"CHR"}, SetCoLeaders)
          .Field("Elders", &T::Elders, {"COFF"})
          .Field("Members", &T::Members, {"CMEM"})
          .Field("ClansUpgradeDonations", &T::ClansUpgradeDonations, {"Dons"})
          .Field("Score", &T::Score, {"S"})
          .Field("membersTotalScore", &T::membersTotalScore, {"ClanSc"})
          .Field("Rank", &T::Rank, {"Rk"})
          .Field("ClanCreationTimestamp", &T::ClanCreationTimestamp, {"Ts"})
          .Field("Boss", &T::Boss, {"Boss"})
          .Field("CanFightBoss", &T::CanFightBoss, {"FightBoss"})
          .Field("TimeToBossFight", &T::TimeToBossFight, {"FightBossTime"})
          .Field("newClanMember", &T::newClanMember, {"NewClanMember"})
          .Field("countdownForNewMember", &T::countdownForNewMember, {"CountdownForNewMember"})
          .Field("clanLeague", &T::clanLeague, {"ClanCL"})
          .Field("paidFightsTimeLeft", &T::paidFightsTimeLeft, {"PaidFightsTimeLeft"})
          .Field("paidFightsLeft", &T::paidFightsLeft, {"PaidFightsLeft"})
          .Field("clanLeagueCategory", &T::clanLeagueCategory, {"CLC"});
  return model;
}

}  // namespace OPLUX
