// What the hub's passes start and come back to: the day change that waits
// for a ready hub and a store that has answered, one at a time and with the
// back key held only while it waits; the sponsor chest shown once the mentor
// has gone; the saved items put on after the arrival, in game time; the pass
// invoked by name after the VIP claim; and the figures darkened while the
// new-heroes tutorial has yet to reach their slots.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/hub/HubArrivalFixture.h"
#include "tests/support/UITutorialElementParts.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::HeroRigs;

int32_t PendingDayChange() { return Engine::PlayerPrefs::GetInt(SharedManager::ExecuteDayChangeKey, 0); }

class HubRoutines : public Testing::HubArrivalFixture {
 protected:
  void SetUp() override {
    HubArrivalFixture::SetUp();
    Ready();
  }
  // Everything the day change waits for is there.
  void Ready() {
    scenes->currentSceneName = "Main_Scene";
    VARNScenesManager::IsWhileChangingScene = false;
    ShopManager::subscriptionIsInitialized = true;
    store->OnRestorePurchasesFinished(true);
  }
  // A central state that has run no day change yet, with its figures, on
  // a day of its own.
  void FreshCentralState() {
    ++day;
    Engine::Object::Destroy(rigs->shared->GetGameObject());
    for (PlayerUIController* figure : rigs->figures) Engine::Object::Destroy(figure->GetGameObject());
    Step();
    StartCentralState();
  }
  void StartDayChange() { Screen().StartRoutine(Screen().ExecuteDayChange()); }
  void LocalDays(bool local) { remote.remote["_GAME_USE_DAY_CHANGE_FROM_SERVER"] = local ? "false" : "true"; }

  int dayChanges = 0;
  int32_t day = 42;
  // The day change's own neighbours: the server's day, the figure test the
  // game makes, and the report that a day change started.
  NeighbourEntry<int32_t()> serverDay{SharedManagerNeighbours::ServerDay, [this] { return day; }};
  NeighbourEntry<bool()> heroRig{SharedManagerNeighbours::HubHeroRigReady, [this] {
                                   const MenuHeroView& first = rigs->shared->PlayerUI[0];
                                   return first && rigs->figures[0]->Skeleton;
                                 }};
  NeighbourEntry<void(const std::string&)> dayReport{SharedManagerNeighbours::ReportDayChanged,
                                                     [this](const std::string& stage) {
                                                       dayChanges += stage == "start";
                                                     }};
  // The VIP login bonus is the VIP screens' to test: here it grants nothing,
  // whether or not an earlier test of the run filled the game's own entry,
  // whose bonus would put a reward popup (and its back-key level) in the hub.
  NeighbourEntry<void()> vipDaily{SharedManagerNeighbours::CheckVipDailyBonuses, [] {}};
};

// ---------------------------------------------------------------- the day change

TEST_F(HubRoutines, TheDayChangeWaitsForEachOfItsConditionsThenRunsTheDayChangeAndOnePass) {
  SkeletonController* firstRig = nullptr;
  struct Case {
    const char* name;
    std::function<void()> block;
    std::function<void()> lift;
  };
  const Case cases[] = {
      {"another scene", [&] { scenes->currentSceneName = "FightScene"; },
       [&] { scenes->currentSceneName = "Main_Scene"; }},
      {"a scene change", [] { VARNScenesManager::IsWhileChangingScene = true; },
       [] { VARNScenesManager::IsWhileChangingScene = false; }},
      {"no first figure", [&] { rigs->shared->PlayerUI[0] = {}; },
       [&] { rigs->shared->PlayerUI[0] = MenuHeroView(rigs->figures[0]); }},
      {"the first figure without its rig",
       [&] {
         firstRig = rigs->figures[0]->Skeleton.Get();
         rigs->figures[0]->Skeleton = {};
       },
       [&] { rigs->figures[0]->Skeleton = firstRig; }},
      {"the store has not answered", [&] { store->_restorePurchasesFinished = false; },
       [&] { store->OnRestorePurchasesFinished(true); }},
      {"no subscriptions yet", [] { ShopManager::subscriptionIsInitialized = false; },
       [] { ShopManager::subscriptionIsInitialized = true; }},
  };
  LocalDays(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCentralState();
    Ready();
    c.block();
    Engine::PlayerPrefs::SetInt(SharedManager::ExecuteDayChangeKey, 1);
    dayChanges = 0;
    logs.Clear();

    StartDayChange();
    StepSeconds(1);
    EXPECT_EQ(dayChanges, 0);
    EXPECT_EQ(Passes(), 0u);
    EXPECT_EQ(PendingDayChange(), 1);

    c.lift();
    StepSeconds(0.1 + kFrame);  // the next step of its wait
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(Passes(), 1u);
    EXPECT_EQ(PendingDayChange(), 0);
    StepSeconds(1);
    EXPECT_EQ(Passes(), 1u) << "it has ended";
  }
}

TEST_F(HubRoutines, EitherDaySwitchRunsTheDayChangeOnceAndOnlyTheRoutinesOwnPassFollows) {
  for (const bool local : {true, false}) {
    SCOPED_TRACE(local ? "the local day counter" : "the server's flag");
    LocalDays(local);
    FreshCentralState();
    Ready();
    Screen().isVisible = true;
    Engine::PlayerPrefs::SetInt(SharedManager::ExecuteDayChangeKey, 1);
    dayChanges = 0;
    logs.Clear();

    StartDayChange();
    EXPECT_EQ(dayChanges, 1) << "a ready hub waits for nothing";
    EXPECT_EQ(PendingDayChange(), 0);
    StepSeconds(0.5);
    EXPECT_EQ(Passes(), 1u) << "from the menu the day change runs no pass of its own";
  }
}

TEST_F(HubRoutines, PassesWhileTheDayChangeWaitsStartNoSecondOne) {
  LocalDays(true);
  store->_restorePurchasesFinished = false;
  for (int pass = 0; pass < 3; ++pass) {
    StartDayChange();
    Step();
  }
  store->OnRestorePurchasesFinished(true);
  StepSeconds(0.5);
  EXPECT_EQ(dayChanges, 1);
  EXPECT_EQ(Passes(), 1u);

  // Once it has ended, the next pass may start another.
  StartDayChange();
  EXPECT_EQ(Passes(), 2u);
}

TEST_F(HubRoutines, AFailedRestoreStillRunsTheDayChangeAndThePassGoesOnToALaterEntry) {
  LocalDays(true);
  store->_restorePurchasesSucceeded = false;
  store->_restorePurchasesFinished = false;
  Engine::PlayerPrefs::SetInt(SharedManager::ExecuteDayChangeKey, 1);
  VARNSaveLoadManager::Instance().SetBool("ForceOpenShop", true);
  logs.Clear();

  StartDayChange();
  StepSeconds(1);
  ASSERT_EQ(Passes(), 0u);
  store->OnRestorePurchasesFinished(false);
  StepSeconds(0.5);
  EXPECT_EQ(dayChanges, 1);
  EXPECT_EQ(PendingDayChange(), 0);
  ASSERT_EQ(Passes(), 1u);
  EXPECT_EQ(LastPass(), "Hub pass: forced shop");
  EXPECT_FALSE(VARNSaveLoadManager::Instance().GetBool("ForceOpenShop", true));
  EXPECT_TRUE(host.RunUntil([&] { return !popups->Queue().empty(); }, 60)) << "the shop opens";

  // Nor is the pass after it held at the day change.
  Screen().SetTutorialElements();
  EXPECT_EQ(Passes(), 2u);
  EXPECT_NE(LastPass(), "Hub pass: day change");
  EXPECT_EQ(PendingDayChange(), 0);
}

TEST_F(HubRoutines, TheStoreKeepsARestoresSuccessThroughALaterFailureAndForgetsBothWhenCleared) {
  store->_restorePurchasesSucceeded = false;
  store->_restorePurchasesFinished = false;
  store->OnRestorePurchasesFinished(false);
  EXPECT_TRUE(store->restorePurchasesFinished());
  EXPECT_FALSE(store->restorePurchasesSucceeded());
  store->OnRestorePurchasesFinished(true);
  store->OnRestorePurchasesFinished(false);
  EXPECT_TRUE(store->restorePurchasesSucceeded());

  SharedManagerNeighbours::ClearPurchaseReadiness();
  EXPECT_FALSE(store->restorePurchasesFinished());
  EXPECT_FALSE(store->restorePurchasesSucceeded());
}

TEST_F(HubRoutines, WithPurchasesRestoredTheBackKeyIsHeldWhileItWaitsAndGivenBackHoweverItEnds) {
  LocalDays(true);
  scenes->currentSceneName = "FightScene";
  StartDayChange();
  StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 1);
  scenes->currentSceneName = "Main_Scene";
  StepSeconds(0.2);
  EXPECT_EQ(back->LockCounter(), 0) << "given back before its pass";
  EXPECT_EQ(Passes(), 1u);

  // Leaving the hub stops the routine; its level goes with it, and the
  // next visit's pass starts a fresh one.
  scenes->currentSceneName = "FightScene";
  StartDayChange();
  ASSERT_EQ(back->LockCounter(), 1);
  hub->screen->SetActive(false);
  EXPECT_EQ(back->LockCounter(), 0);
  hub->screen->SetActive(true);
  scenes->currentSceneName = "Main_Scene";
  StartDayChange();
  EXPECT_EQ(Passes(), 2u);
}

// ---------------------------------------------------------------- the sponsor chest

TEST_F(HubRoutines, TheSponsorChestWaitsForTheMentorToGoThenShowsTheFreeRewardsAndPointsAtTheChest) {
  UITutorialElement* chestElement = Testing::MakeHighlightElement("SponsorChest");
  elements->buttonSponsorChest = Engine::Handle<UITutorialElement>(chestElement);
  bool mentorsOwnActionRan = false;
  mentor->Show("congratulations", "ID_CONGRATULATIONS", EnumMentorSide::Right, EnumMentorVisibility::Full,
               EnumSpeechBubblePosition::Up, true, false, [&] { mentorsOwnActionRan = true; });
  back->Lock();  // the congratulations popup's level
  SharedManager::DisableUiInput();
  const MainMenuTweens::Part& freeRewards = Screen().buttonFreeRewards;
  freeRewards->GetGameObject()->SetActive(false);
  freeRewards->SetLocalPosition({-520, -230, 3});
  freeRewards->SetLocalScale({0.7f, 0.7f, 0.7f});

  Screen().StartRoutine(Screen().DelayedMentorSponsor());
  EXPECT_TRUE(mentorsOwnActionRan) << "sent away with its own hide action";
  EXPECT_EQ(back->LockCounter(), 2);
  EXPECT_FALSE(freeRewards->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(chestElement->isActive);

  Step();
  EXPECT_FALSE(UiInputOn()) << "0.05 s in";
  Step();
  EXPECT_TRUE(UiInputOn());
  EXPECT_EQ(back->LockCounter(), 0) << "its own level and the one left standing";
  EXPECT_TRUE(freeRewards->GetGameObject()->ActiveSelf());
  EXPECT_EQ(freeRewards->LocalPosition(), (Engine::Vector3{-520, 80, 3}));
  EXPECT_EQ(freeRewards->LocalScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(chestElement->isActive);
  EXPECT_EQ(chestElement->currentIndicator, EnumIndicatorType::Hand);
  EXPECT_EQ(chestElement->currentIndicatorSide, EnumIndicatorSide::Left);
  EXPECT_EQ(chestElement->currentIndicatorTweenType, EnumIndicatorTweenType::Point);
  EXPECT_TRUE(chestElement->useGlow);
  EXPECT_FALSE(chestElement->useLock);
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
  EXPECT_EQ(mentor->currentTutorialStep, EnumTutorialStep::TutorialSponsorChestOpen);
  EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Left);
  EXPECT_EQ(mentor->currentMentorVisibility, EnumMentorVisibility::Full);
  EXPECT_EQ(mentor->currentSpeechBubblePosition, EnumSpeechBubblePosition::Up);
  EXPECT_FALSE(mentor->tapScreenToHide);
}

// ---------------------------------------------------------------- the saved items and the delayed pass

TEST_F(HubRoutines, TheSavedItemsArePutOnAfterOneAndAHalfSecondsOfGameTime) {
  // The equip queue's reader tells of a queue it cannot read: the moment it reads.
  Engine::PlayerPrefs::SetString(SharedManager::ItemsForEquipKey, "not a list");
  Engine::Time::SetTimeScale(0.5f);
  Screen().StartRoutine(Screen().DelayedEquip());
  StepSeconds(2.9);
  EXPECT_FALSE(logs.Contains("ExecuteItemsForEquipFromSave"));
  StepSeconds(0.2);
  EXPECT_TRUE(logs.Contains("ExecuteItemsForEquipFromSave"));
  Engine::Time::SetTimeScale(1);
  Engine::PlayerPrefs::DeleteKey(SharedManager::ItemsForEquipKey);
}

TEST_F(HubRoutines, TheDelayedPassByNameGivesBackOneLevelAndTheTouchesFirst) {
  back->Lock();
  back->Lock();
  SharedManager::DisableUiInput();
  Screen().Invoke(MainMenuTweens::DelayedSetTutorialElementsName, 0.2f);
  StepSeconds(0.15);
  EXPECT_EQ(Passes(), 0u);
  StepSeconds(0.1);
  EXPECT_EQ(Passes(), 1u);
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_TRUE(UiInputOn());
  back->Unlock();
}

// ---------------------------------------------------------------- the figures' look

TEST_F(HubRoutines, TheFiguresWhoseSlotsTheNewHeroesTutorialHasYetToReachAreDarkened) {
  using Choice = EnumTutorialNewCharacters;
  struct Case {
    const char* name;
    Choice step;
    bool oneHero;
    bool darkened[3];
  };
  const Case cases[] = {
      {"first choice", Choice::FirstCharacterChose, false, {false, true, true}},
      {"first made", Choice::FirstCharacterChoseCompleted, false, {false, true, true}},
      {"second choice", Choice::SecondCharacterChose, false, {false, true, true}},
      {"second made", Choice::SecondCharacterChoseCompleted, false, {false, false, true}},
      {"third choice", Choice::ThirdCharacterChose, false, {false, false, true}},
      {"third made", Choice::ThirdCharacterChoseCompleted, false, {false, false, false}},
      {"finished", Choice::Finished, false, {false, false, false}},
      {"one-hero mode", Choice::FirstCharacterChose, true, {false, false, false}},
  };
  auto* tutorial = Make<TutorialManager>("Tutorial");
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHero ? "TRUE" : "FALSE";
    tutorial->currentTutorialNewCharacters = c.step;
    Screen().SetLockedCharacters();
    for (size_t slot = 0; slot < 3; ++slot)
      EXPECT_EQ(Engine::Tweens::IsTweening(rigs->figures[slot]->GetGameObject()), c.darkened[slot])
          << "slot " << slot << " darkens over 0.2 s";
    StepSeconds(0.25);
    for (PlayerUIController* figure : rigs->figures) EXPECT_FALSE(Engine::Tweens::IsTweening(figure->GetGameObject()));
  }
}

}  // namespace
