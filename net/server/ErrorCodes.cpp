/*
 * Turns a game-server error code into a readable name. The pairs sit in a compile-time list; the
 * first lookup copies them into a map ordered by code, and later lookups search that map.
 * GetErrorMessage returns references to static strings, so a caller may keep one while the program
 * runs without copying it. Nothing has to be set up before the first call.
 */
#include "net/server/ErrorCodes.h"

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace OPLUX {
namespace {

using Entry = std::pair<const char*, const char*>;

// Count fixes the array's length, so a new entry needs Count raised by one. With 92 slots a 93rd
// pair does not compile; with Count at 93 and only 92 pairs the last slot holds null pointers and
// the assertion below stops the build. Neither check notices a repeated code. Codes are texts
// because some carry letters, such as "A01" and "CW10".
constexpr std::array<Entry, ErrorCodes::Count> Table = {{
    // request and session
    {"100", "WRONG_INPUT"},
    {"101", "WRONG_AUTH"},
    {"102", "MISSING_PARAMETERS"},
    {"105", "SESSION_INVALID"},
    {"200", "APP_NOT_SERVICED_OR_REWARD_AUTH_FAILURE"},
    // player
    {"300", "PLAYER_NOT_EXISTS"},
    {"301", "PLAYER_NO_FRIENDS"},
    {"302", "WRONG_TEMPCODE"},
    {"303", "WRONG_PUB"},
    {"310", "PLAYER_UNMERGABLE_NOPLAYER"},
    {"311", "PLAYER_UNMERGABLE_NOTGUEST"},
    {"320", "PLAYER_HAS_NO_HIGHSCORE"},
    {"330", "PLAYER_LEAGUES_NOT_CONFIGURED_PROPERLY"},
    {"340", "PLAYER_BANNED"},
    // battles
    {"400", "BATTLE_NOT_EXISTS"},
    {"401", "BATTLE_MISSING_ALTHOUGH_R_PRESENT"},
    {"402", "ALL_OPPONENTS_BATTLED"},
    {"403", "BATTLE_STARTED_BUT_RESULT_UNSET"},
    {"404", "RESULTSTAMP_ALREADY_REPORTED"},
    {"405", "NOT_YOUR_TURN"},
    {"406", "MISSING_SCORE_FOR_OPPONENTS_LIST"},
    {"407", "ARRAYS_NOT_MATCH"},
    {"408", "CANNOT_PLAY_WITH_SELF"},
    {"409", "TOO_MANY_BATTLES"},
    {"410", "RESULTSTAMP_TOO_LOW"},
    {"411", "NOT_YOUR_TURNY"},
    {"412", "CANNOT_POKE_TOO_SOON"},
    {"420", "NO_CATEGORY"},
    {"430", "OPPONENT_NOT_FOUND"},
    {"460", "HEROES_BATTLE_NOT_EXISTS"},
    // clans
    {"500", "CLAN_NOT_EXISTS"},
    {"501", "USER_IS_CLAN_MEMBER"},
    {"502", "USER_IS_NOT_CLAN_MEMBER"},
    {"503", "USER_IS_NOT_CLAN_LEADER"},
    {"504", "CLAN_IS_CLOSED_FOR_JOINING"},
    {"505", "INSUFFICIENT_LEVEL"},
    {"506", "CLAN_FULL"},
    {"507", "PLAYER_LEVEL_TOO_LOW"},
    {"510", "INSUFICIENT_CLAN_POSITION"},
    {"511", "DONATE_COST_EXCEEDED"},
    {"512", "DONATE_COST_EXCEEDED_PER_GUILD"},
    {"520", "CLAN_IS_NOT_FIGHTING"},
    {"521", "CLAN_IS_ALREADY_FIGHTING"},
    {"522", "USER_IS_ALREADY_FIGHTING_IN_CLAN"},
    {"530", "WRONG_CLANFIGHT_SCORE"},
    {"531", "CANNOT_REPORT_RESULT"},
    {"532", "BOSSLIST_EMPTY"},
    {"533", "CLAN_IS_IN_OTHER_REALM"},
    {"534", "USER_IS_NOT_IN_INVITE_QUEUE"},
    {"535", "USER_ALREADY_INVITED"},
    {"536", "USER_BLOCKED_INVITES"},
    // rooms
    {"600", "RoomMaxPlayersWrong"},
    {"601", "UserAlreadyInRoom"},
    {"610", "RESULTS_HAVE_BEEN_ALREADY_SENT"},
    // data points
    {"800", "WRONG_DATAPOINT_ID_STRUCTURE"},
    {"801", "DATAPOINT_ALIAS_NOT_REGISTERED"},
    {"802", "DATAPOINT_ID_NOT_EXISTS"},
    {"803", "WRONG_MANAGE_REQUEST"},
    {"810", "DATAPOINT_ACCESS_CODE_USED"},
    {"811", "DATAPOINT_APPID_MISMATCH"},
    // server
    {"998", "SERVER_BUSY"},
    {"999", "SERVER_DISABLED"},
    // arenas and the other games
    {"A01", "ARENA_LOCKED"},
    {"A02", "VELBRAK_BATTLE_NOT_EXISTS"},
    {"D01", "SKORN_BATTLE_NOT_EXISTS"},
    // clan wars
    {"CW01", "LACK_OF_TICKETS"},
    {"CW02", "WAR_BATTLE_NOT_EXISTS"},
    {"CW03", "CLAN_ID_INVALID"},
    {"CW10", "PLACE_IS_OCCUPIED"},
    {"CW11", "NOT_PREPARATION_PHASE"},
    {"CW12", "ALREADY_FOUGHT_ON_LINE"},
    {"CW13", "PLAYER_DID_NOT_START_FIGHT"},
    {"CW14", "CLAN_DOESNT_HAVE_ENEMY"},
    {"CW15", "ENEMY_CLAN_HAS_BEEN_DISBANDED"},
    // card game
    {"M01", "DECK_NAME_ALREADY_EXISTS"},
    {"M02", "DECK_DOES_NOT_EXISTS"},
    {"M03", "DECK_ALREADY_EXISTS"},
    {"M04", "INSUFFICIENT_DUST_FOR_CRAFTING"},
    {"M05", "DRUMOL_PLAYER_HASNT_THIS_CARD"},
    {"M06", "DRUMOL_PLAYER_DONT_HAVE_PACKS_TO_OPEN"},
    {"M07", "DRUMOL_NOT_ENOUGH_GEMS"},
    {"M08", "USER_EXCEEDED_GEMS_FROM_MISSION_PER_DAY"},
    {"M09", "USER_ALREADY_ACQUIRED_ACHIV"},
    {"M10", "USER_ALREADY_COMPLETED_TUTORIAL"},
    {"M11", "CANT_UNLOCK_HERO"},
    {"M12", "CARD_LIMIT_REACHED"},
    {"M13", "CARD_NOT_FOUND"},
    // world boss
    {"WB01", "FIGHTS_EXCEEDED"},
    {"WB02", "FIGHT_NOT_STARTED"},
    {"WB03", "BOSS_NOT_EXISTS"},
    {"WB04", "BOSS_NO_LONGER_AVAILABLE"},
    // mailbox
    {"KX01", "MAILBOX_REWARDS_ENABLED"},
}};
// A short list would leave empty entries at the end.
static_assert(Table.back().first != nullptr, "one entry per code");

// std::less<> lets find take a string_view as it is, without building a std::string for each
// lookup.
const std::map<std::string, std::string, std::less<>>& Names() {
  // The lambda runs once, when control first passes here. C++ makes other threads wait for that
  // first run, and afterwards the map is only read.
  static const std::map<std::string, std::string, std::less<>> names = [] {
    std::map<std::string, std::string, std::less<>> built;
    // emplace leaves an existing key alone, so of two pairs with the same code the earlier one
    // would win. A std::string cannot be built from a null pointer, so this loop relies on the
    // assertion above.
    for (const auto& [code, name] : Table) built.emplace(code, name);
    return built;
  }();
  return names;
}

}  // namespace

const std::string& ErrorCodes::GetErrorMessage(std::string_view code) {
  // Static because the function returns a reference: a local string would be gone before the
  // caller could read it.
  static const std::string unknown = UnknownErrorCode;
  const auto& names = Names();
  const auto it = names.find(code);
  // "105" gives "SESSION_INVALID", while "a01" misses the stored "A01" and, like an empty code,
  // gives the unknown text.
  return it == names.end() ? unknown : it->second;
}

}  // namespace OPLUX
