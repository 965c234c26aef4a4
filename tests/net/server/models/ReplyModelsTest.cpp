// Reply payloads bound into their models: comma-separated league
// thresholds, ranks read under either of two paths, write-only profile
// keys, alternative list keys and the challenge look-ups by category.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "net/server/api/Configuration.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/CardGameArgs.h"
#include "net/server/models/FriendArgs.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "net/server/models/ProfileArgs.h"
#include "net/server/models/RankingArgs.h"
#include "net/server/models/RewardArgs.h"
#include "net/server/models/SessionArgs.h"

namespace {

using namespace OPLUX;

// Returns the whole bind result, not just the value, so that a test can check a refusal and its
// error. A parse failure is recorded separately, which keeps malformed test text from passing for
// a refused reply.
template <class T>
JsonBindResult<T> Bind(const std::string& json) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(json);
  EXPECT_TRUE(read.ok) << json;
  return JsonSerializer::Deserialize<T>(read.value);
}

class ReplyModelsTest : public ::testing::Test {
 protected:
  // Runs after each test, also when an ASSERT ended it early, so run-wide state does not carry
  // over.
  void TearDown() override { Engine::RunWideState::Reset(); }
};

// A session or player id longer than any the server gives refuses the
// whole reply, so it is neither kept nor posted back with later requests.
TEST_F(ReplyModelsTest, ASessionOrPlayerIdLongerThanAnyIdRefusesTheReply) {
  // 256 is the longest length accepted and 257 the first refused. The shortest id and one of
  // 1,048,576 characters cover the far ends.
  for (const size_t length : {1u, 256u, 257u, 1u << 20}) {
    SCOPED_TRACE(length);
    const std::string id(length, 'a');
    const bool fits = length <= 256;
    const auto session = Bind<StartSessionArgs>(R"({"sessid":")" + id + R"("})");
    EXPECT_EQ(session.ok(), fits) << session.error;
    // The value is read only when the reply fits, because a refused reply has no record to
    // dereference.
    if (fits) EXPECT_EQ(session.value->sessionId, id);
    // The same limit is checked on a second reply type, where the id comes with another key that
    // is valid by itself.
    const auto guest = Bind<GetGuestIdArgs>(R"({"GId":")" + id + R"(","Pub":"p"})");
    EXPECT_EQ(guest.ok(), fits) << guest.error;
    if (fits) EXPECT_EQ(guest.value->guestId, id);
  }
}

TEST_F(ReplyModelsTest, LeagueThresholdsAreReadFromCommaSeparatedText) {
  // The thresholds sit inside "Config" but land directly on the reply record, in the order
  // written. The neighbouring keys hold a number, a list and an object, and must not disturb the
  // binding.
  auto bound = Bind<GetApplicationInfoArgs>(R"({"Config":{"Leagues":"100,200,300","Id":7,"IPF":[1],"RCats":{}}})");
  ASSERT_TRUE(bound.ok()) << bound.error;
  EXPECT_EQ(bound.value->leagueThresholds, (std::vector<int32_t>{100, 200, 300}));

  // An empty text leaves what was there.
  GetApplicationInfoArgs kept;
  // Starts from a filled record and reads into it directly, because Bind makes a new one and would
  // have nothing to preserve.
  kept.leagueThresholds = {5, 6};
  DescribeJson(std::type_identity<GetApplicationInfoArgs>{})
      .Read(&kept, Engine::JsonReader::Parse(R"({"Config":{"Leagues":""}})").value);
  EXPECT_EQ(kept.leagueThresholds, (std::vector<int32_t>{5, 6}));

  // A piece that is no integer fails the whole reply.
  auto broken = Bind<GetApplicationInfoArgs>(R"({"Config":{"Leagues":"100,x,300","WE":4}})");
  EXPECT_FALSE(broken.ok());
  EXPECT_FALSE(broken.value);
}

TEST_F(ReplyModelsTest, AnApplicationInfoReplyFillsItsRecordsAndLeavesMissingOnesNone) {
  auto bound = Bind<GetApplicationInfoArgs>(R"({
    "Config":{"CurrentTime":1700000000,"EndOfTime":90,"WE":13,"MyRegion":"eu",
      "CustomQueues":[{"Name":"liveops","WeekMode":"w","WE":12,"EndOfTime":600}],
      "ResetHighscoresMulti":[{"Name":"trophies","EndOfTime":30,"WE":2,"threshold":5}],
      "ClanWars":{"Name":"cw","CurrentEvents":"a,,b,"},
      "UsersLeagues":{"WE":3,"PromConfig":{"allow_promotion_manually":true,
        "leagues":[{"id":1,"promotion_ranges":{"up":[{"from":1,"to":3,"promotion":1}]}}]}}},
    "event_league_config":{"current_event_week":4,"event_category":"ev","time_to_change_state":50}})");
  ASSERT_TRUE(bound.ok()) << bound.error;
  // Refers into the bound result, which therefore has to stay alive until the end of the test.
  const GetApplicationInfoArgs& info = *bound.value;
  EXPECT_EQ(info.currentTime, 1700000000);
  EXPECT_EQ(info.forcedRegion, "eu");
  // The left side guards the right: the size is read only if the list is present.
  ASSERT_TRUE(info.customQueues && info.customQueues->size() == 1);
  EXPECT_EQ((*info.customQueues)[0].name, "liveops");
  EXPECT_EQ((*info.customQueues)[0].timeLeft, 600);
  ASSERT_TRUE(info.highscoreResetMulti && info.highscoreResetMulti->size() == 1);
  EXPECT_EQ((*info.highscoreResetMulti)[0].name, "trophies");
  EXPECT_EQ((*info.highscoreResetMulti)[0].threshold, 5) << "the base record's members";
  ASSERT_TRUE(info.clanWarsInfo);
  // "a,,b," has an empty piece in the middle and one after the last comma. Both are dropped,
  // leaving two names.
  EXPECT_EQ(info.clanWarsInfo->currentEvent, (std::vector<std::string>{"a", "b"}));
  // Presence is checked from the outside in, because the next line dereferences both levels.
  ASSERT_TRUE(info.usersLeagues && info.usersLeagues->promotionConfig);
  const auto& promotion = *info.usersLeagues->promotionConfig;
  EXPECT_TRUE(promotion.allowPromotionManualy);
  ASSERT_EQ(promotion.leagues.size(), 1u);
  // The "up" list nested in "promotion_ranges" becomes a field of the league itself.
  ASSERT_EQ(promotion.leagues[0].promotionRangesUp.size(), 1u);
  EXPECT_EQ(promotion.leagues[0].promotionRangesUp[0].to, 3);
  ASSERT_TRUE(info.eventLeagueConfig);
  EXPECT_EQ(info.eventLeagueConfig->currentEventWeek, 4);
  EXPECT_EQ(info.eventLeagueConfig->timeToChangeState, 50);
  // Records whose keys were not sent stay unset, and a list that was not sent stays empty, so a
  // caller can tell a missing record from one that arrived with default values.
  EXPECT_FALSE(info.highscoreReset);
  EXPECT_FALSE(info.velbrakArenaInfos);
  EXPECT_TRUE(info.leagueRewards.empty());
}

TEST_F(ReplyModelsTest, ScoreRanksAreReadUnderEitherPathAndStayUnsetWithout) {
  struct Case {
    const char* json;
    int32_t global, oldGlobal, country, oldCountry;
  };
  // -1 means no rank was sent. "is" gives the current rank and "was" the old one, under "G" for
  // global and "Co" for country. The last row uses the other path, "CC", and sends half of each
  // pair: global has only its current rank 7 and country only its old rank 9, so the remaining two
  // stay -1 independently.
  const Case cases[] = {
      {R"({"SAD":"x"})", -1, -1, -1, -1},
      {R"({"HC":{"G":{"is":3,"was":5},"Co":{"is":1,"was":2}}})", 3, 5, 1, 2},
      {R"({"CC":{"G":{"is":7},"Co":{"was":9}}})", 7, -1, -1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto bound = Bind<ReportScoreArgs>(c.json);
    ASSERT_TRUE(bound.ok()) << bound.error;
    EXPECT_EQ(bound.value->globalRank, c.global);
    EXPECT_EQ(bound.value->oldGlobalRank, c.oldGlobal);
    EXPECT_EQ(bound.value->countryRank, c.country);
    EXPECT_EQ(bound.value->oldCountryRank, c.oldCountry);
  }
}

TEST_F(ReplyModelsTest, ProfileFlagsComeFromWriteOnlyKeysAndTheStatus) {
  struct Case {
    const char* json;
    bool restricted;
    bool online;
  };
  // Only an "RI" of 1 restricts invitations; 0 and 2 both leave the flag false. The status is
  // accepted as a word in either case or as a number, and 2 reads as not online, like "OFFLINE".
  // The last row sends no status at all and counts as online.
  const Case cases[] = {
      {R"({"PP":{"RI":1,"Status":"playing"}})", true, true},
      {R"({"PP":{"RI":0,"Status":2}})", false, false},
      {R"({"PP":{"RI":2,"Status":"OFFLINE"}})", false, false},
      {R"({"PP":{"Elos":{"a":1},"Leag":[1]}})", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto bound = Bind<GetPlayerProfileArgs>(c.json);
    ASSERT_TRUE(bound.ok()) << bound.error;
    EXPECT_EQ(bound.value->invitationRestrictions, c.restricted);
    EXPECT_EQ(bound.value->isOnline(), c.online);
  }
  // "UD" appears twice, once for the player and once for the clan member. Each has to end up in
  // its own record, which the differing "CD" texts and the avatar make visible.
  auto full = Bind<GetPlayerProfileArgs>(
      R"({"PP":{"Id":"p1","N":"Ilsa","Ulvl":12,"UD":{"A":3,"CD":"party"},"Hs":{"open":{"Sc":1.5}}},
          "CUP":{"UD":{"CD":"clan party"}},"RD":{"realm_id":4,"realm_changed_count":1}})");
  ASSERT_TRUE(full.ok()) << full.error;
  EXPECT_EQ(full.value->nickName, "Ilsa");
  EXPECT_EQ(full.value->level, 12);
  ASSERT_TRUE(full.value->userData);
  EXPECT_EQ(full.value->userData->avatarId, 3);
  // Highscores are looked up by the key they were sent under.
  EXPECT_EQ(full.value->highscores.at("open").score, 1.5f);
  ASSERT_TRUE(full.value->clanMemberData.userData);
  // The custom data is kept as a JSON value, so it is read as a string explicitly.
  EXPECT_EQ(full.value->clanMemberData.userData->customData.AsString(), "clan party");
  EXPECT_EQ(full.value->clanMemberData.userData->avatarId, -1) << "no avatar chosen";
  ASSERT_TRUE(full.value->realmData);
  EXPECT_EQ(full.value->realmData->realmId, 4);
}

TEST_F(ReplyModelsTest, ARankingListBindsTheSameUnderEitherKey) {
  // Each form uses its own pair of keys, "Hs" with "E" and "Ll" with "EndOfTime". Everything else
  // is equal, so one set of checks serves both.
  const char* forms[] = {
      R"({"Hs":[{"Id":"a","Lvl":3},{"Id":"b"}],"E":40,"Tot":2})",
      R"({"Ll":[{"Id":"a","Lvl":3},{"Id":"b"}],"EndOfTime":40,"Tot":2})",
  };
  for (const char* json : forms) {
    SCOPED_TRACE(json);
    auto bound = Bind<GetRankingsArgs>(json);
    ASSERT_TRUE(bound.ok()) << bound.error;
    ASSERT_EQ(bound.value->rankings.size(), 2u);
    EXPECT_EQ(bound.value->rankings[0].id, "a");
    EXPECT_EQ(bound.value->rankings[0].userLevel, 3);
    EXPECT_EQ(bound.value->secondsToEnd, 40);
    EXPECT_EQ(bound.value->totalRecordsCount, 2);
  }
  // The list works for another row type too: the rows bind as clans, while the list's own keys
  // behave as before.
  auto clans = Bind<RankingList<ClanRanking>>(R"({"Ll":[{"CN":"Wolves","Rk":2,"Rwd":{"COINS":30}}],"EndOfTime":5})");
  ASSERT_TRUE(clans.ok()) << clans.error;
  ASSERT_EQ(clans.value->rankings.size(), 1u);
  const ClanRanking& row = clans.value->rankings[0];
  EXPECT_EQ(row.ClanName, "Wolves");
  EXPECT_EQ(row.realRank(), 1) << "rank - 1 without \"SO\"";
  EXPECT_EQ(row.RewardAmount(), 30);
  // The reward has "COINS" but no "COINS2", and a missing currency counts as 0.
  EXPECT_EQ(row.SecondaryRewardAmount(), 0);
  EXPECT_EQ(clans.value->secondsToEnd, 5);
}

TEST_F(ReplyModelsTest, ChallengeTotalsAreLookedUpByCategoryAndFilter) {
  // The player's own row is recognised by this id, so it has to be known before the totals are
  // bound and asked.
  Configuration::SetPlayerId("me");
  // "All" is an object, not a list. Each of its keys becomes the category name of one entry, and
  // the entries keep the order sent, so "b" is at index 1.
  auto bound = Bind<GetChallengesTotalArgs>(R"({"All":{
      "a":{"global":[{"Id":"x"}],"country":[{"Id":"y"}],"hp":1},
      "b":{"global":[{"Id":"me"}],"country":[{"Id":"b1"},{"Id":"b2"}],"glead":{"Id":"lead"}}}})");
  ASSERT_TRUE(bound.ok()) << bound.error;
  const GetChallengesTotalArgs& totals = *bound.value;
  ASSERT_EQ(totals.categories.size(), 2u);
  EXPECT_EQ(totals.categories[1].category, "b");
  const auto& country = totals.GetRanking("b", ChallengeRankingFilter::Country);
  ASSERT_EQ(country.size(), 2u);
  EXPECT_EQ(country[1].id, "b2");
  // An unknown category and a known category without the requested filter both give an empty list,
  // so a caller can loop over the result without checking first.
  EXPECT_TRUE(totals.GetRanking("c", ChallengeRankingFilter::Global).empty());
  EXPECT_TRUE(totals.GetRanking("a", ChallengeRankingFilter::Friends).empty());
  // The global list of "b" holds the row with the player's id, so the player's world ranking is
  // found there. The one of "a" holds only "x", so nothing is set.
  ASSERT_TRUE(totals.GetTotalRanking("b")->userWorldRanking);
  EXPECT_EQ(totals.GetTotalRanking("b")->userWorldRanking->id, "me");
  EXPECT_FALSE(totals.GetTotalRanking("a")->userWorldRanking);
  // "glead" supplies the global leader of the category. No leader was sent for the league filter,
  // so that look-up gives none.
  EXPECT_EQ(totals.GetLeader("b", ChallengeRankingFilter::Global)->id, "lead");
  EXPECT_FALSE(totals.GetLeader("b", ChallengeRankingFilter::League));
}

TEST_F(ReplyModelsTest, ARewardCheckKeepsItsRewardsAsTextInTheOrderSent) {
  // "COINS2" is sent before "COINS" and "world_boss" before "highscore", so sorting the keys by
  // name would change the text at both levels.
  auto bound = Bind<CheckRewardArgs>(
      R"({"Rwd":{"world_boss":{"COINS2":5,"COINS":40},"highscore":{"COINS":7}},"RwdBoss":{"type":"ogre","lvl":3},
          "RwdICat":[{"Rk":2,"Range":[1,2.5]}],"RwdC":"d1","E":30})");
  ASSERT_TRUE(bound.ok()) << bound.error;
  const CheckRewardArgs& check = *bound.value;
  // The same rewards are also bound into nested maps, first by source and then by currency.
  EXPECT_EQ(check.rewards.at("world_boss").at("COINS"), 40);
  EXPECT_EQ(check.rewardsJson, R"({"world_boss":{"COINS2":5,"COINS":40},"highscore":{"COINS":7}})");
  ASSERT_TRUE(check.bossReward);
  EXPECT_EQ(check.bossReward->level, 3);
  // Only a fragment is searched for, so the check does not depend on how the rest of the boss text
  // is laid out.
  EXPECT_NE(check.bossRewardJson.find(R"("type":"ogre")"), std::string::npos) << check.bossRewardJson;
  ASSERT_EQ(check.categoryRewardsInfo.size(), 1u);
  // Whole and fractional numbers may be mixed in one range. Comparing exactly works because 1 and
  // 2.5 have exact float values.
  EXPECT_EQ(check.categoryRewardsInfo[0].range, (std::vector<float>{1, 2.5f}));
  EXPECT_EQ(check.secondsToEnd, 30);

  auto empty = Bind<CheckRewardArgs>(R"({"RwdC":"d2"})");
  ASSERT_TRUE(empty.ok()) << empty.error;
  // Without rewards the text is an empty JSON object, not an empty string, so it can still be
  // parsed as JSON.
  EXPECT_EQ(empty.value->rewardsJson, "{}");
  EXPECT_EQ(empty.value->bossRewardJson, "{}");
}

TEST_F(ReplyModelsTest, FriendsBindTheirStatusAndPlatformByNameOrNumber) {
  // The first friend uses words for status and platform and the second uses numbers, so each field
  // is covered in both forms. The level of the first exceeds 32 bits and has to arrive uncut.
  auto bound = Bind<GetFriendsArgs>(
      R"({"Fs":[{"Id":"f1","Nnam":"Ava","USt":"offline","Pm":"android","IG":true,"Lvl":9000000000},
                {"Id":"f2","USt":3,"Pm":5}]})");
  ASSERT_TRUE(bound.ok()) << bound.error;
  ASSERT_EQ(bound.value->friends.size(), 2u);
  EXPECT_EQ(bound.value->friends[0].status, UserStatus::Offline);
  EXPECT_EQ(bound.value->friends[0].playerPlatform, Ranking::PlayerPlatform::Android);
  EXPECT_EQ(bound.value->friends[0].level, 9000000000);
  EXPECT_EQ(bound.value->friends[1].status, UserStatus::Playing);
  EXPECT_EQ(bound.value->friends[1].playerPlatform, Ranking::PlayerPlatform::Facebook);
}

TEST_F(ReplyModelsTest, ADerivedReplyFillsItsBasesMembersToo) {
  // The keys of the derived record and of its bases sit side by side in one JSON object, and a
  // single bind has to fill them all.
  auto bound = Bind<CompleteTutorialArgs>(
      R"({"player_tutorial_completed":true,"player_gems":12,"achiv_rewards_data":[{"reward_type":1,"reward_amount":5}],
          "dust_left":3,"arena":{"win_streak":4},"user_statistics":{"season_statistics":{"best":9},
          "sub_reward":{"reward_each_n_day":7,"rewards":{"packs":2}}}})");
  ASSERT_TRUE(bound.ok()) << bound.error;
  const CompleteTutorialArgs& reply = *bound.value;
  EXPECT_TRUE(reply.tutorialCompleted);
  EXPECT_EQ(reply.gems, 12);
  // These rewards come from "achiv_rewards_data". The "rewards" key inside "sub_reward" fills a
  // different record, checked last.
  ASSERT_EQ(reply.rewards.size(), 1u);
  EXPECT_EQ(reply.rewards[0].amount, 5);
  EXPECT_EQ(reply.dustLeft, 3);
  ASSERT_TRUE(reply.arena);
  EXPECT_EQ(reply.arena->winSteak, 4);
  // The && chain stops at the first missing record, so neither inner record is reached through an
  // empty outer one.
  ASSERT_TRUE(reply.userStatistics && reply.userStatistics->score && reply.userStatistics->subReward);
  // "season_statistics" is bound to the score record and its "best" to bestScore.
  EXPECT_EQ(reply.userStatistics->score->bestScore, 9);
  ASSERT_TRUE(reply.userStatistics->subReward->rewards);
  EXPECT_EQ(reply.userStatistics->subReward->rewards->packs, 2);
}

}  // namespace
