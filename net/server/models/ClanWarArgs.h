/*
 * Plain value structs for the clan-war replies, filled through the models that the DescribeJson
 * overloads return. Nested structs mirror nested JSON objects, and an optional marks a part that
 * may be missing. Numbers start at 0 and containers empty, so a reply that leaves out a key cannot
 * expose an uninitialised value.
 */
#pragma once
// The clan-war replies: the season and its events, the battleground with
// its lines (per line, keyed by line number as text, the heroes placed on
// it), placing a hero, starting and reporting a line fight, and the clan's
// score after a clan-war battle. The last battle's results are
// LastBattleResultsArgs.h.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "net/server/models/LastBattleResultsArgs.h"

namespace OPLUX {

struct LineInfo {
  std::string playerId;
  int32_t heroType = 0;
  // Wider than the 32-bit powers in HeroConnectionData, so a copy into those narrows it.
  int64_t power = 0;
  int32_t fought = 0;
  int32_t enemyExists = 0;
};

using LinesInfo = std::map<std::string, std::vector<LineInfo>>;

struct GetClanWarInfoArgs {
  struct ClanWarInfo {
    std::vector<std::string> currentEvents;
    int32_t seasonEndOfTime = 0;
    int32_t eventsEndOfTime = 0;
    std::optional<int32_t> ticketEndOftime;
    int32_t ticketAmount = 0;
    float playerScore = 0;
    float clanScore = 0;
    std::string clanName;
    std::string clanId;
    std::string clanBadge;
    int32_t eventCounter = 0;
    int32_t ticketsAmountMax = 0;
  };
  // Holds nothing until the reply's nested object has been read; test it before use.
  std::optional<ClanWarInfo> clanWarInfo;
};

struct GetClanBattlegroundArgs {
  std::string clanId;
  std::string clanName;
  std::string clanBadge;
  // Found by position, while linesInfo is found by text key; it starts empty, so check its size
  // before indexing.
  std::vector<int32_t> linePoints;
  std::string enemyClanName;
  std::vector<int32_t> opponentLinePoints;
  // Look lines up with find: operator[] on the map would add an empty line for a missing key.
  LinesInfo linesInfo;
  std::string enemyClanBadge;
  std::string enemyClanId;
  int32_t currentWeek = 0;
};

struct SetCharacterBattlegroundArgs {
  struct UserCharacters {
    int32_t heroType = 0;
    // To find this line in linesInfo, turn it into text first: 2 becomes "2".
    int32_t line = 0;
  };
  std::vector<UserCharacters> userCharacters;
  LinesInfo linesInfo;
};

struct StartFightArgs {
  struct ClanWarsFightInfo {
    std::string opponentId;
    int32_t opponentLine = 0;
    int32_t opponentType = 0;
  };
  // Test this before starting the fight, since an empty optional means that no opponent was read.
  std::optional<ClanWarsFightInfo> clanWarsFightInfo;
};

struct ReportFightResultArgs {
  std::vector<int32_t> linePoints;
  std::vector<int32_t> opponentLinePoints;
  LinesInfo linesInfo;
};

struct ReportClanWarBattleResultArgs {
  int32_t clanCurrentScore = 0;
  std::string currentEvent;
  float playerScore = 0;
  std::string category;
};

// The tag argument carries only a type, which lets overloads that differ in nothing else live side
// by side.
const JsonModel& DescribeJson(std::type_identity<LineInfo>);
const JsonModel& DescribeJson(std::type_identity<GetClanWarInfoArgs>);
const JsonModel& DescribeJson(std::type_identity<GetClanWarInfoArgs::ClanWarInfo>);
const JsonModel& DescribeJson(std::type_identity<GetClanBattlegroundArgs>);
const JsonModel& DescribeJson(std::type_identity<SetCharacterBattlegroundArgs>);
const JsonModel& DescribeJson(std::type_identity<SetCharacterBattlegroundArgs::UserCharacters>);
const JsonModel& DescribeJson(std::type_identity<StartFightArgs>);
const JsonModel& DescribeJson(std::type_identity<StartFightArgs::ClanWarsFightInfo>);
const JsonModel& DescribeJson(std::type_identity<ReportFightResultArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportClanWarBattleResultArgs>);

}  // namespace OPLUX
