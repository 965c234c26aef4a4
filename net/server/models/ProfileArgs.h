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
#include "net/server/UserData.h"
#include "net/server/json/JsonModel.h"
#include "state/SeasonScore.h"
#include "state/UserStatus.h"

namespace OPLUX {

// Debt: the clan member as far as the profile reply is read so far, its
// user data; the full member record comes with the clan models.
struct ClanMemberData {
  std::optional<UserData> userData;
};

// "PP/Elos" and "PP/Leag" are accepted and ignored; "PP/RI" 1 sets
// invitationRestrictions, any other value clears it. Debt: "CInfo" (the
// clan) waits for the clan models and is not read yet.
struct GetPlayerProfileArgs {
  struct Highscore {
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
  UserStatus status = UserStatus::Busy;
  std::optional<UserData> userData;
  int32_t lastOnline = 0;
  std::optional<int64_t> level;
  std::optional<int32_t> donationsSum;
  std::map<std::string, Highscore> highscores;
  std::optional<SeasonScore> seasonScore;
  std::string avatarId;
  std::optional<int32_t> league;
  int32_t newDayFlag = 0;
  ClanMemberData clanMemberData;
  std::optional<RealmData> realmData;
  bool invitationRestrictions = false;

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
const JsonModel& DescribeJson(std::type_identity<ClanMemberData>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs::Highscore>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs::RealmData>);
const JsonModel& DescribeJson(std::type_identity<GetAllRealmsArgs>);
const JsonModel& DescribeJson(std::type_identity<GetAllRealmsArgs::Realm>);

}  // namespace OPLUX
