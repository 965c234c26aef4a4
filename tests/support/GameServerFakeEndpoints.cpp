// The endpoint table of the loopback game server: the form kind of each
// builder's endpoint and its own keys, in posted order. Keep each group of
// endpoints in one block.
#include "tests/support/GameServerFake.h"

#include <mutex>

namespace TestSupport {

const std::vector<GameServerFake::EndpointForm>& GameServerFake::EndpointTable() {
  using K = FormKind;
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
  };
  return table;
}

bool GameServerFake::DeclareFromTable(const std::string& endpoint, const std::map<std::string, std::string>& values) {
  for (const EndpointForm& form : EndpointTable()) {
    if (form.endpoint != endpoint) continue;
    Expected expected{form.kind, {}};
    size_t used = 0;
    for (const std::string& key : form.keys) {
      auto it = values.find(key);
      if (it == values.end()) continue;
      expected.fields.emplace_back(key, it->second);
      ++used;
    }
    if (used != values.size()) return false;
    Declare(endpoint, std::move(expected));
    return true;
  }
  return false;
}

bool GameServerFake::DeclareAnyValuesFromTable(const std::string& endpoint) {
  for (const EndpointForm& form : EndpointTable()) {
    if (form.endpoint != endpoint) continue;
    Declare(endpoint, Expected{form.kind, {}});
    std::lock_guard lock(mutex_);
    anyValues_[endpoint] = form.keys;
    return true;
  }
  return false;
}

}  // namespace TestSupport
