// Clan, clan-war, connection and card-game replies bound into their
// records: co-leaders given as a list, a lone object or neither, the words
// for a member's place, the opponent fields of a connection and its two room
// keys, the card game's levelling sums and its active deck.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "net/server/Clan.h"
#include "net/server/api/Configuration.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/CardDeckArgs.h"
#include "net/server/models/CardsConfigArgs.h"
#include "net/server/models/ClanArgs.h"
#include "net/server/models/ClanWarArgs.h"
#include "net/server/models/ConnectionData.h"
#include "net/server/models/ProfileArgs.h"

namespace {

using namespace OPLUX;

// A parse failure is recorded and the value is returned anyway, because ASSERT macros need a
// function returning void.
Engine::JsonValue Parse(const std::string& json) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(json);
  EXPECT_TRUE(read.ok) << json;
  return read.value;
}

// Binds text that is expected to be valid. On failure the error is recorded and a default T comes
// back, so the caller's checks still run and T must be default constructible. Checks that expect a
// refusal call Deserialize directly, since this helper would report it as a test failure.
template <class T>
T Bind(const std::string& json) {
  JsonBindResult<T> bound = JsonSerializer::Deserialize<T>(Parse(json));
  EXPECT_TRUE(bound.ok()) << bound.error;
  return bound.value.value_or(T{});
}

class ClanBattleCardModelsTest : public ::testing::Test {
 protected:
  // Runs after each test, also when an ASSERT ended it early, so a player id set in one test does
  // not decide who the opponent is in the next.
  void TearDown() override {
    Engine::RunWideState::Reset();
    Configuration::Clear();
  }
};

TEST_F(ClanBattleCardModelsTest, CoLeadersComeAsAListALoneObjectOrStayAsTheyWere) {
  // The second entry has no "CPos" and is still listed, in the order sent.
  const Clan two = Bind<Clan>(R"({"CId":"c1","CHR":[{"Id":"a","CPos":"heir"},{"Id":"b"}],"CT":2})");
  ASSERT_EQ(two.CoLeaders.size(), 2u);
  EXPECT_EQ(two.CoLeaders[0].PlayerID, "a");
  EXPECT_EQ(two.CoLeaders[0].PlayerRole, ClanMemberRole::CoLeader);
  EXPECT_EQ(two.CoLeaders[1].PlayerID, "b");
  EXPECT_EQ(two.ClanType, Clan::Type::Open);

  // A lone object is taken as a list of one.
  const Clan one = Bind<Clan>(R"({"CHR":{"Id":"solo"}})");
  ASSERT_EQ(one.CoLeaders.size(), 1u);
  EXPECT_EQ(one.CoLeaders[0].PlayerID, "solo");

  // A number (or no "CHR") leaves what the record held.
  Clan kept;
  kept.CoLeaders.resize(3);
  // Reads into an existing record, because Bind starts from a new one and could not show that the
  // three old entries survive. "CN" is sent along to show that the odd "CHR" does not stop the
  // other keys from binding.
  DescribeJson(std::type_identity<Clan>{}).Read(&kept, Parse(R"({"CHR":7,"CN":"Night"})"));
  EXPECT_EQ(kept.CoLeaders.size(), 3u);
  EXPECT_EQ(kept.ClanName, "Night");
  EXPECT_TRUE(Bind<Clan>(R"({"CN":"x"})").CoLeaders.empty());

  // A co-leader that does not bind fails the reply, like any other member.
  EXPECT_FALSE(JsonSerializer::Deserialize<Clan>(Parse(R"({"CHR":[{"T":"soon"}]})")).ok());
}

TEST_F(ClanBattleCardModelsTest, APlaceWordNamesTheSameRoleForAMemberAndAClanWarRow) {
  struct Case {
    const char* word;
    ClanMemberRole role;
  };
  // The match is exact and case-sensitive: "Leader" and the unknown "captain" both become Member.
  // That fallback needs a word to be present; a missing key gives None instead, as the last check
  // shows.
  const Case cases[] = {{"leader", ClanMemberRole::Leader},   {"heir", ClanMemberRole::CoLeader},
                        {"officer", ClanMemberRole::Elder},   {"member", ClanMemberRole::Member},
                        {"", ClanMemberRole::Member},         {"Leader", ClanMemberRole::Member},
                        {"captain", ClanMemberRole::Member}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::string word = std::string("\"") + c.word + "\"";
    EXPECT_EQ(Bind<ClanMember>(R"({"CPos":)" + word + "}").PlayerRole, c.role);
    // The same word goes through a second record under another key, so the two readings of a place
    // cannot drift apart unnoticed.
    const auto results = Bind<GetLastBattleResultsArgs>(R"({"CWUD":[{"CWUID":"p","CWSC":4,"CWUCR":)" + word +
                                                        R"(}],"CWUWL":2})");
    ASSERT_EQ(results.clanWarsUsersData.size(), 1u);
    EXPECT_EQ(results.clanWarsUsersData[0].userRole, c.role);
    EXPECT_EQ(results.clanWarsUsersData[0].score, 4);
    EXPECT_EQ(results.clanWarsWonLines, 2);
  }
  // No word at all leaves the member without a place.
  EXPECT_EQ(Bind<ClanMember>(R"({"Id":"x"})").PlayerRole, ClanMemberRole::None);
}

TEST_F(ClanBattleCardModelsTest, OnlyEldersAndMembersCountAsOnlineMembers) {
  // Statuses are sent both as names and as numbers. Status 2 does not count, which leaves out e1
  // and m1, while m3 sends no status and still counts: one elder plus two members make 3.
  const Clan clan = Bind<Clan>(R"({
    "CLD":{"Id":"l","USt":1},"CHR":[{"Id":"h","USt":"Active"}],
    "COFF":[{"Id":"e1","USt":2},{"Id":"e2","USt":3}],
    "CMEM":[{"Id":"m1","USt":2},{"Id":"m2","USt":4},{"Id":"m3"}],
    "Boss":{"lvl":3,"hp":12.5,"mbs":{"p":1.5}},"PaidFightsLeft":2})");
  // e2 playing, m2 waiting, m3 busy: three; the leader and co-leader are left out.
  EXPECT_EQ(clan.OnlineMembers(), 3);
  // The boss may be absent, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(clan.Boss);
  EXPECT_EQ(clan.Boss->level, 3);
  EXPECT_FLOAT_EQ(clan.Boss->damages.at("p"), 1.5f);
  EXPECT_FALSE(Bind<Clan>(R"({"CId":"C-1"})").Boss) << "a clan without a boss";
  EXPECT_EQ(clan.paidFightsLeft, 2);

  // Works on a copy, changing elders and members only. The leader and co-leader keep their
  // statuses, so a count of 0 shows that neither of them is included.
  Clan allAway = clan;
  for (auto& m : allAway.Elders) m.PlayerStatus = UserStatus::Offline;
  for (auto& m : allAway.Members) m.PlayerStatus = UserStatus::Offline;
  EXPECT_EQ(allAway.OnlineMembers(), 0);
}

TEST_F(ClanBattleCardModelsTest, AProfileCarriesItsClanMemberAndClan) {
  // Three separate objects feed one profile: "PP" the player, "CUP" the clan member and "CInfo"
  // the clan. GetPlayerData then gives the member in the common player form, with the level from
  // "Ulvl" and the avatar from "UD".
  const auto profile = Bind<GetPlayerProfileArgs>(
      R"({"PP":{"Id":"P-1"},"CUP":{"CPos":"officer","Ulvl":41,"UD":{"A":7}},"CInfo":{"CId":"C-9","MCt":12}})");
  EXPECT_EQ(profile.clanMemberData.PlayerRole, ClanMemberRole::Elder);
  EXPECT_EQ(profile.clanMemberData.GetPlayerData().level, 41);
  EXPECT_EQ(profile.clanMemberData.GetPlayerData().userData.avatarId, 7);
  ASSERT_TRUE(profile.clanData);
  EXPECT_EQ(profile.clanData->ClanID, "C-9");
  EXPECT_EQ(profile.clanData->MembersCount, 12);
}

TEST_F(ClanBattleCardModelsTest, AConnectionFillsItsOpponentInAnyOrderAndReadsEitherRoomKey) {
  // The opponent is worked out relative to this id, so it has to be set before opponentId is
  // asked. Here "O" is P-vex, which is not me, so the sender is the opponent.
  Configuration::SetPlayerId("P-me");
  for (const char* key : {"R", "Room"}) {
    SCOPED_TRACE(key);
    // The name and level come before the id and the clan name after it, so the opponent has to be
    // created by whichever of its keys arrives first and then filled by the rest.
    const auto data = Bind<HeroConnectionData>(std::string(R"({"N":"Vex","Ulvl":7,")") + key +
                                               R"(":"room-4","O":"P-vex","OCN":"Wolves","A":1,"UPow":900,
                                                  "EachHeroTrp":{"2":40}})");
    EXPECT_EQ(data.roomId, "room-4");
    EXPECT_EQ(data.state, ConnectionState::Play);
    ASSERT_NE(data.opponent(), nullptr);
    EXPECT_EQ(data.opponent()->name, "Vex");
    EXPECT_EQ(data.opponent()->id, "P-vex");
    EXPECT_EQ(data.opponent()->level, 7);
    EXPECT_EQ(data.opponent()->clanName, "Wolves");
    // "OCN" lands in two places, the opponent's own record and this field of the connection.
    EXPECT_EQ(data.opponentClanName, "Wolves");
    EXPECT_EQ(data.userPower, 900);
    EXPECT_EQ(data.eachHeroTrophies.at("2"), 40);
    EXPECT_EQ(data.opponentId(), "P-vex");
    EXPECT_FALSE(data.IsOpponentBot());
  }

  // The player as sender: the opponent is the receiver.
  GameConnectionData mine = Bind<GameConnectionData>(R"({"O":"P-me"})");
  // The receiver is set by hand after binding, so opponentId and IsOpponentBot have to answer from
  // the current fields. Both now follow the receiver's id, where the first half of the test
  // followed the sender's.
  mine.receiver = "g_fakebot12";
  EXPECT_EQ(mine.opponentId(), "g_fakebot12");
  EXPECT_TRUE(mine.IsOpponentBot());
  // With none of the opponent's keys sent, no opponent is created and the pointer stays null.
  EXPECT_EQ(Bind<GameConnectionData>(R"({"C":"x"})").opponent(), nullptr);
}

TEST_F(ClanBattleCardModelsTest, CardLevelsSumTheirStepsAndTheActiveDeckNeedsAnId) {
  const auto config = Bind<GetCardsConfigArgs>(
      R"({"exp_config":{"base_exp":10,"exp_per_lvl":5},"cards":[{"ID":4,"CardName":"Imp","Abilities":[{"AbilityID":2}]}],
          "reverse_config":{"red":{"cost":5,"default":true}}})");
  ASSERT_TRUE(config.experienceConfig);
  // Each level adds base_exp plus exp_per_lvl times that level. Level 1 adds 10 + 5 = 15, and
  // level 2 adds 10 + 10 = 20, which makes 35 in total; level 0 has no steps and stays 0.
  const std::vector<int64_t> expected = {0, 15, 35};
  for (int32_t level = 0; level < 3; ++level)
    EXPECT_EQ(config.experienceConfig->GetExperienceForLevel(level), expected[level]) << level;
  // A level below zero gives 0, not a negative sum.
  EXPECT_EQ(config.experienceConfig->GetExperienceForLevel(-2), 0);
  // The raw list is kept as sent beside its bound cards.
  ASSERT_EQ(config.cards.size(), 1u);
  EXPECT_EQ(config.cards[0].name, "Imp");
  ASSERT_EQ(config.cards[0].abilities.size(), 1u);
  EXPECT_EQ(config.CardsRaw().size(), 1u);
  EXPECT_TRUE(config.reverseConfig.at("red").default_);

  // The deck has id 0 but no active id was sent. A missing id must not be read as 0, or this deck
  // would become active by accident.
  const auto noId = Bind<GetPlayerCardsDataArgs>(R"({"player_decks":[{"id":0,"name":"a"}],"dust_left":9})");
  EXPECT_EQ(noId.activeDeck(), nullptr);
  EXPECT_EQ(noId.dustLeft, 9);
  // Sent explicitly, 0 is a valid id, and it picks the second deck by id and not by position.
  const auto withId =
      Bind<GetPlayerCardsDataArgs>(R"({"active_deck_id":0,"player_decks":[{"id":3},{"id":0,"name":"zero"}]})");
  ASSERT_NE(withId.activeDeck(), nullptr);
  EXPECT_EQ(withId.activeDeck()->name, "zero");
  // An id that no deck has gives null; there is no fallback to the first deck.
  const auto unknown = Bind<GetPlayerCardsDataArgs>(R"({"active_deck_id":5,"player_decks":[{"id":3}]})");
  EXPECT_EQ(unknown.activeDeck(), nullptr);
}

}  // namespace
