// The party formation row: its layout in each mode, the hero it picks before
// the player does, and the swap that rewrites the party slots, reports the
// new formation and saves once when the row goes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/localization/LocalizedTextMesh.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/events/EventCharacterSelectPopupController.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "tests/support/WorldBossServerFake.h"
#include "tests/screens/fight_entry/PartyFormationFixture.h"

namespace Quenthal::PartyFormationTests {
namespace {

using C = EnumClass;

// Picked reads the row's own record of the chosen hero, while InState reads what the buttons show.
// The two can differ: while the hero choice tutorial runs, a hero can be recorded as picked with
// no button selected, so several tests check both.
class PartyFormationRow : public PartyFormationFixture {
 protected:
  // The picked button's class id, -1 for none; and which buttons show as picked.
  int32_t Picked() const {
    const Member* picked = row->currentlySelectedPartyMember.Get();
    return picked ? picked->currentClassId : -1;
  }
};

TEST_F(PartyFormationRow, PartiesStandCentredWithTheLastSlotOnTheLeftAndPickerRowsListEveryHero) {
  shared->SetCurrentArenaLevel(PlainLevel());
  struct Case {
    const char* name;
    Mode mode;
    std::vector<C> party;
    std::vector<float> x;
    std::vector<int32_t> ids;         // class ids left to right
    std::vector<std::string> labels;  // order numbers left to right
  };
  // Button i of n stands at (i - (n - 1) / 2) times the spacing, which is 99 in a party row and 92
  // in a picker. For a party of two that gives -49.5 and 49.5; the leftmost of eight stands at
  // -3.5 * 92 = -322. Slot 1 is on the right, so the party Mage, Archer reads 1, 2 from the left.
  const Case cases[] = {
      {"party of three", Mode::Default, {C::WeaponShield, C::Archer, C::Mage}, {-99, 0, 99}, {2, 1, 0}, {"3", "2", "1"}},
      {"party of two", Mode::Default, {C::Mage, C::Archer}, {-49.5f, 49.5f}, {1, 2}, {"2", "1"}},
      {"picker row", Mode::WorldBoss, {C::WeaponShield}, {-322, -230, -138, -46, 46, 138, 230, 322},
       {0, 5, 6, 1, 3, 7, 2, 4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetParty(c.party);
    SetupRow(c.mode);
    const auto members = Members();
    ASSERT_EQ(members.size(), c.x.size());
    EXPECT_EQ(row->availablePartyMembers, c.ids);
    for (size_t i = 0; i < members.size(); ++i) {
      EXPECT_FLOAT_EQ(X(members[i]), c.x[i]) << i;
      EXPECT_EQ(members[i]->currentClassId, c.ids[i]) << i;
      EXPECT_EQ(members[i]->GetGameObject()->Name(), "Button - Character - " + std::to_string(i));
      if (!c.labels.empty()) {
        EXPECT_EQ(Number(members[i]), c.labels[i]) << i;
      }
    }
  }
  // The left button of a party of three is its third slot.
  SetParty({C::WeaponShield, C::Archer, C::Mage});
  SetupRow(Mode::Default);
  EXPECT_EQ(Members()[0]->currentClassId, CharactersManager::thirdCharacterID());
  EXPECT_EQ(row->currentFormationMode, Formation::ArrangeOrder);
}

TEST_F(PartyFormationRow, AOneHeroPartyStandsInTheMiddleWithoutANumberAndIgnoresTaps) {
  shared->SetCurrentArenaLevel(PlainLevel());
  SetParty({C::Archer});
  SetupRow(Mode::Default);
  ASSERT_EQ(Members().size(), 1u);
  Member* only = Members()[0];
  EXPECT_EQ(row->currentFormationMode, Formation::ArrangeOrder);
  EXPECT_FLOAT_EQ(X(only), 0);
  EXPECT_FALSE(Shown(only->containerFormationNumber));
  // A swap needs a second hero, so the tap neither picks this one nor brings up the cancel button.
  Tap(only);
  EXPECT_EQ(only->currentSlotState, SlotState::Idle);
  EXPECT_EQ(Picked(), -1);
  EXPECT_FALSE(Shown(row->buttonCancelSwap));
}

TEST_F(PartyFormationRow, EachPickerPreselectsWhatItsModeAllowsAndTellsItsScreenWhetherAFightMayStart) {
  // The screens must exist before the rows are set up, since Setup writes isFightAvailable on the
  // screen of the mode it is given.
  auto* worldBoss = Engine::GameObject::Create("WorldBossPicker")->AddComponent<WorldBossCharacterSelectPopupController>();
  auto* event = Engine::GameObject::Create("EventPicker")->AddComponent<EventCharacterSelectPopupController>();
  auto* clanWars = Engine::GameObject::Create("ClanWarsPicker")->AddComponent<ClanWarsCharacterSelectPopupController>();
  clanWars->clanWarsEntryController = Engine::GameObject::Create("Line")->AddComponent<ClanWarsEntryController>();
  // The line this picker serves; it is the key under which myHero holds the line's own hero.
  clanWars->clanWarsEntryController->lineName = "north";

  // World boss: no answer from the server yet gives no hero free fights.
  SetParty({C::WeaponShield}, {C::Archer});
  // Set to the opposite of the expected result, so the check fails unless Setup writes the value.
  worldBoss->isFightAvailable = true;
  SetupRow(Mode::WorldBoss, C::Count, GameType::WorldBoss);
  EXPECT_FALSE(worldBoss->isFightAvailable);
  EXPECT_EQ(Picked(), -1);
  EXPECT_TRUE(InState(SlotState::Selected).empty());
  // The answer: WeaponShield is out of fights, Archer (left out) has one.
  Testing::SetWorldBossSession(shared->worldBossData, {{"0", 0}, {"5", 3}});
  SetupRow(Mode::WorldBoss, C::Count, GameType::WorldBoss);
  EXPECT_TRUE(worldBoss->isFightAvailable);
  // A hero the answer leaves out counts as having a fight: Archer's key "4" is missing there, so
  // Archer is picked.
  EXPECT_EQ(Picked(), 1);
  // Now Archer's own key is 0 as well. The keys are not class ids: "4" is Archer, whose class id
  // is 1.
  Testing::SetWorldBossSession(shared->worldBossData, {{"0", 0}, {"4", 0}});
  SetupRow(Mode::WorldBoss, C::Count, GameType::WorldBoss);
  EXPECT_FALSE(worldBoss->isFightAvailable);
  EXPECT_EQ(Picked(), -1);

  // Clan wars: every unlocked hero holds another line and this one has none.
  ClanViewClanWarsController::myHero = {{"south", C::WeaponShield}, {"east", C::Archer}};
  // Only WeaponShield and Archer are unlocked, and a hero holding another line cannot take this
  // one: with them on south and east, nobody is left for north.
  SetupRow(Mode::ClanWars, C::Count, GameType::ClanWars);
  EXPECT_FALSE(clanWars->isFightAvailable);
  EXPECT_EQ(Picked(), -1);
  // Archer moves from east to north. A hero already on this picker's own line does not count as
  // taken, so the fight may start.
  ClanViewClanWarsController::myHero["north"] = C::Archer;
  ClanViewClanWarsController::myHero.erase("east");
  SetupRow(Mode::ClanWars, C::Count, GameType::ClanWars);
  EXPECT_TRUE(clanWars->isFightAvailable);
  EXPECT_EQ(Picked(), 1) << "the line's own hero";

  // Events: the first unlocked hero of the preference order; none locks the fight.
  SetParty({}, {C::Mage, C::Assassin});
  SetupRow(Mode::Event, C::Count, GameType::Count);
  EXPECT_TRUE(event->isFightAvailable);
  EXPECT_EQ(Picked(), 3) << "Assassin comes before Mage";
  SetParty({});
  SetupRow(Mode::Event, C::Count, GameType::Count);
  EXPECT_FALSE(event->isFightAvailable);
  EXPECT_EQ(Picked(), -1);

  // The talisman screen without a class picks nothing; with one, that hero.
  SetParty({C::WeaponShield, C::Archer, C::Mage});
  shared->SetCurrentArenaLevel(PlainLevel());
  SetupRow(Mode::Talisman, C::Count, GameType::QuickMatch);
  EXPECT_EQ(Picked(), -1);
  EXPECT_TRUE(InState(SlotState::Selected).empty());
  SetupRow(Mode::Talisman, C::Mage, GameType::QuickMatch);
  EXPECT_EQ(Picked(), 2);
}

TEST_F(PartyFormationRow, TheSurvivalTowersLastHeroIsPickedOnlyWhileThisSaveHasItUnlocked) {
  auto* survival = Engine::GameObject::Create("SurvivalPicker")->AddComponent<SurvivalCharacterSelectPopupController>();
  struct Case {
    const char* name;
    int32_t stored;
    int32_t picked;
    bool available;
  };
  // Mage stands in the party and Spearman is merely unlocked, yet the preference order takes
  // Spearman, id 5. A stored id wins only if its hero is unlocked: 2 is Mage and is picked, 7 is
  // locked and 42 is no class, so both end at 5 again.
  const Case cases[] = {
      {"nothing stored: the preference order", -1, 5, true},
      {"a stored unlocked hero beats the preference order", 2, 2, true},
      {"a hero locked in this save falls through", 7, 5, true},
      {"a value no hero has falls through", 42, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetParty({C::Mage}, {C::Spearman});
    Save().SetInt(kSurvivalLastHero, c.stored);
    survival->isFightAvailable = !c.available;
    SetupRow(Mode::Survival, C::Count, GameType::SurvivalTower);
    EXPECT_EQ(Picked(), c.picked);
    EXPECT_EQ(survival->isFightAvailable, c.available);
  }
  SetParty({});
  Save().SetInt(kSurvivalLastHero, 7);
  SetupRow(Mode::Survival, C::Count, GameType::SurvivalTower);
  EXPECT_EQ(Picked(), -1);
  EXPECT_FALSE(survival->isFightAvailable) << "no hero is unlocked";
  // A pick is what the tower remembers.
  SetParty({C::Mage}, {C::Spearman});
  SetupRow(Mode::Survival, C::Count, GameType::SurvivalTower);
  // Picker rows run 0, 5, 6, 1, 3, 7, 2, 4 from the left, which puts Mage, id 2, at index 6.
  Tap(Members()[6]);  // Mage
  EXPECT_EQ(Save().GetInt(kSurvivalLastHero, -1), 2);
}

TEST_F(PartyFormationRow, AChallengeLevelAfterTheTutorialLetsThePlayerPickOneHeroOfTheParty) {
  constexpr int32_t kLevel = 12;
  // A reference into the loaded level table: changing gameType through it is how each case below
  // turns the same level into a challenge or a plain one.
  auto& level = GMCalculator::Enemies::Instance()->difficultyDistributionPerLevel.at(kLevel);
  shared->SetCurrentArenaLevel(kLevel);
  SetParty({C::WeaponShield, C::Archer, C::Mage});
  // SetUp leaves QuickMatch here, with which the row stays in ArrangeOrder even on a challenge
  // level.
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  struct Case {
    float gameType;
    Formation formation;
    int32_t picked;  // party slot 1, or none
  };
  // Values from 1 up to, but not including, 5 make a challenge. The field is a float and its
  // fraction does not round up: 4.7 still selects a hero, where rounding would give 5 and
  // ArrangeOrder.
  const Case cases[] = {{1, Formation::SelectHero, 0}, {2, Formation::SelectHero, 0}, {3, Formation::SelectHero, 0},
                        {4.7f, Formation::SelectHero, 0}, {0, Formation::ArrangeOrder, -1},
                        {5, Formation::ArrangeOrder, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    level.gameType = c.gameType;
    // Cleared in each round, so the 0 expected below cannot be left from the round before.
    SharedManager::SetcurrentSelectedPlayerInFormation(-1);
    SetupRow(Mode::Default);
    EXPECT_EQ(row->currentFormationMode, c.formation);
    EXPECT_EQ(Picked(), c.picked);
    if (c.picked >= 0) {
      EXPECT_EQ(SharedManager::currentSelectedPlayerInFormation(), c.picked);
      EXPECT_EQ(InState(SlotState::Selected), std::vector<int>{2}) << "the right-hand button";
    }
  }
  // Only after the tutorial, only after a story fight, never on the talisman screen.
  level.gameType = 2;
  // From here on one condition at a time is broken while the others hold, so each result has a
  // single cause.
  tutorial.fightAndInventoryStep = Step::SeventhFight;
  SetupRow(Mode::Default);
  EXPECT_EQ(row->currentFormationMode, Formation::ArrangeOrder);
  tutorial.fightAndInventoryStep = Step::Finished;
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  SetupRow(Mode::Default);
  EXPECT_EQ(row->currentFormationMode, Formation::ArrangeOrder);
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  SetupRow(Mode::Talisman, C::Count, GameType::QuickMatch);
  EXPECT_EQ(Picked(), -1);
}

TEST_F(PartyFormationRow, WhileTheHeroChoiceTutorialRunsNoHeroStartsPickedAndTheFirstPickEndsIt) {
  SetParty({C::WeaponShield, C::Archer, C::Mage});
  shared->SetCurrentArenaLevel(PlainLevel());
  // SetUp turned this flag off; it has to be on before Setup, which decides then whether a
  // preselected hero is shown.
  Save().SetBoolFromCore(kRunTutorialSelectHero, true, true);
  SetupRow(Mode::Talisman, C::Archer, GameType::QuickMatch);
  EXPECT_TRUE(InState(SlotState::Selected).empty());
  Tap(Members()[0]);
  // In both reads of the flag the second argument is the opposite of the expected value, so a
  // missing key cannot pass.
  EXPECT_TRUE(Save().GetBoolFromCore(kRunTutorialSelectHero, false)) << "the talisman screen keeps the tutorial";
  SetParty({C::WeaponShield}, {C::Archer});
  SetupRow(Mode::Event, C::Count, GameType::Count);
  EXPECT_TRUE(InState(SlotState::Selected).empty()) << "WeaponShield is preselected but not shown";
  Tap(Members()[3]);  // Archer
  EXPECT_FALSE(Save().GetBoolFromCore(kRunTutorialSelectHero, true));
  EXPECT_EQ(InState(SlotState::Selected), std::vector<int>{3});
  EXPECT_EQ(Picked(), 1);
  // An event pick becomes the hub's pick too, unlike one in clan wars.
  EXPECT_EQ(SharedManager::currentSelectedPlayerInFormation(), 1);
}

TEST_F(PartyFormationRow, TheTitleAsksForAChoiceOnlyOnceThePlayerHasOne) {
  SetText("ID_YOUR_GLADIATOR", "Your gladiator");
  SetText("ID_SELECT_YOUR_HERO", "Select");
  SetText("ID_ARRANGE_YOUR_TEAM", "Arrange");
  shared->SetCurrentArenaLevel(PlainLevel());
  struct Case {
    const char* name;
    const char* oneHeroSwitch;  // "_GAME_ONE_CHARACTER_CHOSE"; empty: its default, on
    Step step;
    std::vector<C> party;
    Mode mode;
    const char* title;
  };
  // With the switch on, the number of heroes decides: two give a choice, one does not. With it
  // off, the tutorial step decides, so one hero at the seventh fight reads "Arrange" while two
  // heroes at the sixth read "Your gladiator". Once there is a choice, the mode settles the
  // wording: "Arrange" for the party, "Select" for a picker.
  const Case cases[] = {
      {"switch on, two heroes, the party", "", Step::Finished, {C::WeaponShield, C::Archer}, Mode::Default, "Arrange"},
      {"switch on, two heroes, a picker", "", Step::Finished, {C::WeaponShield, C::Archer}, Mode::Event, "Select"},
      {"switch on, one hero", "", Step::Finished, {C::WeaponShield}, Mode::Default, "Your gladiator"},
      {"switch off, from the seventh fight", "false", Step::SeventhFight, {C::WeaponShield}, Mode::Default, "Arrange"},
      {"switch off, before it", "false", Step::SixthFight, {C::WeaponShield, C::Archer}, Mode::Default,
       "Your gladiator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHeroSwitch;
    tutorial.fightAndInventoryStep = c.step;
    SetParty(c.party);
    SetupRow(c.mode, C::Count, GameType::Count);
    ASSERT_TRUE(row->labelTitle);
    EXPECT_EQ(row->labelTitle->labelController.nonLocalizedText, c.title);
  }
}

TEST_F(PartyFormationRow, SwappingTheFirstAndThirdHeroRewritesTheirSlotsReportsOnceAndSavesWhenTheRowGoes) {
  shared->SetCurrentArenaLevel(PlainLevel());
  SetParty({C::WeaponShield, C::Archer, C::Mage});
  SetupRow(Mode::Default);
  // Both pointers stay in use through the swap: the buttons trade places and numbers and are not
  // rebuilt.
  Member* third = Members()[0];  // label 3, Mage
  Member* first = Members()[2];  // label 1, WeaponShield
  Tap(first);
  EXPECT_EQ(first->currentSlotState, SlotState::Selected);
  EXPECT_EQ(InState(SlotState::Swappable), (std::vector<int>{0, 1}));
  EXPECT_TRUE(Shown(row->buttonCancelSwap));
  analytics.Clear();

  Tap(third);
  EXPECT_EQ(third->currentSlotState, SlotState::Swapping);
  EXPECT_EQ(first->currentSlotState, SlotState::Swapping);
  EXPECT_EQ(Members()[1]->currentSlotState, SlotState::Idle) << "the other swappable button returns to idle";
  // The numbers change while the labels are faded out.
  ASSERT_TRUE(core.Host().RunUntil([&] { return row->charactersOrderChanged; }, 120));
  EXPECT_LT(third->labelOrderIndex->Alpha(), 0.2f);
  EXPECT_EQ(Number(third), "1");
  EXPECT_EQ(Number(first), "3");
  // The slots are rewritten at this midpoint, before the buttons have come to rest: 0, 1, 2 has
  // become 2, 1, 0.
  EXPECT_EQ(CharactersManager::firstCharacterID(), 2);
  EXPECT_EQ(CharactersManager::secondCharacterID(), 1);
  EXPECT_EQ(CharactersManager::thirdCharacterID(), 0);
  EXPECT_TRUE(CharactersManager::characterChangedFirst);
  EXPECT_FALSE(CharactersManager::characterChangedSecond) << "the unchanged slot is not rewritten";
  EXPECT_TRUE(CharactersManager::characterChangedThird);
  ASSERT_EQ(analytics.Named("char_switch").size(), 1u);
  const auto* report = analytics.Last("char_switch");
  EXPECT_EQ(report->own.Find("location")->Text() ? *report->own.Find("location")->Text() : "", "party_formation");
  const PM::PropertyValue* formation = report->own.Find("new_party_formation");
  ASSERT_TRUE(formation && formation->Text());
  // Slot number and hero in slot order, with the enum's name: WeaponShield here, not the "Warrior"
  // that event buttons show.
  EXPECT_EQ(*formation->Text(), "1-Mage 2-Archer 3-WeaponShield");

  ASSERT_TRUE(core.Host().RunUntil(
      [&] { return third->currentSlotState == SlotState::Idle && first->currentSlotState == SlotState::Idle; }, 120));
  // Both buttons are Idle by now; the further 0.3 s lets any movement still under way finish
  // before positions are compared.
  core.Host().StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X(third), 99);
  EXPECT_FLOAT_EQ(X(first), -99);
  EXPECT_FLOAT_EQ(third->posX, 99);
  EXPECT_FLOAT_EQ(first->posX, -99);
  EXPECT_EQ(row->currentlySelectedPartyMember.Get(), nullptr);
  EXPECT_EQ(row->availablePartyMembers, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_TRUE(Shown(row->buttonCancelSwap)) << "the cancel button stays after a swap";

  // Nothing is saved until the row goes, then once.
  EXPECT_FALSE(Save().IsSaving());
  int saves = 0;
  // Kept in a variable because the same delegate is needed to unsubscribe. It captures a local by
  // reference, so it must be gone from the save manager before the test returns.
  const Engine::Delegate<void(bool)> countSaves([&](bool) { ++saves; });
  Save().SaveResult += countSaves;
  // Switching the row's object off is what starts the save; until then the swap has only changed
  // the party in memory.
  row->GetGameObject()->SetActive(false);
  EXPECT_TRUE(Save().IsSaving());
  // The data service gathers saves for a span of real time: the wait is
  // bounded by wall time, not by a count of frames a busy machine runs fast.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Each step lets the host advance while the sleep leaves real time to pass; after 20 seconds the
  // loop gives up and the next check reports it.
  while (Save().IsSaving() && std::chrono::steady_clock::now() < deadline) {
    core.Host().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(Save().IsSaving());
  EXPECT_EQ(saves, 1);
  row->GetGameObject()->SetActive(true);
  // Off again without a swap in between: the change was used up by the first save.
  row->GetGameObject()->SetActive(false);
  core.Host().Step();
  EXPECT_EQ(saves, 1) << "no change since the row came back";
  // The save manager outlives the test.
  Save().SaveResult -= countSaves;
}

TEST_F(PartyFormationRow, TappingThePickedHeroAgainPutsEveryButtonBackAndTheCancelButtonStays) {
  shared->SetCurrentArenaLevel(PlainLevel());
  SetParty({C::WeaponShield, C::Spearman, C::Mage});
  SetupRow(Mode::Default);
  Member* spearman = Members()[1];
  // The tween's name below ends in the class id, so "LoopedScale5" is only right while Spearman,
  // id 5, stands in the middle.
  ASSERT_EQ(spearman->currentClassId, 5);
  Tap(Members()[2]);
  core.Host().StepSeconds(0.2);
  EXPECT_TRUE(Engine::Tweens::IsTweening("LoopedScale5")) << "a swappable button breathes";
  Tap(Members()[2]);
  EXPECT_EQ(InState(SlotState::Idle), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(row->currentlySelectedPartyMember.Get(), nullptr);
  EXPECT_FALSE(Engine::Tweens::IsTweening("LoopedScale5"));
  EXPECT_TRUE(Shown(row->buttonCancelSwap));
  // The loop may have stopped at any size; the button gets 0.3 s to return to scale 1.
  core.Host().StepSeconds(0.3);
  EXPECT_FLOAT_EQ(spearman->containerTweenContent->LocalScale().x, 1);

  // The cancel button does the same for a pick, and hides.
  Tap(Members()[0]);
  row->buttonCancelSwap->OnClick.Raise();
  EXPECT_EQ(InState(SlotState::Idle), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(Shown(row->buttonCancelSwap));
  // Neither way of dropping a pick swaps anything, so no formation is reported.
  EXPECT_EQ(analytics.Named("char_switch").size(), 0u);
}

}  // namespace
}  // namespace Quenthal::PartyFormationTests
