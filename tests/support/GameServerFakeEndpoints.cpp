// The endpoint table of the loopback game server: the form kind of each
// builder's endpoint and its own keys, in posted order. Keep each group of
// endpoints in one block.
#include "tests/support/GameServerFake.h"

#include <mutex>

namespace TestSupport {

// Built on the first call and kept until the program ends, so the returned reference and its rows
// stay valid for callers. Nothing changes the table afterwards, which is why the lookups below
// read it without taking mutex_. They walk it from the top and stop at the first row whose name
// matches exactly, case included, so a second row with the same name would never be reached.
const std::vector<GameServerFake::EndpointForm>& GameServerFake::EndpointTable() {
  using K = FormKind;
  // Key order within a row is part of the check, because the rebuilt body is compared byte for
  // byte, and it differs between endpoints: GetHighscores has T before F, GetChallenges has F
  // before T. An empty list means the form kind's base fields alone. Base fields are not repeated
  // here; MergePlayer lists P itself because the Anonymous form does not supply it. Keys such as
  // Os[0] are written unencoded, since URL-encoding is applied when the body is built. Row order
  // has no effect while names are unique.
  static const std::vector<EndpointForm> table = {
      // --- session, account, device, profile and day flags
      {"GetApplicationInfo", K::Anonymous, {}},
      {"StartSession", K::Session, {}},
      {"GetGuestId", K::Anonymous, {"D", "Nnam", "L", "Abar", "Pm", "AD", "Co"}},
      {"SetPlayerData",
       K::Signed,
       {"D", "Nnam", "AD", "L", "Abar", "X", "Pm", "Fs", "RN", "SHP", "FId", "Co", "Ulvl", "A", "SCD",
        "skorn_league_new_system"}},
      {"MergePlayer", K::Anonymous, {"OP", "P", "Nnam", "Co"}},
      {"RegisterDevice", K::Signed, {"D"}},
      {"UnregisterDevice", K::Signed, {"D"}},
      {"GetUTC", K::Signed, {}},
      {"CheckReward", K::Signed, {}},
      {"AuthReward", K::Signed, {"RI"}},
      {"SetStatus", K::Signed, {"Us", "C"}},
      {"GetFriends", K::Signed, {}},
      {"GetPlayerProfile", K::Signed, {"O"}},
      {"GetBasicUserProfile", K::Signed, {"O"}},
      {"SetAvatarId", K::Signed, {"AvId"}},
      {"SetTutorialFinished", K::Signed, {}},
      {"CompleteTutorial", K::Signed, {}},
      {"SelectRealm", K::Signed, {"realm_id", "change_type"}},
      {"GetAllRealms", K::Signed, {}},
      {"GetCurrencies", K::Signed, {}},
      {"CreateReport", K::Signed, {"RPId", "Rcat", "com", "DataPoint"}},
      {"GetNewDayFlag", K::Signed, {}},
      {"ResetNewDayFlag", K::Signed, {}},
      // --- score reports, highscore and challenge lists, leagues, trophies
      {"ReportHighscore", K::Signed, {"S", "ST", "C", "PD", "SD", "HrsPow", "HAmount"}},
      {"ReportAdditiveHighscore", K::Signed, {"S", "C"}},
      {"GetHighscores", K::Signed, {"C", "Co", "T", "F", "NoUD", "CLC"}},
      {"GetHighscoresByScore", K::Signed, {"C", "Co", "T", "F", "Mn", "Mx"}},
      {"GetTransitiveHighscores", K::Signed, {"C", "T", "F"}},
      {"GetRankings", K::Signed, {"T", "G", "F"}},
      {"GetHighscoreInfo", K::Signed, {"O", "C"}},
      {"GetFriendsHighscores", K::Signed, {"C", "CLC", "friends_list"}},
      {"GetFriendsRankings", K::Signed, {}},
      {"GetChallenges", K::Signed, {"F", "T", "C", "Co", "CCFX"}},
      {"GetFriendsChallenges", K::Signed, {"C"}},
      {"GetEloChallenges", K::Signed, {"F", "T", "C", "Co", "CCFX"}},
      {"GetFriendsEloChallenges", K::Signed, {}},
      {"GetChallengesTotal", K::Signed, {}},
      {"GetPlayerHighscorePosition", K::Signed, {"C"}},
      {"GetTopHighscores", K::Signed, {"C", "T"}},
      {"GetHighscoreLeagueList", K::Signed, {"C"}},
      {"ManageHighscoreLeague", K::Signed, {"Lvl", "C"}},
      {"GetLeagueTotal", K::Signed, {"C"}},
      {"GetNamedLeagueTotal", K::Signed, {"C"}},
      {"AddLeaguePoints", K::Signed, {"S", "O", "C"}},
      {"AddNamedLeaguePoints", K::Signed, {"S", "O", "C"}},
      {"GetLeagueList", K::Signed, {"WA", "NoUD", "C", "CLC"}},
      {"GetNamedLeagueList", K::Signed, {"WA", "NoUD", "C", "CLC"}},
      {"GetLeagueHighscoresWeekly", K::Signed, {"T", "F", "Co", "C"}},
      {"GetNamedLeagueHighscoresWeekly", K::Signed, {"T", "F", "Co", "C"}},
      {"GetFriendsLeagueHighscoresWeekly", K::Signed, {"C"}},
      {"GetFriendsNamedLeagueHighscoresWeekly", K::Signed, {"C"}},
      {"ManageLeagueLevel", K::Signed, {"Lvl", "C"}},
      {"ManageNamedLeagueLevel", K::Signed, {"Lvl", "C"}},
      {"GetSeasonPrevBest", K::Signed, {"top_number"}},
      {"ChallengeDirectPromotion", K::Signed, {"C", "LCN"}},
      {"ReportDirectPromotion", K::Signed, {"Winner", "C", "LCN"}},
      {"GetHeroesTrophies", K::Signed, {}},
      {"SetHeroesTrophies", K::Signed, {"HType", "HPts"}},
      {"GetArenasTrophies", K::Signed, {}},
      // --- duels, battles, matchmaking slots, rooms
      {"InitBattle", K::Signed, {"Os[0]", "Ons[0]", "Os[1]", "Ons[1]", "Os[2]", "Ons[2]", "TR", "S", "ST", "AD", "PD", "SD"}},
      {"GetBattlesInfo", K::Signed, {"D", "WD"}},
      {"ReportScore", K::Signed, {"RS", "O", "S", "ST", "AD", "PD", "SD"}},
      {"ReportEloResult", K::Signed, {"O", "W"}},
      {"SimScore", K::Signed, {"O", "W"}},
      {"GetAdditionalInfo", K::Signed, {"O"}},
      {"SetBattleData", K::Signed, {"O"}},
      {"NarrowRandom", K::Signed, {"Mn", "Mx", "FixMx"}},
      {"Random", K::Signed, {"TR", "S", "ST", "PD", "SD"}},
      {"StartTransitiveBattle", K::Signed, {"O", "C"}},
      {"ReportTransitiveResult", K::Signed, {"C", "Winner", "RS", "O", "S", "ST", "PD", "SD"}},
      {"Invited", K::Signed, {"TR", "Pub"}},
      {"CancelBattle", K::Signed, {"O"}},
      {"Poke", K::Signed, {"O"}},
      {"IsBattleStarted", K::Signed, {"V", "Pub", "Os[0]", "Os[1]", "Os[2]"}},
      {"ReportHeroesBattleResult", K::Signed, {"O", "Winner", "Room", "NoH"}},
      {"RandomSlot", K::Signed, {"FBot", "LoR", "PReg", "C", "EC"}},
      {"RandomForceConnection", K::Signed, {"FBot", "LoR", "PReg", "C", "EC"}},
      {"LeagueRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "LCN", "C"}},
      {"LeagueRandomForce", K::Signed, {"FBot", "LoR", "PReg", "LCN", "C"}},
      {"NamedLeagueRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "LCN", "C"}},
      {"NamedLeagueRandomForce", K::Signed, {"FBot", "LoR", "PReg", "LCN", "C"}},
      {"ClanWarRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "CWENam"}},
      {"ClanWarRandomForce", K::Signed, {"FBot", "LoR", "PReg", "CWENam"}},
      {"HeroRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "HType"}},
      {"HeroRandomForce", K::Signed, {"FBot", "LoR", "PReg", "HType"}},
      {"CancelRandomSlot", K::Signed, {"past_request_id", "past_action_url"}},
      {"NotifyFriend", K::Signed, {"O", "Rid", "C"}},
      {"FillUpRoom", K::Signed, {"R_max", "C", "EC", "RC", "LoR", "PReg"}},
      {"QuickRace", K::Signed, {}},
      {"ReportRoomScore", K::Signed, {"Rid", "rr", "EC"}},
      // --- clans, clan leagues, battleground, bosses
      {"GetClanInfo", K::Signed, {"CId", "BSV", "CLC"}},
      {"GetClanMembersInfo", K::Signed, {"CLC", "CId"}},
      {"GetClans", K::Signed, {"Co"}},
      {"GetClansByName", K::Signed, {"CN"}},
      {"GetFilteredClans", K::Signed, {"CN", "Co", "MA", "MCP", "MJO"}},
      {"GetClanRanking", K::Signed, {"T", "F", "Co", "Sort"}},
      {"GetClanBossRanking", K::Signed, {"T", "F", "Co", "BSV"}},
      {"CreateClan", K::Signed, {"CN", "CD", "CT", "CB", "Co", "CRst", "CLC"}},
      {"UpdateClan", K::Signed, {"CN", "CD", "CT", "CB", "Co", "CRst"}},
      {"JoinClan", K::Signed, {"CId", "CLC"}},
      {"AbandonClan", K::Signed, {}},
      {"ApproveMembershipRequest", K::Signed, {"CMB"}},
      {"RejectJoinClan", K::Signed, {"PPID"}},
      {"PromoteMember", K::Signed, {"CMB"}},
      {"DemoteMember", K::Signed, {"CMB"}},
      {"RemoveMember", K::Signed, {"CMB"}},
      {"WarnMember", K::Signed, {"CMB", "Wn"}},
      {"DonateClanUpgrade", K::Signed, {"Upg", "DonC"}},
      {"InviteToClan", K::Signed, {"IPID"}},
      {"AcceptInvitation", K::Signed, {"IGPID"}},
      {"RejectInvitation", K::Signed, {"IGPID"}},
      {"SetRestrictedInvitations", K::Signed, {"restricted_inv"}},
      {"ManageClanLeagueLevel", K::Signed, {"Lvl", "CLC"}},
      {"GetClanLeagueList", K::Signed, {"CLC", "WA"}},
      {"GetClanWarInfo", K::Signed, {}},
      {"GetClanBattleground", K::Signed, {}},
      {"SetCharacterBattleground", K::Signed, {"ChTP", "RmHero"}},
      {"StartFight", K::Signed, {"Line"}},
      {"ReportFightResult", K::Signed, {"Winner", "Line"}},
      {"GetLastBattleResults", K::Signed, {}},
      {"ReportClanWarBattleResult", K::Signed, {"O", "Winner", "Room", "CWWinPts", "CWEId"}},
      {"GetWorldBossInfo", K::Signed, {}},
      {"StartWorldBossFight", K::Signed, {"PRS", "HType"}},
      {"ReportWorldBossFightResultAndGetHighscores", K::Signed, {"C", "Co", "T", "F", "NoUD", "CLC", "S"}},
      {"ReportBossFightResult", K::Signed, {"S", "PRS"}},
      {"ReportBossFightResultV2", K::Signed, {"S", "PRS", "BId"}},
      // --- card game
      {"AddPlayerDeck", K::Signed, {"DN", "CRD", "HID", "MDI", "SDI"}},
      {"EditPlayerDeck", K::Signed, {"DN", "CRD", "HID", "MDI", "SDI"}},
      {"RemoveDeck", K::Signed, {"MDI"}},
      {"RenameDeck", K::Signed, {"MDI", "NDN"}},
      {"SetActiveDeck", K::Signed, {"MDI"}},
      {"GetActiveDeck", K::Signed, {"O"}},
      {"GetPlayerDecks", K::Signed, {}},
      {"BurnCard", K::Signed, {"CID", "CRT"}},
      {"CreateNewCard", K::Signed, {"CID", "CRT"}},
      {"GetCardsConfig", K::Signed, {}},
      {"GetPlayerCollection", K::Signed, {}},
      {"GetPlayerCardsData", K::Signed, {}},
      {"BuyReverse", K::Signed, {"reverse_id"}},
      {"ChangeReverse", K::Signed, {"deck_id", "reverse_id"}},
      {"ChangeAllDeckReverse", K::Signed, {"reverse_id"}},
      {"AddPacksToPlayer", K::Signed, {"PN"}},
      {"GetPlayerPacksNumber", K::Signed, {}},
      {"OpenNewPack", K::Signed, {}},
      {"GetPlayerDust", K::Signed, {}},
      {"AddExpToPlayer", K::Signed, {"MEV"}},
      {"UnlockHero", K::Signed, {"HID"}},
      {"AddGemsForMission", K::Signed, {"MMID"}},
      {"AcquireAchiv", K::Signed, {"MAID", "MAT"}},
      {"SetAchivAndMissionProgress", K::Signed, {"MMP", "MAP"}},
      {"StartArenaGame", K::Signed, {}},
      {"ArenaCompleteDeck", K::Signed, {"CRD"}},
      {"GetArenaPrize", K::Signed, {}},
      {"GetSeasonPrize", K::Signed, {}},
      {"DebugGems", K::Signed, {"gems", "dust"}},
      {"DebugArenaData", K::Signed, {"arena_status", "arena_level"}},
      // --- sibling games
      {"SkornRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "C", "EC", "NoTrp", "NoH"}},
      {"SkornRandomForce", K::Signed, {"FBot", "LoR", "PReg", "C", "EC", "NoTrp", "NoH"}},
      {"GetSkornLeagueStatus", K::Signed, {}},
      {"GetSkornSeasonPrevBest", K::Signed, {}},
      {"ReportSkornBattleResult", K::Signed, {"O", "Winner", "Room", "NoH", "CFM", "perfect_score_users"}},
      {"VelbrakRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "C", "NoH"}},
      {"VelbrakRandomForce", K::Signed, {"FBot", "LoR", "PReg", "C", "NoH"}},
      {"GetVelbrakSeasonPrevBest", K::Signed, {}},
      {"ReportVelbrakBattleResult", K::Signed, {"O", "Winner", "Room", "NoH", "AGGain", "CLC"}},
      {"DrumolRandomSlot", K::Signed, {"FBot", "LoR", "PReg", "C", "EC", "MDI", "NoH"}},
      {"DrumolRandomForce", K::Signed, {"FBot", "LoR", "PReg", "C", "EC", "MDI", "NoH"}},
      {"ReportDrumolBattleResult", K::Signed, {"O", "Winner", "Room", "NoH", "arena"}},
      {"NotifyDrumolFriend", K::Signed, {"O", "Rid", "C"}},
      {"DrumolSetCustomData", K::Signed, {"custom_data"}},
      {"DrumolAdRewards", K::Signed, {"ad_reward_type"}},
  };
  return table;
}

// The expected fields are collected in a local first and handed to Declare only after every given
// key has been matched, so a false result leaves earlier declarations as they were. An empty map
// is valid and declares the endpoint with its base fields alone.
bool GameServerFake::DeclareFromTable(const std::string& endpoint, const std::map<std::string, std::string>& values) {
  for (const EndpointForm& form : EndpointTable()) {
    if (form.endpoint != endpoint) continue;
    Expected expected{form.kind, {}};
    size_t used = 0;
    // The loop runs over the row's keys and not over the map, because a std::map iterates in
    // sorted order. For SetStatus with values for C and Us, the map would give C first, while the
    // row gives Us and then C, the order in which they are posted.
    for (const std::string& key : form.keys) {
      auto it = values.find(key);
      // A key without a value is left out of the body altogether. To expect a field that is sent
      // empty, the test has to pass the key with an empty string.
      if (it == values.end()) continue;
      expected.fields.emplace_back(key, it->second);
      ++used;
    }
    // Map keys are unique and no row repeats a key, so the counts agree exactly when the row lists
    // every given key. SetStatus given C and O matches only C: used is 1, the map holds 2, and the
    // call fails. This catches a mistyped key in a test here, not later as a body mismatch.
    if (used != values.size()) return false;
    Declare(endpoint, std::move(expected));
    return true;
  }
  return false;
}

// Sets up several endpoints in turn and does not roll back: when a name is not in the table, those
// declared before it and the scripted reply stay in place, and the names after it are not
// declared. Call it once per fake, since each call queues another GetApplicationInfo reply.
bool GameServerFake::DeclareGuestStart(const std::vector<std::string>& more) {
  // These two post nothing beyond their base fields, so they are declared directly with an empty
  // field list and need no table lookup that could fail.
  Declare("StartSession", {FormKind::Session, {}});
  Declare("GetApplicationInfo", {FormKind::Anonymous, {}});
  // A real server tells its clock and what is left of its (UTC) day; a
  // client without them counts its server time from 1970.
  const int64_t now = ServerClockAtStart();
  // The remainder is the number of seconds since UTC midnight, so the result lies between 1 and
  // 86400 and is never 0; exactly at midnight a full day is left. With now at 1700000000 the
  // remainder is 80000 and dayLeft is 6400. Both numbers come from the one clock reading taken
  // when the fake was made, so they agree with each other however late this runs.
  const int64_t dayLeft = 86400 - now % 86400;
  // The numbers are spliced in unquoted, so they arrive as JSON numbers, and the closing piece
  // ends both the inner object and the outer one. With the clock at 1700000000 the data holds
  // EndOfTime 5000, CurrentTime 1700000000 and EndOfTimeDaily 6400 under Config. The reply is
  // queued once: the first accepted request takes it, and a later one gets the default success
  // unless the test scripts more.
  Script("GetApplicationInfo", Reply::Success(R"({"Config":{"EndOfTime":5000,"CurrentTime":)" + std::to_string(now) +
                                              R"(,"EndOfTimeDaily":)" + std::to_string(dayLeft) + "}}"));
  // These four post fields whose values depend on the client, such as device and profile data, so
  // their keys are checked and their values are not. The caller's endpoints follow and are treated
  // the same way; naming one of the four again just repeats its declaration.
  std::vector<std::string> endpoints{"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward"};
  endpoints.insert(endpoints.end(), more.begin(), more.end());
  // Stops at the first name the table lacks, so a misspelt entry in more shows up as a false
  // result that the test can assert on.
  for (const std::string& endpoint : endpoints)
    if (!DeclareAnyValuesFromTable(endpoint)) return false;
  return true;
}

// Uses two records for one endpoint: the declaration carries the form kind, and the entry in
// anyValues_ carries the keys whose order is still checked.
bool GameServerFake::DeclareAnyValuesFromTable(const std::string& endpoint) {
  for (const EndpointForm& form : EndpointTable()) {
    if (form.endpoint != endpoint) continue;
    // The field list stays empty because the values are not known in advance; the base fields
    // follow from the form kind.
    Declare(endpoint, Expected{form.kind, {}});
    // mutex_ is not recursive, so it is taken only once Declare has returned and covers just the
    // write to the map.
    std::lock_guard lock(mutex_);
    // Assignment replaces the keys of an earlier call. A row without keys still gets an entry,
    // with an empty list.
    anyValues_[endpoint] = form.keys;
    return true;
  }
  return false;
}

}  // namespace TestSupport
