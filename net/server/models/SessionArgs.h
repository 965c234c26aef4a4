/*
 * Holds replies as plain structs without behaviour and declares a DescribeJson overload for each.
 * An empty std::type_identity tag picks the overload, so a model can be had without an object of
 * the type. Plain integers start at zero, so only the optional fields can tell a value never set
 * from a zero.
 */
#pragma once
// The replies of the session, account and day-flag requests.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct StartSessionArgs {
  std::string sessionId;
};

// "SHP", "Ulvl" and "CL" are accepted and ignored.
struct GetGuestIdArgs {
  std::string guestId;
  std::string pub;
  std::string friendIds;
};

struct GetTimeStampArgs {
  std::string timestamp;
};

struct GetNewDayFlagArgs {
  int32_t newDayFlag = 0;
};

struct GetAdditionalDataArgs {
  std::string additionalData;
};

struct SetPlayerDataArgs {
  struct LeagueChange {
    std::string category;
    std::optional<int32_t> previousLegue;
    std::optional<int32_t> currentLeague;
    int32_t lastClanPoints = 0;
    int32_t lastPlayerPoints = 0;
  };
  struct UserLeagueChange {
    int32_t previousLeagueLevel = 0;
    int32_t newLeagueLevel = 0;
    int32_t previousLeagueWeek = 0;
  };

  std::string pub;
  std::string shoppingData;
  // Unlike league, this starts engaged and holding 0, so has_value() is true on a fresh object and
  // does not show that a level was set.
  std::optional<int64_t> userLevel = 0;
  std::optional<int32_t> league;
  std::string friendIds;
  std::vector<LeagueChange> leagueChanges;
  std::optional<UserLeagueChange> userLeagueChanges;
};

const JsonModel& DescribeJson(std::type_identity<StartSessionArgs>);
const JsonModel& DescribeJson(std::type_identity<GetGuestIdArgs>);
const JsonModel& DescribeJson(std::type_identity<GetTimeStampArgs>);
const JsonModel& DescribeJson(std::type_identity<GetNewDayFlagArgs>);
const JsonModel& DescribeJson(std::type_identity<GetAdditionalDataArgs>);
const JsonModel& DescribeJson(std::type_identity<SetPlayerDataArgs>);
// Overload resolution sees the nested structs as types of their own, so they need their own tags
// beside SetPlayerDataArgs.
const JsonModel& DescribeJson(std::type_identity<SetPlayerDataArgs::LeagueChange>);
const JsonModel& DescribeJson(std::type_identity<SetPlayerDataArgs::UserLeagueChange>);

}  // namespace OPLUX
