#pragma once
// The game server's clan and clan-member records. The openers and screens
// carry a clan from the caller to the clan card by shared reference, and an
// empty reference stands for no clan.
//
// A member's "CPos" is its place as a word: "leader", "heir" and "officer"
// (exactly so, case included) are the leader, a co-leader and an elder;
// any other word is a plain member. A clan's "CHR" holds its co-leaders as
// a list, or a lone object for one; any other value leaves them as they are.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/server/UserData.h"
#include "net/server/json/JsonModel.h"
#include "net/server/models/BossArgs.h"
#include "state/Ranking.h"
#include "state/SeasonScore.h"
#include "state/UserStatus.h"

namespace OPLUX {

struct PlayerData;

// The place a "CPos" or "CWUCR" word names.
ClanMemberRole ClanMemberRoleFromPosition(std::string_view position);

class ClanMember {
 public:
  using Role = ClanMemberRole;

  std::string PlayerID;
  std::string PlayerName;
  UserStatus PlayerStatus = UserStatus::Busy;
  std::string PlayerCountry;
  std::optional<int64_t> PlayerLevel;
  std::string PlayerWarning;
  std::optional<int32_t> DonationsSum;
  int32_t DonationsAvailable = 0;
  int32_t LastOnline = 0;
  int32_t ThisClanFightScore = 0;
  std::optional<int32_t> RST;
  Role PlayerRole = Role::None;
  std::optional<UserData> userData;
  std::optional<int32_t> ClanJoinTimestamp;
  std::optional<SeasonScore> seasonScore;
  int32_t trophies = 0;
  int32_t scoreForClan = 0;
  std::string facebookId;
  int32_t trophiesRank = 0;
  int32_t scoreForClanRank = 0;
  int32_t usedTicketsAmount = 0;
  std::string avatarId;
  std::optional<int32_t> league;

  bool IsOnline() const { return PlayerStatus != UserStatus::Offline; }
  PlayerData GetPlayerData() const;
};

class Clan {
 public:
  enum class Type : int32_t { Closed = 0, Private = 1, Open = 2 };

  std::string ClanID;
  std::string ClanName;
  std::string ClanDescription;
  Type ClanType = Type::Closed;
  std::string ClanBadge;
  std::string ClanCountry;
  int32_t MembersCount = 0;
  std::string RequiredLevel;
  std::optional<ClanMember> Leader;
  std::vector<ClanMember> CoLeaders;
  std::vector<ClanMember> Elders;
  std::vector<ClanMember> Members;
  std::map<std::string, int64_t> ClansUpgradeDonations;
  int32_t Score = 0;
  int32_t membersTotalScore = 0;
  int32_t Rank = 0;
  int32_t ClanCreationTimestamp = 0;
  // None when the reply carries no clan boss.
  std::optional<::OPLUX::Boss> Boss;
  bool CanFightBoss = false;
  int32_t TimeToBossFight = 0;
  bool newClanMember = false;
  std::optional<int32_t> countdownForNewMember;
  std::optional<int32_t> clanLeague;
  int32_t paidFightsTimeLeft = 0;
  int32_t paidFightsLeft = 0;
  std::string clanLeagueCategory;

  // Elders and members online; the leader and co-leaders are not counted.
  int32_t OnlineMembers() const;
};

const JsonModel& DescribeJson(std::type_identity<ClanMember>);
const JsonModel& DescribeJson(std::type_identity<Clan>);

}  // namespace OPLUX
