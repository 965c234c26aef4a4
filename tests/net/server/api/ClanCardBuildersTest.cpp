// The clan, boss, card-game and sibling-game builders against the loopback
// game server, each body rebuilt from the server's endpoint table and
// compared byte for byte: which keys are left out for empty, zero or absent
// values, and in what order the rest go.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "net/cloud/CloudClient.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "tests/net/server/api/BuildersFixture.h"

namespace {

using OPLUX::Clan;
using OPLUX::Configuration;
using OPLUX::EloWinner;
using OPLUX::OPLUXRequests;
using Names = std::optional<std::vector<std::string>>;

using ClanCardBuildersTest = Quenthal::Testing::PlayerBuildersFixture;

// Each ExpectPosted call takes the fields an endpoint should receive and a request already built,
// sends it, and requires exactly one more exchange that the fake accepts. A key missing from the
// expected map is therefore one the body must not contain. The maps sort their keys, so the order
// in the literals says nothing about the order on the wire. The fixture has already opened a
// session, set the player id and marked the cloud connected, and the calls within a test share
// that session.
TEST_F(ClanCardBuildersTest, ClanLookUpsLeaveOutAnEmptyIdAndAFirstPageStart) {
  ExpectPosted("GetClanInfo", {{"BSV", "2"}}, OPLUXRequests::GetMyClan({}, "", 2, std::nullopt));
  // No id at all gives the same body as the empty id above.
  ExpectPosted("GetClanInfo", {{"BSV", "2"}}, OPLUXRequests::GetMyClan({}, std::nullopt, 2, std::nullopt));
  // "CLC" is treated differently from "CId": an empty text is still written as an empty value, and
  // only a missing one drops the key.
  ExpectPosted("GetClanInfo", {{"CId", "C-1"}, {"BSV", "2"}, {"CLC", ""}}, OPLUXRequests::GetMyClan({}, "C-1", 2, ""));
  // A start of 0 writes no "F", and the empty text writes no "Co".
  ExpectPosted("GetClanRanking", {{"T", "20"}}, OPLUXRequests::GetClanRanking({}, 20, 0, "", std::nullopt));
  ExpectPosted("GetClanRanking", {{"T", "20"}, {"F", "20"}, {"Co", "PL"}, {"Sort", "power"}},
               OPLUXRequests::GetClanRanking({}, 20, 20, "PL", "power"));
  // Only the zero start is dropped in these rankings; -1 goes out as "-1".
  ExpectPosted("GetClanBossRanking", {{"T", "10"}, {"F", "-1"}, {"BSV", "3"}},
               OPLUXRequests::GetClanBossRanking({}, 10, -1, std::nullopt, 3));
  ExpectPosted("GetFilteredClans", {{"CN", "wolves"}}, OPLUXRequests::GetFilteredClans({}, "wolves", std::nullopt, std::nullopt, std::nullopt, false));
  // The empty name is still sent here. The optional holding 0 writes "MCP" as "0", where no value
  // left it out above, and the final true adds "MJO".
  ExpectPosted("GetFilteredClans", {{"CN", ""}, {"MCP", "0"}, {"MJO", "1"}},
               OPLUXRequests::GetFilteredClans({}, "", std::nullopt, std::nullopt, 0, true));
  ExpectPosted("GetClans", {}, OPLUXRequests::GetClans({}, ""));
}

TEST_F(ClanCardBuildersTest, ARequiredLevelOfZeroIsLeftOutOfACreationButClearsItInAnEdit) {
  struct Case {
    int32_t level;
    // No value means the key must be absent from that body.
    std::optional<std::string> created, updated;
  };
  // Level 0 is absent from the creation but goes as "0" in the edit, -3 is absent from both, and 5
  // is in both.
  const Case cases[] = {{0, std::nullopt, "0"}, {-3, std::nullopt, std::nullopt}, {5, "5", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // "CT" carries Clan::Type::Open as its number, 2.
    std::map<std::string, std::string> created = {{"CN", "Owls"}, {"CT", "2"}, {"CB", "b1"}};
    // The copy is taken before "CRst" is added, so each map gets only its own expectation for the
    // level.
    std::map<std::string, std::string> updated = created;
    if (c.created) created["CRst"] = *c.created;
    if (c.updated) updated["CRst"] = *c.updated;
    // An empty description is left out; the type always goes.
    ExpectPosted("CreateClan", created,
                 OPLUXRequests::CreateClan({}, "Owls", "", Clan::Type::Open, "b1", std::nullopt, c.level, std::nullopt));
    // The description is missing here and empty in the creation; neither body has a key for it.
    ExpectPosted("UpdateClan", updated,
                 OPLUXRequests::UpdateClan({}, "Owls", std::nullopt, Clan::Type::Open, "b1", "", c.level));
  }
}

TEST_F(ClanCardBuildersTest, MembersInvitationsAndLeaguesSendTheirOwnKeys) {
  ExpectPosted("WarnMember", {{"CMB", "P-2"}}, OPLUXRequests::WarnMember({}, "P-2", ""));
  // A donation of 0 is written, unlike the zero start of a ranking.
  ExpectPosted("DonateClanUpgrade", {{"Upg", "u1"}, {"DonC", "0"}}, OPLUXRequests::DonateUpgrade({}, "u1", 0));
  // An empty id does not stop the request: it is posted without a field of its own.
  ExpectPosted("ApproveMembershipRequest", {}, OPLUXRequests::ApproveMembership({}, ""));
  ExpectPosted("AcceptInvitation", {{"IGPID", "P-3"}}, OPLUXRequests::AcceptInvitation({}, "P-3"));
  ExpectPosted("AbandonClan", {}, OPLUXRequests::LeaveClan({}));
  // The builder takes the text before the level, so "c" belongs to "CLC" and 4 to "Lvl".
  ExpectPosted("ManageClanLeagueLevel", {{"Lvl", "4"}, {"CLC", "c"}}, OPLUXRequests::ManageClanLeagueLevel({}, "c", 4));
  ExpectPosted("GetClanLeagueList", {{"CLC", "c"}}, OPLUXRequests::GetClanLeagueList({}, "c", std::nullopt));
  ExpectPosted("SetCharacterBattleground", {{"ChTP", "3@1"}},
               OPLUXRequests::SetCharacterBattleground({}, "3@1", std::nullopt));
  // A winner out of range leaves only the line.
  ExpectPosted("ReportFightResult", {{"Line", "2"}},
               OPLUXRequests::ReportFightResult({}, static_cast<EloWinner>(-1), 2));
}

TEST_F(ClanCardBuildersTest, RestrictedInvitationsReachTheProfileOnlyOnSuccess) {
  // Starting from true makes the change to false visible after the first request.
  OPLUX::PlayerProfile::SetRestrictedInvitations(true);
  ExpectPosted("SetRestrictedInvitations", {{"restricted_inv", "0"}}, OPLUXRequests::SetRestrictedInvitations({}, false));
  EXPECT_FALSE(OPLUX::PlayerProfile::restrictedInvitations());

  fake->Script("SetRestrictedInvitations", Fake::Reply::Failure("500"));
  // ExpectPosted requires the request to succeed, so the failing one is declared and run by hand.
  ASSERT_TRUE(fake->DeclareFromTable("SetRestrictedInvitations", {{"restricted_inv", "1"}}));
  bool called = false;
  EXPECT_FALSE(Run(OPLUXRequests::SetRestrictedInvitations([&] { called = true; }, true)));
  EXPECT_FALSE(called);
  // The request asked for true, yet the profile still holds the false from the first half: the
  // value is not stored when the reply is a failure, and the success callback stays silent too.
  EXPECT_FALSE(OPLUX::PlayerProfile::restrictedInvitations());
}

TEST_F(ClanCardBuildersTest, ClanWarAndBossReportsWriteTheirScores) {
  // A culture with a decimal comma shows which scores follow the device and which stay invariant.
  Engine::Device::SetCurrentCultureName(std::string("de-DE"));
  // The opponent "g_bot_1" goes out as plain "bot", and EloWinner::Player as "me". The points
  // follow the device: 2.5 becomes "2,5".
  ExpectPosted("ReportClanWarBattleResult",
               {{"O", "bot"}, {"Winner", "me"}, {"Room", "r"}, {"CWWinPts", "2,5"}, {"CWEId", "ev"}},
               OPLUXRequests::ReportClanWarBattleResult({}, "g_bot_1", EloWinner::Player, "r", 2.5f, "ev"));
  // "PRS" is a bit when a world-boss fight starts, a flag in the reports.
  ExpectPosted("StartWorldBossFight", {{"PRS", "0"}, {"HType", "3"}}, OPLUXRequests::StartWorldBossFight({}, false, 3));
  // The culture is still German, but "S" keeps its decimal point. The false flag leaves "PRS" out.
  ExpectPosted("ReportBossFightResult", {{"S", "0.5"}}, OPLUXRequests::ReportBossFightResult({}, 0.5f, false));
  ExpectPosted("ReportBossFightResultV2", {{"S", "12"}, {"PRS", "1"}, {"BId", "b"}},
               OPLUXRequests::ReportBossFightResultV2({}, "b", 12, true));
  ExpectPosted("ReportWorldBossFightResultAndGetHighscores", {{"T", "100"}, {"F", "1"}, {"NoUD", "1"}, {"S", "1500"}},
               OPLUXRequests::ReportWorldBossFightResult({}, 1500, "100", "1", false, true));
}

TEST_F(ClanCardBuildersTest, DecksSendTheSavedIteratorOnlyWhenAddedAndTextIdsOnlyWhenGiven) {
  // Both zeros are written, as "MDI" and "SDI"; the edit below has no argument for "SDI" and must
  // not send it.
  ExpectPosted("AddPlayerDeck", {{"DN", "d"}, {"CRD", "1,2"}, {"HID", "1"}, {"MDI", "0"}, {"SDI", "0"}},
               OPLUXRequests::AddPlayerDeck({}, "d", "1,2", 1, 0, 0));
  ExpectPosted("EditPlayerDeck", {{"DN", "d"}, {"CRD", "1,2"}, {"HID", "1"}, {"MDI", "0"}},
               OPLUXRequests::EditPlayerDeck({}, "d", "1,2", 1, 0));
  ExpectPosted("RenameDeck", {{"NDN", "n"}}, OPLUXRequests::RenamePlayerDeck({}, std::nullopt, "n"));
  ExpectPosted("ChangeReverse", {{"reverse_id", "r"}}, OPLUXRequests::ChangeReverse({}, std::nullopt, "r"));
  // 0 is a real value for "MDI" and is sent.
  ExpectPosted("RemoveDeck", {{"MDI", "0"}}, OPLUXRequests::RemovePlayerDeck({}, 0));
  // With no value given, the request goes out with no field of its own.
  ExpectPosted("GetActiveDeck", {}, OPLUXRequests::GetActiveDeck({}, std::nullopt));
  ExpectPosted("AcquireAchiv", {{"MAID", "4"}, {"MAT", "2"}}, OPLUXRequests::AcquireAchievment({}, 4, 2));
  // "{}" and "[]" are sent as given; neither counts as empty.
  ExpectPosted("SetAchivAndMissionProgress", {{"MMP", "{}"}, {"MAP", "[]"}},
               OPLUXRequests::SetAchievemenetAndMissionProgress({}, "{}", "[]"));
  // The arena and the season prize: one form, two endpoints, one reply type.
  ExpectPosted("GetArenaPrize", {}, OPLUXRequests::GetArenaPrize({}));
  ExpectPosted("GetSeasonPrize", {}, OPLUXRequests::GetSeasonPrize({}));
  ExpectPosted("DebugArenaData", {{"arena_status", "1"}, {"arena_level", "3"}}, OPLUXRequests::DebugArenaData({}, 1, 3));
}

TEST_F(ClanCardBuildersTest, SiblingGameSlotsAndReportsKeepTheirKeysInOrder) {
  ExpectPosted("SkornRandomSlot", {{"C", "c"}, {"EC", "e"}},
               OPLUXRequests::GetSkornRandomConnection({}, false, "c", "e", false, false, false));
  // The 0 is written as "MDI". Two arguments are true, but "NoH" is the only flag among the
  // expected keys.
  ExpectPosted("DrumolRandomForce", {{"C", "c"}, {"EC", "e"}, {"MDI", "0"}, {"NoH", "1"}},
               OPLUXRequests::GetDrumolRandomConnection({}, true, 0, "c", "e", true, false));
  ExpectPosted("VelbrakRandomSlot", {{"FBot", "1"}, {"C", "c"}},
               OPLUXRequests::VelbrakRandomConnection({}, false, "c", false, true));
  // "g_fakebot9" is also reported as "bot", and a gain of 0 is written rather than dropped.
  ExpectPosted("ReportVelbrakBattleResult", {{"O", "bot"}, {"Winner", "draw"}, {"AGGain", "0"}},
               OPLUXRequests::ReportVelbrakBattleResult({}, "g_fakebot9", EloWinner::Draw, std::nullopt, 0, false,
                                                         std::nullopt));
  struct Case {
    const char* name;
    std::optional<int32_t> cost;
    Names perfect;
    std::map<std::string, std::string> expected;
  };
  // An empty list still sends its key with an empty value, while no list drops the key. A cost of
  // 0 is sent.
  const Case cases[] = {
      {"empty list", std::nullopt, std::vector<std::string>{}, {{"O", "P-2"}, {"perfect_score_users", ""}}},
      {"no list", std::nullopt, std::nullopt, {{"O", "P-2"}}},
      {"cost and two", 0, std::vector<std::string>{"a", "b"}, {{"O", "P-2"}, {"CFM", "0"}, {"perfect_score_users", "a,b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The winner 7 is out of range, so none of the three bodies has a "Winner" key.
    ExpectPosted("ReportSkornBattleResult", c.expected,
                 OPLUXRequests::ReportSkornBattleResult({}, "P-2", static_cast<EloWinner>(7), std::nullopt, false,
                                                        c.cost, c.perfect));
  }
  ExpectPosted("ReportDrumolBattleResult", {{"O", "P-2"}, {"Winner", "me"}, {"NoH", "1"}, {"arena", "a3"}},
               OPLUXRequests::ReportDrumolBattleResult({}, "P-2", EloWinner::Player, std::nullopt, "a3", true));
  ExpectPosted("NotifyDrumolFriend", {{"O", "P-2"}, {"Rid", "r"}}, OPLUXRequests::NotifyDrumolFriend({}, "P-2", "r", std::nullopt));
}

}  // namespace
