// The player's match statistics in the client's data container: the
// counters and streaks, the stored forms old and new, a configured record
// type, and the rank movement per score category.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerStats.h"
#include "net/server/PlayerProfile.h"
#include "net/server/Statistics.h"
#include "net/server/Xor.h"
#include "net/server/json/JsonSerializer.h"
#include "tests/net/server/StoredProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OPLUX::Statistics;
using OPLUX::Stats;

// Checks how match results become a stored record and how that record is read back. Results go in
// through the static calls on Statistics, which read the record, change it and store it again; the
// tests then look at what GetStats returns and at the raw properties in the client's container.
// Three stored forms exist side by side, so Put, StoredText and StoredRecord reach the properties
// directly, past the reading order under test. The fixture resets the run-wide state around each
// of its tests, because the counters, the registered types and the configuration are static. The
// rank movement test at the end uses no core and keeps its ranks in memory.
class StatisticsTest : public Quenthal::Testing::StoredProfileFixture {
 protected:
  static void Put(const std::string& key, const std::string& value) {
    Data().SetPropertyValue<std::string>(key, value, Container());
  }
  // Asked without making the property, which would make it present.
  static std::optional<std::string> StoredText(const std::string& key) {
    // An absent property gives nullopt while a cleared one gives an empty string; the tests on the
    // older forms depend on telling the two apart.
    if (!Data().ContainsPropertyKey(key)) return std::nullopt;
    return Data().GetPropertyValue<std::string>(key, "", Container());
  }
  // The newest stored form, unscrambled.
  static std::string StoredRecord() {
    // The record is kept as bytes, and this XOR overload turns them back into text. With nothing
    // stored, the empty default comes back as an empty text.
    return OPLUX::Xor::XOR(Data().GetPropertyValue<std::vector<uint8_t>>(Statistics::StatsKey, {}, Container()));
  }
};

TEST_F(StatisticsTest, NothingStoredGivesAZeroedRecord) {
  // A missing record is not a failure: it gives a real object full of zeros. A null pointer is
  // kept for a stored record that cannot be read.
  const std::unique_ptr<Stats> stats = Statistics::GetStats();
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->wins + stats->loses + stats->draws + stats->consecutiveWins + stats->bestConsecutiveWins +
                stats->consecutiveLoses,
            0);
  EXPECT_EQ(stats->totalWinnings(), 0);
  EXPECT_EQ(stats->matches(), 0);
  // With no matches the share of wins is 0 rather than the result of dividing zero by zero.
  EXPECT_EQ(stats->winsPercentageNormalized(), 0.0f);
}

TEST_F(StatisticsTest, WinsLossesAndDrawsKeepTheStreaks) {
  int saves = 0;
  Statistics::StatsSaved += [&] { ++saves; };
  Statistics::Win();
  Statistics::Win();
  Statistics::Win();
  // Three wins bring both the current and the best streak to 3. This loss ends the current one and
  // starts a losing streak, and the next win sets the winning streak to 1 and the losing streak
  // back to 0, while the best stays at 3.
  Statistics::Lose();
  Statistics::Win();
  std::unique_ptr<Stats> stats = Statistics::GetStats();
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->wins, 4);
  EXPECT_EQ(stats->loses, 1);
  EXPECT_EQ(stats->consecutiveWins, 1);
  EXPECT_EQ(stats->bestConsecutiveWins, 3);
  EXPECT_EQ(stats->consecutiveLoses, 0);
  EXPECT_EQ(stats->matches(), 5);
  // Four wins in five matches give 4 / 5 = 0.8, a fraction and not a number out of 100.
  EXPECT_FLOAT_EQ(stats->winsPercentageNormalized(), 0.8f);
  // One event for each recorded result: five calls, five saves.
  EXPECT_EQ(saves, 5);

  Statistics::Draw(false);
  stats = Statistics::GetStats();
  EXPECT_EQ(stats->draws, 1);
  EXPECT_EQ(stats->consecutiveWins, 1) << "a draw that does not break keeps the streaks";
  // The loss leaves a losing streak of one, so the zero expected after the breaking draw shows
  // that such a draw ends losing streaks too.
  Statistics::Lose();
  Statistics::Draw(true);
  stats = Statistics::GetStats();
  EXPECT_EQ(stats->draws, 2);
  EXPECT_EQ(stats->consecutiveWins, 0);
  EXPECT_EQ(stats->consecutiveLoses, 0);
  EXPECT_EQ(stats->bestConsecutiveWins, 3);
}

TEST_F(StatisticsTest, TheRecordIsStoredScrambledAsItsJsonAndANegativeWinningsWrapsAt32Bits) {
  Stats stats;
  stats.wins = 2;
  stats.SetTotalWinnings(-1);
  // Winnings do not come back negative: -1 reads as 4294967294, which is 2^32 - 2, while a small
  // positive amount such as 12 returns unchanged.
  EXPECT_EQ(stats.totalWinnings(), 4294967294LL);
  stats.SetTotalWinnings(12);
  EXPECT_EQ(stats.totalWinnings(), 12);
  Statistics::SetStats(stats);
  // Parsing the unscrambled property, instead of calling GetStats, pins the short key names that
  // records already on devices use. Renaming one would lose that counter for them.
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(StoredRecord());
  ASSERT_TRUE(read.ok) << StoredRecord();
  EXPECT_EQ(read.value["W"].AsInt(), 2);
  EXPECT_EQ(read.value["TW"].AsInt64(), 12);
  // These counters are all zero here, so this shows that zeros are written out and not skipped.
  for (const char* key : {"L", "D", "CW", "BCW", "CL"}) EXPECT_TRUE(read.value.Has(key)) << key;
  EXPECT_EQ(Statistics::GetStats()->totalWinnings(), 12);
}

TEST_F(StatisticsTest, TheStoredRecordSurvivesACoreRestart) {
  Statistics::Win();
  Statistics::Lose();
  bool saved = false;
  // The save reports through a callback, so the host has to run until it arrives. A failed save
  // leaves the flag false and the wait below fails, instead of the restart losing the record
  // unnoticed.
  Data().SaveImmediately(Container(), [&](const std::string&, bool ok) { saved = ok; });
  ASSERT_TRUE(core.Host().RunUntil([&] { return saved; }, 100));
  // Shutting down and starting up both finish later, while the host runs. Each is waited for, so
  // that the second start does not overlap the first core's end.
  Orvandel::Core::Deinitialize();
  ASSERT_TRUE(core.Host().RunUntil([] { return !Orvandel::Core::IsInitialized(); }, 100));
  Orvandel::Core::Initialize();
  ASSERT_TRUE(core.Host().RunUntil([] { return Orvandel::Core::IsInitialized(); }, 200));
  // Asked before GetStats, so a record that was not loaded again shows up as a missing key and not
  // just as wrong counters.
  ASSERT_TRUE(Data().ContainsPropertyKey(Statistics::StatsKey));
  const std::unique_ptr<Stats> stats = Statistics::GetStats();
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->wins, 1);
  EXPECT_EQ(stats->loses, 1);
}

TEST_F(StatisticsTest, TheNewestStoredFormIsReadFirstAndTheOlderScrambledOneCleared) {
  const std::string newest = R"({"W":5,"L":1})";
  // The older form is a text scrambled with the 16-bit key from the profile, unlike the newest,
  // which is bytes scrambled with the per-install byte.
  const std::string older = OPLUX::ExtensionMethods::Xor(R"({"W":2})", OPLUX::PlayerProfile::smallXor());
  struct Case {
    const char* name;
    bool withNewest;
    bool withOlder;
    bool withOldest;
    int32_t wins;
  };
  // Each row drops the newest form still present, and the different win counts 5, 2 and 9 tell
  // which one was read. The last row must stay last, since the checks after the loop build on its
  // 9 wins.
  for (const Case& c : {Case{"all three", true, true, true, 5}, Case{"the two older", false, true, true, 2},
                        Case{"the oldest alone", false, false, true, 9}}) {
    SCOPED_TRACE(c.name);
    // Properties outlive a pass of the loop, so all three forms are removed before the case puts
    // in its own.
    for (const char* key : {Statistics::StatsKey, Statistics::EncryptedStatsKey, Statistics::PlainStatsKey})
      Data().RemoveProperty(key);
    if (c.withNewest)
      Data().SetPropertyValue<std::vector<uint8_t>>(Statistics::StatsKey, OPLUX::Xor::XOR(newest), Container());
    if (c.withOlder) Put(Statistics::EncryptedStatsKey, older);
    if (c.withOldest) Put(Statistics::PlainStatsKey, R"({"W":9})");
    const std::unique_ptr<Stats> stats = Statistics::GetStats();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->wins, c.wins);
    // Three outcomes: with the newest form present the older text is blanked but its key stays,
    // without the newest it is left as it was, and if it was never put in, the read does not
    // create it.
    const std::optional<std::string> left = c.withOlder ? std::optional<std::string>(c.withNewest ? "" : older)
                                                        : std::nullopt;
    EXPECT_EQ(StoredText(Statistics::EncryptedStatsKey), left);
  }
  // The first store moves the device to the newest form; the oldest stays.
  Statistics::Win();
  // Nine wins from the oldest form plus the one just recorded. The sum shows that the update
  // started from the old record and not from zeros.
  EXPECT_EQ(Statistics::GetStats()->wins, 10);
  EXPECT_EQ(StoredText(Statistics::PlainStatsKey), R"({"W":9})");
}

TEST_F(StatisticsTest, AnUnreadableStoredRecordGivesNoneAndIsNotOverwritten) {
  Quenthal::Testing::LogCapture logs;
  // Broken JSON, a text where a number belongs, and an array where an object belongs: each fails
  // at a different stage of reading, and each must give no record.
  for (const char* text : {"{\"W\":", R"({"W":"many"})", "[1]"}) {
    SCOPED_TRACE(text);
    Put(Statistics::PlainStatsKey, text);
    EXPECT_FALSE(Statistics::GetStats());
    // Win has to read before it can add. With no readable record it stores nothing, so the text
    // stays as it was and no newest form appears that would hide it.
    Statistics::Win();
    EXPECT_EQ(StoredText(Statistics::PlainStatsKey), text);
    EXPECT_FALSE(Data().ContainsPropertyKey(Statistics::StatsKey));
  }
  // A lower bound for the three texts together, as both GetStats and Win read each one and may
  // both log.
  EXPECT_GE(logs.Count(Engine::LogType::Error), 3u);
}

// A game's record with a counter of its own.
class GameStats : public Stats {
 public:
  int32_t perfectRounds = 0;
  Engine::JsonValue ToJsonValue() const override;
  void ReadJson(const Engine::JsonValue& object) override;
};

// The type_identity parameter carries no data; it only picks the overload for this record type.
// The model is built on the first call and shared afterwards, and Inherit adds the fields of
// Stats, without which wins would be missing from the round trip below.
const OPLUX::JsonModel& DescribeJson(std::type_identity<GameStats>) {
  static const OPLUX::JsonModel model = OPLUX::JsonModelBuilder<GameStats>("GameStats")
                                            .Field("perfectRounds", &GameStats::perfectRounds, {"PR"})
                                            .Inherit<Stats>();
  return model;
}

// Writing and reading go through the same model, so a field added there is covered in both
// directions.
Engine::JsonValue GameStats::ToJsonValue() const { return DescribeJson(std::type_identity<GameStats>{}).Write(this); }
void GameStats::ReadJson(const Engine::JsonValue& object) {
  DescribeJson(std::type_identity<GameStats>{}).Read(this, object);
}

TEST_F(StatisticsTest, AConfiguredRecordTypeMustDeriveDirectlyFromStats) {
  Statistics::RegisterGameStatsType({"Quenthal.GameStats", "OPLUX.Stats", [] { return std::make_unique<GameStats>(); }});
  // The factory makes a GameStats here as well, yet the type is refused: the registered base name
  // decides, not the C++ class that the factory returns.
  Statistics::RegisterGameStatsType({"Quenthal.Other", "System.Object", [] { return std::make_unique<GameStats>(); }});
  struct Case {
    const char* configured;
    const char* used;
    const char* error;  // nullptr: none
  };
  // An empty name means the default record and logs nothing. A name nobody registered also falls
  // back to the default, but with an error in which the type appears as null.
  const Case cases[] = {
      {"", "OPLUX.Stats", nullptr},
      {"Quenthal.GameStats", "Quenthal.GameStats", nullptr},
      {"Quenthal.Other", "OPLUX.Stats",
       "wrong stats type set in betting config. Quenthal.Other doesn't inherit from OPLUX.Stats"},
      {"Nowhere.Stats", "OPLUX.Stats", "wrong stats type set in betting config. null doesn't inherit from OPLUX.Stats"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    Quenthal::Testing::LogCapture logs;
    OPLUX::Client::Config().statsType = c.configured;
    EXPECT_EQ(Statistics::statsType().fullName, c.used);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_TRUE(logs.Contains(c.error));
    }
  }
  // The last case left an unregistered name in the configuration, so the accepted type is set
  // again before a record is stored.
  OPLUX::Client::Config().statsType = "Quenthal.GameStats";
  GameStats stats;
  stats.wins = 1;
  stats.perfectRounds = 3;
  Statistics::SetStats(stats);
  const std::unique_ptr<GameStats> back = Statistics::GetStats<GameStats>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->wins, 1);
  EXPECT_EQ(back->perfectRounds, 3);
  // UserData is a second way for a record to travel. It must hand back the configured type with
  // its own counter, not just the Stats part.
  OPLUX::UserData data;
  data.SetStats(stats);
  std::unique_ptr<Stats> carried = data.GetStats();
  ASSERT_TRUE(dynamic_cast<GameStats*>(carried.get()));
  EXPECT_EQ(dynamic_cast<GameStats&>(*carried).perfectRounds, 3);
}

TEST(MultiplayerStatsTest, MovementAccumulatesAcrossReportsUntilTheCategoryIsRefreshed) {
  using OPLUX::MultiplayerStats;
  const MultiplayerStats::Ranks unknown = MultiplayerStats::GetRanks("open");
  EXPECT_EQ(unknown.globalRank, -1);
  EXPECT_EQ(unknown.countryRank, -1);
  EXPECT_EQ(unknown.globalJump, 0);

  // After the category come the new and the previous global rank, then the same pair for the
  // country. Moving up counts as positive: 15 to 10 gives +5 and 10 to 8 adds 2, making 7, while
  // the country goes 90 to 100 for -10 and then 100 to 95 for +5, making -5.
  MultiplayerStats::SetRanks("open", 10, 15, 100, 90);
  MultiplayerStats::SetRanks("open", 8, 10, 95, 100);
  MultiplayerStats::Ranks ranks = MultiplayerStats::GetRanks("open");
  EXPECT_EQ(ranks.globalRank, 8);
  EXPECT_EQ(ranks.globalJump, 7);
  EXPECT_EQ(ranks.countryRank, 95);
  EXPECT_EQ(ranks.countryJump, -5);

  MultiplayerStats::SetRefreshFlag("open");
  MultiplayerStats::SetRefreshFlag("never reported");
  // The flag set above makes this report replace the sums instead of adding to them: 8 - 6 = 2 and
  // 95 - 95 = 0. The report also uses up the flag.
  MultiplayerStats::SetRanks("open", 6, 8, 95, 95);
  ranks = MultiplayerStats::GetRanks("open");
  EXPECT_EQ(ranks.globalJump, 2) << "only its own movement after a refresh";
  EXPECT_EQ(ranks.countryJump, 0);
  EXPECT_FALSE(ranks.resetJumpsFlag);
  // Flagging a category without any report does not give it a rank.
  EXPECT_EQ(MultiplayerStats::GetRanks("never reported").globalRank, -1);

  MultiplayerStats::SetRanks("arena", 3, 5);
  MultiplayerStats::SetRefreshFlags();
  EXPECT_TRUE(MultiplayerStats::GetRanks("arena").resetJumpsFlag);
  EXPECT_EQ(MultiplayerStats::GetRanks("arena").globalJump, 0) << "the three-argument form moves nothing";
  // Ranks live in run-wide state, so the reset forgets them. It also leaves nothing behind for
  // later tests, which matters as this one has no fixture.
  Engine::RunWideState::Reset();
  EXPECT_EQ(MultiplayerStats::GetRanks("open").globalRank, -1);
}

}  // namespace
