// The hub's buttons: what each opens with the bar and the back-key level it
// leaves, the lock refusals, the level and tutorial hints, the hero figures'
// gates, the story map's catch-up, the PvP steps and the daily quests'
// shortcut.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/Object.h"
#include "engine/ui/UIManager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/events/EventsPopups.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/heroes/HeroesPopups.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/InventoryPopups.h"
#include "game/content/ModesMapContent.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopups.h"
#include "screens/events/SpecialEventsManager.h"
#include "tests/screens/hub/MainMenuControllerFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;
using Fixture = Testing::HubControllerFixture;
using ButtonOf = MainMenuController::Button MainMenuController::*;
using FightStep = EnumTutorialFightAndInventoryStep;
// Names of the top bar's sequences, compared as text with what TopBar::Running() reports. This one
// takes the bar out except for the currencies, the next takes all of it out.
constexpr const char* kCurrenciesOnly = "OutHudAllWithoutCurrencies";
constexpr const char* kHidden = "OutHudFull";

// The tests click the hub's buttons and look at four traces: the popup request at the head of the
// queue, the bar's running sequence, the number of back-key levels held, and the "Hub: ..." line
// in the log. SetUp opens every gate, so a test closes just the one it is about. Forget() from the
// base has to run between table rows, since a queued request keeps its level until it is dropped.
class HubRoutes : public Fixture {
 public:
  // The base comes first because it creates the tutorial that is changed here.
  void SetUp() override {
    Fixture::SetUp();
    // Every gate that reads the level is open.
    Testing::SetRewardLevel(50);
    tutorial->currentTutorialSpecialEvents = EnumTutorialSpecialEvents::Finished;
    // The game server named this week's special event.
    events = ::Engine::GameObject::Create("SpecialEvents")->AddComponent<SpecialEventsManager>();
    // The six entries are default ones. The route needs a list that is not empty; their contents
    // are not looked at by these tests.
    events->SpecialEvents.resize(6);
  }
  SpecialEventsManager* events = nullptr;
  // Takes a pointer to member, so a table can name a button without a hub at hand, and the click
  // goes to whichever hub the test currently has.
  void Click(ButtonOf button) { (hub->*button)->SimulateClick(); }
  bool InputEnabled() { return ::Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }
  // The story and modes maps of the hub scene, hidden until shown.
  void AddMaps() {
    ::Engine::GameObject* storyObject = ::Engine::GameObject::Create("ArenaMap");
    // The component is added while the object is active and the object is hidden afterwards, so
    // the map has woken before a route shows it.
    storyMap = storyObject->AddComponent<ArenaMapPopupController>();
    storyObject->SetActive(false);
    modesMap = BuildModesMap(*::Engine::GameObject::Create("ModesMapParent")->GetTransform());
  }
  bool ModesMapShown() const { return modesMap->GetGameObject()->ActiveSelf(); }
  // Closing is animated, so a second is run to let it finish before the next check. A map already
  // hidden returns at once and costs no frames.
  void HideModesMap() {
    if (!ModesMapShown()) return;
    modesMap->InitiateHidePopup();
    host.StepSeconds(1.0);
  }
  int32_t Locks() const { return back->LockCounter(); }

  Testing::LogCapture log;
  // Both maps stay null until AddMaps() is called. ModesMapShown() and HideModesMap() use the
  // pointer unchecked, so a test that needs them has to call AddMaps() first.
  ArenaMapPopupController* storyMap = nullptr;
  ModesMapPopupController* modesMap = nullptr;
  // Raised by the replacement the PvP test puts in for the no-internet popup, and set back to 0
  // for each of its rows.
  int32_t noInternetPopups = 0;
};

TEST_F(HubRoutes, EachButtonOpensItsScreenWithItsBarItsLevelAndItsLine) {
  struct Case {
    const char* name;
    ButtonOf button;
    EnumPopup kind;
    const char* bar;  // the bar's sequence started, "" for none
    int32_t locks;    // the levels held once the request is queued
    std::function<void(const Fixture&)> check;
  };
  // Builds a check for one pair of tab and cause. The two shop buttons open the same tab and can
  // be told apart only by the cause.
  const auto shop = [](EnumShopStartingTab tab, EnumShopCause cause) {
    return [tab, cause](const Fixture& f) {
      const auto* args = f.QueuedArguments<ShopPopupRequest>();
      // An ASSERT in a lambda leaves just the lambda. That is enough here, as it keeps the lines
      // below from reading through a null pointer.
      ASSERT_NE(args, nullptr);
      EXPECT_EQ(args->popupLocation, EnumShopLocation::MainMenu);
      EXPECT_EQ(args->startingTab, tab);
      EXPECT_EQ(args->cause, cause);
      EXPECT_FALSE(args->executeCharacterTweens);
      EXPECT_FALSE(args->boostPopup);
    };
  };
  // Slots count from 0, so the button for the second hero must store slot 1 and the one for the
  // third slot 2. EnumClass::Count stands for "no hero chosen yet".
  const auto heroChoice = [](int32_t slot) {
    return [slot](const Fixture& f) {
      EXPECT_EQ(InventoryPopupControllerNew::currentCharacterSlot, slot);
      ASSERT_NE(f.QueuedArguments<CharactersSelectionPopupRequest>(), nullptr);
      EXPECT_EQ(f.QueuedArguments<CharactersSelectionPopupRequest>()->characterSelected, EnumClass::Count);
    };
  };
  using M = MainMenuController;
  // A route that starts a bar sequence holds one level. Missions and PvP hold one without touching
  // the bar, and the event start holds none.
  const Case cases[] = {
      {"inventory", &M::editCharacter1, EnumPopup::Inventory, kCurrenciesOnly, 1,
       [](const Fixture& f) {
         ASSERT_NE(f.QueuedArguments<InventoryPopupRequest>(), nullptr);
         EXPECT_EQ(f.QueuedArguments<InventoryPopupRequest>()->slotId, 0);
         EXPECT_TRUE(f.hub->editCharacter1->GetGameObject()->GetComponent<UIMenuCharacterFeedback>()->isClicked);
       }},
      {"hero selection", &M::buttonChoseCharacter2, EnumPopup::CharactersSelection, kCurrenciesOnly, 1, heroChoice(1)},
      {"hero selection", &M::buttonChoseCharacter3, EnumPopup::CharactersSelection, kCurrenciesOnly, 1, heroChoice(2)},
      {"shop", &M::buttonShop, EnumPopup::Shop, kCurrenciesOnly, 1,
       shop(EnumShopStartingTab::SpecialOffers, EnumShopCause::Shop_button)},
      {"special offer", &M::buttonSpecialOffer, EnumPopup::Shop, kCurrenciesOnly, 1,
       shop(EnumShopStartingTab::SpecialOffers, EnumShopCause::Special_button)},
      {"skins", &M::buttonSkins, EnumPopup::SkinsSelection, kCurrenciesOnly, 1, {}},
      {"skills", &M::buttonSkills, EnumPopup::Skills, kHidden, 1,
       [](const Fixture& f) {
         ASSERT_NE(f.QueuedArguments<SkillsPopupRequest>(), nullptr);
         EXPECT_TRUE(f.QueuedArguments<SkillsPopupRequest>()->useLastTab);
         EXPECT_EQ(f.QueuedArguments<SkillsPopupRequest>()->startingSkillTab, EnumSkillTab::Passive);
       }},
      {"special events", &M::buttonSpecialEvents, EnumPopup::SpecialEvents, kHidden, 1,
       [](const Fixture& f) {
         ASSERT_NE(f.QueuedArguments<SpecialEventsPopupRequest>(), nullptr);
         EXPECT_EQ(f.QueuedArguments<SpecialEventsPopupRequest>()->popupLocation, 0);
         EXPECT_EQ(f.QueuedArguments<SpecialEventsPopupRequest>()->medalsEarned, 0);
       }},
      {"event", &M::buttonEvent, EnumPopup::EventStart, "", 0, {}},
      {"missions", &M::buttonMissions, EnumPopup::Missions, "", 1, {}},
      {"wheel of fortune", &M::buttonWheelOfFortune, EnumPopup::WheelOfFortune, kHidden, 1, {}},
      {"PvP", &M::buttonQuickmatch, EnumPopup::PVPMainView, "", 1,
       [](const Fixture&) { EXPECT_EQ(GameManager::CurrentGameType, GameType::QuickMatch); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous row's request along with its level, unlocks the back key and brings the
    // bar back in. Without it the next click would be refused as locked.
    Forget();
    log.Clear();
    Click(c.button);
    // No frame is stepped inside the loop, so the request is still waiting in the queue and can be
    // inspected with its arguments.
    EXPECT_EQ(Queued(), c.kind);
    EXPECT_EQ(Testing::TopBar::Running(), c.bar);
    EXPECT_EQ(Locks(), c.locks);
    EXPECT_EQ(log.Count(::Engine::LogType::Info, std::string("Hub: ") + c.name), 1u);
    if (c.check) c.check(*this);
    EXPECT_EQ(InputEnabled(), c.kind != EnumPopup::PVPMainView) << "only the PvP screen takes the touch input";
  }
  // A dropped request gives its level and the input back.
  Forget();
  // The last row left the PvP request queued, holding both a level and the touch input. Dropping
  // it must give back the two of them.
  EXPECT_EQ(Locks(), 0);
  EXPECT_TRUE(InputEnabled());
}

// Offline, or before the game server answered, no event is listed: the
// button says so for 2.5 s and opens nothing, and the line is written once.
// The lesson that points at the button still ends at the first tap, or an
// offline player would keep the mentor over the hub for good.
TEST_F(HubRoutes, TheSpecialEventsButtonWithNoEventListedToastsAndOpensNothing) {
  // An empty list is what the hub sees when no event is known. The rest of the setup leaves the
  // special events unlocked, so only the missing list can stop the route.
  events->SpecialEvents.clear();
  tutorial->currentTutorialSpecialEvents = EnumTutorialSpecialEvents::Unlocked;
  UITutorialElement* highlight = elements->buttonSpecialEvents.Get();
  // The highlight and the mentor are put up as the lesson would show them, to check that the first
  // press takes both down.
  highlight->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Top, EnumIndicatorTweenType::Point, false, false,
                      false, 0);
  mentor->Show("Events", "ID_EVENTS", EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up,
               true, true, [] {});
  // Hides the member of the same name, so the count at the end covers the lines written from here
  // on.
  Testing::LogCapture log;
  for (int press = 0; press < 2; ++press) {
    // The message is emptied before each press, so the second press has to write it again. The
    // toast repeats with every tap, while the log line below is written once for both.
    SharedManager::lastMessage.clear();
    Click(&MainMenuController::buttonSpecialEvents);
    EXPECT_EQ(Queued(), EnumPopup::Count);
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE_SHORT"));
    EXPECT_EQ(SharedManager::lastMessageTime, 2.5f);
    EXPECT_EQ(static_cast<EnumTutorialSpecialEvents>(tutorial->currentTutorialSpecialEvents), EnumTutorialSpecialEvents::Finished);
    EXPECT_FALSE(highlight->isActive);
    EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  }
  EXPECT_EQ(log.Count(::Engine::LogType::Info, "Special events: no live-ops week from the game server yet"), 1u);
}

TEST_F(HubRoutes, ALockedBackKeyRefusesEveryButtonButTheHeroChoiceWithALineWhereMarked) {
  // The loop asks after each click whether a map has opened, which needs both of them to exist.
  AddMaps();
  // With the reward waiting and the type set, the holiday button would lead to its scene; what
  // remains to refuse the click is the lock.
  VARNSaveLoadManager::Instance().SetIntFromCoreOP("holidayButtonActiveInt", 1);
  remote.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  struct Case {
    ButtonOf button;
    bool logs;
  };
  using M = MainMenuController;
  // The flag says whether the refusal writes its error line. The hero figures, the story map, PvP
  // and the holiday button refuse silently.
  const Case refused[] = {
      {&M::editCharacter1, false},     {&M::editCharacter2, false},       {&M::editCharacter3, false},
      {&M::buttonShop, true},          {&M::buttonSpecialOffer, true},    {&M::buttonSkins, true},
      {&M::buttonSkills, true},        {&M::buttonSpecialEvents, true},   {&M::buttonEvent, true},
      {&M::buttonMissions, true},      {&M::buttonWheelOfFortune, true},  {&M::buttonArenaBattle, false},
      {&M::buttonQuickmatch, false},   {&M::buttonHeroValley, true},      {&M::buttonHolidayEvent, false},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE((hub->*c.button)->GetGameObject()->Name());
    Forget();
    // Locked after Forget(), which would otherwise release it again. The counter must then still
    // read 1: a refused click neither adds a level nor gives the test's own one back.
    back->Lock();
    log.Clear();
    Click(c.button);
    EXPECT_EQ(Queued(), EnumPopup::Count);
    EXPECT_EQ(Locks(), 1);
    EXPECT_FALSE(storyMap->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ModesMapShown());
    EXPECT_EQ(log.Count(::Engine::LogType::Error, "BUTTON IS LOCKED"), c.logs ? 1u : 0u);
    // Each accepted route writes a line with this beginning, so its absence means that no route
    // was taken.
    EXPECT_FALSE(log.Contains("Hub: "));
  }
  for (ButtonOf choose : {&M::buttonChoseCharacter2, &M::buttonChoseCharacter3}) {
    Forget();
    back->Lock();
    Click(choose);
    EXPECT_EQ(Queued(), EnumPopup::CharactersSelection) << "the hero choice answers while locked";
    // The test's own level and the one the hero choice takes for its request.
    EXPECT_EQ(Locks(), 2);
  }
}

TEST_F(HubRoutes, ALevelLockHintNamesTheLevelTheFeatureOpensAtOrTheOneAfter) {
  AddMaps();
  // The mentor's text decides both expectations: an empty text means the feature must open, any
  // other means it must stay shut with exactly these words.
  struct Case {
    const char* name;
    ButtonOf button;
    int32_t level;           // the player's unlock level
    const char* text;        // the mentor's words; "" when the feature opens
    std::function<bool(const HubRoutes&)> opened;
  };
  const auto event = [](const HubRoutes& t) { return t.Queued() == EnumPopup::EventStart; };
  const auto modes = [](const HubRoutes& t) { return t.ModesMapShown(); };
  // Both features are tried just below their bound and on it. The event opens at 20 and announces
  // 20. The modes map opens at 10 but announces 11, so a refusal at level 9 names level 11.
  const Case cases[] = {
      // The event announces its own level, the modes map the one after.
      {"event below", &MainMenuController::buttonEvent, 19, "Not ready (level 20)", event},
      {"event at", &MainMenuController::buttonEvent, 20, "", event},
      {"modes map below", &MainMenuController::buttonHeroValley, 9, "Not ready (level 11)", modes},
      {"modes map at", &MainMenuController::buttonHeroValley, 10, "", modes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // In the table's present order the map is still hidden here, since the last row is the one
    // that opens it. The call keeps the rows independent if they are reordered.
    HideModesMap();
    Testing::SetRewardLevel(c.level);
    Click(c.button);
    EXPECT_EQ(mentor->currentText, c.text);
    EXPECT_EQ(c.opened(*this), *c.text == '\0');
    // When the feature has opened there is no hint, so the mentor's placement is not examined.
    if (*c.text == '\0') continue;
    EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIALNOTREADYYET_QUICKMATCH");
    EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Left);
    EXPECT_EQ(mentor->currentMentorVisibility, EnumMentorVisibility::Full);
    EXPECT_EQ(mentor->currentSpeechBubblePosition, EnumSpeechBubblePosition::Up);
    EXPECT_TRUE(mentor->dimBackground);
    EXPECT_TRUE(mentor->tapScreenToHide);
    EXPECT_EQ(Locks(), 0);
  }
  // The special events name the level after their remote one while their
  // tutorial has not unlocked them.
  Forget();
  tutorial->currentTutorialSpecialEvents = EnumTutorialSpecialEvents::Locked;
  // The level is still 10 from the last row. The hint adds one to the remote value, so 16 is
  // announced as 17.
  remote.remote["_GAME_SPECIAL_EVENTS_UNLOCK_AT_LEVEL"] = "16";
  Click(&MainMenuController::buttonSpecialEvents);
  EXPECT_EQ(mentor->currentText, "Not ready (level 17)");
  EXPECT_EQ(Queued(), EnumPopup::Count);
}

TEST_F(HubRoutes, TutorialStepsHoldTheSkillsThePvpTheMissionsAndTheLaterHeroes) {
  // A row closes one gate and lists how the mentor must explain it. The arranging function takes
  // the test object, which gives it access to the tutorial's steps.
  struct Case {
    const char* name;
    std::function<void(HubRoutes&)> arrange;
    ButtonOf button;
    EnumTutorialStep step;  // Count: the free text
    EnumMentorSide side;
    EnumMentorVisibility visibility;
    EnumSpeechBubblePosition bubble;
  };
  using M = MainMenuController;
  using Side = EnumMentorSide;
  using Vis = EnumMentorVisibility;
  using Bubble = EnumSpeechBubblePosition;
  const auto fights = [](FightStep step) { return [step](HubRoutes& t) { t.tutorial->currentTutorialFightAndInventoryStep = step; }; };
  // Together with the second table below, the rows mark both sides of each bound. The second hero
  // is held at SecondFight and free at ThirdFight, the third is held at FourthFight and free at
  // FifthFight, and the missions are held at SixthFight and free at Congratulations.
  const Case cases[] = {
      {"skills", [](HubRoutes& t) { t.tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::Locked; },
       &M::buttonSkills, EnumTutorialStep::TutorialNotReadyYet_Skills, Side::Left, Vis::Full, Bubble::Up},
      {"PvP", [](HubRoutes& t) { t.tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked; },
       &M::buttonQuickmatch, EnumTutorialStep::TutorialNotReadyYet_QuickMatch, Side::Right, Vis::Full, Bubble::Up},
      {"archer", fights(FightStep::SecondFight), &M::editCharacter2, EnumTutorialStep::TutorialArcherUnlockedOn,
       Side::Left, Vis::Partial, Bubble::Down},
      {"mage early", fights(FightStep::FirstFight), &M::editCharacter3, EnumTutorialStep::TutorialMageUnlockedOn,
       Side::Left, Vis::Partial, Bubble::Down},
      {"mage later", fights(FightStep::FourthFight), &M::editCharacter3, EnumTutorialStep::TutorialMageUnlockedOn,
       Side::Left, Vis::Partial, Bubble::Down},
      {"missions", fights(FightStep::SixthFight), &M::buttonMissions, EnumTutorialStep::Count, Side::Left, Vis::Full,
       Bubble::Up},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // All three steps go back to Finished before the row changes its one, so a hint cannot stem
    // from a gate that an earlier row closed.
    tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::Finished;
    tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
    tutorial->currentTutorialFightAndInventoryStep = FightStep::Finished;
    c.arrange(*this);
    Click(c.button);
    EXPECT_EQ(Queued(), EnumPopup::Count);
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
    EXPECT_EQ(mentor->currentTutorialStep, c.step);
    // A hint given as free text has no tutorial step and is recognised by its words. The others
    // are recognised by the audio key that belongs to their step.
    if (c.step == EnumTutorialStep::Count) EXPECT_EQ(mentor->currentText, kNotReady);
    else EXPECT_EQ(mentor->currentAudioID, MentorController::StepKey(c.step));
    EXPECT_EQ(mentor->currentMentorSide, c.side);
    EXPECT_EQ(mentor->currentMentorVisibility, c.visibility);
    EXPECT_EQ(mentor->currentSpeechBubblePosition, c.bubble);
  }
  // The heroes the fights have reached, and the missions at the tutorial's end, go on.
  const std::pair<FightStep, ButtonOf> goOn[] = {{FightStep::FirstFight, &M::editCharacter1},
                                                 {FightStep::ThirdFight, &M::editCharacter2},
                                                 {FightStep::FifthFight, &M::editCharacter3},
                                                 {FightStep::Congratulations, &M::buttonMissions}};
  for (const auto& [step, button] : goOn) {
    Forget();
    tutorial->currentTutorialFightAndInventoryStep = step;
    Click(button);
    // Any request will do here: the point is that the gate lets the click through, and the screen
    // each button opens is checked by the first test.
    EXPECT_NE(Queued(), EnumPopup::Count) << static_cast<int>(step);
  }
}

// Walks every figure through each step of the choice and compares what may be edited. The remote
// switch shifts the bounds: with it on, the first hero is open from the first step; with it off,
// none is until the third step, which then opens all of them.
TEST_F(HubRoutes, TheHeroChoiceTutorialLetsOnlyTheChosenHeroesBeEdited) {
  using N = EnumTutorialNewCharacters;
  struct Case {
    const char* oneHero;  // the remote switch, "" for its default (on)
    N step;
    std::vector<bool> allowed;  // slots 0, 1, 2
  };
  // Read a row as the state while that choice is being made. At ThirdCharacterChose with the
  // switch on, slots 0 and 1 already have their heroes and open the inventory, while slot 2 does
  // not.
  const Case cases[] = {
      {"", N::FirstCharacterChose, {true, false, false}},
      {"", N::SecondCharacterChose, {true, false, false}},
      {"", N::ThirdCharacterChose, {true, true, false}},
      {"", N::SecondCharacterChoseCompleted, {true, true, true}},
      {"", N::Finished, {true, true, true}},
      {"false", N::FirstCharacterChose, {false, false, false}},
      {"false", N::SecondCharacterChose, {false, false, false}},
      {"false", N::ThirdCharacterChose, {true, true, true}},
  };
  using M = MainMenuController;
  const ButtonOf figures[] = {&M::editCharacter1, &M::editCharacter2, &M::editCharacter3};
  for (const Case& c : cases) {
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHero;
    tutorial->currentTutorialNewCharacters = c.step;
    for (int32_t slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE(std::string(c.oneHero) + " step " + std::to_string(static_cast<int>(c.step)) + " slot " +
                   std::to_string(slot));
      // Without this an inventory request from the slot before would still be queued and make a
      // refused click look like an accepted one.
      Forget();
      Click(figures[slot]);
      EXPECT_EQ(Queued() == EnumPopup::Inventory, c.allowed[static_cast<size_t>(slot)]);
    }
  }
}

TEST_F(HubRoutes, AFigureClickWhileTheHubIsOutDoesNothingAndTheInventoryWaitsForTheSlide) {
  // The base fixture has no hub screen, so routes open at once there. With this one added, a route
  // has to wait until the screen has slid out.
  auto* screen = ::Engine::GameObject::Create("HubScreen")->AddComponent<MainMenuTweens>();
  screen->isVisible = false;
  // A frame is run so that the screen has started before the first click asks for it.
  host.Step();
  Click(&MainMenuController::editCharacter1);
  EXPECT_EQ(Locks(), 0);
  EXPECT_EQ(Testing::TopBar::Running(), "");
  // The click mark must stay clear as well, otherwise the figure would count as clicked although
  // nothing was opened.
  EXPECT_FALSE(hub->editCharacter1->GetGameObject()->GetComponent<UIMenuCharacterFeedback>()->isClicked);

  screen->isVisible = true;
  Click(&MainMenuController::editCharacter1);
  // The level is taken at the click and not when the request is queued, so the back key and the
  // other buttons are already blocked during the slide.
  EXPECT_EQ(Locks(), 1);
  EXPECT_EQ(Queued(), EnumPopup::Count) << "the hub slides out first";
  EXPECT_FALSE(log.Contains("Hub: inventory"));
  ASSERT_TRUE(host.RunUntil([&] { return log.Contains("Hub: inventory"); }, 40));
  // Frames have been running, so the popup manager may already have taken the request out of the
  // queue and begun to show it. Either state counts as opened.
  EXPECT_TRUE(Queued() == EnumPopup::Inventory || popups->CurrentlyShowing() == EnumPopup::Inventory);
}

TEST_F(HubRoutes, AHubGoneBeforeItsSlideEndsGivesTheLevelBackAndOpensNothing) {
  auto* screen = ::Engine::GameObject::Create("HubScreen")->AddComponent<MainMenuTweens>();
  screen->isVisible = true;
  host.Step();
  Click(&MainMenuController::buttonShop);
  // The level has to be held at this point, or the 0 expected after the hub's end would prove
  // nothing.
  ASSERT_EQ(Locks(), 1);
  ::Engine::Object::Destroy(hub->GetGameObject());
  // Long enough for the slide to end without its hub. The level taken at the click must come back
  // even though the action it was meant for is dropped.
  host.StepSeconds(1);
  EXPECT_EQ(Locks(), 0);
  EXPECT_EQ(Queued(), EnumPopup::Count);
  // The queue alone is not enough to look at, because a request could have been shown and removed
  // from it during the second that has passed.
  EXPECT_NE(popups->CurrentlyShowing(), EnumPopup::Shop);
}

// Opening the skins has to take down the tutorial's highlight and the mentor first. The route
// passes on from the mentor's hiding, so the level must be taken once, at the click, and not a
// second time when the skins are requested.
TEST_F(HubRoutes, TheSkinsWaitForTheMentorToGoUnderTheOneLevelAlreadyTaken) {
  tutorial->currentTutorialSkinStep = EnumTutorialSkinStep::Unlocked;
  UITutorialElement* highlight = elements->buttonSkin.Get();
  highlight->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Top, EnumIndicatorTweenType::Point, false, false,
                      false, 0);
  bool hidden = false;
  // The mentor gets a hide action of its own that would set the flag. The click replaces that
  // action, so the flag must stay false although the mentor does hide.
  mentor->Show("Look", "ID_LOOK", EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up,
               true, true, [&] { hidden = true; });
  Click(&MainMenuController::buttonSkins);
  EXPECT_FALSE(highlight->isActive);
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_FALSE(hidden) << "the skins replace the mentor's own hide action";
  EXPECT_EQ(Queued(), EnumPopup::SkinsSelection);
  EXPECT_EQ(Locks(), 1);
}

TEST_F(HubRoutes, TheSkillsTutorialGivesAPointToSpendAndMovesOn) {
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::EnterToSkills;
  // Starting from no points makes the 1 checked below the tutorial's gift alone, which the player
  // then has to spend in the next step.
  SharedManager::SetskillPoints(0);
  elements->buttonSkills->Activate(true);
  elements->buttonSkills->isActive = true;
  Click(&MainMenuController::buttonSkills);
  EXPECT_EQ(SharedManager::skillPoints(), 1);
  EXPECT_EQ(static_cast<EnumTutorialSkillsStep>(tutorial->currentTutorialSkillsStep),
            EnumTutorialSkillsStep::UpgradeSkill);
  EXPECT_FALSE(elements->buttonSkills->isActive);
  EXPECT_EQ(Queued(), EnumPopup::Skills);

  // The special events' tutorial ends at their first visit.
  Forget();
  tutorial->currentTutorialSpecialEvents = EnumTutorialSpecialEvents::Unlocked;
  Click(&MainMenuController::buttonSpecialEvents);
  EXPECT_EQ(static_cast<EnumTutorialSpecialEvents>(tutorial->currentTutorialSpecialEvents),
            EnumTutorialSpecialEvents::Finished);
  // The step must be in the save too, not just in the tutorial object, or the lesson would return
  // at the next start. The default of -1 keeps a missing entry from passing as Finished.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("currentTutorialSpecialEvents", -1),
            static_cast<int32_t>(EnumTutorialSpecialEvents::Finished));
  EXPECT_EQ(Queued(), EnumPopup::SpecialEvents);
}

TEST_F(HubRoutes, TheStoryMapCatchesUpTheSmallResetsPassedAndOpensUnderTheClicksLevel) {
  AddMaps();
  remote.remote["_GAME_SMALL_STORY_RESET_VALUE_PER_LEVEL"] = "60";
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // The prestige switch is marked as already run for the row with 100000 levels. On a first visit
  // it could turn the prestige levels off for a player that far on, and then no reset would be
  // caught up; the next test shows this at 1000.
  struct Case {
    const char* name;
    int32_t passed;
    bool synced;                // the prestige switch has run
    int32_t smallLevel;         // after the click
    int32_t storedResets;       // amounts of points stored; 0: none stored
  };
  const Case cases[] = {
      // 130 passes the first bound (120) but not the second (180).
      {"one reset", 130, false, 1, 1},
      {"none yet", 119, false, 0, 0},
      // Far past every bound: the resets run out after the fifteenth.
      {"all of them", 100000, true, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // As a closing leaves it: a map still loaded would be changed, not opened.
    storyMap->DestroyLevelButtons();
    // Together with the call above, this puts the map back to an unloaded state, as after its
    // closing.
    storyMap->DestoyMap();
    save.SetBoolFromCore("prestige_levels", true);
    save.SetBoolFromCore("prestige_levels_sync", c.synced);
    // Points and small level both start from 0 in every row, so the values after the click are
    // what that one click has caught up.
    save.SetIntFromCore("small_reset_additional_skill_points", 0);
    StoryManager::SetSmallStoryLevel(0);
    StoryManager::SetLastPassedLevelMain(c.passed);
    log.Clear();
    Click(&MainMenuController::buttonArenaBattle);
    EXPECT_EQ(StoryManager::SmallStoryLevel(), c.smallLevel);
    // The points are stored as a sum over the resets. With 90 for each, one reset stores 90 and
    // all fifteen store 1350.
    EXPECT_EQ(save.GetIntFromCore("small_reset_additional_skill_points", 0),
              c.storedResets * StoryManager::GetAdditionalSkillPoints());
    EXPECT_EQ(GameManager::CurrentGameType, GameType::ArenaBattle);
    EXPECT_TRUE(storyMap->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.Count(::Engine::LogType::Info, "Hub: story map"), 1u);
    EXPECT_EQ(Locks(), 1);
    // Paying the points out after the opening is the map's business, not this test's.
    save.SetBoolFromCore("prestige_levels", false);
    // Slightly longer than the opening, which holds the click's level until it is done.
    host.StepSeconds(1.2);
    EXPECT_EQ(Locks(), 0) << "the map's 1.1 s opening gives the click's level back";
  }
  EXPECT_EQ(StoryManager::GetAdditionalSkillPoints(), 90) << "60 per level and a reward of 30";
}

TEST_F(HubRoutes, ThePrestigeSwitchRunsOncePerSave) {
  AddMaps();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Past the hardcore level on the first visit: the prestige levels go off,
  // and no small reset is caught up.
  StoryManager::SetLastPassedLevelMain(1000);
  // Set as well as the last passed level, so that the player is past the hardcore bound by either
  // value.
  Testing::SetRewardLevel(1000);
  Click(&MainMenuController::buttonArenaBattle);
  // The default is the opposite of the expected value here and in the next check, so an entry that
  // was never written cannot pass.
  EXPECT_FALSE(save.GetBoolFromCore("prestige_levels", true));
  EXPECT_TRUE(save.GetBoolFromCore("prestige_levels_sync", false));
  EXPECT_EQ(StoryManager::SmallStoryLevel(), 0);

  // Below it on the first visit: they stay, and a later visit past it never
  // looks at the hardcore level again.
  Forget();
  // Brings the save back to the state before any visit. Without clearing the sync flag the second
  // half would never reach the hardcore test at all.
  save.SetBoolFromCore("prestige_levels", true);
  save.SetBoolFromCore("prestige_levels_sync", false);
  StoryManager::SetLastPassedLevelMain(100);
  Testing::SetRewardLevel(100);
  Click(&MainMenuController::buttonArenaBattle);
  EXPECT_TRUE(save.GetBoolFromCore("prestige_levels_sync", false));
  Forget();
  // The same level that turned the prestige levels off above. Now the sync flag is set, so the
  // switch is skipped and they must stay on.
  Testing::SetRewardLevel(1000);
  Click(&MainMenuController::buttonArenaBattle);
  EXPECT_TRUE(save.GetBoolFromCore("prestige_levels", false)) << "a second click skips the hardcore test";
}

TEST_F(HubRoutes, ThePvpStepsClearTheMatchFlagsThenSendTheTutorialOfflineAndLastLeagueElsewhere) {
  // Puts a counter in place of the popup's entry point, so the offline row can be checked without
  // showing anything.
  NeighbourEntry<void()> noInternet{SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; }};
  auto* monitor = ::Engine::GameObject::Create("Internet")->AddComponent<InternetReachabilityManager>();
  host.Step();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    EnumPopup kind;
    int32_t noInternet;
  };
  // Every row closes one gate and leaves the others open, and the last closes none. Being offline
  // and a finished league do not both occur in a row, so the table says nothing about which of
  // them comes first.
  const Case cases[] = {
      {"locked", [&] { back->Lock(); }, EnumPopup::Count, 0},
      {"tutorial fight",
       [&] { tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::QuickFight; }, EnumPopup::Count, 0},
      {"offline", [&] { monitor->connectedToInternet(false); }, EnumPopup::Count, 1},
      {"league over", [&] { save.SetBool("endLeague", true); }, EnumPopup::LastLeague, 0},
      {"online", [] {}, EnumPopup::PVPMainView, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's own arrangement has to come after all the resets below. Forget() would undo the
    // lock of the first row, and the reconnection would undo the third.
    Forget();
    monitor->connectedToInternet(true);
    save.SetBool("endLeague", false);
    tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
    elements->buttonQuickmatch->isActive = true;
    GameManager::IsMatchmakingGame = true;
    GameManager::IsBigEvent = true;
    GameManager::IsOldQuickFight = false;
    noInternetPopups = 0;
    c.arrange();
    Click(&MainMenuController::buttonQuickmatch);
    // Both flags are cleared in every row, the locked one included, so the clearing must come
    // before the click is refused.
    EXPECT_FALSE(GameManager::IsMatchmakingGame);
    EXPECT_FALSE(GameManager::IsBigEvent);
    EXPECT_EQ(Queued(), c.kind);
    EXPECT_EQ(noInternetPopups, c.noInternet);
    // Found by the row's name, so renaming that row would change what is expected. It alone starts
    // the old quick fight and takes the highlight off; in the other rows the highlight stays.
    const bool tutorialFight = std::string(c.name) == "tutorial fight";
    EXPECT_EQ(GameManager::IsOldQuickFight, tutorialFight);
    EXPECT_EQ(elements->buttonQuickmatch->isActive, !tutorialFight);
  }
}

TEST_F(HubRoutes, TheDailyQuestsShortcutLeavesTheMissionsScreenForItsQuestsFeature) {
  AddMaps();
  auto* missions = ::Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Three different classes are stored for the day's PvP quests, so a quest that picked the wrong
  // entry would show up as the wrong hero.
  save.SetIntFromCore("DailyMissions_firstCharacterClass", static_cast<int32_t>(EnumClass::Archer));
  save.SetIntFromCore("DailyMissions_secondCharacterClass", static_cast<int32_t>(EnumClass::Mage));
  save.SetIntFromCore("DailyMissions_thirdCharacterClass", static_cast<int32_t>(EnumClass::Spearman));
  struct Case {
    EnumDailyQuest quest;
    EnumPopup kind;
    bool storyMap;
    EnumClass pvpHero;  // Count: the quest picks none
  };
  using Q = EnumDailyQuest;
  // Quests that have a feature in the hub lead to it. The last three rows have none: the missions
  // screen's level is still given up, and nothing opens.
  const Case cases[] = {
      {Q::WinInStoryMode, EnumPopup::Count, true, EnumClass::Count},
      {Q::BuyGoldPack, EnumPopup::Shop, false, EnumClass::Count},
      {Q::UpgradeItem, EnumPopup::Inventory, false, EnumClass::Count},
      {Q::PlaySpecialEvent, EnumPopup::SpecialEvents, false, EnumClass::Count},
      {Q::FightFirstCharacterInPvp, EnumPopup::PVPMainView, false, EnumClass::Archer},
      {Q::FightSecondCharacterInPvp, EnumPopup::PVPMainView, false, EnumClass::Mage},
      {Q::FightThirdCharacterInPvp, EnumPopup::PVPMainView, false, EnumClass::Spearman},
      {Q::OpenChest, EnumPopup::Count, false, EnumClass::Count},
      {Q::UpgradeClan, EnumPopup::Count, false, EnumClass::Count},
      {Q::FightWithClanBoss, EnumPopup::Count, false, EnumClass::Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.quest));
    Forget();
    // The first row opens the story map, which has to be hidden again for the later rows to prove
    // that they do not.
    storyMap->GetGameObject()->SetActive(false);
    // None of the three expected heroes, so a match after the call means the quest has set it.
    shared->SetcurrentPvpCharacter(EnumClass::WeaponShield);
    // The missions screen holds its level while its quest button is tapped.
    back->Lock();
    hub->GoFromAdvance(c.quest);
    EXPECT_EQ(Queued(), c.kind);
    EXPECT_EQ(storyMap->GetGameObject()->ActiveSelf(), c.storyMap);
    // The missions screen's level is taken off in every case. What remains is the level of the
    // route that was opened: 1, or 0 when the quest leads nowhere.
    EXPECT_EQ(Locks(), c.kind == EnumPopup::Count && !c.storyMap ? 0 : 1);
    if (c.pvpHero != EnumClass::Count) {
      EXPECT_EQ(shared->currentPvpCharacter(), c.pvpHero);
    }
    if (c.kind == EnumPopup::Shop) {
      ASSERT_NE(QueuedArguments<ShopPopupRequest>(), nullptr);
      // The quest is about buying gold, so the shop opens on that tab and not on the special
      // offers that the shop button starts with.
      EXPECT_EQ(QueuedArguments<ShopPopupRequest>()->startingTab, EnumShopStartingTab::Gold);
      EXPECT_EQ(QueuedArguments<ShopPopupRequest>()->cause, EnumShopCause::Shop_button);
    }
  }
  (void)missions;
}

// Covers levels held by tokens, where each level has an owner. The shortcut has to take off the
// newest one, and the owner's own later release must then change nothing.
TEST_F(HubRoutes, TheDailyQuestsShortcutTakesOffTheMissionsScreensOwnLevelOnce) {
  AddMaps();
  Forget();
  ::Engine::LockToken older = VARNBackButtonManager::Hold("an older screen");
  ::Engine::LockToken missions = VARNBackButtonManager::Hold("missions screen");
  // Two levels are held before the call. The missions screen's goes and the shop route adds its
  // own, which makes 2 again, so the count alone would not show the exchange; the tokens do.
  hub->GoFromAdvance(EnumDailyQuest::BuyGoldPack);
  EXPECT_EQ(Queued(), EnumPopup::Shop);
  EXPECT_FALSE(missions.IsHeld()) << "the newest owned level was taken off";
  EXPECT_TRUE(older.IsHeld());
  const int32_t locks = Locks();
  EXPECT_EQ(locks, 2) << "the older screen's and the shop route's";
  // The missions screen hides later: its level is already off.
  missions.Release();
  // A second release of the same level would bring the counter to 1 and unlock the back key too
  // early, under the shop.
  EXPECT_EQ(Locks(), locks);
  older.Release();
  // The older token is still a real owner, so its release does lower the counter, to the shop
  // route's single level.
  EXPECT_EQ(Locks(), locks - 1);
}

TEST_F(HubRoutes, TheModesMapTakesTheClickAndHandsItsLevelBackWhenIn) {
  AddMaps();
  // The lesson for a newly unlocked mode is set up in full, with flag, highlight and mentor, since
  // the click has to clear the mentor and the highlight away before the map is shown.
  tutorial->justUnlockedColosseum = true;
  elements->buttonHeroValley->isActive = true;
  mentor->Show("New mode", "ID_NEW", EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up,
               true, true);
  Click(&MainMenuController::buttonHeroValley);
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_FALSE(elements->buttonHeroValley->isActive);
  EXPECT_TRUE(ModesMapShown());
  EXPECT_EQ(Locks(), 1);
  // Halfway through the entrance the level must still be there, so that no other button answers
  // while the map is coming in. One more second then takes it past the end.
  host.StepSeconds(0.5);
  EXPECT_EQ(Locks(), 1) << "held through the entrance";
  host.StepSeconds(1.0);
  EXPECT_EQ(Locks(), 0);
  HideModesMap();
  EXPECT_FALSE(ModesMapShown());
}

TEST_F(HubRoutes, TheHolidayButtonLeadsToTheChristmasSceneOnlyWhileItsRewardWaits) {
  struct Case {
    int32_t active;
    const char* type;
    bool goes;
  };
  // The scene needs an active button and type 1 together. The second row has the type without the
  // reward, the last two have the reward with another type.
  const Case cases[] = {{1, "1", true}, {0, "1", false}, {1, "2", false}, {1, "0", false}};
  for (const Case& c : cases) {
    VARNSaveLoadManager::Instance().SetIntFromCoreOP("holidayButtonActiveInt", c.active);
    remote.remote["_GAME_HOLIDAYS_TYPE"] = c.type;
    // The first row is the one that goes, so its line has to be removed before the others are
    // checked for its absence.
    log.Clear();
    Click(&MainMenuController::buttonHolidayEvent);
    EXPECT_EQ(log.Contains("Hub: holiday scene"), c.goes) << c.active << " " << c.type;
  }
}

}  // namespace
