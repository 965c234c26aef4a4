// The end of an arrival at the hub: the buttons' places, the figures and the
// chest widget woken, the toast held back on the first arrival, the heroes
// the story has earned unlocked (with a save after each basic one), a
// waiting chest opened, and the order of the pass and the caller's callback
// on each path.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "balance/utils/CharactersManager.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/UIMenuCharacterFeedback.h"
#include "tests/screens/hub/HubArrivalFixture.h"
#include "tests/support/RosterStates.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;
using Direction = MainMenuTweens::EnumTweenDirection;

class HubEntryCompletion : public Testing::HubArrivalFixture {
 protected:
  // The hub slides in; the caller's callback notes how many passes ran
  // before it, and the skip mark of the hero popups as it stood.
  void Arrive() {
    passesBeforeCallback = -1;
    Screen().TweenScreen(Direction::In, MainMenuTweens::Callback([this] {
                           passesBeforeCallback = static_cast<int>(Passes());
                           skipMarkAtCallback = Screen().ignoreCharacterUnlockRewardClaimPopup;
                         }));
    StepSeconds(0.5);  // 0.4 s, the bottom group 0.05 s later
  }
  void Leave() {
    Screen().TweenScreen(Direction::Out);
    StepSeconds(0.4);
  }
  static void OfferChests(const std::vector<EnumChestType>& chests) {
    std::vector<int32_t> stored;
    for (EnumChestType chest : chests) stored.push_back(static_cast<int32_t>(chest));
    SharedManager::SetspecialOffertChestSave(stored);
  }

  int passesBeforeCallback = -1;
  bool skipMarkAtCallback = false;
};

// ---------------------------------------------------------------- the steps before the chest

TEST_F(HubEntryCompletion, AnArrivalNotesTheButtonsPlacesAndWakesTheFiguresAndTheChestWidget) {
  hub->screen->GetTransform()->SetLocalPosition({10, 20, 0});
  auto* figure = Engine::GameObject::Create("Figure1")->AddComponent<Engine::UIItem>();
  auto* badge = figure->GetGameObject()->AddComponent<UIMenuCharacterFeedback>();
  controller->editCharacter1 = Engine::Handle<Engine::UIItem>(figure);
  auto* open = Engine::GameObject::Create("Open")->AddComponent<Engine::UIItem>();
  chests->buttonChestOpen = open;
  Leave();
  badge->isClicked = true;
  ASSERT_FALSE(figure->Enabled());
  ASSERT_FALSE(open->Enabled());

  Arrive();
  // The shop has risen to 80 and the holiday button waits off screen at 230.
  EXPECT_EQ(controller->posButtonSpecialOffer.x, 530);
  EXPECT_EQ(controller->posButtonSpecialOffer.y, 100);
  EXPECT_EQ(controller->posButtonHoliday.x, 240);
  EXPECT_EQ(controller->posButtonHoliday.y, 120);
  EXPECT_TRUE(figure->Enabled());
  EXPECT_FALSE(badge->isClicked);
  EXPECT_TRUE(open->Enabled());
}

TEST_F(HubEntryCompletion, TheDirectDealsToastWaitsThroughTheFirstArrivalForTheReturnFromAScreen) {
  deals->showDirectDealToast = true;
  const MainMenuTweens::Part& toast = Screen().containerDirectDealsToast;
  Arrive();
  EXPECT_FALSE(Testing::HubScreen::Shown(toast));
  EXPECT_TRUE(deals->showDirectDealToast);

  Screen().firstEntry = false;  // as the visit's first pass leaves it
  Leave();
  Arrive();
  EXPECT_TRUE(Testing::HubScreen::Shown(toast));
  EXPECT_FALSE(deals->showDirectDealToast);
}

// ---------------------------------------------------------------- the heroes of the story

TEST_F(HubEntryCompletion, BasicHeroesEarnedTogetherAllUnlockWithASaveAfterEachAndTheirPopupsAreSkipped) {
  struct Case {
    const char* name;
    int32_t arenaLevel;
    std::vector<EnumClass> unlocked;
    bool ignorePopup;
  };
  const Case cases[] = {
      {"the arena at the fourth hero's level", 20, {EnumClass::Assassin, EnumClass::Spearman}, true},
      {"the arena below it", 19, {EnumClass::Assassin}, false},
  };
  remote.remote["_GAME_DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY"] = "false";
  CharactersManager::characterUnlockLevel1 = 10;
  CharactersManager::characterUnlockLevel2 = 20;
  Testing::SetRewardLevel(25);
  struct Unlock {
    EnumClass heroClass;
    std::string source;
    size_t savesBefore;
  };
  std::vector<Unlock> unlocks;
  const NeighbourEntry<void(EnumClass, int32_t, bool, const std::string&)> report{
      CharactersManagerNeighbours::ReportUnlockedCharacter,
      [&](EnumClass heroClass, int32_t, bool, const std::string& source) {
        unlocks.push_back({heroClass, source, SaveRequests()});
      }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    // The story's non-basic heroes wait for a later level.
    for (EnumClass later : {EnumClass::Reaper, EnumClass::Paladin})
      CharactersManager::GetCharacterInfo(later).unlockLevel = 1000;
    rigs->shared->SetCurrentArenaLevel(c.arenaLevel);
    FinishSaves();
    const size_t savesBefore = SaveRequests();
    unlocks.clear();
    Screen().ignoreCharacterUnlockRewardClaimPopup = false;

    Arrive();
    ASSERT_EQ(unlocks.size(), c.unlocked.size());
    for (size_t i = 0; i < unlocks.size(); ++i) {
      EXPECT_EQ(unlocks[i].heroClass, c.unlocked[i]);
      EXPECT_EQ(unlocks[i].source, "reward_popup");
      EXPECT_EQ(CharactersManager::GetCharacterState(c.unlocked[i]), 1);
      // Each unlock's save is asked for before the next unlock.
      EXPECT_EQ(unlocks[i].savesBefore, savesBefore + (i == 0 ? 0 : 1));
    }
    // The save asked for while the first was in flight follows it.
    FinishSaves();
    EXPECT_EQ(SaveRequests(), savesBefore + c.unlocked.size());
    // Without a chest the caller hears before the pass that consumes it.
    EXPECT_EQ(skipMarkAtCallback, c.ignorePopup);
    EXPECT_EQ(FrontChest(), nullptr);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0) << "no hero popup";
    Leave();
  }
}

TEST_F(HubEntryCompletion, TheNonBasicHeroOfTheStoryUnlocksAtItsLevelWithoutASave) {
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
  CharactersManager::GetCharacterInfo(EnumClass::Reaper).unlockLevel = 25;
  CharactersManager::GetCharacterInfo(EnumClass::Paladin).unlockLevel = 40;
  Testing::SetRewardLevel(30);
  std::vector<std::pair<EnumClass, std::string>> unlocks;
  const NeighbourEntry<void(EnumClass, int32_t, bool, const std::string&)> report{
      CharactersManagerNeighbours::ReportUnlockedCharacter,
      [&](EnumClass heroClass, int32_t, bool, const std::string& source) { unlocks.emplace_back(heroClass, source); }};
  FinishSaves();
  const size_t savesBefore = SaveRequests();

  Arrive();
  EXPECT_EQ(unlocks, (std::vector<std::pair<EnumClass, std::string>>{{EnumClass::Reaper, ""}}));
  EXPECT_EQ(SaveRequests(), savesBefore);
  EXPECT_FALSE(skipMarkAtCallback);
}

// ---------------------------------------------------------------- the waiting chest

TEST_F(HubEntryCompletion, AWaitingChestOpensFirstAndItsHideRunsThePassBeforeTheCaller) {
  struct Case {
    const char* name;
    std::vector<EnumChestType> offers;
    EnumChestType survival;
    // The chests that open, in order; none: the arrival ends without one.
    std::vector<EnumChestType> opened;
    bool bought;
  };
  const Case cases[] = {
      {"no chest", {}, EnumChestType::Count, {}, false},
      {"two offer chests: the last first", {EnumChestType::Big, EnumChestType::Sparking}, EnumChestType::Count,
       {EnumChestType::Sparking, EnumChestType::Big}, true},
      {"a survival chest", {}, EnumChestType::Grand, {EnumChestType::Grand}, false},
      {"a survival Shinobi chest stays", {}, EnumChestType::ClassShinobi, {}, false},
      {"an offer chest before the survival one", {EnumChestType::Big}, EnumChestType::Grand, {EnumChestType::Big},
       true},
  };
  Testing::SetRewardLevel(37);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferChests(c.offers);
    SharedManager::SetchestFromSurvival(static_cast<int32_t>(c.survival));
    logs.Clear();
    back->Lock();  // the level of the screen that brought the hub back

    Arrive();
    if (c.opened.empty()) {
      EXPECT_EQ(passesBeforeCallback, 0) << "the caller first";
      EXPECT_EQ(Passes(), 1u);
      EXPECT_EQ(FrontChest(), nullptr);
      EXPECT_EQ(back->LockCounter(), 1) << "left to its holder";
      back->Unlock();
    } else {
      int previousId = 0;
      for (EnumChestType expected : c.opened) {
        ChestOpenPopupController* chest = ReadyChest(previousId);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->currentChestType, expected);
        EXPECT_EQ(chest->isBought, c.bought);
        EXPECT_FALSE(chest->isFromGame);
        EXPECT_FALSE(chest->isChampionsChest);
        EXPECT_EQ(chest->currentArenaLevel, 37) << "the story's level for level 0";
        EXPECT_EQ(passesBeforeCallback, -1) << "nothing before the last chest has hidden";
        EXPECT_EQ(Passes(), 0u);
        previousId = chest->GetInstanceID();
        CloseChest();
      }
      StepSeconds(0.5);
      EXPECT_EQ(passesBeforeCallback, 1) << "the pass first";
      EXPECT_EQ(Passes(), 1u);
      EXPECT_EQ(back->LockCounter(), 0) << "the waiting level was taken off for the chest";
      EXPECT_EQ(FrontChest(), nullptr) << "one chest of one kind per arrival";
    }
    OfferChests({});
    Leave();
  }
}

TEST_F(HubEntryCompletion, AChestThatCannotBeAskedForStillEndsTheArrival) {
  OfferChests({EnumChestType::Big});

  // The online gate refuses: the popup manager answers at once, hide first.
  RequestManager::isPlayerBanned = true;
  Arrive();
  EXPECT_EQ(passesBeforeCallback, 1);
  EXPECT_EQ(FrontChest(), nullptr);
  RequestManager::isPlayerBanned = false;
  Leave();

  // A chest popup already on its way would drop this one with its hide:
  // the arrival ends as without a chest, which waits for the next one.
  logs.Clear();
  popups->ShowChestOpen(EnumChestType::Regular);
  ASSERT_NE(ReadyChest(), nullptr);
  Arrive();
  EXPECT_EQ(passesBeforeCallback, 0);
  EXPECT_EQ(Passes(), 1u);
  EXPECT_EQ(SharedManager::specialOffertChestSave().size(), 1u);
  OfferChests({});
  CloseFront();
}

}  // namespace
