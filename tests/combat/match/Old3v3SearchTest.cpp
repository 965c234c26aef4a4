// The old 3v3 quick fight: the search among the league's entries near the
// player's level, the stored party of the profile it finds, and the
// player's own party mirrored when none can be fought.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PvpSessionStandIn.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/match/StarterNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "engine/json/JsonReader.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/OPLUXTypes.h"
#include "tests/combat/match/StartersFixture.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using Testing::Starters;

TEST_F(Starters, TheOld3v3FallbackMirrorsThePartyInSlotOrder) {
  Testing::PvpSessionStandIn pvp;
  // This parsed copy supplies the expected records and, at the end, shows that building the enemy
  // team left the stored roster as it was.
  const Engine::JsonValue roster = Engine::JsonReader::Parse(SharedManager::GetAllCharactersData()).value;
  // The IDs chosen here are also positions in the roster array, which is how the expected records
  // are looked up further down.
  CharactersManager::SetfirstCharacterID(Converters::GetIdInJSONByClass(EnumClass::Mage));
  CharactersManager::SetsecondCharacterID(Converters::GetIdInJSONByClass(EnumClass::Archer));
  CharactersManager::SetthirdCharacterID(Converters::GetIdInJSONByClass(EnumClass::WeaponShield));
  shared->PlayerUI[1] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Archer));
  shared->PlayerUI[2] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield));
  struct Case {
    const char* name;
    bool othersUnlocked;
    std::vector<EnumClass> team;
  };
  for (const Case& c : {Case{"only the first hero", false, {EnumClass::Mage}},
                        Case{"all three", true, {EnumClass::Mage, EnumClass::Archer, EnumClass::WeaponShield}}}) {
    SCOPED_TRACE(c.name);
    // The flag is cleared for each case, so that a scene change begun by the previous one is not
    // taken for this one's.
    VARNScenesManager::IsWhileChangingScene = false;
    const int32_t counter = VARNSaveLoadManager::Instance().GetInt(SharedManager::Old3v3CounterKey, 0);
    // State 0 is a locked hero and anything above it an unlocked one. The mage is unlocked in both
    // cases, so the mirrored team has at least one member.
    Testing::SetRosterStates({{EnumClass::Mage, 2},
                              {EnumClass::Archer, c.othersUnlocked ? 1 : 0},
                              {EnumClass::WeaponShield, c.othersUnlocked ? 1 : 0}});
    // Each record takes a bot's look: a roll past the story's share, then
    // the drawn tier.
    for (size_t i = 0; i < c.team.size(); ++i) random->PushInts({99, 1});
    // The count is read before the call because it carries over from case to case. It has to rise
    // by one for the full team of three as well as for the single hero.
    const int32_t granted = VARNSaveLoadManager::Instance().GetIntFromCore("OHERO_LOWER_OPPONENT_TEAM_FAMOUNT", 0);
    shared->SetRandomOpponentOld3v3PvP();
    const Engine::JsonValue& team = CurrentFight::ForcedEnemiesJSON;
    ASSERT_EQ(team.Size(), c.team.size());
    for (size_t i = 0; i < c.team.size(); ++i) {
      const int32_t classValue = static_cast<int32_t>(c.team[i]);
      const size_t position = static_cast<size_t>(Converters::GetIdInJSONByClass(c.team[i]));
      Engine::JsonValue expected = roster[position];
      // The look is the one field that may differ from the player's record: it becomes the tier 1
      // body of the same class, stored as text. Everything else is compared unchanged.
      expected.Set("Skeleton", std::to_string(Converters::SkeletonIDByTierAndClass(1, classValue)));
      EXPECT_EQ(team[i], expected) << i;
    }
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("OHERO_LOWER_OPPONENT_TEAM_FAMOUNT", 0), granted + 1)
        << "counted toward the reduced teams";
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt(SharedManager::Old3v3CounterKey, 0), counter + 1);
    EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
    EXPECT_TRUE(FightRequested());
  }
  // Only the parsed copies changed.
  EXPECT_EQ(Engine::JsonReader::Parse(SharedManager::GetAllCharactersData()).value, roster);
  // The loading job takes the search overlay down.
  pvp.session->ToggleLoadingIndicator(true, true);
  RunLoadingJob();
  EXPECT_FALSE(pvp.Shown());
}

TEST_F(Starters, TheOld3v3SearchNamesAGuestAfterASecondAndACancelStopsEveryStep) {
  Testing::PvpSessionStandIn pvp;
  // The cancelled pass has to come first, since the counter is compared with fixed totals: it
  // stays at 0 after the cancel and reaches 1 after the full search.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "searched");
    // The overlay is hidden by hand, so that finding it shown below is the work of this start and
    // not of the pass before.
    pvp.search->isVisible = false;
    int called = 0;
    CurrentFight::opponentName.clear();
    random->PushInt(12345);
    shared->StartOld3v3PvPGame([&] { ++called; });
    EXPECT_TRUE(pvp.Shown());
    // The flag is set after the start and before any time passes, as when a player cancels during
    // the wait.
    shared->cancelSearchOpponent = cancel;
    // The step is due after one second: nothing may happen at 0.9, and by 1.2 the callback has run
    // once unless the search was cancelled.
    host->StepSeconds(0.9);
    EXPECT_EQ(called, 0);
    host->StepSeconds(0.3);
    EXPECT_EQ(called, cancel ? 0 : 1);
    EXPECT_EQ(CurrentFight::opponentName, cancel ? "" : "Guest_12345");
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt(SharedManager::Old3v3CounterKey, 0), cancel ? 0 : 1);
    if (cancel) {
      EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
      // A cancelled search also leaves the fallback alone.
      shared->SetRandomOpponentOld3v3PvP();
      EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
      // A new source drops any number that the cancelled search left undrawn. The fixture's
      // pointer and the engine's source are replaced together, because the next pass pushes
      // through the one and draws through the other.
      random = std::make_shared<Engine::ScriptedRandom>();
      Engine::Random::SetSource(random);
    }
  }
}

// Adds a recorded profile request to the starters' fixture. A test runs Search, looks at which id
// was asked for, and then answers or fails the request itself, so every stage can be checked
// apart.
class Old3v3Search : public Starters {
 protected:
  // The base set-up has to run first, because the lines after it use the host and the shared
  // state.
  void SetUp() override {
    Starters::SetUp();
    // The state's own start draws too.
    host->Step();
    // The player stands at level 50, which the candidate window and the nearness order are
    // measured from.
    shared->playerRank = Entry("me", 50, true);
    // This is a static member, so a value from an earlier test would otherwise shut that opponent
    // out here.
    SharedManager::lastOpponent.clear();
  }

  static OPLUX::Ranking Entry(std::string id, int64_t level, bool isUser = false) {
    OPLUX::Ranking entry;
    entry.id = std::move(id);
    entry.userLevel = level;
    entry.isUser = isUser;
    return entry;
  }
  // Starts the search with these entries and runs its step a second later;
  // the draw of the candidate is scripted.
  void Search(std::vector<OPLUX::Ranking> rankings, int32_t pick) {
    VARNScenesManager::IsWhileChangingScene = false;
    // Reply expects a single request, so those of an earlier search are dropped first.
    requests.clear();
    shared->leagueRankings = std::move(rankings);
    // The search draws the guest's number first and the candidate's index second, and the numbers
    // have to be pushed in that order.
    random->PushInts({12345, pick});
    shared->StartOld3v3PvPGame({});
    shared->leagueRankings.clear();  // what the start captured counts
    // The search step waits one second after the start, and 1.1 passes that point.
    host->StepSeconds(1.1);
  }
  std::vector<std::string> RequestedIds() const {
    std::vector<std::string> ids;
    for (const auto& request : requests) ids.push_back(request.id);
    return ids;
  }
  // The reply to the one request made.
  void Reply(const std::string& customData, bool withUserData = true) {
    // A failed assertion leaves only this helper, not the calling test, but it does keep
    // requests[0] from being read on an empty list.
    ASSERT_EQ(requests.size(), 1u);
    OPLUX::GetPlayerProfileArgs reply;
    reply.id = "opp-7";
    reply.nickName = "Ilsa";
    // Leaving the user data unset and giving it unusable custom data are separate cases, so the
    // flag controls the first and the text the second.
    if (withUserData) reply.clanMemberData.userData = OPLUX::UserData{-1, {}, {}, Engine::JsonValue(customData)};
    requests[0].reply(reply);
  }
  // A team that the reply does not hold: the player's own first hero.
  bool FoughtTheMirror() const {
    // This holds only after SetParty(false), where the mirrored team is a single hero. A stored
    // opponent would show in lastOpponent, which a mirror leaves empty.
    return FightRequested() && SharedManager::lastOpponent.empty() && CurrentFight::ForcedEnemiesJSON.Size() == 1;
  }
  static std::string Party(const std::vector<std::pair<EnumClass, std::string>>& heroes) {
    Engine::JsonValue records = Engine::JsonValue::MakeArray();
    for (const auto& [heroClass, skeleton] : heroes) {
      Engine::JsonValue record = Engine::JsonValue::MakeObject();
      record.Set("Class", std::to_string(static_cast<int32_t>(heroClass)));
      // An empty skeleton is left out of the record, which is how a test makes a record without a
      // body.
      if (!skeleton.empty()) record.Set("Skeleton", skeleton);
      record.Set("Name", "stored");
      record.Set("Skills", Engine::JsonValue::MakeObject());
      record.Set("Items", Engine::JsonValue::MakeArray());
      records.Append(std::move(record));
    }
    const std::optional<std::string> compact = GameUtils::CharacterJson_Encode(records.ToJson());
    // An ASSERT cannot be used in a function that returns a value, so a failed encoding is
    // reported here and an empty text is returned.
    EXPECT_TRUE(compact) << records.ToJson();
    return compact.value_or("");
  }
  // The tier 1 body of the class, as text, because Party writes the skeleton as text.
  static std::string Look(EnumClass heroClass) {
    return std::to_string(Converters::SkeletonIDByTierAndClass(1, static_cast<int32_t>(heroClass)));
  }
  void SetParty(bool othersUnlocked) {
    CharactersManager::SetfirstCharacterID(Converters::GetIdInJSONByClass(EnumClass::Mage));
    shared->PlayerUI[1] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Archer));
    shared->PlayerUI[2] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield));
    // Only the states change with the argument. The views in slots 1 and 2 are filled either way,
    // so a reduced team comes from the locked heroes and not from empty slots.
    Testing::SetRosterStates({{EnumClass::Mage, 2},
                              {EnumClass::Archer, othersUnlocked ? 1 : 0},
                              {EnumClass::WeaponShield, othersUnlocked ? 1 : 0}});
  }

  // Both delegates are kept, so a test can choose when the answer comes and whether it is a
  // profile or a failure.
  struct Request {
    std::string id;
    Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)> reply;
    Engine::Delegate<void()> failure;
  };
  // Declared before the hook that fills it, so the list exists before the hook is set and outlives
  // it on destruction.
  std::vector<Request> requests;
  // Takes the place of the profile request. It only records the call, so the fight stays pending
  // until a test uses one of the stored delegates.
  NeighbourEntry<void(const std::string&, Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)>,
                      Engine::Delegate<void()>)>
      profile{StarterNeighbours::RequestPlayerProfile,
              [this](const std::string& id, Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)> reply,
                     Engine::Delegate<void()> failure) { requests.push_back({id, reply, failure}); }};
  Testing::LogCapture logs;
};

TEST_F(Old3v3Search, TheCandidatesAreTheEntriesNearThePlayersLevelOrTheNearestOnes) {
  struct Case {
    const char* name;
    const char* poolMin;
    // The pool counts the nearest entries before any are ruled out. With 3 it takes the player,
    // the last opponent and near-high at distance 4; the first two drop out, so a single entry is
    // added.
    const char* pool;
    std::vector<std::string> candidates;  // in draw order
  };
  // Level 50: 45 and 54 lie in the window from 80 % to 110 %, 35 and 60 do
  // not; the last opponent is never one of the window's.
  const std::vector<OPLUX::Ranking> rankings = {Entry("low", 35),       Entry("me", 50, true), Entry("near-low", 45),
                                                Entry("last", 50),     Entry("near-high", 54), Entry("high", 60)};
  const Case cases[] = {
      {"the window alone", "0", "15", {"near-low", "near-high"}},
      // Topped up in order of nearness: the window's entries come again,
      // the player and the last opponent never.
      {"topped up", "15", "15", {"near-low", "near-high", "near-high", "near-low", "high", "low"}},
      {"topped up from a small pool", "15", "3", {"near-low", "near-high", "near-high"}},
  };
  // Once is enough for all cases: no request is answered in this test, so no search gets as far as
  // storing a new last opponent.
  SharedManager::lastOpponent = "last";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_PVP_OPPONENTS_POOL_MIN"] = c.poolMin;
    remote.remote["_GAME_PVP_OPPONENTS_POOL"] = c.pool;
    // Each search draws one candidate, so a search is run for every index to read the whole list
    // in its order.
    for (size_t pick = 0; pick < c.candidates.size(); ++pick) {
      Search(rankings, static_cast<int32_t>(pick));
      EXPECT_EQ(RequestedIds(), std::vector<std::string>{c.candidates[pick]}) << pick;
    }
    logs.Clear();
    // 99 lies beyond any of these lists, and the logged range gives away its length: Range(0, 6)
    // for the six entries of the topped up case. That rules out candidates past the expected ones.
    Search(rankings, 99);
    EXPECT_TRUE(logs.Contains("outside Range(0, " + std::to_string(c.candidates.size()) + ")"));
    EXPECT_FALSE(FightRequested()) << "the fight waits for the profile";
  }
}

TEST_F(Old3v3Search, WithOnlyThePlayerAndTheLastOpponentTheLastOpponentIsFoughtAgain) {
  SharedManager::lastOpponent = "last";
  // Level 48 lies inside the window, but the entry is barred as the last opponent. It comes back
  // only because nobody else is left.
  Search({Entry("me", 50, true), Entry("last", 48)}, 0);
  EXPECT_EQ(RequestedIds(), std::vector<std::string>{"last"});
}

TEST_F(Old3v3Search, WithoutAnEntryToDrawTheFightIsAgainstARandomOpponent) {
  struct Case {
    const char* name;
    std::vector<OPLUX::Ranking> rankings;
    bool playerRanked;
    // With a pool of 1 the nearest entry is taken, which is the player at distance 0, and then
    // ruled out. Level 100 is past the window's end at 55, so no candidate remains.
    const char* pool;
  };
  const Case cases[] = {
      // The one entry the pool takes is the player's own.
      {"an empty candidate list", {Entry("me", 50, true), Entry("far", 100)}, true, "1"},
      {"the player alone", {Entry("me", 50, true)}, true, "15"},
      {"the player unranked", {Entry("a", 50), Entry("b", 50)}, false, "15"},
  };
  // With only the first hero unlocked the mirrored team has one member, which FoughtTheMirror
  // needs.
  SetParty(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_PVP_OPPONENTS_POOL"] = c.pool;
    // The rank is not put back, so the unranked case has to stay last. Its two entries match the
    // player's old level and still are not drawn without a rank to compare with.
    if (!c.playerRanked) shared->playerRank.reset();
    Search(c.rankings, 0);
    // Without a candidate no profile may be asked for; the fight starts straight from the search
    // step.
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(FoughtTheMirror());
    EXPECT_EQ(CurrentFight::opponentName, "Guest_12345");
    EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
  }
}

TEST_F(Old3v3Search, TheGuestsNumberRunsFrom10000To99998) {
  for (const auto& [drawn, name] : {std::pair{10000, "Guest_10000"}, std::pair{99998, "Guest_99998"}}) {
    random->PushInt(drawn);
    shared->StartOld3v3PvPGame({});
    host->StepSeconds(1.1);
    EXPECT_EQ(CurrentFight::opponentName, name);
  }
  logs.Clear();
  // The upper bound is exclusive, so 99998 is the last number allowed and 99999 is reported as
  // outside the range.
  random->PushInt(99999);
  shared->StartOld3v3PvPGame({});
  host->StepSeconds(1.1);
  EXPECT_TRUE(logs.Contains("outside Range(10000, 99999)"));
}

TEST_F(Old3v3Search, TheProfilesStoredPartyIsFoughtCutToThePlayersUnlockedHeroes) {
  Testing::PvpSessionStandIn pvp;
  struct Case {
    const char* name;
    bool othersUnlocked;
    // The cut needs both this switch and locked heroes: one unlocked hero gives a team of 1 with
    // it on, and the stored party keeps all 3 with it off.
    const char* oneCharacter;
    size_t team;
  };
  const Case cases[] = {
      {"only the first hero unlocked, the reduction on", false, "true", 1},
      {"all heroes unlocked", true, "true", 3},
      {"the reduction off", false, "false", 3},
  };
  const std::vector<std::pair<EnumClass, std::string>> stored = {{EnumClass::Spearman, Look(EnumClass::Spearman)},
                                                                 {EnumClass::Archer, Look(EnumClass::Archer)},
                                                                 {EnumClass::Mage, Look(EnumClass::Mage)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetParty(c.othersUnlocked);
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneCharacter;
    // The previous case stored opp-7 here. Left in place, it would bar the only entry from the
    // window, and the search would reach it just through the fallback.
    SharedManager::lastOpponent.clear();
    // Set to another type on purpose, so that QuickMatch further down has to come from the search.
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    const int32_t counter = VARNSaveLoadManager::Instance().GetInt(SharedManager::Old3v3CounterKey, 0);
    Search({Entry("me", 50, true), Entry("opp-7", 50)}, 0);
    // The search step has already run, but the fight must not start before the profile arrives.
    ASSERT_FALSE(FightRequested());
    Reply(Party(stored));

    EXPECT_EQ(CurrentFight::opponentName, "Ilsa");
    EXPECT_EQ(CurrentFight::opponentID, "opp-7");
    const Engine::JsonValue& team = CurrentFight::ForcedEnemiesJSON;
    ASSERT_EQ(team.Size(), c.team);
    // A cut team keeps the front of the stored party, so the order is checked against the same
    // index.
    for (size_t i = 0; i < c.team; ++i) {
      EXPECT_EQ(team[i]["Class"].AsString(), std::to_string(static_cast<int32_t>(stored[i].first))) << i;
      // The stored skeleton was text, and the enemy record has to carry it as a number, while the
      // class stays text.
      EXPECT_TRUE(team[i]["Skeleton"].IsNumber()) << i;
      EXPECT_EQ(std::to_string(team[i]["Skeleton"].AsInt(-1)), stored[i].second) << i;
    }
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt(SharedManager::Old3v3CounterKey, 0), counter + 1);
    EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
    EXPECT_EQ(SharedManager::lastOpponent, "opp-7");
    EXPECT_TRUE(FightRequested());
    RunLoadingJob();
    EXPECT_FALSE(pvp.Shown());
  }
}

TEST_F(Old3v3Search, AProfileWithoutASoundPartyOrAFailedRequestFightsARandomOpponent) {
  struct Case {
    const char* name;
    std::string customData;
    bool withUserData;
    // An absent or empty party is an ordinary case and logs nothing. One that is there but
    // malformed logs a single error.
    size_t errors;
  };
  // Kept for the cancel at the end: this party could be fought, so only the cancel can explain why
  // no fight follows.
  const std::string sound = Party({{EnumClass::Spearman, Look(EnumClass::Spearman)}});
  // One bad record spoils the whole party: in the last row the spearman is sound, yet the archer's
  // unreadable body leads to the mirror.
  const Case cases[] = {
      {"no user data", "", false, 0},
      {"no custom data", "", true, 0},
      {"an empty list", "[]", true, 0},
      {"no list of records", "this is not a party", true, 1},
      {"a list of texts", R"(["a","b"])", true, 1},
      {"a record without a body", Party({{EnumClass::Spearman, ""}}), true, 1},
      {"a body that is no number", Party({{EnumClass::Spearman, Look(EnumClass::Spearman)}, {EnumClass::Archer, "tall"}}),
       true, 1},
  };
  SetParty(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Search({Entry("me", 50, true), Entry("opp-7", 50)}, 0);
    // Cleared after the search, so only errors logged while the reply is handled are counted.
    logs.Clear();
    Reply(c.customData, c.withUserData);
    EXPECT_TRUE(FoughtTheMirror());
    EXPECT_EQ(logs.Count(Engine::LogType::Error), c.errors);
  }

  // A failed request, and a cancel while the request is out.
  Search({Entry("me", 50, true), Entry("opp-7", 50)}, 0);
  requests[0].failure();
  EXPECT_TRUE(FoughtTheMirror());
  Search({Entry("me", 50, true), Entry("opp-7", 50)}, 0);
  // The cancel arrives between the request and its answer, so the reply has to check the flag
  // again before it starts anything.
  shared->cancelSearchOpponent = true;
  Reply(sound);
  EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
  // The guest's name from the search step stays, which shows that the late reply did not even fill
  // in the opponent.
  EXPECT_EQ(CurrentFight::opponentName, "Guest_12345");
}

}  // namespace
