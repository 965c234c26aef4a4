// The local notifications: the five rows with their conditions, texts,
// fire dates and tags; the come-back check and its reward; scheduling on
// pause and resume; the rating request; the community page's reward on
// return.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/device/Device.h"
#include "tests/state/OutsideServicesFixture.h"

namespace {

using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;

// Fits in 32 signed bits, as do the earlier times derived from it, so the int32_t casts below that
// store entry times lose nothing.
constexpr int64_t kServerNow = 1'772'712'000;  // seconds since 1970
constexpr int64_t kDay = 86400;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Adds the active language and a full set of due conditions to the outside-services fixture. A
// case calls AllRowsDue, then changes what it is about, schedules, and reads the recorded
// notifications from pm. Such changes have to come after AllRowsDue, which overwrites the timers,
// the VIP level and the server time.
class Notifications : public Quenthal::Testing::OutsideServicesFixture {
 protected:
  void SetUp() override {
    OutsideServicesFixture::SetUp();
    // The expected texts are English unless a case picks another language, so it is set explicitly
    // for each case.
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
  }
  // Every row's condition holds: chests in an hour and two, the server day
  // ends in 5000 s, the league week in a day; VIP level 3; away from the hub.
  void AllRowsDue() {
    // The fields are the seconds to the sponsor chest, whether that chest is ready already, and
    // the seconds to the champions chest.
    packs = N::FreePackTimers{3600, false, 7200};
    dayLeft = 5000;
    leagueLeft = 86400;
    vipLevel = 3;
    serverTime = kServerNow;
  }
  // Returns the tags in scheduling order, so comparing them checks the order of the rows too. A
  // notification without "par1" makes at() throw.
  std::vector<std::string> Tags() const {
    std::vector<std::string> tags;
    for (const auto& n : pm.notifications) tags.push_back(n.parameters.at("par1"));
    return tags;
  }
};

TEST_F(Notifications, EveryRowIsScheduledInThePlayersLanguageWithItsTagTheEnglishTextAndItsLocalFireDate) {
  Orvandel::Core::Locale()->SetActiveLanguage(std::string("Polish"));
  AllRowsDue();
  // An entry from earlier, which must be gone afterwards: eight notifications instead of seven
  // would mean the list was not cleared.
  pm.notifications.push_back({"left from before", LocalNow(), {}});
  shared->ScheduleLocalNotifications_Manually();

  const Engine::DateTime now = LocalNow();
  struct Row {
    const char* tag;
    const char* text;
    const char* english;
    Engine::DateTime fireDate;
  };
  // Rows in the order they are scheduled. The chests and the VIP row fire 120 s after the event
  // itself, the league row 600 s after the new week begins, so the player finds the thing waiting.
  // The come-back rows count whole days from now: 3, 7 and 14 days offer 25, 50 and 100 gems.
  const std::vector<Row> rows = {
      {"Chest_Ready", "Skrzynia sponsora jest gotowa! Przyjdź ją otworzyć.",
       "Your sponsor chest is ready! Come and open it.", now.AddSeconds(3600 + 120)},
      {"Chest_Ready", "Skrzynia mistrzów jest gotowa! Przyjdź ją odebrać.",
       "The champions chest is ready! Come and claim it.", now.AddSeconds(7200 + 120)},
      {"Vip_Points_Available", "Twoje nagrody VIP 3 czekają. Odbierz je teraz!",
       "Your VIP {0} rewards are waiting. Collect them now!", now.AddSeconds(5000 + 120)},
      {"New_League", "Zaczął się nowy tydzień ligi. Walcz o szczyt!",
       "A new league week has begun. Fight for the top!", now.AddSeconds(86400 + 600)},
      {"Gems_for_entry", "Wróć na arenę i odbierz 25 klejnotów!", "Come back to the arena and get {0} gems!",
       now.AddDays(3)},
      {"Gems_for_entry", "Wróć na arenę i odbierz 50 klejnotów!", "Come back to the arena and get {0} gems!",
       now.AddDays(7)},
      {"Gems_for_entry", "Wróć na arenę i odbierz 100 klejnotów!", "Come back to the arena and get {0} gems!",
       now.AddDays(14)},
  };
  ASSERT_EQ(pm.notifications.size(), rows.size()) << "what was scheduled before is cleared first";
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& n = pm.notifications[i];
    EXPECT_EQ(n.text, rows[i].text);
    // "par2" carries the English template with {0} still unfilled, whatever language the player
    // sees. The text itself is translated and has its number put in.
    EXPECT_EQ(n.parameters, (std::map<std::string, std::string>{{"par1", rows[i].tag}, {"par2", rows[i].english}}));
    // Compared as text down to the second, so fractions of a second between scheduling and the
    // reading of now do not matter.
    EXPECT_EQ(n.fireDate.ToString("yyyy-MM-dd HH:mm:ss"), rows[i].fireDate.ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(n.fireDate.Kind(), Engine::DateTimeKind::Local);
  }
  // A first scheduling starts the come-back period now and earns nothing.
  EXPECT_EQ(Save().GetInt(SharedManager::EntryTimerKey, 0), kServerNow);
  // The default of -1 is also the value for no reward earned, so a missing entry and a stored -1
  // both pass.
  EXPECT_EQ(Save().GetInt(SharedManager::DayIdKey, -1), -1);
}

TEST_F(Notifications, ARowWhoseConditionFailsIsLeftOut) {
  // An unknown time arrives as minus infinity. Its row is left out just like one whose time is 0
  // and therefore already due.
  constexpr double unknown = -std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    // Applied to the fixture after the reset in the loop, so each case differs from the all-due
    // state by this one change.
    std::function<void(Notifications&)> change;
    std::vector<std::string> tags;
  };
  const std::vector<std::string> chests{"Chest_Ready", "Chest_Ready"};
  const std::vector<Case> cases = {
      {"no free-packs manager", [](Notifications& t) { t.packs.reset(); },
       {"Vip_Points_Available", "New_League"}},
      {"chest times unknown", [=](Notifications& t) { t.packs = N::FreePackTimers{unknown, false, unknown}; },
       {"Vip_Points_Available", "New_League"}},
      {"sponsor chest ready, champions chest due now",
       [](Notifications& t) { t.packs = N::FreePackTimers{3600, true, 0}; }, {"Vip_Points_Available", "New_League"}},
      {"champions chest active", [](Notifications&) { Save().SetBoolFromCore("ChampionsChestIsActive", true); },
       {"Chest_Ready", "Vip_Points_Available", "New_League"}},
      {"server day over", [](Notifications& t) { t.dayLeft = 0; }, {"Chest_Ready", "Chest_Ready", "New_League"}},
      {"VIP notifications off", [](Notifications& t) { t.pm.remote["_GAME_VIP_NOTIFICATIONS_ENABLED"] = "false"; },
       {"Chest_Ready", "Chest_Ready", "New_League"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AllRowsDue();
    // Has to follow AllRowsDue, which sets the server time. Without the come-back rows, the
    // expected tags stay down to the ones a case can affect.
    serverTime = 0;  // no come-back rows
    // Undoes what an earlier case left behind. AllRowsDue touches neither the remote parameters
    // nor the saved chest flag, so one case's change would otherwise leak into the next.
    pm.remote.clear();
    Save().SetBoolFromCore("ChampionsChestIsActive", false);
    c.change(*this);
    shared->ScheduleLocalNotifications(false);
    EXPECT_EQ(Tags(), c.tags);
  }
}

TEST_F(Notifications, WithoutAVipManagerTheVipTextShowsNoLevel) {
  AllRowsDue();
  vipLevel.reset();
  shared->ScheduleLocalNotifications(false);
  ASSERT_GE(pm.notifications.size(), 3u);
  // Row 2 follows the two chests. The missing level fills {0} with nothing, which leaves the two
  // spaces in a row.
  EXPECT_EQ(pm.notifications[2].text, "Your VIP  rewards are waiting. Collect them now!");
}

TEST_F(Notifications, SwitchedOffNothingIsClearedOrScheduled) {
  AllRowsDue();
  pm.notifications.push_back({"kept", LocalNow(), {}});
  pm.remote["_GAME_NOTIFICATIONS_ENABLED"] = "false";
  shared->ScheduleLocalNotifications(false);
  ASSERT_EQ(pm.notifications.size(), 1u);
  EXPECT_EQ(pm.notifications[0].text, "kept");
  // Switched off, the call also leaves the come-back timer unset, so no period starts.
  EXPECT_FALSE(Save().GetInt(SharedManager::EntryTimerKey, 0));
}

// ---------------------------------------------------------------- the come-back reward

TEST_F(Notifications, AwayTenDaysEarnsTheSecondRewardWhichTheHubHandsOutOnce) {
  AllRowsDue();
  // Ten days away passes the 3 and 7 day marks but not the 14 day one, so the longest period
  // passed has index 1, which pays 50.
  Save().SetInt(SharedManager::EntryTimerKey, static_cast<int32_t>(kServerNow - 10 * kDay));
  shared->ScheduleLocalNotifications(false);
  EXPECT_EQ(Save().GetInt(SharedManager::DayIdKey, -1), 1) << "7 days passed, 14 not";
  // The timer restarts as soon as the reward is earned. Only the stored index keeps the reward
  // until the player reaches the hub.
  EXPECT_EQ(Save().GetInt(SharedManager::EntryTimerKey, 0), kServerNow);
  EXPECT_TRUE(popups.empty()) << "only the hub hands the reward out";

  // Back in the hub the same day: no new period has passed, the earned one is paid.
  scene = SharedManager::HubSceneName;
  shared->SetDiamonds(200);
  shared->ScheduleLocalNotifications(false);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].amount, 50);
  EXPECT_EQ(popups[0].titleKey, "ID_CONGRATULATIONS");
  EXPECT_EQ(popups[0].bodyKey, "ID_YOU_RECEIVED");
  // The default of 5 differs from -1, so this proves that -1 was really written and the entry not
  // merely removed.
  EXPECT_EQ(Save().GetInt(SharedManager::DayIdKey, 5), -1);
  EXPECT_EQ(shared->Diamonds(), 200) << "granted when the popup shows";

  // The fixture only records the popup, so the case plays its part and fires the callback. The
  // grant lives there: the diamonds go from 200 to 250, and the report, the HUD update and the
  // save come with it.
  popups[0].onShown();
  EXPECT_EQ(shared->Diamonds(), 250);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].amount, 50);
  EXPECT_EQ(rewards[0].source, "Gems_for_entry");
  EXPECT_EQ(topHudUpdates, 1);
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, 0), 250) << "saved with the grant";

  // Both ways to the reward are tried, directly and through scheduling. The index is back at -1,
  // so neither opens a second popup.
  shared->EntryRewards();
  shared->ScheduleLocalNotifications(false);
  EXPECT_EQ(popups.size(), 1u) << "paid once";
}

TEST_F(Notifications, ComingBackToTheHubAfterTheLongestPeriodPaysItAtOnce) {
  AllRowsDue();
  scene = SharedManager::HubSceneName;
  // Fifteen days passes the last mark, index 2, worth 100. A single call both earns and pays it,
  // so the check of the period has to run before the reward is handed out.
  Save().SetInt(SharedManager::EntryTimerKey, static_cast<int32_t>(kServerNow - 15 * kDay));
  shared->ScheduleLocalNotifications(false);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].amount, 100);
  EXPECT_EQ(Save().GetInt(SharedManager::EntryTimerKey, 0), kServerNow);
}

TEST_F(Notifications, AnIndexOutsideTheValuesGrantsNothingAndStays) {
  // There are three rewards, with indexes 0 to 2. 3 is the first one past the end, 5 lies further
  // out, and -4 is negative without being the -1 that means nothing earned.
  for (const int32_t stored : {5, 3, -4}) {
    SCOPED_TRACE(stored);
    Save().SetInt(SharedManager::DayIdKey, stored);
    shared->EntryRewards();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(Save().GetInt(SharedManager::DayIdKey, 0), stored);
  }
}

TEST_F(Notifications, WithoutServerTimeNoComeBackRowIsScheduledAndNothingIsEarned) {
  AllRowsDue();
  serverTime = 0;
  scene = SharedManager::HubSceneName;
  Save().SetInt(SharedManager::EntryTimerKey, static_cast<int32_t>(kServerNow - 10 * kDay));
  shared->ScheduleLocalNotifications(false);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"Chest_Ready", "Chest_Ready", "Vip_Points_Available", "New_League"}));
  EXPECT_EQ(Save().GetInt(SharedManager::DayIdKey, -1), -1);
  // The old entry time stays in place, so the ten days are not lost: a later call that does have
  // server time can still count them.
  EXPECT_EQ(Save().GetInt(SharedManager::EntryTimerKey, 0), kServerNow - 10 * kDay);
  EXPECT_TRUE(popups.empty());
}

// ---------------------------------------------------------------- pause, resume, quit

TEST_F(Notifications, TheyAreScheduledOnPauseAndAFewFramesAfterComingBack) {
  Host().Step();
  AllRowsDue();
  Host().GetRuntime().SetPaused(true);
  // Two chests, the VIP row, the league row and three come-back rows make seven.
  EXPECT_EQ(pm.notifications.size(), 7u);

  pm.notifications.clear();
  Host().GetRuntime().SetPaused(false);
  EXPECT_TRUE(pm.notifications.empty()) << "not before 0.1 s of real time";
  // Half a second is well past the 0.1 s wait, so the check does not hang on the exact frame.
  Host().StepSeconds(0.5);
  EXPECT_EQ(pm.notifications.size(), 7u);

  // Offline training schedules nothing on either way.
  pm.notifications.clear();
  SharedManager::IsOfflineGameMode = true;
  Host().GetRuntime().SetPaused(true);
  Host().GetRuntime().SetPaused(false);
  Host().StepSeconds(0.5);
  // One check covers both directions: a row added on the pause or after the return would still be
  // in the list.
  EXPECT_TRUE(pm.notifications.empty());
}

// ---------------------------------------------------------------- rating

TEST_F(Notifications, TheRatingRequestPicksItsTextAndRemembersItWasShown) {
  // Keeps the callbacks of each request, so the case can act as the player and confirm or close
  // the popup itself.
  struct Asked {
    std::string text, voiceId;
    std::function<void()> onConfirm, onHide;
  };
  std::vector<Asked> asked;
  Quenthal::NeighbourEntry<void(const std::string&, const std::string&, std::function<void()>,
                                std::function<void()>)>
      mentor{N::ShowRateMeMentor, [&](const std::string& text, const std::string& voice, std::function<void()> confirm,
                                      std::function<void()> hide) { asked.push_back({text, voice, confirm, hide}); }};
  pm.local["appId"] = "com.quenthal.game";

  shared->ShowRateMe();
  // With no remote value the soft text is used; an explicit "false" switches to the hard one.
  pm.remote["_GAME_SAFE_RATE_ME_POPUP_ENABLED"] = "false";
  shared->ShowRateMe();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].voiceId, "ID_RATE_ME_TEXT_SOFT");
  EXPECT_EQ(asked[0].text, "Enjoying the arena? Tell us what you think with a rating!");
  EXPECT_EQ(asked[1].voiceId, "ID_RATE_ME_TEXT_HARD");

  // Confirming opens the review page but does not set the flag. Hiding the popup does, so the
  // request counts as shown once it has closed.
  asked[1].onConfirm();
  EXPECT_EQ(pm.reviewPages, std::vector<std::string>{"com.quenthal.game"});
  EXPECT_FALSE(Save().GetBool(SharedManager::RateMeShowedKey, false));
  asked[1].onHide();
  EXPECT_TRUE(Save().GetBool(SharedManager::RateMeShowedKey, false));
}

// ---------------------------------------------------------------- community links

class CommunityLinks : public Quenthal::Testing::OutsideServicesFixture {
 protected:
  void SetUp() override {
    OutsideServicesFixture::SetUp();
    // Records links instead of opening them. The opener captures this fixture, so TearDown has to
    // clear it before the object goes away, or a later link would call into a dead one.
    Engine::Device::SetURLOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    Engine::Device::SetURLOpener({});
    OutsideServicesFixture::TearDown();
  }
  std::vector<std::string> opened;
};

TEST_F(CommunityLinks, TheRewardRunsOnceOnlyWhenThePlayerStayedMoreThanFiveSeconds) {
  Host().Step();
  int liked = 0;
  // One stay below and one above the five seconds.
  for (const double away : {3.0, 6.0}) {
    SCOPED_TRACE(away);
    liked = 0;
    opened.clear();
    shared->OpenFacebookPage(shared, [&] { ++liked; });
    EXPECT_TRUE(shared->waitForLike);
    EXPECT_EQ(opened, std::vector<std::string>{SharedManager::DefaultCommunityLink});
    Host().GetRuntime().SetPaused(true);
    Host().StepSeconds(away);
    Host().GetRuntime().SetPaused(false);
    EXPECT_FALSE(shared->waitForLike) << "the wait ends either way";
    EXPECT_EQ(liked, away > 5 ? 1 : 0);
    // A later return is no return from the page.
    Host().GetRuntime().SetPaused(true);
    Host().StepSeconds(10);
    Host().GetRuntime().SetPaused(false);
    EXPECT_EQ(liked, away > 5 ? 1 : 0);
  }
}

TEST_F(CommunityLinks, TheChatLinkIsReadAlikeForBothGroups) {
  // No link is set remotely yet, so this one opens the default.
  SharedManager::OpenDiscord();
  pm.remote["_GAME_USE_AB_TESTS"] = "true";
  PMBindings::PM_RemoteParameters::SetIsAB_B_User(true);
  pm.remote[SharedManager::DiscordLinkKey] = "https://chat.example/a";
  // The player belongs to group B and a B variant exists, yet the plain key's link is the one
  // expected: the chat link does not go through the A/B lookup.
  pm.remote[std::string(SharedManager::DiscordLinkKey) + "___B"] = "https://chat.example/b";
  SharedManager::OpenDiscord();
  EXPECT_EQ(opened, (std::vector<std::string>{SharedManager::DefaultDiscordLink, "https://chat.example/a"}));
}

// A link from the remote parameters opens only as a web page: a mail link
// there could have the mail program attach the player's files.
TEST_F(CommunityLinks, ARemoteMailLinkIsNotOpened) {
  pm.remote[SharedManager::CommunityLinkKey] = "mailto:x@evil.example?attach=/etc/passwd";
  pm.remote[SharedManager::DiscordLinkKey] = "mailto:x@evil.example";
  SharedManager::ClickJoinOurCommunity();
  SharedManager::OpenDiscord();
  // Empty also rules out a fallback: a refused link is not replaced by the default one.
  EXPECT_TRUE(opened.empty());
}

}  // namespace
