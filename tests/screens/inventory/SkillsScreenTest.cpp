// The skills screen as the hub opens it: the tab and selection it opens on,
// the tutorial's hold on the heroes list, the tab buttons, the order of the
// hero columns, the lists' visible length, and the close with its save of
// the party heroes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/inventory/UISkillCharacter.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/screens/inventory/SkillsScreenFixture.h"
#include "tests/support/FakeMenuHero.h"

namespace Quenthal::SkillsScreenTests {
namespace {

using TestSupport::FakeMenuHero;

// Each test opens the popup through Open, drives it with Tap, Pick or a simulated click, and reads
// the result from the screen's public fields, the saved keys, the log or the event listener
// counts. Whatever shapes the opening, such as saved keys, party, tutorial step or notch flag, has
// to be set before Open, because the tests check what the screen makes of it as it comes up. Tests
// that open the screen several times call CloseAll, or close it by its button, between rounds so
// that each opening starts afresh.
class SkillsScreenTest : public SkillsScreenFixture {
 protected:
  // Asks for the state in the hierarchy, so a list under a switched-off parent counts as hidden
  // even if its own flag is on. An empty handle counts as hidden too.
  static bool Active(const Engine::Handle<Engine::UIScrollArea>& area) {
    return area && area->GetGameObject()->ActiveInHierarchy();
  }
  // Walks the tiles of both tabs, not just the shown one, so a selection left behind on the hidden
  // tab makes the size checks fail.
  static std::vector<UISkillController*> Selected(Screen* screen) {
    std::vector<UISkillController*> selected;
    for (const auto* tiles : {&screen->skillsPassive, &screen->skillsCharacters})
      for (const auto& tile : *tiles)
        if (tile && tile->isSelected) selected.push_back(tile.Get());
    return selected;
  }
};

TEST_F(SkillsScreenTest, AFreshSaveOpensTheHeroesTabWithTheWarriorsFirstAttackPicked) {
  // Asks for the last tab while none is saved. The Passive argument must lose: the screen is
  // expected on Characters.
  Screen* screen = Open(true, Tab::Passive);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->currentSkillTab, Tab::Characters);
  // The fallback of -1 tells a missing key from a written one, so this also proves that opening
  // stores the tab.
  EXPECT_EQ(Save().GetIntFromCore("LastSkillTab", -1), 1);
  EXPECT_TRUE(Active(screen->scrollableAreaCharacters));
  EXPECT_FALSE(Active(screen->scrollableAreaPassive));
  EXPECT_EQ(screen->GetCurrentlySelectedSkill(), S::SpecialAttack1Warrior);
  const std::vector<UISkillController*> selected = Selected(screen);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->currentSkill, S::SpecialAttack1Warrior);
  EXPECT_EQ(screen->spriteButtonSkillTabCharacters->SpriteName(), "buttonSlicedRoundedOrange");
  EXPECT_EQ(screen->spriteButtonSkillTabPassive->SpriteName(), "buttonSlicedRoundedBlue");
  EXPECT_EQ(screen->skillDetail->currentSkill, S::SpecialAttack1Warrior);
  EXPECT_TRUE(log.Contains("Skills: tab Characters, selected SpecialAttack1Warrior"));
}

TEST_F(SkillsScreenTest, AStoredHeroAttackAsThePassiveSelectionCountsAsDamageBonus) {
  // The cases pin both edges of the fallback: 2 and 7 open as DamageBonus, while their neighbours
  // 1 and 8 keep the passive skill they name.
  struct Case {
    int32_t stored;
    S opens;
  } const cases[] = {{2, S::DamageBonus}, {7, S::DamageBonus}, {8, S::BigChestsChance}, {1, S::HealthPointsBonus}};
  Allocate(R"({"22":20})");
  for (const Case& c : cases) {
    Save().SetIntFromCore("LastSelectedSkill", c.stored);
    Screen* screen = Open(false, Tab::Passive);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->lastSelectedSkillPassive, c.opens) << c.stored;
    const std::vector<UISkillController*> selected = Selected(screen);
    // The size check comes first and is fatal, since the next line reads element 0.
    ASSERT_EQ(selected.size(), 1u) << c.stored;
    EXPECT_EQ(selected[0]->currentSkill, c.opens);
    CloseAll();
  }
}

TEST_F(SkillsScreenTest, TheFirstTutorialStepsHoldTheHeroesListAndPickNoHeroSkill) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  for (auto step : {EnumTutorialSkillsStep::EnterToSkills, EnumTutorialSkillsStep::UpgradeSkill}) {
    // The same tutorial object serves all three openings; only its step changes, and each opening
    // has to act on the step it finds.
    tutorial->currentTutorialSkillsStep = step;
    Screen* screen = Open(false, Tab::Characters);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->scrollableAreaCharacters->Enabled());
    // Here -1 stands for no hero skill picked, and the next line confirms that no tile shows a
    // selection either.
    EXPECT_EQ(static_cast<int32_t>(screen->lastSelectedSkillCharacters), -1);
    EXPECT_TRUE(Selected(screen).empty());
    CloseAll();
  }
  // Shows that the hold is not permanent: past the lesson, the list scrolls and the usual first
  // pick returns.
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::Finished;
  Screen* screen = Open(false, Tab::Characters);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->scrollableAreaCharacters->Enabled());
  EXPECT_EQ(screen->lastSelectedSkillCharacters, S::SpecialAttack1Warrior);
}

TEST_F(SkillsScreenTest, TheShownTabsButtonDoesNothingAndTheOtherSwitches) {
  Screen* screen = Open(false, Tab::Passive);
  ASSERT_NE(screen, nullptr);
  // Moves the list off its starting place, so a needless rebuild or scroll reset by the tab's own
  // button would show.
  screen->scrollableAreaPassive->SetValue(0.5f);
  // A mark the tab's own button must not overwrite.
  Save().SetIntFromCore("LastSkillTab", 5);
  // Opening has already logged its tab line; without clearing it, the check below could not tell
  // the tap's output from the opening's.
  log.Clear();
  Tap(screen->buttonSkillTabPassive);
  EXPECT_FLOAT_EQ(screen->scrollableAreaPassive->Value(), 0.5f);
  EXPECT_EQ(Save().GetIntFromCore("LastSkillTab", -1), 5);
  EXPECT_FALSE(log.Contains("Skills: tab"));

  Tap(screen->buttonSkillTabCharacters);
  EXPECT_EQ(screen->currentSkillTab, Tab::Characters);
  // The mark of 5 is now replaced by 1, which shows that the key is still written when the tab
  // really changes.
  EXPECT_EQ(Save().GetIntFromCore("LastSkillTab", -1), 1);
  EXPECT_TRUE(Active(screen->scrollableAreaCharacters));
  EXPECT_FALSE(Active(screen->scrollableAreaPassive));
  EXPECT_EQ(screen->labelResetSkills->LocalizedStringKey(), "ID_RESET_SKILLS_ACTIVE");
  EXPECT_EQ(screen->spriteButtonSkillTabCharacters->SpriteName(), "buttonSlicedRoundedOrange");
  EXPECT_EQ(screen->labelSkillTabCharacters->Color(), screen->colorLabelTabSelectedMain);
  EXPECT_EQ(screen->labelSkillTabPassive->Color(), screen->colorLabelTabUnselectedMain);
}

TEST_F(SkillsScreenTest, ColumnsFillWithThePartyThenTheUnlockedThenTheLockedHeroes) {
  // The call names Reaper before Mage, yet Mage is expected first. SetParty also resets the
  // roster, so WeaponShield and Archer from the fixture's party end up among the locked heroes.
  SetParty({EnumClass::Reaper, EnumClass::Mage}, {EnumClass::Shinobi});
  Screen* screen = Open(false, Tab::Characters);
  ASSERT_NE(screen, nullptr);
  // Each queue in the roster's order.
  const std::vector<EnumClass> expected = {EnumClass::Mage,     EnumClass::Reaper,   EnumClass::Shinobi,
                                           EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Assassin,
                                           EnumClass::Spearman, EnumClass::Paladin};
  ASSERT_EQ(screen->characterSlots.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    Engine::Transform* slot = screen->characterSlots[i].Get();
    // Exactly one child: a slot left empty and a slot given two columns both fail.
    ASSERT_EQ(slot->ChildCount(), 1) << i;
    const UISkillCharacter* column = slot->GetChild(0)->GetComponent<UISkillCharacter>();
    ASSERT_NE(column, nullptr);
    // GetCharacterContent is looked up by the hero's enum value, not by slot index, so this ties
    // slot i to the hero expected there.
    EXPECT_EQ(column->GetTransform(), screen->GetCharacterContent(static_cast<int32_t>(expected[i]))) << i;
    // A column moved under another slot must sit at that slot's origin, or it would be drawn away
    // from its place.
    EXPECT_EQ(column->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  }
}

TEST_F(SkillsScreenTest, BothListsShowNineHundredScaledUnitsLessSixtyOnANotchedScreen) {
  const float s = SharedManager::GetScreenScaler();
  for (bool notched : {false, true}) {
    shared->isIphoneX = notched;
    Screen* screen = Open(false, Tab::Passive);
    ASSERT_NE(screen, nullptr);
    // With a scaler of 1 this gives 900, and 840 on a notched screen. The 60 is taken off after
    // scaling, so it does not grow with the scaler.
    const float expected = 900 * std::pow(s, 1.5f) - (notched ? 60.0f : 0.0f);
    EXPECT_FLOAT_EQ(screen->scrollableAreaPassive->VisibleAreaLength(), expected);
    EXPECT_FLOAT_EQ(screen->scrollableAreaCharacters->VisibleAreaLength(), expected);
    CloseAll();
  }
}

TEST_F(SkillsScreenTest, ClosingSavesThePartyHeroesOnlyAfterAnUpgrade) {
  FakeMenuHero* heroes[3] = {FakeMenuHero::Make(EnumClass::WeaponShield), FakeMenuHero::Make(EnumClass::Archer),
                             FakeMenuHero::Make(EnumClass::Mage)};
  for (int i = 0; i < 3; ++i) shared->PlayerUI[i] = MenuHeroView(heroes[i]);
  // A single free point is enough for the one upgrade made in the second round.
  Allocate("", 1);
  for (bool upgrade : {false, true}) {
    // The same three heroes serve both rounds, so their notes must start empty for the exact
    // comparison below.
    for (FakeMenuHero* hero : heroes) hero->notes.clear();
    log.Clear();
    Screen* screen = Open(false, Tab::Passive);
    ASSERT_NE(screen, nullptr);
    if (upgrade) {
      Pick(screen, S::DamageBonus);
      Tap(screen->skillDetail->buttonUpgradeSkill);
      // Stops here if the upgrade did not register; otherwise a missing save would be blamed on
      // the close.
      ASSERT_TRUE(screen->isDirty);
    }
    // Two quick closes start one exit.
    screen->buttonClose->SimulateClick();
    screen->buttonClose->SimulateClick();
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_FALSE(back->isLocked());
    // The order counts: the skills are rebuilt before the record is saved, and each hero gets each
    // call once.
    const std::vector<std::string> expected =
        upgrade ? std::vector<std::string>{"RebuildSkills", "SaveRecord"} : std::vector<std::string>{};
    for (FakeMenuHero* hero : heroes) EXPECT_EQ(hero->notes, expected) << EnumName(hero->heroClass);
    // A count of one, not mere presence, is what catches a second exit started by the second
    // click.
    EXPECT_EQ(log.Count(Engine::LogType::Info, upgrade ? "Skills: party saved" : "Skills: party unchanged"), 1u);
  }
}

TEST_F(SkillsScreenTest, OnlyTheShownTabsTilesHearTheSharedEventsAndNoneOnceClosed) {
  // These events are static and outlive the screen, so a tile that stays subscribed would still be
  // called after it is gone.
  Engine::Event<>* const events[] = {&Screen::deselectAllSkills, &Screen::refreshSelectedSkill,
                                     &Screen::refreshAllSkills};
  Screen* screen = Open(false, Tab::Passive);
  ASSERT_NE(screen, nullptr);
  for (const Engine::Event<>* event : events) EXPECT_EQ(event->Count(), screen->skillsPassive.size());
  Tap(screen->buttonSkillTabCharacters);
  // The tab switch must drop the old tiles as well as add the new ones; if it only added, the
  // count would be the sum of both lists.
  for (const Engine::Event<>* event : events) EXPECT_EQ(event->Count(), screen->skillsCharacters.size());
  CloseAll();
  ASSERT_EQ(Front(), nullptr);
  for (const Engine::Event<>* event : events) EXPECT_TRUE(event->Empty());
  // A reset after the screen has gone reaches no tile.
  Allocate(R"({"0":3})");
  skills->ResetSkillPointsPassive();
  // Raises each event directly, so the check does not depend on which of them the reset raises.
  for (Engine::Event<>* event : events) event->Raise();
}

TEST_F(SkillsScreenTest, ToursReachTheControlsByTheirFieldNames) {
  Screen* screen = Open(false, Tab::Passive);
  ASSERT_NE(screen, nullptr);
  // The full path from the scene root is part of what is checked, so renaming or moving any object
  // along it breaks the lookup.
  const std::string root = "VARNManagers/UICamera/PopupsParent/VARNPopupSkills/Content/";
  for (const char* path : {"AnchorButtonClose/ButtonClose", "AnchorSkillTabs/ButtonSkillTabPassive",
                           "AnchorSkillTabs/ButtonSkillTabCharacters", "AnchorSkillDetail/SkillDetail/ButtonUpgradeSkill",
                           "AnchorSkillLists/ContainerSkillsPassive/ScrollableAreaPassive"})
    EXPECT_NE(Engine::GameObject::Find(root + path), nullptr) << path;
}

}  // namespace
}  // namespace Quenthal::SkillsScreenTests
