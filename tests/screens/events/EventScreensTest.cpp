// The heroic challenge's own screens as the popup manager shows them: the
// start screen's countdown, labels and mask, the shared locks and the day
// change, the terms' first-entry flag, the node summary's numbers and its
// single action, the hero statistics' rows, the upgrade screen's paid reset
// and the hero selection's button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/EventCharacterSelectPopupController.h"
#include "screens/events/EventCharacterStatsPopupController.h"
#include "screens/events/EventCharacterUpgradePopupController.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventStartPopupController.h"
#include "screens/events/EventSummaryPopupController.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/events/Event_StatsView.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace Quenthal {
namespace {

using Action = Engine::Delegate<void()>;
using DownloadAssetsManagerSpace::DownloadAssetHelper;
using DownloadAssetsManagerSpace::DownloadAssetsManager;
using ::OPLUX::MultiplayerState;
using Label = Orvandel::Localization::TextMeshOutline;

std::string Shown(const Label* label) { return label ? label->TextMesh()->Text() : "<none>"; }

// The popup framework beside a started core and the game state, with the
// bundle "event_shared" loaded (the summary's template comes from it) and an
// event league on day 1 with two hours left.
class EventScreens : public ::testing::Test {
 protected:
  // The order matters: atlases and templates are registered before a popup can be built from them,
  // and the scene is active before the managers and the game state are created. The scripted keys
  // replace real input from the start.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Event"));
    managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    auto* downloads = Orvandel::Core::GetService<DownloadAssetsManager>();
    ASSERT_NE(downloads, nullptr);
    // The bundle is really written to the temporary folder and loaded back. Its entry then goes
    // into the download service with both finished flags set, so the summary finds its template
    // without a download.
    Engine::ContentBundleWriter writer(kEventSharedBundle);
    writer.AddAsset("SummaryPopup", "Zuli2/UIPrefabs/SummaryPopup");
    const auto file = folder.Path() / "event_shared.bundle";
    ASSERT_TRUE(writer.Write(file));
    auto entry = std::make_shared<DownloadAssetHelper>(kEventSharedBundle, "android");
    entry->downloadFinished = entry->loadFinished = true;
    entry->assetBundle = Engine::ContentBundle::LoadFromFile(file);
    downloads->allBundlesDictionary.Append(kEventSharedBundle, entry);
    // League() writes through this configuration, so it has to exist before the next line.
    MultiplayerState::EventLeagueConfig.emplace();
    League(1, 7200);
    // The event data is static and would carry one test's hero, perks and currency into the next,
    // so each test starts from the defaults.
    Event_Manager::eventData = Event_Manager::EventData{};
    host.Step();
  }
  // The popup objects go first and get a frame to finish, and only then are the bundles unloaded
  // whose assets they may still show. The reset of the run-wide state comes last, when no screen
  // is left to use it.
  void TearDown() override {
    Engine::Object::Destroy(managers);
    Engine::Object::Destroy(shared->GetGameObject());
    host.Step();
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    Engine::RunWideState::Reset();
  }

  // Changes the configuration only. A screen that is already open takes the new values when Init
  // runs again or EventLeagueDayEnded is raised.
  static void League(int32_t day, int32_t seconds) {
    MultiplayerState::EventLeagueConfig->SetDay(day);
    MultiplayerState::EventLeagueConfig->SetRemainingTime(seconds);
  }
  // Waits until the manager is neither showing nor hiding and nothing is queued. The screen's own
  // entry tween may still run then: the back press test relies on that, and Open waits longer
  // because of it. A timeout marks the test as failed but returns only from this helper.
  void Settle() {
    ASSERT_TRUE(host.RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
  }
  // Shown, its entry over.
  template <class Screen>
  Screen* Open(const std::function<void()>& show) {
    show();
    Settle();
    // The upgrade screen's close button comes in after the panel.
    host.StepSeconds(0.9);
    // Null when no popup came up, so the tests check the result before they use it.
    PopupController* popup = popups->GetCurrentPopup();
    return popup ? popup->GetComponent<Screen>() : nullptr;
  }
  // Two frames of 0.05 s let the tap reach the back button manager, yet are short enough that an
  // entry or exit running at the time is still running on return.
  void PressBack() {
    keys->TapKey(Engine::Input::BackKey);
    host.Step(2);
  }

  // Declared first because host refers into it. Members are destroyed in reverse order, so the
  // core also outlives the folder and the key script.
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  Engine::TestHost& host = core.Host();
  Testing::TempFolder folder;
  // Handed to the input system in SetUp and kept here as well, so PressBack can add taps while the
  // host runs.
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  // These point to engine objects that the fixture doesn't free by itself; TearDown destroys them
  // through the engine.
  Engine::GameObject* managers = nullptr;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  SharedManager* shared = nullptr;
};

// ---- start and info --------------------------------------------------------------------------------

TEST_F(EventScreens, TheStartCountdownReadsTheMenusRuleAndWaitsBelowTwoSeconds) {
  auto* start = Open<EventStartPopupController>([&] { popups->ShowEventStart(); });
  ASSERT_NE(start, nullptr);
  Label* label = start->startInLabel.Get();
  // At most two units are shown and the rest is dropped: 98400 s is 1 day, 3 hours and 20 minutes
  // and reads "1d 3h", while 310 s reads just "5m". Seconds appear only below a minute. A null
  // text stands for the waiting message.
  const struct {
    int32_t seconds;
    const char* shown;
  } cases[] = {{86400 + 3 * 3600 + 20 * 60, "1d 3h"}, {3 * 3600 + 5 * 60, "3h 5m"}, {5 * 60 + 10, "5m"},
               {62, "1m"}, {59, "59s"}, {1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The key is put back in each round, so the time is set into a fresh sentence and not into the
    // text the previous case left on the label.
    label->SetText(Event_MenuManager::EndEventKey);
    EventStartPopupController::SetTimeToEnd(c.seconds, label);
    EXPECT_EQ(Shown(label), c.shown ? VARNPopupManager::LocalizedFormat("ID_END_EVENT", c.shown)
                                    : VARNPopupManager::Localized("ID_WAITING"));
  }
}

TEST_F(EventScreens, TheDayLabelsTheCountdownAndDayZeroMasksTheStartButton) {
  // Only day 1 counts to the event's end; day 2 and day 0 count to the next event. The mask
  // follows day 0 alone, so the label's key doesn't tell whether the button is masked.
  const struct {
    int32_t day;
    const char* key;
    bool masked;
  } cases[] = {{1, "ID_END_EVENT", false}, {2, "ID_NEXT_EVENT", false}, {0, "ID_NEXT_EVENT", true}};
  auto* start = Open<EventStartPopupController>([&] { popups->ShowEventStart(); });
  ASSERT_NE(start, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    League(c.day, 7200);
    // Init is run again on the open screen, which must replace the label and the mask of the
    // previous case. 7200 s reads "2h 0m": the zero minutes are kept.
    start->Init();
    EXPECT_EQ(Shown(start->startInLabel.Get()), VARNPopupManager::LocalizedFormat(c.key, "2h 0m"));
    EXPECT_EQ(start->maskPlayButton->ActiveSelf(), c.masked);
  }
  // The device counts down on its own, the first second at once.
  host.Step();
  // The last Init started at 7200 and its first second is taken in the next frame, hence 7199. The
  // loop's earlier Init calls must leave no countdown of their own, or the value would fall faster
  // than one a second.
  EXPECT_EQ(start->currentTime, 7199);
  host.StepSeconds(1.0);
  EXPECT_EQ(start->currentTime, 7198);
}

TEST_F(EventScreens, ABackPressDuringAnEntryOrAnExitDoesNothing) {
  // Opened by hand, since Open would wait until the entry is over and the first press has to fall
  // into it.
  popups->ShowEventCharacterStats();
  Settle();
  PopupController* popup = popups->GetCurrentPopup();
  ASSERT_NE(popup, nullptr);
  auto* stats = popup->GetComponent<EventCharacterStatsPopupController>();
  ASSERT_TRUE(stats->tweensController->isTweening) << "the entry runs";
  PressBack();
  EXPECT_TRUE(popup->IsVisible());
  // Lets the entry finish, so that the next press is accepted and starts the exit.
  host.StepSeconds(0.6);
  PressBack();
  ASSERT_TRUE(stats->tweensController->isTweening) << "the exit runs";
  // Taken in the middle of the exit, when locks may be held. The press after it must neither add a
  // lock nor release one early.
  const int32_t locks = back->LockCounter();
  PressBack();
  EXPECT_EQ(back->LockCounter(), locks) << "the second press starts nothing";
  host.StepSeconds(0.8);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  // Each lock taken on the way in and out has to be given back; one left over would keep the back
  // key dead for the following screens.
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(EventScreens, ADayChangeRemovesTheSummaryCurrencyShopAndHeroScreensAtOnceAndRestartsTheStartScreen) {
  // The name serves the failure trace, the function opens the screen. The summary gets an empty
  // action, as nobody presses its button here.
  const std::vector<std::pair<const char*, std::function<void()>>> screens = {
      {"summary", [&] { popups->ShowEventSummaryPopup(Event_Mode::MediumFight, 0, {}); }},
      {"currency shop", [&] { popups->ShowEventCurrencyShop(); }},
      {"selection", [&] { popups->ShowEventCharacterSelect(); }},
      {"statistics", [&] { popups->ShowEventCharacterStats(); }},
      {"upgrade", [&] { popups->ShowEventCharacterUpgrade(); }}};
  for (const auto& [name, show] : screens) {
    SCOPED_TRACE(name);
    show();
    Settle();
    // Past the entry, so the day change meets a screen at rest.
    host.StepSeconds(0.6);
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    MultiplayerState::EventLeagueDayEnded.Raise();
    host.StepSeconds(0.5);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    // Removal by the day change skips the player's own way out, and still has to leave no lock
    // behind for the next screen in the loop.
    EXPECT_EQ(back->LockCounter(), 0);
  }
  auto* start = Open<EventStartPopupController>([&] { popups->ShowEventStart(); });
  ASSERT_NE(start, nullptr);
  // The configuration changes before the event is raised, because the start screen reads day and
  // time from it while handling the event. Day 0 also brings the mask up.
  League(0, 600);
  MultiplayerState::EventLeagueDayEnded.Raise();
  host.Step();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1) << "the start screen stays";
  EXPECT_EQ(start->currentTime, 600 - 1) << "restarted from the server's value, its first second counted";
  EXPECT_TRUE(start->maskPlayButton->ActiveSelf());
}

TEST_F(EventScreens, TheTermsClearTheFirstEntryFlagWhenTheirEntryEnds) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Stored as true first, so the later false can only come from the screen.
  save.SetBoolFromCore(EventInfoPopupTweens::FirstEntryKey, true, true);
  popups->ShowEventInfo("terms");
  Settle();
  // The two reads use opposite defaults: false here, true after the entry. A key that isn't stored
  // would therefore fail both checks instead of passing by its default.
  EXPECT_TRUE(save.GetBoolFromCore(EventInfoPopupTweens::FirstEntryKey, false)) << "still entering";
  host.StepSeconds(0.6);
  EXPECT_FALSE(save.GetBoolFromCore(EventInfoPopupTweens::FirstEntryKey, true));
  PopupController* popup = popups->GetCurrentPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Title->TextMesh()->Text(), VARNPopupManager::Localized("ID_EVENT_TERMS"));
}

// ---- the node summary -------------------------------------------------------------------------------

TEST_F(EventScreens, TheSummaryCountsTheNodesOpponentsReliefAndReward) {
  using Summary = EventSummaryPopupController;
  EventMode mode;
  mode.opponents = 3;
  mode.opponentsIncrease = 0.5f;
  mode.opponentsMax = 8;
  // Step 2 raises 3 opponents to 6, which is under the maximum of 8. With the maximum lowered to 5
  // the same step gives 5, so the limit applies after the increase.
  EXPECT_EQ(Summary::NumbersOf(mode, 2, 0).opponents, 6);
  mode.opponentsMax = 5;
  EXPECT_EQ(Summary::NumbersOf(mode, 2, 0).opponents, 5);
  // Step 0 takes every increase at 1.
  const Summary::Numbers plain = Summary::NumbersOf(mode, 0, 0);
  EXPECT_FLOAT_EQ(plain.damage, mode.baseEnemyDmg);
  EXPECT_FLOAT_EQ(plain.health, mode.baseEnemyHp);
  // The whole relief leaves the enemies nothing, the reward whole.
  const Summary::Numbers eased = Summary::NumbersOf(mode, 4, 1);
  EXPECT_EQ(eased.damage, 0);
  EXPECT_EQ(eased.health, 0);
  EXPECT_EQ(eased.victoryCondition, 0);
  EXPECT_EQ(eased.reward, mode.Reward(4));
  // 12,345.9 computed shows as 12,345.
  mode.rewardBase = 123459;
  mode.rewardIncrease = -0.9f;
  const int64_t reward = Summary::NumbersOf(mode, 1, 0).reward;
  EXPECT_EQ(reward, 12345);
  // Only the reward is set, the other numbers keep their defaults. A crystal node's description
  // takes this one parameter, in the short number format.
  EXPECT_EQ(Summary::DescriptionParameters(Event_Mode::RewardCrystals, {.reward = reward}),
            std::vector<std::string>{VARNExtensions::KiloFormat(int64_t{12345})});
}

TEST_F(EventScreens, TheSummaryShowsLevelOneAtStepZeroAndFightThenBackRunsTheActionOnce) {
  // Counts the runs of both actions below. It is captured by reference and lives longer than
  // either popup.
  int runs = 0;
  auto* summary = Open<EventSummaryPopupController>(
      [&] { popups->ShowEventSummaryPopup(Event_Mode::MediumFight, 0, Action([&] { ++runs; })); });
  ASSERT_NE(summary, nullptr);
  // Steps count from 0 and the shown level from 1, so step 0 reads "1".
  EXPECT_EQ(Shown(summary->levelLabel.Get()), "1");
  EXPECT_TRUE(summary->fightContainer->ActiveSelf());
  EXPECT_FALSE(summary->rewardContainer->ActiveSelf());
  // The click closes the summary and the back press falls into that closing. The action must come
  // through exactly once: neither lost to the back key nor run a second time.
  summary->buttonFight->OnClick.Raise();
  PressBack();
  host.StepSeconds(1.0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  // The back key alone closes without it.
  auto* again = Open<EventSummaryPopupController>(
      [&] { popups->ShowEventSummaryPopup(Event_Mode::RewardCrystals, 3, Action([&] { ++runs; })); });
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->rewardContainer->ActiveSelf());
  PressBack();
  host.StepSeconds(1.0);
  EXPECT_EQ(runs, 1);
}

// ---- the hero screens -------------------------------------------------------------------------------

class EventHeroScreens : public EventScreens {
 protected:
  // The base set-up comes first because it resets the event data and would wipe out the hero
  // chosen here.
  void SetUp() override {
    EventScreens::SetUp();
    Event_Manager::eventData.characterSettings.heroClass = static_cast<int32_t>(EnumClass::WeaponShield);
  }
  // A reference into the settings the screens read, so assigning to it changes the perk for them
  // at once. The perk must have an entry, as the result of Get is dereferenced unchecked.
  static EventPerk& Perk(EnumPerkType type) { return *Event_Manager::settings.upgrades.Get(type); }
};

TEST_F(EventHeroScreens, APerkRowReadsTitleValueSuffixAndTheFullMarkerInItsColour) {
  // Price per level, highest level, gain per level. Level 3 of 3 at 0.05 each gives the +15%
  // expected below, and being the highest level it also brings the full marker.
  Perk(EnumPerkType::DodgeChance) = {10, 3, 0.05f};
  Event_CharacterStats::SetPerkLevel(EnumPerkType::DodgeChance, 3);
  // The first entry decides which perk the row Perk1 shows; the others fill the queue.
  Event_Manager::eventData.characterSettings.perksQueue = {static_cast<int32_t>(EnumPerkType::DodgeChance), 3, 5, 6, 7,
                                                           8};
  auto* stats = Open<EventCharacterStatsPopupController>([&] { popups->ShowEventCharacterStats(); });
  ASSERT_NE(stats, nullptr);
  Event_StatsView& view = *stats->statsView;
  EXPECT_EQ(Shown(view.perkPercent_Perk1.Get()),
            VARNPopupManager::Localized("ID_STAT_DODGECHANCE_TITLE") + " +15% <color=red>(" +
                VARNPopupManager::Localized("ID_FULL_STAMINA") + ")</color>");
  EXPECT_EQ(view.perkPercent_Perk1->Color(), Event_StatsView::ActiveColor);
  EXPECT_EQ(view.perkPercent_Perk1_Icon->GetColor(), Event_StatsView::ActiveColor);
  // Damage has no level here, so it reads a plain +0 without the percent sign, and both its label
  // and its icon are grey.
  EXPECT_EQ(Shown(view.perkPercent_Damage.Get()), VARNPopupManager::Localized("ID_STAT_DAMAGE_TITLE") + " +0");
  EXPECT_EQ(view.perkPercent_Damage->Color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(view.perkPercent_Damage_Icon->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(view.perkPercent_Damage_Icon->SpriteName(), "iconBaseStatisticDamage");
  // The checks above compare with the constant itself and would pass for any value of it, so its
  // components are pinned here.
  EXPECT_EQ(Event_StatsView::ActiveColor, (Engine::Color{1, 235.0f / 255, 4.0f / 255, 1}));
}

TEST_F(EventHeroScreens, MultishotIsNamedByTheHerosRangeAndRageByItsState) {
  // The same perk has two titles: the archer shoots several arrows, the shield bearer strikes
  // several times. At level 0 both still read +0.
  const struct {
    EnumClass hero;
    const char* title;
  } cases[] = {{EnumClass::Archer, "ID_STAT_MULTISHOT_TITLE"}, {EnumClass::WeaponShield, "ID_STAT_MULTIPLE_ATTACK_TITLE"}};
  for (const auto& c : cases)
    EXPECT_EQ(Event_StatsView::PerkText(EnumPerkType::Multishot, static_cast<int32_t>(c.hero)),
              VARNPopupManager::Localized(c.title) + " +0");
  // Rage has a state and not an amount, so a word follows the plus. The random enchantment gets no
  // row text at all.
  EXPECT_EQ(Event_StatsView::PerkText(EnumPerkType::Rage, 0),
            VARNPopupManager::Localized("ID_STAT_RAGE_TITLE") + " +" + VARNPopupManager::Localized("ID_INACTIVE"));
  EXPECT_EQ(Event_StatsView::PerkText(EnumPerkType::RandomEnchantment, 0), "");
}

TEST_F(EventHeroScreens, TheResetGivesThePerksCostBackForItsPriceOrAsksForTheMissingDiamonds) {
  // Set before the screen opens, so that its price label already shows 50.
  Event_Manager::settings.resetPrice = 50;
  Perk(EnumPerkType::StunChance) = {10, 5, 0.1f};
  Perk(EnumPerkType::LifeSteal) = {10, 5, 0.1f};
  Event_CharacterStats::SetPerkLevel(EnumPerkType::StunChance, 3);
  Event_CharacterStats::SetPerkLevel(EnumPerkType::LifeSteal, 3);
  // Two perks at level 3 with 10 a level: 3 x 10 + 3 x 10 = 60. This is the sum the reset has to
  // return.
  ASSERT_EQ(EventCharacterUpgradePopupController::SpentOnPerks(), 60);

  // One diamond short of the price. The mask is on although there are perks to reset, and a click
  // brings the diamond prompt.
  shared->SetDiamonds(49, "Test");
  auto* upgrade = Open<EventCharacterUpgradePopupController>([&] { popups->ShowEventCharacterUpgrade(); });
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->buttonResetMask->ActiveSelf());
  EXPECT_EQ(Shown(upgrade->buttonResetPrice.Get()), "50");
  upgrade->buttonReset->OnClick.Raise();
  Settle();
  PopupController* prompt = popups->GetCurrentPopup();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Title->TextMesh()->Text(), VARNPopupManager::Localized("ID_NO_DIAMONDS_TITLE"));
  // The refused reset must leave everything as it was, diamonds as well as levels.
  EXPECT_EQ(shared->Diamonds(), 49);
  EXPECT_EQ(Event_CharacterStats::GetPerkCurrentLevel(EnumPerkType::StunChance), 3);
  // Clears the prompt away; the upgrade screen beneath it stays alive and is used again below.
  prompt->HideClickInstantForced();
  host.StepSeconds(0.5);

  shared->SetDiamonds(50, "Test");
  // SetInfo works the mask out again from the new balance, which now covers the price exactly.
  upgrade->SetInfo();
  EXPECT_FALSE(upgrade->buttonResetMask->ActiveSelf());
  // Kept so that the check is on the gain of 60 and not on the currency's starting amount.
  const int64_t currency = Event_Manager::eventData.currency;
  upgrade->ResetPerks();
  EXPECT_EQ(shared->Diamonds(), 0);
  // Goes through each perk type and not just the two raised above, as the reset has to clear them
  // all.
  for (int32_t type = 0; type < static_cast<int32_t>(EnumPerkType::Count); ++type)
    EXPECT_EQ(Event_CharacterStats::GetPerkCurrentLevel(static_cast<EnumPerkType>(type)), 0) << type;
  EXPECT_EQ(Event_Manager::eventData.currency, currency + 60);
  EXPECT_TRUE(upgrade->buttonResetMask->ActiveSelf()) << "nothing left to give back";
  // A second reset with nothing spent takes nothing.
  shared->SetDiamonds(50, "Test");
  upgrade->ResetPerks();
  EXPECT_EQ(shared->Diamonds(), 50);
}

TEST_F(EventHeroScreens, WithoutResetsTheResetAreaIsHidden) {
  // Switched off before opening, so the screen finds it while it sets itself up.
  Event_Manager::settings.resetAvailable = false;
  auto* upgrade = Open<EventCharacterUpgradePopupController>([&] { popups->ShowEventCharacterUpgrade(); });
  ASSERT_NE(upgrade, nullptr);
  EXPECT_FALSE(upgrade->buttonResetContainer->ActiveSelf());
}

TEST_F(EventHeroScreens, TheSelectButtonIsYellowWhileAHeroMayBeChosenAndGreyOtherwise) {
  auto* select = Open<EventCharacterSelectPopupController>([&] { popups->ShowEventCharacterSelect(); });
  ASSERT_NE(select, nullptr);
  // The background, the label and its outline change together. The unavailable case stands last on
  // purpose: it leaves the button grey for the checks after the loop.
  const struct {
    bool available;
    const char* sprite;
    Engine::Color label, outline;
  } cases[] = {{true, "buttonSlicedBigYellow", Engine::Color{1, 243.0f / 255, 212.0f / 255, 1},
                Engine::Color{86.0f / 255, 30.0f / 255, 40.0f / 255, 1}},
               {false, "buttonSlicedBigBW", Engine::Color{202.0f / 255, 202.0f / 255, 202.0f / 255, 1},
                Engine::Color{58.0f / 255, 58.0f / 255, 58.0f / 255, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.available);
    select->SetFightAvailability(c.available);
    EXPECT_EQ(select->spriteButtonSelectBg->SpriteName(), c.sprite);
    EXPECT_EQ(select->labelButtonSelect->Color(), c.label);
    EXPECT_EQ(select->labelButtonSelect->OutlineColor(), c.outline);
  }
  // Greyed, the button chooses nobody and the screen stays.
  Event_Manager::eventData.characterSettings.heroClass = CharacterSettings::kNoHero;
  select->SelectHero();
  EXPECT_EQ(Event_Manager::eventData.characterSettings.heroClass, CharacterSettings::kNoHero);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
}

}  // namespace
}  // namespace Quenthal
