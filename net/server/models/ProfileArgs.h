/*
 * Declares the profile and realm records together with the DescribeJson overloads that bind them
 * to JSON. Optional members tell a value that was not sent from a real zero, while plain members
 * fall back to their defaults.
 */
#pragma once
// Player records as the game server sends them: season scores, another
// player's profile and the realms.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/server/Clan.h"
#include "net/server/UserData.h"
#include "net/server/json/JsonModel.h"
#include "state/SeasonScore.h"
#include "state/UserStatus.h"

namespace OPLUX {

// "PP/Elos" and "PP/Leag" are accepted and ignored; "PP/RI" 1 sets
// invitationRestrictions, any other value clears it.
struct GetPlayerProfileArgs {
  struct Highscore {
    // An entry can exist in the highscores map without a score, so finding the key is not enough.
    std::optional<float> score;
  };
  struct RealmData {
    int32_t realmId = 0;
    int32_t realmChangedCount = 0;
  };

  std::string id;
  std::string facebookId;
  std::string nickName;
  std::string country;
  std::string region;
  std::string publicLink;
  // Starts as Busy, not Offline, so a profile that brings no status is reported as online by
  // isOnline.
  UserStatus status = UserStatus::Busy;
  std::optional<UserData> userData;
  int32_t lastOnline = 0;
  // Empty and 0 are different answers here, as they are for donationsSum and league.
  std::optional<int64_t> level;
  std::optional<int32_t> donationsSum;
  std::map<std::string, Highscore> highscores;
  std::optional<SeasonScore> seasonScore;
  std::string avatarId;
  std::optional<int32_t> league;
  int32_t newDayFlag = 0;
  // Not optional, unlike clanData, so its presence alone does not show that the player is in a
  // clan.
  ClanMember clanMemberData;
  std::optional<Clan> clanData;
  std::optional<RealmData> realmData;
  bool invitationRestrictions = false;

  // Any status other than Offline counts, so Busy players are online too.
  bool isOnline() const { return status != UserStatus::Offline; }
};

struct GetAllRealmsArgs {
  struct Realm {
    std::string name;
    std::string id;
    int32_t population = 0;
    int32_t creationDate = 0;
  };
  std::vector<Realm> realms;
};

const JsonModel& DescribeJson(std::type_identity<SeasonScore>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs::Highscore>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs::RealmData>);
const JsonModel& DescribeJson(std::type_identity<GetAllRealmsArgs>);
const JsonModel& DescribeJson(std::type_identity<GetAllRealmsArgs::Realm>);

}  // namespace OPLUX
