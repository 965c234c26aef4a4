// The hub controller's life cycle and what it shows beside the routes: the
// badges and indicators, the holiday button with its count-down and
// decorations, and the event icon.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/Object.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "net/social/MatchmakingManagerKVR.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "net/server/api/Configuration.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/events/HolidaysManager.h"
#include "tests/screens/hub/MainMenuControllerFixture.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quenthal;
using Fixture = Testing::HubControllerFixture;

// Each test puts some state in place, calls a hub method or raises the event the hub listens to,
// and then reads the widgets back. The base fixture builds the whole scene in SetUp. This class
// adds a log capture and the clean-up of what these tests leave in static registries, namely the
// client's state and the two decoration templates.
class HubBadges : public Fixture {
 public:
  // The registrations made here go first and the base's TearDown last, since that one resets the
  // core and the run-wide state. The unregistering runs after every test, although a single test
  // registers these paths, so it also holds when that test stops early at a failed ASSERT.
  void TearDown() override {
    OPLUX::Client::Reset();
    for (const char* path : {kBackground, kOrnament}) ::Engine::Templates::Unregister(path);
    Fixture::TearDown();
  }
  // Each path serves three times: as the template's key, as the line written into the bundle, and
  // as the name of the object the template creates. The last lets a test tell which template a
  // child came from.
  static constexpr const char* kBackground = "Prefabs/Holidays/TestSnow";
  static constexpr const char* kOrnament = "Prefabs/Holidays/TestBauble";

  // As a member it exists before SetUp runs, so it may already hold lines from building the scene.
  // A test that counts lines clears it first.
  Testing::LogCapture log;
};

TEST_F(HubBadges, TheBadgesShowTheirCountOrMarkOnlyWhileThereIsSomethingToSee) {
  // The skill points, as plain digits.
  for (const auto& [points, shown] : {std::pair{0, false}, {-2, false}, {1, true}, {12, true}}) {
    // A negative amount counts as nothing to spend: -2 hides the badge just as 0 does, while 1 is
    // the first value that shows it.
    hub->SetRemainingSkillPoints(points);
    EXPECT_EQ(Shown(hub->containerSkillsIndicator), shown) << points;
    // The text is compared only for a visible badge; what a hidden one still holds is left open.
    if (shown) {
      EXPECT_EQ(Text(hub->labelSkillsIndicator), std::to_string(points));
    }
  }
  // The special events' tickets, once their tutorial has unlocked them.
  for (const auto& [step, ready, shown] :
       {std::tuple{EnumTutorialSpecialEvents::Locked, true, false}, {EnumTutorialSpecialEvents::Unlocked, true, true},
        {EnumTutorialSpecialEvents::Finished, false, false}}) {
    // Both conditions are needed. Locked with tickets ready stays dark, and so does Finished
    // without tickets; of the three rows only Unlocked with tickets lights the badge.
    tutorial->currentTutorialSpecialEvents = step;
    hub->SetSpecialEventContainerTickets(ready);
    EXPECT_EQ(Shown(hub->containerSpecialEventsIndicator), shown) << static_cast<int>(step) << ready;
  }
  // Read after the last row has hidden the badge: hiding leaves the mark's text in place.
  EXPECT_EQ(Text(hub->labelSpecialEventsIndicator), "!");
  for (bool available : {true, false}) {
    hub->SetMissionsNotification(available);
    EXPECT_EQ(Shown(hub->containerMissionsIndicator), available);
  }
  EXPECT_EQ(Text(hub->labelMissionsIndicator), "!");
  // The wheel's free spins.
  WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  // The spins go 1, 0, 3, so the badge has to light, go out and light again; an indicator that
  // could only be switched on would fail at the second row.
  for (const auto& [spins, shown] : {std::pair{1, true}, {0, false}, {3, true}}) {
    wheel->SetfreeDiamondSpin(spins);
    hub->SetWheelOfFortuneNotification();
    EXPECT_EQ(Shown(hub->containerWheelOfFortuneIndicator), shown) << spins;
  }
  EXPECT_EQ(Text(hub->labelWheelOfFortuneIndicator), "!");
  // The new skins' mark, until the skins are visited.
  hub->CheckSkillsNewIndicator();
  // This test has not written the visited flag yet, and the mark is off. The stored 0 below is
  // what lights it, so a flag explicitly set to "not visited" has to be told from the state before
  // it.
  EXPECT_FALSE(Shown(hub->labelSkinsNew));
  VARNSaveLoadManager::Instance().SetInt("NewSkinsVisited", 0);
  hub->CheckSkillsNewIndicator();
  EXPECT_TRUE(Shown(hub->labelSkinsNew));
}

// The missions mark follows the missions manager: its start, its day
// change and every finished quest or achievement tier light it or put it
// out by whether a reward waits.
TEST_F(HubBadges, TheMissionsMarkFollowsWhetherAMissionsRewardWaits) {
  // The manager must exist before the new top bar below is built, because the bar's facade
  // subscribes to it while starting.
  auto* missions = ::Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  // A missing resource becomes an empty string here, so the ASSERT ends the test before an empty
  // text is parsed and handed on as mission data.
  const std::string shipped = ::Engine::Resources::LoadText("JSONs/json_missions").value_or("");
  ASSERT_FALSE(shipped.empty());
  MissionsData::Instance()->SetData(::Engine::JsonReader::Parse(shipped).value);
  // The top bar's facade takes its subscriptions as it starts: a new one, now
  // that the missions are there.
  ::Engine::Object::Destroy(bar->bar);
  // The step lets the old bar's destruction finish before its replacement is built, so that two
  // bars are not listening side by side.
  host.Step();
  bar.emplace();
  bar->tweens->InHudFullInstantly();
  host.Step();

  // The mark is lit by hand first. Init then has to put it out, and the check cannot pass merely
  // because the mark was dark from the beginning. The same is done before the day change.
  hub->SetMissionsNotification(true);
  missions->Init();
  EXPECT_FALSE(Shown(hub->containerMissionsIndicator)) << "nothing to claim at the start";
  hub->SetMissionsNotification(true);
  missions->SetDailyOnDayChange();
  EXPECT_FALSE(Shown(hub->containerMissionsIndicator)) << "nor after the day change";

  // Progress of 20 passed levels is enough for a tier of this achievement, so a reward waits from
  // here until it is claimed.
  missions->SetProgressTo(EnumAchievement::PassLevelInStoryMode, 20);
  EXPECT_TRUE(Shown(hub->containerMissionsIndicator)) << "an achievement tier reached";
  missions->SetDailyOnDayChange();
  EXPECT_TRUE(Shown(hub->containerMissionsIndicator)) << "the tier outlives the day";
  missions->ClaimReward(EnumAchievement::PassLevelInStoryMode);
  // With the tier claimed nothing else may be waiting; otherwise the light expected below could
  // come from an older reward instead of the daily quest.
  ASSERT_FALSE(missions->AnyRewardAvailable());

  hub->SetMissionsNotification(false);
  // A single purchase completes this quest, so one step of progress takes it from untouched to
  // claimable.
  missions->IncreaseProgressBy(EnumDailyQuest::BuyGoldPack, 1);
  EXPECT_TRUE(Shown(hub->containerMissionsIndicator)) << "a daily quest finished";
  Forget();
}

TEST_F(HubBadges, TheLeagueChangeShowsOnceTheQuickFightTutorialIsOver) {
  using Q = EnumTutorialQuickFightStep;
  // The first row meets both conditions, and each of the others breaks one: no ended league, or a
  // tutorial still at its fight. The hub reads both values again on every call.
  for (const auto& [ended, step, shown] :
       {std::tuple{true, Q::Finished, true}, {false, Q::Finished, false}, {true, Q::QuickFight, false}}) {
    VARNSaveLoadManager::Instance().SetBool("endLeague", ended);
    tutorial->currentTutorialQuickFightStep = step;
    hub->CheckPVPIndicator(false);
    EXPECT_EQ(Shown(hub->containerPvpChangeIndicator), shown) << ended << static_cast<int>(step);
  }
}

TEST_F(HubBadges, TheModesMapLightsForAServerRewardOrTheTowersDailyRewardsOnceReached) {
  // The reward list is optional because "no list" and "an empty list" are separate inputs, and
  // both must leave the indicator dark.
  struct Case {
    const char* name;
    std::optional<OPLUX::RewardManager::RewardList> rewards;
    int32_t towerReady;
    int32_t level;
    bool lit;
  };
  // The two sources are kept apart by the level. Server rewards are tried at level 1, where the
  // tower is out of reach, so the list alone must light the mark. The tower is tried without a
  // list on both sides of its bound: 59 stays dark, 60 lights, and 60 with nothing ready is dark
  // again.
  const Case cases[] = {
      {"nothing", std::nullopt, 0, 100, false},
      {"empty list", OPLUX::RewardManager::RewardList{}, 0, 100, false},
      {"colosseum", OPLUX::RewardManager::RewardList{{"other", {}, {}}, {"highscore_colosseum", {}, {}}}, 0, 1, true},
      {"highscore", OPLUX::RewardManager::RewardList{{"highscore", {{"gold", 5}}, {}}}, 0, 1, true},
      {"another category", OPLUX::RewardManager::RewardList{{"highscore_event", {}, {}}}, 0, 1, false},
      // A category reward has no name to match.
      {"category reward", OPLUX::RewardManager::RewardList{{"", {{"gold", 5}}, {}}}, 0, 1, false},
      {"tower below", std::nullopt, 1, 59, false},
      {"tower reached", std::nullopt, 1, 60, true},
      {"tower collected", std::nullopt, 0, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list, the tower's flag and the level are all written for every row, so no row inherits a
    // light from the one before.
    OPLUX::RewardManager::SetRewards(c.rewards);
    VARNSaveLoadManager::Instance().SetIntFromCore("dailyRewardsReadyForCollectSurvivalTower", c.towerReady);
    Testing::SetRewardLevel(c.level);
    hub->CheckModesMapIndicator();
    EXPECT_EQ(Shown(hub->containerModesMapIndicator), c.lit);
  }
}

TEST_F(HubBadges, TheHolidayCountDownShowsDaysFromThreeThenHoursMinutesAndSeconds) {
  auto* holidays = ::Engine::GameObject::Create("Holidays")->AddComponent<HolidaysManager>();
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Two units at most are shown and the rest is dropped. 2 days and 23 hours are 255600 s, still
  // under the three-day bound of 259200, so they read as 71 hours. 5 days and 7 s read "5d", and
  // 3661 s read "1h 01m" without the last second. The smaller unit is padded to two digits.
  const Case cases[] = {
      {2 * 86400 + 23 * 3600, "71h 00m"}, {3 * 86400, "3d"}, {5 * 86400 + 7, "5d"}, {3661, "1h 01m"},
      {3599, "59m 59s"},                  {61, "1m 01s"},   {59, "59s"},           {1, "1s"},
  };
  for (const Case& c : cases) {
    holidays->timeToNextDayInSeconds = c.seconds;
    // The timer's tick reaches the hub through the holiday event.
    HolidaysManager::OnTimeToNextDayChange.Raise();
    EXPECT_EQ(Text(hub->labelHolidaysTime), c.text) << c.seconds;
  }
  // At zero the button takes over: no text, the reward's look.
  VARNSaveLoadManager::Instance().SetIntFromCoreOP("holidayButtonActiveInt", 1);
  holidays->timeToNextDayInSeconds = 0;
  HolidaysManager::OnTimeToNextDayChange.Raise();
  // This is still the text of the table's last row: the tick at zero switches the containers and
  // writes nothing into the label.
  EXPECT_EQ(Text(hub->labelHolidaysTime), "1s");
  EXPECT_TRUE(Shown(hub->containerButtonHolidayParticles));
  EXPECT_FALSE(Shown(hub->containerHolidaysTimer));
  // A label off the screen keeps its text.
  holidays->timeToNextDayInSeconds = 59;
  HolidaysManager::OnTimeToNextDayChange.Raise();
  EXPECT_EQ(Text(hub->labelHolidaysTime), "1s");
  // A hub switched off hears no more ticks.
  hub->containerHolidaysTimer->SetActive(true);
  // The timer is visible again and 59 seconds are still set, so the disabling is the one thing
  // left that can keep the label at "1s".
  hub->SetEnabled(false);
  HolidaysManager::OnTimeToNextDayChange.Raise();
  EXPECT_EQ(Text(hub->labelHolidaysTime), "1s");
}

TEST_F(HubBadges, TheHolidayButtonGlowsWhileItsRewardWaitsAndCountsDownGreyedOtherwise) {
  // The two looks exclude each other. An active button has its particles, no timer and full colour
  // (0); an inactive one has the timer and is half greyed (0.5).
  for (const auto& [active, grey] : {std::pair{1, 0.0f}, {0, 0.5f}}) {
    VARNSaveLoadManager::Instance().SetIntFromCoreOP("holidayButtonActiveInt", active);
    hub->SetHolidaysButton();
    EXPECT_EQ(Shown(hub->containerButtonHolidayParticles), active == 1);
    EXPECT_EQ(Shown(hub->containerHolidaysTimer), active == 0);
    EXPECT_FLOAT_EQ(hub->grayscaleButtonHoliday->GrayscaleAmount(), grey);
  }
}

TEST_F(HubBadges, TheEventIconFollowsTheEventLeaguesDayOnceTheServerAndTheLevelAllow) {
  using OPLUX::MultiplayerState;
  // The fixture gives the icon the sprite "Unset", so reading that name back means the hub has not
  // touched it.
  const auto icon = [&] { return hub->buttonEventIcon->SpriteName(); };
  const auto setDay = [](int32_t day) { ::Engine::PlayerPrefs::SetInt("oplux_day_eventLeagueConfig", day); };
  // The level and the day are right from the start, so the first two refusals can come only from
  // the server side. The conditions are then met one by one.
  Testing::SetRewardLevel(20);
  setDay(1);
  hub->SetEventIcon();
  EXPECT_EQ(icon(), "Unset") << "the server state is not initialised";
  MultiplayerState::isInitialized = true;
  hub->SetEventIcon();
  EXPECT_EQ(icon(), "Unset") << "no event league yet";
  MultiplayerState::EventLeagueConfig.emplace(MultiplayerState::EventLeagueConfigName);
  Testing::SetRewardLevel(19);
  hub->SetEventIcon();
  EXPECT_EQ(icon(), "Unset") << "below the event's level";
  // SetEventIcon is not called directly after this point. Every later change of the icon has to
  // arrive through one of the two events.
  Testing::SetRewardLevel(20);
  // The day's end and the client's start both refresh it.
  MultiplayerState::EventLeagueDayEnded.Raise();
  EXPECT_EQ(icon(), "EVENT-ICON");
  setDay(2);
  OPLUX::Client::Initialized.Raise();
  EXPECT_EQ(icon(), "EVENT-ICON-off");
  // Day 1 would bring the lit icon back, so the unchanged "-off" sprite shows that the disabled
  // hub did not react.
  setDay(1);
  hub->SetEnabled(false);
  MultiplayerState::EventLeagueDayEnded.Raise();
  EXPECT_EQ(icon(), "EVENT-ICON-off") << "a disabled hub hears nothing";
}

TEST_F(HubBadges, TheHolidayDecorationsComeFromTheirBundleOnlyAndOnlyAsTheGamesOwnObjects) {
  for (const char* path : {kBackground, kOrnament})
    ::Engine::Templates::Register(path, [path] { return ::Engine::GameObject::Create(path); });
  const auto children = [](const ::Engine::Handle<::Engine::Transform>& t) { return t->ChildCount(); };
  hub->SetChristmasMenu();
  EXPECT_EQ(children(hub->additionalBackgroundContainer), 0) << "no bundle, no decorations";

  Testing::TempFolder folder;
  // The first entry ends in a line break, as a text file may, and must still find its template:
  // the hub has to strip it before the lookup.
  ASSERT_TRUE(Testing::LoadBundle(folder.Path(), "menu_christmas",
                                  {{"ChristmasMenu", std::string(kBackground) + "\n"},
                                   {"Ornamentation1", kOrnament},
                                   // Outside the holiday templates: refused.
                                   {"Ornamentation2", "Zuli2/UIPrefabs/Shop"}}));
  // The parent is scaled so that the local scale of 1 checked below means "as the parent is". A
  // decoration that kept its world size would have a local scale of 0.5.
  hub->additionalBackgroundContainer->SetLocalScale({2, 2, 2});
  hub->SetChristmasMenu();
  ASSERT_EQ(children(hub->additionalBackgroundContainer), 1);
  ::Engine::Transform* snow = hub->additionalBackgroundContainer->GetChild(0);
  EXPECT_EQ(snow->GetGameObject()->Name(), kBackground);
  EXPECT_EQ(snow->LocalPosition(), (::Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(snow->LocalScale(), (::Engine::Vector3{1, 1, 1}));
  // Every container of the first ornament gets an instance of its own, so both hold one child.
  for (const auto& parent : hub->ornamentation1Container) EXPECT_EQ(children(parent), 1);
  for (const auto& parent : hub->ornamentation2Container) EXPECT_EQ(children(parent), 0);
}

TEST_F(HubBadges, TheFirstFrameEndsTheSearchesAndTheEnableResetsTheModeAndHidesSwitchedOffButtons) {
  // The remote values and the leftovers of a finished real-time fight are set before the new hub
  // is made, because it reads them as it is enabled.
  remote.remote["_GAME_SPECIAL_EVENTS_ENABLED"] = "false";
  remote.remote["_GAME_CHRISTMAS_MENU"] = "true";
  Zuli2Matchmaking::isVsFriend = true;
  Zuli2Matchmaking::SetStatus(UserStatus::Playing);
  SharedManager::isPMInjectionCalled = false;
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  GameManager::IsMatchmakingGame = true;
  GameManager::IsBigEvent = true;
  // Two levels are taken, so giving back a single one would not bring the counter to 0.
  back->Lock();
  back->Lock();
  log.Clear();
  // No frame has run between this call and the checks up to the step, so they see what waking and
  // enabling alone have done.
  MainMenuController* fresh = MakeHub();
  EXPECT_EQ(back->LockCounter(), 0) << "back from a real-time fight: every lock goes";
  EXPECT_EQ(GameManager::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_FALSE(GameManager::IsMatchmakingGame);
  EXPECT_FALSE(GameManager::IsBigEvent);
  EXPECT_FALSE(fresh->buttonSpecialEvents->GetGameObject()->ActiveSelf());
  EXPECT_EQ(log.Count(::Engine::LogType::Error, "CancelMatchmaking"), 0u) << "the search ends at the first frame";
  host.Step();
  EXPECT_EQ(log.Count(::Engine::LogType::Error, "CancelMatchmaking"), 1u);
  EXPECT_FALSE(Zuli2Matchmaking::isVsFriend);
  EXPECT_EQ(Zuli2Matchmaking::Status(), UserStatus::Active);
  EXPECT_TRUE(SharedManager::isPMInjectionCalled);

  // Without a real-time fight behind it, the locks stay.
  back->Lock();
  // The first new hub has already set the mode back to SinglePlayer. This one therefore finds no
  // real-time fight and must leave the lock alone.
  MakeHub();
  EXPECT_EQ(back->LockCounter(), 1);
}

TEST_F(HubBadges, TheHandlersAnswerOnlyWhileTheHubIsEnabled) {
  hub->SetEnabled(false);
  hub->buttonShop->SimulateClick();
  // Queued() gives Count for an empty queue, so the click on a disabled hub has asked for nothing.
  EXPECT_EQ(Queued(), EnumPopup::Count);
  hub->SetEnabled(true);
  hub->SetEnabled(true);
  hub->buttonShop->SimulateClick();
  EXPECT_EQ(Queued(), EnumPopup::Shop);
  EXPECT_EQ(popups->Queue().size(), 1u) << "bound once however often enabled";
}

TEST_F(HubBadges, PausingTellsTheGameServerThePlayerIsBusyAndResumingActive) {
  OPLUX::OPLUXHandler::StartOPLUXManager();
  // Only a player the server knows has a presence to tell.
  OPLUX::Configuration::SetPlayerId("P-hub");
  host.GetRuntime().SetPaused(true);
  EXPECT_EQ(OPLUX::Client::Status(), UserStatus::Busy);
  host.GetRuntime().SetPaused(false);
  EXPECT_EQ(OPLUX::Client::Status(), UserStatus::Active);
  // A status as it stands sends nothing more.
  EXPECT_FALSE(OPLUX::Client::SetStatus(UserStatus::Active));
  // The player id is static configuration that this class's TearDown does not clear itself, so the
  // test takes back what it set.
  OPLUX::Configuration::Clear();
}

TEST_F(HubBadges, TheHeroFiguresAreSwitchedOffAndOnWithTheirClickMarksCleared) {
  const std::vector<::Engine::UIItem*> figures{hub->editCharacter1.Get(), hub->editCharacter2.Get(),
                                               hub->editCharacter3.Get()};
  for (::Engine::UIItem* figure : figures) figure->GetGameObject()->GetComponent<UIMenuCharacterFeedback>()->isClicked = true;
  // Disabling switches the figures off but keeps their click marks; the marks are cleared on
  // enabling. A figure that was clicked before the hub went out can thus be clicked again once it
  // is back.
  hub->DisableCharacterButtons();
  for (::Engine::UIItem* figure : figures) EXPECT_FALSE(figure->Enabled());
  EXPECT_TRUE(figures[0]->GetGameObject()->GetComponent<UIMenuCharacterFeedback>()->isClicked);
  hub->EnableCharacterButtons();
  for (::Engine::UIItem* figure : figures) {
    EXPECT_TRUE(figure->Enabled());
    EXPECT_FALSE(figure->GetGameObject()->GetComponent<UIMenuCharacterFeedback>()->isClicked);
  }
}

TEST_F(HubBadges, TheHubTakesTheMentorsFigureWithItWhenItGoes) {
  mentor->mentorSkeleton = ::Engine::GameObject::Create("MentorFigure");
  ::Engine::Handle<::Engine::GameObject> figure = mentor->mentorSkeleton;
  ::Engine::Object::Destroy(hub->GetGameObject());
  // The destruction finishes within the step. After it the handle reads as empty, which shows that
  // the mentor's figure was destroyed along with the hub, although it is not a child of it.
  host.Step();
  EXPECT_FALSE(figure);
  EXPECT_EQ(MainMenuController::instance(), nullptr);
}

}  // namespace
