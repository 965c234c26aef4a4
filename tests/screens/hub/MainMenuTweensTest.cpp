// The hub screen's slide in and out: the hero-choice entries, the one-hero
// mode, the subscription refreshes, the timings of the groups, the side and
// choose-hero buttons, the figures' rigs, the colour given back on leaving,
// the day change and the direct-deals toast.

#include "screens/hub/MainMenuTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "screens/clans/ClanManager.h"
#include "screens/events/HolidaysManager.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/hub/MainMenuController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "sdk/store/Store.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quenthal;
using Direction = MainMenuTweens::EnumTweenDirection;
using Choice = EnumTutorialNewCharacters;
using FightStep = EnumTutorialFightAndInventoryStep;
using Testing::HubScreen;

// Each test gets the managers the hub reads, a full top bar, a hub wired to its controller, and
// one hero. Tests set the remote values, the tutorial steps and the roster first, then call
// TweenScreen, since the expected outcome of a show depends on what is set at that moment.
class HubScreenSlides : public PopupTests::PopupFixture {
 protected:
  // The managers are made before the top bar and the hub, so they are already there when those two
  // are built. The roster and one step come last, so a test starts from a hub that has run once
  // with a single hero.
  void SetUp() override {
    PopupFixture::SetUp();
    tutorial = Make<TutorialManager>("Tutorial");
    shop = Make<ShopManager>("Shop");
    // Restored purchases and a live subscription, so that each read of the
    // shop's subscription state shows (a day's grant takes the day's mark).
    Make<IAPManager>("IAP")->_restorePurchasesSucceeded = true;
    PM::PluginManager::Store::SetSubscriptionActive(ShopManager::SubscriptionProductId(0), true);
    controller = Make<MainMenuController>("HubManagers");
    // The popup controller goes on the object first and the inventory controller joins it there.
    // The hero-choice test later reads the chosen slot through
    // InventoryPopupControllerNew::Instance().
    Engine::GameObject* inventory = Engine::GameObject::Create("Inventory");
    inventory->AddComponent<PopupController>();
    Make<InventoryPopupControllerNew>(inventory);
    bar.emplace();
    bar->tweens->InHudFullInstantly();
    hub.emplace();
    // The handle is set by hand, and it is how the tests see isMainMenuVisible follow the show and
    // the hide.
    hub->tweens->mainMenuController = Engine::Handle<MainMenuController>(controller);
    Heroes(1);
    Step();
  }

  template <class T>
  T* Make(const char* name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }
  // This overload adds to an object that already exists, for components that must share one. The
  // overload above makes a new object for each call. The fixture keeps only raw pointers and
  // deletes none of them.
  template <class T>
  T* Make(Engine::GameObject* object) {
    return object->AddComponent<T>();
  }
  // Gives state 2 to the first count entries of the list, so Heroes(2) marks WeaponShield and
  // Archer and leaves Mage as SetRosterStates put it. The count must stay within 0 to 3, since the
  // list has three entries and the loop does not check.
  static void Heroes(int count) {
    const EnumClass roster[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
    // Runs before the loop, so that the loop's writes are the last word and a case with fewer
    // heroes does not keep those of the case before.
    Testing::SetRosterStates();
    for (int i = 0; i < count; ++i) CharactersManager::GetCharacterInfo(roster[i]).state = 2;
  }
  // The mode is a remote value held as text, so it must be set before the show that is to obey it.
  // It stays in force for later cases until it is set again.
  void OneCharacterMode(bool on) { remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = on ? "TRUE" : "FALSE"; }
  MainMenuTweens& Screen() { return *hub->tweens; }
  static bool Shown(const MainMenuTweens::Part& part) { return HubScreen::Shown(part); }
  // Whether the shop re-read its subscription state since the last ask: a
  // read marks the subscriptions set up and takes a pending day change;
  // the ask puts both back.
  bool Refreshed() {
    // Both marks must have moved. After an ask they stand at false and true; one read turns them
    // to true and false and the next ask answers true, while an ask straight after that answers
    // false.
    const bool refreshed = ShopManager::subscriptionIsInitialized && !shop->isDayChangedDirtyToSubscription;
    // The answer is used up by asking. This mark is static and can carry a value from earlier
    // work, so tests call Refreshed() once and drop the result before they start to count.
    ShopManager::subscriptionIsInitialized = false;
    shop->isDayChangedDirtyToSubscription = true;
    return refreshed;
  }

  // Declared first, so it is destroyed last and the remote values outlive the hub and the bar.
  Testing::RemoteParametersFake remote;
  TutorialManager* tutorial = nullptr;
  ShopManager* shop = nullptr;
  MainMenuController* controller = nullptr;
  // Optional, so that SetUp can build them after the managers instead of along with the fixture.
  // Members are destroyed in reverse order, so the hub goes before the bar.
  std::optional<Testing::TopBar> bar;
  std::optional<HubScreen> hub;
};

// ---------------------------------------------------------------- the hero-choice entries

TEST_F(HubScreenSlides, ArrivingAtAHeroChoiceOpensTheSelectionForItsSlotAndNeverShowsTheHub) {
  struct Case {
    const char* name;
    Choice step;
    bool oneCharacter;
    // Index of the hero slot the choice is for, counted from 0. It picks the rig, the figure's
    // container and the expected inventory slot.
    size_t slot;
  };
  const Case cases[] = {
      {"first choice, one-hero mode", Choice::FirstCharacterChose, true, 0},
      {"first choice", Choice::FirstCharacterChose, false, 0},
      {"second choice", Choice::SecondCharacterChose, false, 1},
      {"third choice", Choice::ThirdCharacterChose, false, 2},
  };
  Testing::HeroRigs rigs;
  Step();  // the central state's start
  // With three heroes an ordinary show has all three rigs up, as the rig test further down checks,
  // so a hidden rig here comes from the choice being made.
  Heroes(3);
  // Indexed by slot, so that a case can name the container that should end up at x = 0.
  const MainMenuTweens::Part centreOfSlot[] = {hub->figures->containerPlayer1, hub->figures->containerPlayer2,
                                               hub->figures->containerPlayer3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneCharacterMode(c.oneCharacter);
    tutorial->currentTutorialNewCharacters = c.step;
    // The case before leaves its figure in the centre and the hub shown. These lines undo that,
    // and turn the socials on so that their going off can be seen.
    hub->figures->ResetCharactersPosition();
    bar->tweens->ToggleSocialsButtons(true);
    Screen().isVisible = false;
    // The result is dropped on purpose; the call only puts the marks back, so that the next ask
    // counts this arrival alone.
    Refreshed();
    bool called = false;

    // Although the direction is In, this arrival takes the path of a hide. The checks down to the
    // socials run before any frame has passed, so they hold at the call itself, and the callback
    // is never called on this path.
    Screen().TweenScreen(Direction::In, [&] { called = true; });
    EXPECT_TRUE(Refreshed()) << "the hide's own";
    EXPECT_TRUE(back->isLocked());
    EXPECT_FALSE(Shown(Screen().containerMainScreenButtons)) << "hidden at once";
    EXPECT_FALSE(Shown(Screen().containerPlayableButtons));
    EXPECT_FALSE(Shown(Screen().buttonShop));
    EXPECT_FALSE(rigs.RigShown(c.slot)) << "the figure of the slot being chosen";
    EXPECT_EQ(InventoryPopupControllerNew::Instance()->currentCharacterSlot, static_cast<int32_t>(c.slot));
    EXPECT_FALSE(bar->tweens->containerChatButton->GetGameObject()->ActiveSelf()) << "socials off";
    Settle();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Type, EnumPopup::CharactersSelection);
    EXPECT_EQ(Front()->GetComponent<CharactersSelectionPopupController>()->characterSelectedOnStart, EnumClass::Assassin)
        << "no class asked: the roster's first locked hero";
    // Six seconds go past the five after which an ordinary hide reads the subscriptions again. The
    // Refreshed() below therefore proves that this path leaves no later read behind.
    StepSeconds(6);
    EXPECT_EQ(bar->State(), EnumTopHudState::VisibleCurrenciesOnly);
    EXPECT_FLOAT_EQ(HubScreen::X(centreOfSlot[c.slot]), 0) << "its figure in the centre";
    EXPECT_FALSE(Screen().isVisible);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Refreshed()) << "none later";
    // Kept as a number to compare with, because the open selection may hold locks of its own. The
    // second arrival must leave the count exactly where it was.
    const int32_t locks = back->LockCounter();
    // A second arrival while the selection is up asks for it again: the
    // request is dropped, and so is its level.
    Screen().TweenScreen(Direction::In);
    Settle();
    StepSeconds(1);
    EXPECT_EQ(back->LockCounter(), locks);

    // The choice made, its screen closes and the hub comes back.
    tutorial->currentTutorialNewCharacters = Choice::Finished;
    // The step is set to Finished before the close, so the returning hub meets no further choice
    // and shows itself instead of opening the selection again.
    CloseFront();
    EXPECT_TRUE(Screen().isVisible);
    StepSeconds(1);  // the key comes back once the hub's own entrance is over
    EXPECT_EQ(back->LockCounter(), 0);
    // Together with the second above this makes 6.5 s since the hub came back, so its five-second
    // read falls inside this case and is not counted in the next one.
    StepSeconds(5.5);  // the show's later refresh
  }
}

// The counterpart of the test above: with the mode on, only the first choice opens the selection.
// The second and third steps give an ordinary show, with its callback.
TEST_F(HubScreenSlides, InOneHeroModeALaterChoiceShowsTheHubWithItsSocialButtons) {
  OneCharacterMode(true);
  for (Choice step : {Choice::SecondCharacterChose, Choice::ThirdCharacterChose}) {
    SCOPED_TRACE(static_cast<int>(step));
    tutorial->currentTutorialNewCharacters = step;
    // Turned off first, so that the check below can only pass if the show turns them on.
    bar->tweens->ToggleSocialsButtons(false);
    // A counter instead of a flag, so that a callback that ran twice would fail too.
    int called = 0;
    Screen().TweenScreen(Direction::In, [&] { ++called; });
    EXPECT_TRUE(Screen().isVisible);
    EXPECT_TRUE(controller->isMainMenuVisible);
    EXPECT_TRUE(bar->tweens->containerChatButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(Screen().containerMainScreenButtons));
    EXPECT_TRUE(Shown(Screen().containerPlayableButtons));
    // The entrance ends at 0.45 s, so half a second is enough for its callback. Other tests here
    // use the same wait after a show.
    StepSeconds(0.5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Front(), nullptr) << "no hero selection";
  }
}

// ---------------------------------------------------------------- screens opened from the hub

// The hero selection is left out: after the tutorial it hands back to the
// hero inventory it is opened from (its own tests see both ways back).
TEST_F(HubScreenSlides, TheScreensOpenedFromTheHubBringItBackAsTheyCloseAndThePvpOneSlidesItOut) {
  struct Case {
    const char* name;
    std::function<void()> open;
    // True where the opened screen takes the hub out by itself. Where it is false, the test sends
    // the hub out before it opens the screen.
    bool slidesTheHubOut;
  };
  const Case cases[] = {
      {"skins", [&] { popups->ShowSkinsSelectionPopup(); }, false},
      {"special events", [&] { popups->ShowSpecialEventsPopup(0, 0); }, false},
      // Kept suggestions: its join view asks nothing of the absent game server.
      {"clan",
       [&] {
         ClanManager::searchClans = {OPLUX::Clan{}};
         popups->ShowClanPopup();
       },
       false},
      {"PvP", [&] { popups->ShowPVPMainViewPopup(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen().TweenScreen(Direction::In);
    StepSeconds(0.5);
    ASSERT_TRUE(Screen().isVisible);
    // The hub leaves as the hub's handlers leave it, where they do.
    if (!c.slidesTheHubOut) Screen().TweenScreen(Direction::Out);
    // The popups' own call, run after the hub is known to be visible, so the later check that it
    // is gone means something.
    c.open();
    Settle();
    // The PvP screen slides the hub out once its woven backdrop has come, and
    // takes the close only once its whole entrance has played.
    StepSeconds(c.slidesTheHubOut ? 3 : 0.5);
    ASSERT_NE(Front(), nullptr);
    EXPECT_FALSE(Screen().isVisible);
    EXPECT_FALSE(Shown(Screen().containerMainScreenButtons));
    CloseFront();
    // The PvP screen gives the hub back only after some time. The other screens must have it
    // visible again as soon as CloseFront() returns.
    if (c.slidesTheHubOut) StepSeconds(1.5);
    EXPECT_TRUE(Screen().isVisible);
    EXPECT_TRUE(Shown(Screen().containerMainScreenButtons));
    // The back key comes back once the hub's own entrance has played.
    StepSeconds(1);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

// ---------------------------------------------------------------- subscriptions

TEST_F(HubScreenSlides, AHideThenAShowReadTheSubscriptionsAtEachCallAndFiveSecondsAfterEach) {
  // Clears the marks left by SetUp, so that the first true answer belongs to the hide.
  Refreshed();
  // Take the hide as 0 s and the show as 1 s: each reads at once, and their later reads are due at
  // 5 s and 6 s. The show does not cancel the read the hide has pending, so both must arrive, each
  // on its own clock.
  Screen().TweenScreen(Direction::Out);
  EXPECT_TRUE(Refreshed());
  StepSeconds(1);
  Screen().TweenScreen(Direction::In);
  EXPECT_TRUE(Refreshed());
  StepSeconds(3.9);  // 4.9 s after the hide
  EXPECT_FALSE(Refreshed());
  StepSeconds(0.2);
  EXPECT_TRUE(Refreshed()) << "the hide's later read";
  StepSeconds(0.7);  // 4.9 s after the show
  EXPECT_FALSE(Refreshed());
  StepSeconds(0.2);
  EXPECT_TRUE(Refreshed()) << "the show's later read";
  // Long enough for another five-second round, which must not come: a later read happens once and
  // does not repeat.
  StepSeconds(6);
  EXPECT_FALSE(Refreshed());
}

// ---------------------------------------------------------------- the in- and out-sequences

TEST_F(HubScreenSlides, TheBottomGroupFollowsTheTopOneAndTheShopRisesWithTheExitTiming) {
  // Short frames, because the checkpoints below lie as little as 0.03 s apart and a long frame
  // would jump over them.
  host.SetFrameTime(0.01f);
  // Where the last exit left them; the show does not place them first.
  Engine::SetLocalY(Screen().buttonShop.Get(), -230);
  Engine::SetLocalY(Screen().buttonFreeRewards.Get(), -230);
  bool shown = false;
  Screen().TweenScreen(Direction::In, [&] { shown = true; });
  // Everything starts at its hidden place.
  EXPECT_EQ(HubScreen::Y(Screen().containerMainScreenButtons), 164);
  EXPECT_EQ(HubScreen::Y(Screen().containerPlayableButtons), 40) << "the negated start value";
  EXPECT_EQ(HubScreen::Y(Screen().buttonShop), -230);
  EXPECT_EQ(Screen().buttonSkins->LocalScale().x, 0.7f);
  EXPECT_EQ(HubScreen::X(Screen().buttonHoliday), 230);
  EXPECT_EQ(Screen().containerChestsProgressParent->LocalPosition(), (Engine::Vector3{240, -112, 0}));

  // Two checkpoints bracket the start of the bottom group: at 0.04 s only the top group has moved,
  // at 0.07 s both have.
  StepSeconds(0.04);
  EXPECT_LT(HubScreen::Y(Screen().containerMainScreenButtons), 164);
  EXPECT_EQ(HubScreen::Y(Screen().containerPlayableButtons), 40) << "not yet";
  StepSeconds(0.03);
  EXPECT_NE(HubScreen::Y(Screen().containerPlayableButtons), 40);

  // Position and scale run on separate lengths. At 0.31 s the shop has finished its 0.3 s rise to
  // 80 but not its 0.4 s growth, and the top group is still short of its resting height of 13.
  StepSeconds(0.24);  // 0.31 s in
  EXPECT_EQ(HubScreen::Y(Screen().buttonShop), 80) << "risen in the exit's 0.3 s";
  EXPECT_EQ(HubScreen::Y(Screen().buttonFreeRewards), 80);
  EXPECT_NE(Screen().buttonShop->LocalScale().x, 1) << "still growing over the entrance's 0.4 s";
  EXPECT_NE(HubScreen::Y(Screen().containerMainScreenButtons), 13);

  StepSeconds(0.11);  // 0.42 s in
  EXPECT_EQ(HubScreen::Y(Screen().containerMainScreenButtons), 13);
  EXPECT_EQ(Screen().buttonShop->LocalScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(shown) << "the bottom group ends at 0.45 s";
  // Now 0.46 s in, just past the end of the bottom group. The callback waits for the last group,
  // not for the first one to arrive.
  StepSeconds(0.04);
  EXPECT_TRUE(shown);
  EXPECT_EQ(HubScreen::Y(Screen().containerPlayableButtons), 65);
  // Only x travels, from 240 to -159; y keeps its -112 throughout.
  EXPECT_EQ(Screen().containerChestsProgressParent->LocalPosition(), (Engine::Vector3{-159, -112, 0}));
  EXPECT_EQ(Screen().containerWorldBoss->LocalScale(), (Engine::Vector3{1, 1, 1}));

  // Out: the shop sinks in 0.3 s but shrinks over 0.4 s; the groups go when all is over.
  bool left = false;
  // Both visibility flags drop at the call, before anything has moved, so they tell where the hub
  // is heading and not what is still on the screen.
  Screen().TweenScreen(Direction::Out, [&] { left = true; });
  EXPECT_FALSE(Screen().isVisible);
  EXPECT_FALSE(controller->isMainMenuVisible);
  StepSeconds(0.31);
  EXPECT_EQ(HubScreen::Y(Screen().buttonShop), -230);
  EXPECT_EQ(HubScreen::Y(Screen().containerMainScreenButtons), 164);
  EXPECT_NE(Screen().buttonShop->LocalScale().x, 0.7f);
  // The groups must stay active until the slowest tween ends. Hiding them at 0.31 s, when the
  // positions are done, would cut off the last of the shrinking.
  EXPECT_TRUE(Shown(Screen().containerMainScreenButtons));
  EXPECT_FALSE(left);
  // At 0.41 s everything is over, as the exit has no late group to wait for. The callback comes
  // and the parts are hidden.
  StepSeconds(0.1);
  EXPECT_TRUE(left);
  EXPECT_EQ(Screen().buttonShop->LocalScale().x, 0.7f);
  EXPECT_EQ(HubScreen::X(Screen().containerChestsProgressParent), 240);
  for (const auto* part : {&Screen().containerMainScreenButtons, &Screen().containerPlayableButtons,
                           &Screen().buttonShop, &Screen().buttonFreeRewards})
    EXPECT_FALSE(Shown(*part));
}

TEST_F(HubScreenSlides, AHubWithoutItsPartsStillAnswersBothWays) {
  // None of its parts or its controller is set here, so each of them has to be allowed to be
  // absent. The callbacks must still come, one for each direction, or a caller waiting for them
  // would hang.
  auto* bare = Make<MainMenuTweens>("BareHub");
  int answers = 0;
  bare->TweenScreen(Direction::In, [&] { ++answers; });
  bare->TweenScreen(Direction::Out, [&] { ++answers; });
  Step(2);
  EXPECT_EQ(answers, 2);
}

TEST_F(HubScreenSlides, TheWheelWaitsForTheFightTutorialAndTheChooseHeroButtonForOneHeroMode) {
  struct Case {
    const char* name;
    FightStep step;
    bool oneCharacter;
    int heroes;
    // The second button is expected only with exactly one hero and the third only with exactly
    // two, both in one-hero mode and once the fight tutorial is finished. The wheel depends on the
    // tutorial alone.
    bool wheel, chose2, chose3;
  };
  const Case cases[] = {
      {"tutorial running", FightStep::SeventhFight, true, 1, false, false, false},
      {"one hero", FightStep::Finished, true, 1, true, true, false},
      {"two heroes", FightStep::Finished, true, 2, true, false, true},
      {"three heroes", FightStep::Finished, true, 3, true, false, false},
      {"every hero chosen in the tutorial", FightStep::Finished, false, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The step, the mode and the roster are all set before the show, which decides from them which
    // buttons come in.
    tutorial->currentTutorialFightAndInventoryStep = c.step;
    OneCharacterMode(c.oneCharacter);
    Heroes(c.heroes);
    Screen().TweenScreen(Direction::In);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(Screen().buttonWheelOfFortune), c.wheel);
    if (c.wheel) {
      EXPECT_FLOAT_EQ(HubScreen::X(Screen().buttonWheelOfFortune), -65);
    }
    EXPECT_EQ(Shown(Screen().buttonChoseCharacter2), c.chose2);
    EXPECT_EQ(Shown(Screen().buttonChoseCharacter3), c.chose3);
    if (c.chose2) {
      EXPECT_EQ(Screen().buttonChoseCharacter2->LocalScale(), (Engine::Vector3{1, 1, 1}));
    }
    EXPECT_FALSE(Shown(Screen().buttonHoliday)) << "no holidays";

    // Leaving puts each of the buttons away whatever the case had shown, and the wheel goes back
    // to its hidden x of 230, so the next case starts from the same place.
    Screen().TweenScreen(Direction::Out);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(Screen().buttonWheelOfFortune));
    EXPECT_FALSE(Shown(Screen().buttonChoseCharacter2));
    EXPECT_FALSE(Shown(Screen().buttonChoseCharacter3));
    EXPECT_FLOAT_EQ(HubScreen::X(Screen().buttonWheelOfFortune), 230);
  }
}

TEST_F(HubScreenSlides, TheSecondChooseHeroButtonMakesWayForTheThird) {
  Heroes(1);
  // Neither the mode nor a tutorial step is set in this test. The assert below makes sure that the
  // defaults do bring the second button.
  Screen().TweenScreen(Direction::In);
  StepSeconds(0.5);
  ASSERT_TRUE(Shown(Screen().buttonChoseCharacter2));
  // The item grant that brings the second hero asks it through the state.
  SharedManagerNeighbours::HideChoseCharacter2(true);
  // The swap goes in turn: by 0.31 s the second button has shrunk away and the third is already
  // active, and it needs the following half second to reach full size.
  StepSeconds(0.31);
  EXPECT_FALSE(Shown(Screen().buttonChoseCharacter2));
  EXPECT_TRUE(Shown(Screen().buttonChoseCharacter3));
  StepSeconds(0.5);
  EXPECT_EQ(Screen().buttonChoseCharacter3->LocalScale(), (Engine::Vector3{1, 1, 1}));
  SharedManagerNeighbours::HideChoseCharacter3();
  StepSeconds(0.31);
  EXPECT_FALSE(Shown(Screen().buttonChoseCharacter3));
}

TEST_F(HubScreenSlides, EachShowPreparesTheFigureRigsForTheHeroesThereAre) {
  struct Case {
    const char* name;
    bool oneCharacter;
    int heroes;
    Choice step;
    // Indexed by slot. In the last row all three rigs are expected although only two heroes have
    // state 2, because with the mode off it is not the hero count alone that decides.
    bool shown[3];
  };
  const Case cases[] = {
      {"one hero", true, 1, Choice::Finished, {true, false, false}},
      {"two heroes", true, 2, Choice::Finished, {true, true, false}},
      {"three heroes", true, 3, Choice::Finished, {true, true, true}},
      {"every hero chosen, second choice done", false, 2, Choice::SecondCharacterChoseCompleted, {true, true, true}},
  };
  Testing::HeroRigs rigs;
  Step();  // the central state's start
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneCharacterMode(c.oneCharacter);
    Heroes(c.heroes);
    tutorial->currentTutorialNewCharacters = c.step;
    // Made anew for each case and before the show, so a line logged by an earlier case cannot
    // satisfy this one.
    Testing::LogCapture log;
    Screen().TweenScreen(Direction::In);
    // Checked without a step in between: the rigs are ready when TweenScreen returns, not when the
    // slide ends.
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(rigs.RigShown(slot), c.shown[slot]) << slot;
    // Works in both directions: the line must be logged with the mode off and must be absent with
    // it on.
    EXPECT_EQ(log.Contains("PM_RemoteParameters.DISABLE_SELECT_CHARACTER_TUTORIAL False"), !c.oneCharacter);
    StepSeconds(0.5);
  }
}

TEST_F(HubScreenSlides, LeavingDuringTheChestTutorialGivesTheFirstHeroItsColourBack) {
  struct Case {
    const char* name;
    int chestOpened;
    bool upgradeDone;
    int heroes;
    // Expected only when the second chest is opened, the upgrade is not done and there are two
    // heroes. Each of the other rows changes one of these and must leave the colour alone.
    bool colourBack;
  };
  const Case cases[] = {
      {"second chest opened, not upgraded, two heroes", 2, false, 2, true},
      {"upgrade done", 2, true, 2, false},
      {"first chest", 1, false, 2, false},
      {"one hero", 2, false, 1, false},
  };
  Testing::ShippedCoreHost core{host};  // the cloud save
  Testing::HeroRigs rigs;
  Step();  // the central state's start
  auto& save = VARNSaveLoadManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save.SetIntFromCore("ChestOpened", c.chestOpened);
    save.SetBoolFromCore("UpgradeDone", c.upgradeDone, false);
    // Makes sure the value really reached the save. Without this, the rows that expect nothing
    // could pass just because nothing was stored.
    ASSERT_EQ(save.GetIntFromCore("ChestOpened", 0), c.chestOpened);
    Heroes(c.heroes);
    // Done before leaving, so that there is a black-out to take back, with a short wait to keep it
    // apart from the exit.
    rigs.figures[0]->SetBlackOutColor(1, 0);
    StepSeconds(0.1);
    Screen().TweenScreen(Direction::Out);
    // A sample taken while the give-back runs. Since it lasts 0.2 s and is still running at 0.45
    // s, it is over by 0.65 s at the latest.
    StepSeconds(0.45);
    EXPECT_EQ(Engine::Tweens::IsTweening(rigs.figures[0]->GetGameObject()), c.colourBack) << "the black-out goes back over 0.2 s";
    // Takes the case to 0.75 s after leaving, so no tween on the figure reaches into the next
    // case's check.
    StepSeconds(0.3);
  }
}

// ---------------------------------------------------------------- holidays

TEST_F(HubScreenSlides, TheHolidayButtonComesOnlyForChristmasWithItsBundleAndGoesWhenTheHolidaysEnd) {
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  struct Case {
    const char* name;
    const char* holidays;
    bool bundle;
    FightStep step;
    // The button needs all three at once: holiday type "1", a loaded bundle and a finished fight
    // tutorial. Type "2" does not bring it even with the bundle there.
    bool shown;
  };
  const Case cases[] = {
      {"no holidays", "0", true, FightStep::Finished, false},
      {"christmas without its bundle", "1", false, FightStep::Finished, false},
      {"easter", "2", true, FightStep::Finished, false},
      {"christmas in the fight tutorial", "1", true, FightStep::FifthFight, false},
      {"christmas with its bundle", "1", true, FightStep::Finished, true},
  };
  Testing::TempFolder folder;
  // The bundle is loaded once for the whole test, from a folder that stays alive until the test
  // ends. The cases only change its loadFinished flag afterwards.
  ASSERT_TRUE(Testing::LoadBundle(folder.Path(), "hopa_christmas", {{"Tree", "tree"}}));
  auto* downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
  auto& christmas = **downloads->allBundlesDictionary.Find("hopa_christmas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_HOLIDAYS_TYPE"] = c.holidays;
    christmas.loadFinished = c.bundle;
    tutorial->currentTutorialFightAndInventoryStep = c.step;
    Screen().TweenScreen(Direction::In);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(Screen().buttonHoliday), c.shown);
    if (c.shown) {
      EXPECT_FLOAT_EQ(HubScreen::X(Screen().buttonHoliday), -65);
    }
    Screen().TweenScreen(Direction::Out);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(Screen().buttonHoliday));
  }

  // The holidays end while the hub shows: the button slides away, and only
  // while the hub is enabled.
  remote.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  // This part relies on the last row of the table, which left the bundle loaded and the tutorial
  // finished. A row added after it with other values would break the assert below.
  Screen().TweenScreen(Direction::In);
  StepSeconds(0.5);
  ASSERT_TRUE(Shown(Screen().buttonHoliday));
  // The event alone must not remove the button; the holiday type is looked at again, and it is
  // still "1".
  HolidaysManager::actionDayChanged.Raise();
  StepSeconds(0.5);
  EXPECT_TRUE(Shown(Screen().buttonHoliday)) << "still christmas";
  remote.remote["_GAME_HOLIDAYS_TYPE"] = "0";
  // The event is raised while the hub is disabled, and enabling it again does not make up for the
  // missed one. The button stays until the event is raised anew.
  hub->screen->SetActive(false);
  HolidaysManager::actionDayChanged.Raise();
  hub->screen->SetActive(true);
  StepSeconds(0.5);
  EXPECT_TRUE(Shown(Screen().buttonHoliday)) << "a disabled hub does not listen";
  HolidaysManager::actionDayChanged.Raise();
  StepSeconds(0.5);
  EXPECT_FALSE(Shown(Screen().buttonHoliday));
  EXPECT_FLOAT_EQ(HubScreen::X(Screen().buttonHoliday), 230);
}

// ---------------------------------------------------------------- the direct-deals toast

TEST_F(HubScreenSlides, TheToastComesInWaitsAndGoesAndOneCutShortSlidesAwayQuickly) {
  // Short frames again, since the particles and the arrival are checked within 0.1 s of each
  // other.
  host.SetFrameTime(0.01f);
  auto* deals = Make<DirectDealsManager>("DirectDeals");
  // Set so that its fall can be seen: showing the toast uses the request up at the call.
  deals->showDirectDealToast = true;
  const MainMenuTweens::Part& toast = Screen().containerDirectDealsToast;
  EXPECT_FALSE(Shown(toast)) << "hidden while the hub is enabled";
  EXPECT_EQ(HubScreen::Y(toast), 364);

  Screen().ShowDirectDealsToast();
  EXPECT_FALSE(deals->showDirectDealToast);
  EXPECT_TRUE(Shown(toast));
  EXPECT_EQ(toast->LocalScale().x, 0.7f);
  // The particles start at 0.3 s, 0.1 s before the toast arrives at 0.4 s. The checks at 0.25 s
  // and 0.31 s stand on either side of that.
  StepSeconds(0.25);
  EXPECT_FALSE(Screen().psDirectDealsAppeard->IsPlaying());
  StepSeconds(0.06);
  EXPECT_TRUE(Screen().psDirectDealsAppeard->IsPlaying()) << "0.1 s before it arrives";
  StepSeconds(0.1);
  EXPECT_EQ(HubScreen::Y(toast), 184);
  StepSeconds(1.9);  // 2.31 s
  EXPECT_EQ(HubScreen::Y(toast), 184) << "waits until 2.4 s";
  // At 2.51 s the toast is on its way back from 184 to 364, so any height above 184 will do.
  StepSeconds(0.2);
  EXPECT_GT(HubScreen::Y(toast), 184);
  StepSeconds(0.25);  // past 2.7 s and the short slide after it
  EXPECT_FALSE(Shown(toast));
  EXPECT_EQ(HubScreen::Y(toast), 364);

  // Leaving the hub a second in.
  Screen().ShowDirectDealsToast();
  // The toast has arrived and is waiting, so the leave below interrupts the wait and not a slide.
  // The request flag was already used up by the first toast, and this direct call shows it all the
  // same.
  StepSeconds(1);
  ASSERT_EQ(HubScreen::Y(toast), 184);
  Screen().TweenScreen(Direction::Out);
  // Asked by the tween's name, not by its object: the waiting sequence is gone at once, while the
  // toast itself still moves in the quick slide that takes over.
  EXPECT_FALSE(Engine::Tweens::IsTweening(std::string("DirectDealsToast")));
  StepSeconds(0.1);
  EXPECT_GT(HubScreen::Y(toast), 184);
  EXPECT_TRUE(Shown(toast));
  // At 0.16 s the toast is away, where at 0.1 s it was still moving. The ordinary exit takes 0.3
  // s, from 2.4 s to 2.7 s.
  StepSeconds(0.06);
  EXPECT_EQ(HubScreen::Y(toast), 364);
  EXPECT_EQ(toast->LocalScale().x, 0.7f);
  EXPECT_FALSE(Shown(toast));
}

}  // namespace
