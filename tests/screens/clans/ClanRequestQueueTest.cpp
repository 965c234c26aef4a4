// The clans' requests against the loopback game server: what each form
// carries, the wait for the client, the automatic battleground refresh,
// the clan-wars report's resends, the boss report's choice, the join bonus
// flags and what joining and a profile hand on.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "net/server/MultiplayerState.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/RequestManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace Quenthal {
namespace {

using OPLUX::ErrorType;

using ClanRequestQueue = ClanTests::ClanServerFixture;

// Two waits are measured here. While the client is not initialised, 3.5 seconds go by with no post
// and neither callback run; once the flag is raised, the same pending call goes out without being
// made again.
TEST_F(ClanRequestQueue, AClanIsAskedForOnlyOnceTheClientIsInitialisedAndAnEmptyIdAsksForTheOwnClan) {
  OPLUX::MultiplayerState::isInitialized = false;
  int answers = 0;
  int failures = 0;
  RequestManager::GetClanRequest(
      "", [&](const OPLUX::Clan&) { ++answers; },
      [&](ErrorType, const std::string&, const OPLUX::OPLUXRequest&) { ++failures; });
  Pass(3.5);
  EXPECT_EQ(Posts("GetClanInfo"), 0u);
  EXPECT_EQ(answers + failures, 0) << "waiting reports nothing";

  // The reply is scripted before the flag goes up, so it is ready whenever the waiting request
  // wakes and posts.
  fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-1","CN":"Wolves"})"));
  OPLUX::MultiplayerState::isInitialized = true;
  Pass(1.2);
  ASSERT_TRUE(WaitNet([&] { return answers + failures > 0; }));
  // The answer has already arrived; two more seconds give a wait that kept on polling the chance
  // to post again and break the count of one.
  Pass(2);
  ASSERT_EQ(Posts("GetClanInfo"), 1u);
  EXPECT_EQ(answers, 1);
  // The own clan is asked for by leaving the id out of the form, not by sending it empty.
  EXPECT_FALSE(Last("GetClanInfo").Has("CId"));
  EXPECT_EQ(Last("GetClanInfo").Field("BSV"), "1");
}

TEST_F(ClanRequestQueue, FormsLeaveOutWhatIsUnsetAndFillTheDeviceCountry) {
  struct Case {
    std::optional<std::string> culture;
    const char* country;
    // No value means the form must not hold the Co field at all, which is different from holding
    // it empty.
    std::optional<std::string> sent;
  };
  // An empty country is filled from the region part of the culture: pl-PL gives PL, while en has
  // no region and the field is dropped. A country that is passed wins, so DE is sent even under
  // pl-PL.
  for (const Case& c : {Case{"pl-PL", "", "PL"}, Case{"en", "", std::nullopt}, Case{"pl-PL", "DE", "DE"}}) {
    SCOPED_TRACE(c.country);
    Engine::Device::SetCurrentCultureName(c.culture);
    // Both callbacks set the flag, because the checks look at the posted form and not at how the
    // request ended.
    bool ended = false;
    fake->Script("GetClans", Fake::Reply::Success(R"({"Cs":[]})"));
    RequestManager::GetClansRequest([&](const std::vector<OPLUX::Clan>&) { ended = true; },
                                    [&](ErrorType, const std::string&, const OPLUX::OPLUXRequest&) { ended = true; },
                                    c.country);
    ASSERT_TRUE(WaitNet([&] { return ended; }));
    EXPECT_EQ(Last("GetClans").Has("Co"), c.sent.has_value());
    if (c.sent) EXPECT_EQ(Last("GetClans").Field("Co"), *c.sent);
  }
  // The loop leaves pl-PL behind, so a culture without a region is set again before the other
  // forms.
  Engine::Device::SetCurrentCultureName("en");
  // Zero is a real requirement and travels as "0"; only a negative number counts as unset and
  // leaves CRst out. 300 shows an ordinary value sent unchanged.
  for (const int32_t power : {0, -1, 300}) {
    SCOPED_TRACE(power);
    bool ended = false;
    RequestManager::UpdateClanRequest("Wolves", "", OPLUX::Clan::Type::Open, "1;2;3", "", power,
                                      [&] { ended = true; },
                                      [&](ErrorType, const std::string&, const OPLUX::OPLUXRequest&) { ended = true; });
    ASSERT_TRUE(WaitNet([&] { return ended; }));
    const Fake::Exchange sent = Last("UpdateClan");
    EXPECT_EQ(sent.Has("CRst"), power >= 0);
    if (power >= 0) EXPECT_EQ(sent.Field("CRst"), std::to_string(power));
    EXPECT_FALSE(sent.Has("CD")) << "an empty description";
    EXPECT_EQ(sent.Field("CT"), "2");
  }
  bool placed = false;
  fake->Script("SetCharacterBattleground", Fake::Reply::Success("{}"));
  // The two numbers travel in one field joined by an at sign, 12 and 3 giving 12@3, and the empty
  // optional leaves RmHero out of the form.
  RequestManager::SetCharacterBattleground([&](const OPLUX::SetCharacterBattlegroundArgs&) { placed = true; }, 12, 3,
                                           std::nullopt);
  ASSERT_TRUE(WaitNet([&] { return placed; }));
  EXPECT_EQ(Last("SetCharacterBattleground").Field("ChTP"), "12@3");
  EXPECT_FALSE(Last("SetCharacterBattleground").Has("RmHero"));
}

// Two counts are kept apart here: Posts counts every attempt on the wire, Requests counts a
// request once however many attempts it makes. A request that times out makes three posts, so
// three such requests make nine.
TEST_F(ClanRequestQueue, AClanWarsReportThatTimesOutGoesThreeTimesFiveSecondsApartAndARefusalOnce) {
  MakeClanManager();
  // Every reply is held back; each attempt ends at its time limit instead.
  Fake::Hold hold;
  // Nine held replies cover three requests of three attempts each, which leaves the refusal
  // scripted further down for the tenth post.
  for (int i = 0; i < 9; ++i) fake->Script("ReportFightResult", Fake::Reply::Success().HeldBy(hold));
  int failures = 0;
  std::vector<ErrorType> kinds;
  RequestManager::ReportFightResultBattleground({}, OPLUX::EloWinner::Opponent, 2,
                                                [&](ErrorType type, const std::string&, const OPLUX::OPLUXRequest&) {
                                                  ++failures;
                                                  kinds.push_back(type);
                                                });
  ASSERT_TRUE(WaitNet([&] { return Posts("ReportFightResult") == 1; }));
  EXPECT_EQ(Last("ReportFightResult").Field("Winner"), "opponent");
  EXPECT_EQ(Last("ReportFightResult").Field("Line"), "2");
  // Each request's attempts (at 0, 5 and 10 s) go unanswered until its limit.
  auto timeOut = [&](size_t request) {
    // Half a second past the third attempt at 10 s, so all three are out before the request is
    // ended.
    Pass(10.5);
    ASSERT_TRUE(WaitNet([&] { return Posts("ReportFightResult") == 3 * request; }));
    // Ended at once: the last attempt's real limit is only a few seconds.
    TimeOutTheRequestInFlight();
  };
  timeOut(1);
  // Must hold before kinds[0] is read.
  ASSERT_EQ(failures, 1);
  EXPECT_EQ(kinds[0], ErrorType::Timeout);
  // 4.5 seconds and then one more enclose the five-second pause from both sides: nothing at 4.5,
  // the resend by 5.5.
  Pass(4.5);
  EXPECT_EQ(Requests("ReportFightResult"), 1u) << "not before 5 s";
  Pass(1);
  ASSERT_TRUE(WaitNet([&] { return Requests("ReportFightResult") == 2; }));
  EXPECT_EQ(Last("ReportFightResult").Field("Winner"), "opponent") << "the same report";
  timeOut(2);
  Pass(5.5);
  ASSERT_TRUE(WaitNet([&] { return Requests("ReportFightResult") == 3; }));
  timeOut(3);
  // More than twice the pause, so a fourth request would have had time to appear.
  Pass(12);
  EXPECT_EQ(Requests("ReportFightResult"), 3u) << "three in all";
  EXPECT_EQ(failures, 1) << "the resends carry no caller callbacks";
  // The counter holds resends, not reports: the first request is not counted and the two after it
  // are.
  EXPECT_EQ(RequestManager::counter, 2);

  // A refusal is never sent again; a success sets the count back.
  RequestManager::counter = 0;
  fake->Script("ReportFightResult", Fake::Reply::Failure("CW12"));
  RequestManager::ReportFightResultBattleground({}, OPLUX::EloWinner::Player, 1,
                                                [&](ErrorType type, const std::string&, const OPLUX::OPLUXRequest&) {
                                                  ++failures;
                                                  kinds.push_back(type);
                                                });
  // One failure came from the timed-out report, so the refusal makes the second.
  ASSERT_TRUE(WaitNet([&] { return failures == 2; }));
  EXPECT_EQ(kinds[1], ErrorType::OPLUX);
  Pass(12);
  EXPECT_EQ(Requests("ReportFightResult"), 4u);
  // Three requests of three attempts, plus one for the refusal.
  EXPECT_EQ(Posts("ReportFightResult"), 10u) << "a refusal answers its first attempt";
  hold.Release();
}

// An automatic ask passes when enough time has gone by since the last fetch or when the clan-wars
// week differs from the remembered one. An ask that is held back is dropped silently, so the test
// has to count posts as well as callbacks.
TEST_F(ClanRequestQueue, TheAutomaticBattlegroundWaitsItsSecondsUnlessTheWeekChanged) {
  OPLUX::MultiplayerState::twoPhaseClanWarsInfo = RequestManager::TwoPhaseClanWarsInfo{.week = 7};
  for (int i = 0; i < 4; ++i) fake->Script("GetClanBattleground", Fake::Reply::Success(R"({"CN":"Wolves"})"));
  int answers = 0;
  int failures = 0;
  // Asks, and waits for the post when one is expected; else lets a moment pass.
  auto ask = [&](size_t posted) {
    RequestManager::GetClanBattlegroundAuto([&](const OPLUX::GetClanBattlegroundArgs&) { ++answers; },
                                            [&](ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
                                              ++failures;
                                            });
    const int ended = answers + failures;
    if (posted > Posts("GetClanBattleground"))
      EXPECT_TRUE(WaitNet([&] { return Posts("GetClanBattleground") == posted && answers + failures > ended; }));
    else
      Pass(0.5);
  };
  OPLUX::MultiplayerState::SetCurrentTime(100000);
  // A plain fetch, not an automatic one. It sets the time and the week that the later automatic
  // asks are measured against.
  RequestManager::GetClanBattleground({});
  // No callback is passed here, so the stored arguments are the sign that the reply was handled.
  ASSERT_TRUE(WaitNet([] { return ClanManager::getClanBattlegroundArgs != nullptr; }));
  ASSERT_EQ(Posts("GetClanBattleground"), 1u);
  EXPECT_EQ(RequestManager::lastClanWarsWeek, 7);

  // 30 seconds after the fetch is too early and 61 seconds is enough, so the limit lies between
  // the two.
  OPLUX::MultiplayerState::SetCurrentTime(100030);
  ask(1);
  EXPECT_EQ(Posts("GetClanBattleground"), 1u);
  EXPECT_EQ(answers + failures, 0) << "neither callback";
  OPLUX::MultiplayerState::SetCurrentTime(100061);
  ask(2);
  EXPECT_EQ(Posts("GetClanBattleground"), 2u);
  EXPECT_EQ(answers, 1);

  // The clock stays at 100061, the moment of the last fetch, so only the changed week can let this
  // ask through. The repeat after it is held back, which shows that week 8 was remembered.
  OPLUX::MultiplayerState::twoPhaseClanWarsInfo->week = 8;
  ask(3);
  EXPECT_EQ(Posts("GetClanBattleground"), 3u) << "a new week asks at once";
  ask(3);
  EXPECT_EQ(Posts("GetClanBattleground"), 3u);
}

// The remote boss version picks the request. A report that counts makes the raids view fetch the
// clan again and then sends the boss_end event; a boss already killed stops before both.
TEST_F(ClanRequestQueue, TheBossReportFollowsTheBossSystemAndAKilledBossChangesNoStatistics) {
  MakeClanManager();
  managersObject->AddComponent<ExponeaManager>();
  Testing::AnalyticsRecorder analytics;
  auto* popup = Engine::GameObject::Create("ClanPopup")->AddComponent<ClanPopupController>();
  popup->views[static_cast<size_t>(ClanContentView::Raids)] =
      Engine::GameObject::Create("Raids")->AddComponent<ClanViewRaidsController>();
  // The raids view asks for the clan again and ranks the player in it.
  fake->Script("GetClanInfo", Fake::Reply::Success(
                                  R"({"CId":"C-1","CN":"Wolves","CMEM":[{"Id":"P-5"},{"Id":"P-6"}],)"
                                  R"("Boss":{"lvl":2,"type":"1","hp":40,"mbs":{"P-6":50,"p-5":37.9}}})"));
  // Version 2 posts ReportBossFightResult and drops the boss id although one is passed; version 1,
  // below, posts ReportBossFightResultV2 with the id. The numbers in the setting and in the
  // request name run opposite ways.
  plugins.remote["_GAME_BOSS_VERSION"] = "2";
  fake->Script("ReportBossFightResult", Fake::Reply::Success(R"({"hp":40,"BossAlreadyKilled":false})"));
  RequestManager::ReportBossFightResult("B-1", 37.9f, true);
  // The event needs the rank and the member count from the refetched clan, so waiting for it also
  // covers the GetClanInfo round trip.
  ASSERT_TRUE(WaitNet([&] { return analytics.Last("boss_end") != nullptr; }));
  const Fake::Exchange old = Last("ReportBossFightResult");
  EXPECT_EQ(old.Field("S"), "37.9");
  EXPECT_EQ(old.Field("PRS"), "1");
  EXPECT_FALSE(old.Has("BId"));
  const PM::PropertyMap& end = analytics.Last("boss_end")->own;
  ASSERT_TRUE(end.Find("%_damage_dealt") && end.Find("player_rank") && end.Find("members_amount"));
  EXPECT_EQ(*end.Find("%_damage_dealt"), PM::PropertyValue(37)) << "whole points, cut";
  // Ranks go by damage: P-6 with 50 stands before p-5 with 37.9. An exact comparison of ids would
  // miss the player, listed as P-5 among the members.
  EXPECT_EQ(*end.Find("player_rank"), PM::PropertyValue(2)) << "the player's id in another case";
  EXPECT_EQ(*end.Find("members_amount"), PM::PropertyValue(2));
  EXPECT_EQ(Posts("GetClanInfo"), 1u);

  plugins.remote["_GAME_BOSS_VERSION"] = "1";
  fake->Script("ReportBossFightResultV2", Fake::Reply::Success(R"({"hp":0,"BossAlreadyKilled":true})"));
  RequestManager::ReportBossFightResult("B-2", 12, false);
  // Until the request has ended: its reply handled, not merely posted.
  ASSERT_TRUE(WaitNet([&] {
    return Posts("ReportBossFightResultV2") == 1 && OPLUX::Client::Instance()->requestQueue.Count() == 0;
  }));
  EXPECT_EQ(Last("ReportBossFightResultV2").Field("BId"), "B-2");
  // Still the single fetch from the first report.
  EXPECT_EQ(Posts("GetClanInfo"), 1u) << "a boss already killed";
  EXPECT_EQ(Posts("ReportBossFightResult"), 1u);
}

// The offer and the reward are separate saved flags, both gated by the remote parameter; the
// reward also needs a clan. Each step leaves just one condition unmet, so a false answer has one
// possible cause.
TEST_F(ClanRequestQueue, TheJoinBonusNeedsItsParameterAndAClanAndWaitsWhenNoPopupCanShowIt) {
  Save().SetBoolFromCore(RequestManager::NeverInClanKey, true);
  Save().SetBoolFromCore(RequestManager::AvailableRewardKey, true);
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  // Both flags are stored as true and a clan is present, so only the zero parameter can turn the
  // answers to false.
  plugins.remote["_GAME_JOIN_TO_CLAN_BRIBE"] = "0";
  EXPECT_FALSE(RequestManager::isActiveBribe());
  EXPECT_FALSE(RequestManager::isAvailableReward());
  // Cleared first, so that a setter which ignored the switched-off parameter would be seen writing
  // true.
  Save().SetBoolFromCore(RequestManager::AvailableRewardKey, false);
  RequestManager::SetisAvailableReward(true);
  EXPECT_FALSE(Save().GetBoolFromCore(RequestManager::AvailableRewardKey, false)) << "nothing stored";

  plugins.remote["_GAME_JOIN_TO_CLAN_BRIBE"] = "200";
  Save().SetBoolFromCore(RequestManager::AvailableRewardKey, true);
  ClanManager::myClan = nullptr;
  EXPECT_FALSE(RequestManager::isAvailableReward()) << "no clan";
  EXPECT_TRUE(RequestManager::isActiveBribe());
  // Cleared again so that the reward found after joining can only have been set by the join.
  Save().SetBoolFromCore(RequestManager::AvailableRewardKey, false);

  int refreshes = 0;
  RequestManager::RefreshClanReward += [&] { ++refreshes; };
  // The flag has been true since the start of the test, and storing an equal value raises no
  // refresh.
  RequestManager::SetisActiveBribe(true);
  EXPECT_EQ(refreshes, 0) << "the value already stored";

  // Joined with the offer on and neither the clan screen nor the mailbox open.
  managersObject->AddComponent<ExponeaManager>();
  Testing::AnalyticsRecorder analytics;
  fake->Script("JoinClan",
               Fake::Reply::Success(R"({"CId":"C-9","CN":"Wolves","Co":"PL","MCt":3,"Rk":4,)"
                                    R"("Dons":{"CU_DMG":600,"CU_HP":400,"CLAN_XP":5000}})"));
  bool joined = false;
  RequestManager::JoinClanRequest("C-9", [&](const OPLUX::Clan& clan) {
    joined = true;
    // The clan is stored by the callback because isAvailableReward answers false without one.
    ClanManager::myClan = std::make_shared<OPLUX::Clan>(clan);
  });
  ASSERT_TRUE(WaitNet([&] { return joined; }));
  EXPECT_TRUE(RequestManager::isAvailableReward()) << "the bonus waits";
  EXPECT_FALSE(popups->IsWhileShowing());
  EXPECT_TRUE(popups->Queue().empty()) << "no popup";

  // The analytics count the upgrades' donations only.
  const auto* event = analytics.Last("join_clan");
  ASSERT_NE(event, nullptr);
  const PM::PropertyValue* xp = event->own.Find("clan_xp");
  const PM::PropertyValue* next = event->own.Find("clan_xp_next_level");
  const PM::PropertyValue* level = event->own.Find("clan_level");
  ASSERT_TRUE(xp && next && level);
  const int32_t clanLevel = ClanUtils::GetClanLevel(*ClanManager::myClan);
  EXPECT_EQ(*level, PM::PropertyValue(clanLevel));
  // 600 and 400 make 1000; the 5000 of CLAN_XP stays out.
  EXPECT_EQ(*xp, PM::PropertyValue(1000));
  // The expected value is worked out from the clan's own level, so it follows the level table
  // instead of a fixed number.
  EXPECT_EQ(*next, PM::PropertyValue(static_cast<int32_t>(ClanUtils::GetDonationRequiredOnClanLevel(clanLevel) - 1000)));
}

// The donation sum and the distance to the next level are each held to the range they are sent in,
// never wrapped. The sum must stop at the int64 limits first and at the int32 limits only when it
// is written to the event.
TEST_F(ClanRequestQueue, TheJoinAnalyticsHoldTheServersTotalsToTheIntRange) {
  managersObject->AddComponent<ExponeaManager>();
  Testing::AnalyticsRecorder analytics;
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    const char* donations;
    int32_t xp;
    std::optional<int32_t> next;  // none: the little left to the next level
  };
  // Wrapping would show as a flipped sign: -9223372036854775807 and -9 would become a large
  // positive number instead of the lowest int. The distance is the requirement minus the sum, so
  // it ends at the opposite limit.
  for (const Case& c :
       {Case{"upgrades summing to past the lowest int64", R"({"CU_DMG":-9223372036854775807,"CU_HP":-9})", kMin, kMax},
        Case{"upgrades summing to past the highest int64", R"({"CU_DMG":9223372036854775807,"CU_HP":9})", kMax, kMin},
        Case{"past the int range", R"({"CU_DMG":3000000000})", kMax, std::nullopt}}) {
    SCOPED_TRACE(c.what);
    fake->Script("JoinClan", Fake::Reply::Success(std::string(R"({"CId":"C-9","CN":"Wolves","Dons":)") + c.donations +
                                                  "}"));
    bool joined = false;
    RequestManager::JoinClanRequest("C-9", [&](const OPLUX::Clan& clan) {
      joined = true;
      ClanManager::myClan = std::make_shared<OPLUX::Clan>(clan);
    });
    ASSERT_TRUE(WaitNet([&] { return joined; }));
    const auto* event = analytics.Last("join_clan");
    ASSERT_NE(event, nullptr);
    const PM::PropertyValue* xp = event->own.Find("clan_xp");
    const PM::PropertyValue* next = event->own.Find("clan_xp_next_level");
    ASSERT_TRUE(xp && next);
    EXPECT_EQ(*xp, PM::PropertyValue(c.xp));
    if (c.next) {
      EXPECT_EQ(*next, PM::PropertyValue(*c.next));
      continue;
    }
    // The distance is taken from the full 3000000000 and not from the sum already cut to
    // 2147483647, which would make it 852516353 too large.
    const int64_t left =
        ClanUtils::GetDonationRequiredOnClanLevel(ClanUtils::GetClanLevel(*ClanManager::myClan)) - 3000000000;
    // Guards the case itself: the level's requirement has to exceed the donations, or there would
    // be no distance to compare.
    ASSERT_GT(left, 0);
    EXPECT_EQ(*next, PM::PropertyValue(static_cast<int32_t>(left)));
  }
}

TEST_F(ClanRequestQueue, AScoreReportWithoutTheCloudProxyGoesToTheGameServer) {
  ASSERT_TRUE(fake->DeclareAnyValuesFromTable("ReportHighscore"));
  RequestManager::ReportResult(57, "colosseum");
  // The call takes no callback, so the post is the only sign to wait for.
  ASSERT_TRUE(WaitNet([&] { return Posts("ReportHighscore") == 1; }));
  EXPECT_EQ(Last("ReportHighscore").Field("S"), "57");
}

// A reply without a CUP record gets a member built from the profile's own fields and the asked id.
// When CUP is present its name and role are kept, and only the season score is added from the
// profile.
TEST_F(ClanRequestQueue, AProfileWithoutAMemberRecordGetsOneForTheAskedPlayer) {
  // The PP object is left open on purpose: each case closes it, and the second puts SeasonScore
  // inside it first.
  const std::string profile = R"("PP":{"N":"Ola","Don":40,"T":1700000000,"Ulvl":900,"AvatarId":"3,1,0")";
  struct Case {
    const char* what;
    std::string reply;
    const char* name;
    OPLUX::ClanMember::Role role;
  };
  // The two names differ so that the check tells which record was used, and the server's "officer"
  // is read as the Elder role.
  for (const Case& c :
       {Case{"no member record", "{" + profile + "}}", "Ola", OPLUX::ClanMember::Role::None},
        Case{"the server's record stands",
             "{" + profile +
                 R"(,"SeasonScore":{"best":12}},"CUP":{"Id":"P-77","N":"Ola of the Wolves","CPos":"officer"}})",
             "Ola of the Wolves", OPLUX::ClanMember::Role::Elder}}) {
    SCOPED_TRACE(c.what);
    fake->Script("GetPlayerProfile", Fake::Reply::Success(c.reply));
    std::optional<OPLUX::GetPlayerProfileArgs> reply;
    RequestManager::GetPlayerProfileRequest("P-77", [&](const OPLUX::GetPlayerProfileArgs& got) { reply = got; });
    ASSERT_TRUE(WaitNet([&] { return reply.has_value(); }));
    EXPECT_EQ(Last("GetPlayerProfile").Field("O"), "P-77") << "the asked player";
    const OPLUX::ClanMember& member = reply->clanMemberData;
    EXPECT_EQ(member.PlayerID, "P-77");
    EXPECT_EQ(member.PlayerName, c.name);
    EXPECT_EQ(member.PlayerRole, c.role);
    // The second reply has its score in PP and none in CUP, so a score on the member can only have
    // come from the profile; in the first case both are absent.
    EXPECT_EQ(member.seasonScore.has_value(), reply->seasonScore.has_value()) << "the season score copied in";
    if (c.role != OPLUX::ClanMember::Role::None) {
      EXPECT_EQ(member.seasonScore ? member.seasonScore->bestScore : 0, 12);
      continue;
    }
    // From here on only the built member is checked, against Don, T, Ulvl and AvatarId of the
    // profile.
    EXPECT_EQ(member.DonationsSum, 40);
    EXPECT_EQ(member.LastOnline, 1700000000);
    EXPECT_EQ(member.PlayerLevel, 900);
    EXPECT_EQ(member.avatarId, "3,1,0");
  }
}

}  // namespace
}  // namespace Quenthal
