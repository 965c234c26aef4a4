// The hero selection screen around its carousel: the starting hero the
// roster picks, the item-drop bonus area, the story-level button and its
// text, the description of the hero under view, its tooltips, and closing:
// what it saves, the hub figure it puts back, and the tutorial's choosing
// steps that keep it open.

#include "tests/screens/heroes/HeroSelectionFixture.h"

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/UICharactersSelectionCharacterTooltip.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/utils/Converters.h"
#include "config/NeighbourSlot.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "screens/heroes/UICharactersSelectionSkills.h"

namespace Quenthal::HeroCarouselTests {
namespace {

using Screen = CharactersSelectionPopupController;

// Opens the hero selection popup in a chosen state, acts on it and reads back what the screen, the
// mentor, the save and the hub figure ended up with. Most tests are tables: a case sets roster,
// remote values and tutorial step, opens the screen, checks, then clears the popups so the next
// case starts with a new one. State has to be set before Open, since the checks right after it
// expect the screen to have used it. Party changes and back-key holds outlive the screen, so the
// closing tests look at them after it is gone. The last tests follow the entrance and exit
// movements and the ways a close request can end.
TEST_F(HeroSelectionFixture, OpenedWithNoClassItStartsOnTheFirstLockedHeroOfItsOrder) {
  // State 1 is enough to count as owned; a hero not named stays locked.
  const auto owned = [](std::initializer_list<EnumClass> heroes) {
    std::vector<std::pair<EnumClass, int32_t>> states;
    for (EnumClass hero : heroes) states.emplace_back(hero, 1);
    return states;
  };
  struct Row {
    std::vector<std::pair<EnumClass, int32_t>> roster;
    EnumClass expected;
  };
  using C = EnumClass;
  // Together the rows pin the order: Mage comes before the Assassin, Spearman, Paladin and Shinobi
  // still locked in the second row, and Spearman before Paladin and Shinobi in the third.
  const Row rows[] = {
      // WeaponShield first, whatever the others.
      {owned({C::Archer, C::Mage, C::Assassin, C::Spearman, C::Paladin, C::Shinobi, C::Reaper}), C::WeaponShield},
      {owned({C::WeaponShield, C::Archer}), C::Mage},
      {owned({C::WeaponShield, C::Archer, C::Mage, C::Assassin}), C::Spearman},
      {owned({C::WeaponShield, C::Archer, C::Mage, C::Assassin, C::Spearman, C::Paladin, C::Reaper}), C::Shinobi},
      // Reaper is never picked: with only it locked there is no start class.
      {owned({C::WeaponShield, C::Archer, C::Mage, C::Assassin, C::Spearman, C::Paladin, C::Shinobi}), C::Count},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(EnumName(row.expected));
    // The second row needs Mage locked although the first one owned it, so the roster starts over
    // before each row's heroes are added.
    Testing::SetRosterStates();
    for (auto [hero, state] : row.roster) CharactersManager::GetCharacterInfo(hero).state = state;
    Carousel* carousel = Open(EnumClass::Count);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(screen->characterSelectedOnStart, row.expected);
    // With Count there is no starting hero to compare the carousel with, so just the screen's own
    // value is checked.
    if (row.expected != EnumClass::Count) {
      EXPECT_EQ(carousel->currentlyPreviewedClass, row.expected);
    }
    popups->Clear();
    Step();
  }
  // A class asked for is the start, locked or not.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
  // Mage is locked and WeaponShield owned in this roster, so the asked-for class wins over both
  // ownership and the locked-hero order.
  ASSERT_NE(Open(EnumClass::Mage), nullptr);
  EXPECT_EQ(screen->characterSelectedOnStart, EnumClass::Mage);
}

// The bonus is the number of heroes beyond three times the rate per hero. Six heroes at 15 give (6
// - 3) x 15 = 45%, and the tooltip names the single step of 15%.
TEST_F(HeroSelectionFixture, TheDropRateAreaShowsTheBonusOnlyBeyondThreeHeroesAndOnlyAfterTheTutorial) {
  struct Case {
    int owned;
    N step;
    const char* perHero;  // the remote bonus per further hero; empty for its default
    bool area, bonusShown;
    const char* bonus;
    const char* tooltip;
  };
  // Three heroes is the border: the area shows, but with the no-bonus label. The last case has
  // five heroes and would earn a bonus, so it is the tutorial step alone that hides the area.
  const Case cases[] = {
      {3, N::Finished, "", true, false, "", ""},
      {4, N::Finished, "", true, true, "+10%", "10%"},
      {6, N::Finished, "15", true, true, "+45%", "15%"},
      {5, N::FirstCharacterChoseCompleted, "", false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.owned << " heroes, step " << static_cast<int>(c.step));
    // The value is erased, not left empty, so the default of 10 applies and the 15 of an earlier
    // case does not carry over.
    if (*c.perHero)
      remote.remote["_GAME_BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER"] = c.perHero;
    else
      remote.remote.erase("_GAME_BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER");
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    const EnumClass more[] = {EnumClass::Assassin, EnumClass::Spearman, EnumClass::Reaper};
    // The first three heroes are owned already, so the index starts at 3: with 6 owned it adds
    // more[0] to more[2].
    for (int i = 3; i < c.owned; ++i) CharactersManager::GetCharacterInfo(more[i - 3]).state = 1;
    tutorial->currentTutorialNewCharacters = c.step;
    ASSERT_NE(Open(EnumClass::WeaponShield), nullptr);
    // Any step other than Finished counts as tutorial for the screen, even one named as completed.
    EXPECT_EQ(screen->charactersTutorial, c.step != N::Finished);
    EXPECT_EQ(Shown(screen->containerCharacterBonus), c.area);
    // The labels inside are compared only when the area is visible, and then exactly one of the
    // two texts stands: bonus or no bonus.
    if (c.area) {
      EXPECT_EQ(Shown(screen->labelItemDropRateBonus), c.bonusShown);
      EXPECT_EQ(Shown(screen->labelTextItemDropRate), c.bonusShown);
      EXPECT_EQ(Shown(screen->labelTextItemDropRateNoCharacters), !c.bonusShown);
    }
    if (c.bonusShown) {
      EXPECT_EQ(Text(screen->labelItemDropRateBonus), c.bonus);
      EXPECT_EQ(Parameter(screen->tooltipItemDropRate.description), c.tooltip);
    }
    tutorial->currentTutorialNewCharacters = N::Finished;
    popups->Clear();
    Step();
  }
}

// The index counts from zero, so 4 reads as fifth. Index 10 checks that 11 takes th and not the st
// of 1, and Polish marks the ordinal with a dot.
TEST_F(HeroSelectionFixture, TheStoryLevelReadsOneAboveTheIndexWithItsOrdinalInTheHighlightColour) {
  struct Case {
    const char* language;
    int32_t index;
    const char* text;
  };
  const Case cases[] = {
      {"English", 0, "<color=#FFD053FF>1st</color>"}, {"English", 1, "<color=#FFD053FF>2nd</color>"},
      {"English", 2, "<color=#FFD053FF>3rd</color>"}, {"English", 4, "<color=#FFD053FF>5th</color>"},
      {"English", 10, "<color=#FFD053FF>11th</color>"}, {"Polish", 4, "<color=#FFD053FF>5.</color>"},
  };
  for (const Case& c : cases) {
    // StoryLevelText takes no language and follows the active one, so it is switched before the
    // call.
    Orvandel::Core::Locale()->SetActiveLanguage(std::string(c.language));
    EXPECT_EQ(Screen::StoryLevelText(c.index), c.text) << c.language << " " << c.index;
  }
}

// An unlock level above 0 means the story unlocks the hero. Level 1 is the lowest that shows the
// button, 0 hides it, and an unfinished tutorial hides it whatever the level.
TEST_F(HeroSelectionFixture, TheStoryLevelButtonShowsForAHeroTheStoryUnlocksAndOnlyAfterTheTutorial) {
  struct Case {
    int32_t unlockLevel;
    N step;
    bool shown;
  };
  const Case cases[] = {
      {4, N::Finished, true},
      {1, N::Finished, true},
      {0, N::Finished, false},
      {4, N::FirstCharacterChoseCompleted, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.unlockLevel << ", step " << static_cast<int>(c.step));
    CharacterInfo& reaper = CharactersManager::GetCharacterInfo(EnumClass::Reaper);
    reaper.unlockLevel = c.unlockLevel;
    // Set in each case together with the level, so the Reaper is a hero to be won in the story and
    // not one the tutorial offers.
    reaper.isSelectableInTutorial = false;
    tutorial->currentTutorialNewCharacters = c.step;
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    EXPECT_FALSE(Shown(screen->buttonStoryModeUnlock)) << "the party hero is no story unlock";
    // The button depends on the hero under view, not on the one the screen opened with, so the
    // Reaper has to be brought into view first.
    Preview(carousel, EnumClass::Reaper);
    EXPECT_EQ(Shown(screen->buttonStoryModeUnlock), c.shown);
    if (c.shown) {
      EXPECT_NEAR(screen->buttonStoryModeUnlock->GetTransform()->LocalScale().x, 1, 1e-3);
      // The unlock level goes into the text as an index: 4 reads as 5th in English.
      EXPECT_EQ(Parameter(screen->tooltipStoryModeUnlock.description), Screen::StoryLevelText(c.unlockLevel));
      // Back to a hero with no story level: the button goes.
      Preview(carousel, EnumClass::Archer);
      EXPECT_FALSE(Shown(screen->buttonStoryModeUnlock));
    }
    tutorial->currentTutorialNewCharacters = N::Finished;
    popups->Clear();
    Step();
  }
}

// Class name, description and personal name are separate labels. The first two are compared by
// key, which holds in any language, and the personal name by its text.
TEST_F(HeroSelectionFixture, TheDescriptionFollowsTheHeroUnderView) {
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(Key(screen->labelCharacterClassName), "ID_CHARACTER_CLASS_WARRIOR");
  EXPECT_EQ(Text(screen->labelCharacterName), "GRAZ");
  Preview(carousel, EnumClass::Mage);
  EXPECT_EQ(Key(screen->labelCharacterClassName), "ID_CHARACTER_CLASS_MAGE");
  EXPECT_EQ(Key(screen->labelCharacterDescription), "ID_CHARACTER_CLASS_DESC_MAGE");
  EXPECT_EQ(Text(screen->labelCharacterName), "TALOC");
  EXPECT_EQ(screen->labelCharacterName->Color(), UIConstants::colorLabelCharacterNameMainMage);
  EXPECT_TRUE(Shown(screen->labelCharacterName)) << "the name stands under the hero";
  // A value outside the eight classes keeps the texts and names nobody.
  screen->RefreshCharacterDescription(EnumClass::Count);
  EXPECT_EQ(Key(screen->labelCharacterClassName), "ID_CHARACTER_CLASS_MAGE");
  EXPECT_EQ(Text(screen->labelCharacterName), "NAME");
}

// The same press-then-click order as for the skill tooltips: the press that comes before the
// opening click finds nothing to close.
TEST_F(HeroSelectionFixture, ADropRateTooltipOpenedByATapClosesOnTheNextPressAnywhere) {
  // Brings the roster beyond three heroes, as the bonus and its tooltip need.
  for (int c = 3; c < 6; ++c) CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 1;
  ASSERT_NE(Open(EnumClass::WeaponShield), nullptr);
  const Engine::Transform* bubble = screen->tooltipItemDropRate.container.Get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());

  TapWithPointer(screen->buttonCharacterDropRate);
  // Read before any time has passed: the flag changes with the click, while the bubble's size
  // follows over the next frames.
  EXPECT_TRUE(screen->tooltipDropRateActive) << "not closed by the press that opened it";
  StepSeconds(0.3);
  EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(bubble->LocalScale().x, 1, 1e-3);

  // A press on its own button closes it; the click after it opens nothing.
  TapWithPointer(screen->buttonCharacterDropRate);
  StepSeconds(0.3);
  EXPECT_FALSE(screen->tooltipDropRateActive);
  EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
}

// The back key with a tooltip open closes the tooltip and leaves the screen
// open; the next press closes the screen.
TEST_F(HeroSelectionFixture, TheBackKeyClosesAnOpenTooltipFirst) {
  using Tooltip = UICharactersSelectionCharacterTooltip;
  // Names the tooltip a case opens, so that opening it and asking whether it is open go by the
  // same value.
  enum class Which { Skill1, Skill2, DropRate, StoryLevel, RowInfo };
  // Looked up on every call and not stored, because each case opens a new screen and the old one's
  // parts are gone.
  const auto skills = [this] { return screen->charactersSelector->charactersSelectionSkills.Get(); };
  const auto rowInfo = [this] { return screen->GetGameObject()->GetComponentInChildren<Tooltip>(); };
  struct Case {
    const char* name;
    Which which;
  };
  const Case cases[] = {{"first skill", Which::Skill1},
                        {"second skill", Which::Skill2},
                        {"drop rate", Which::DropRate},
                        {"story level", Which::StoryLevel},
                        {"the slot row's bubble", Which::RowInfo}};
  // Beyond three heroes for the drop-rate bonus; the Reaper unlocks in the story.
  for (int c = 3; c < 6; ++c) CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 1;
  CharacterInfo& reaper = CharactersManager::GetCharacterInfo(EnumClass::Reaper);
  // Set after the loop above, so the Reaper is locked whatever the loop gave it.
  reaper.state = 0;
  reaper.unlockLevel = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    // The story button stays hidden for the party hero, so this case needs the Reaper in view
    // before there is anything to tap.
    if (c.which == Which::StoryLevel) Preview(carousel, EnumClass::Reaper);
    // Reads the flag and not the bubble, so the answer does not depend on how far the animation
    // has come.
    const auto open = [&]() -> bool {
      switch (c.which) {
        case Which::Skill1: return skills()->skillTooltip1->tooltipActive;
        case Which::Skill2: return skills()->skillTooltip2->tooltipActive;
        case Which::DropRate: return screen->tooltipDropRateActive;
        case Which::StoryLevel: return screen->tooltipStoryModeUnlockActive;
        case Which::RowInfo: return rowInfo()->tooltipActive;
      }
      return false;
    };
    switch (c.which) {
      case Which::Skill1: TapWithPointer(skills()->buttonSkill1); break;
      case Which::Skill2: TapWithPointer(skills()->buttonSkill2); break;
      case Which::DropRate: TapWithPointer(screen->buttonCharacterDropRate); break;
      case Which::StoryLevel: TapWithPointer(screen->buttonStoryModeUnlock); break;
      case Which::RowInfo: TapWithPointer(rowInfo()->button); break;
    }
    StepSeconds(0.3);
    // Without an open tooltip the first back press would close the screen, and the checks below
    // would fail for the wrong reason.
    ASSERT_TRUE(open());
    PressBack();
    StepSeconds(0.5);
    EXPECT_FALSE(open()) << "the tooltip went";
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Type, EnumPopup::CharactersSelection) << "the screen stays";
    // A handle turns false once its object is destroyed; a plain pointer would stay set and could
    // not show that the screen went.
    const Engine::Handle<PopupController> heroScreen(Front());
    PressBack();
    // The hero inventory may come to the front after the close, so the test asks whether this very
    // screen is gone, not whether the front is empty.
    Settle();
    StepSeconds(1);
    EXPECT_FALSE(heroScreen) << "the next press closes the screen";
    popups->Clear();
    Step();
  }
}

// The hero is only looked at, never selected, so after the tutorial the party is unchanged and
// nothing may be written. During the tutorial the close saves all the same.
TEST_F(HeroSelectionFixture, ClosingAfterTheTutorialSavesOnlyAChangedPartyAndPutsTheHubFigureBack) {
  auto& save = VARNSaveLoadManager::Instance();
  // The hub figure each preview puts on a party slot's stand.
  std::vector<std::pair<int32_t, int32_t>> previews;
  // Takes the place of the real preview call as long as it lives and writes down slot and hero id
  // in call order, so the last entry is what stands on the figure.
  NeighbourEntry<void(int32_t, int32_t)> preview{CharactersManagerNeighbours::PreviewCharacter,
                                                 [&](int32_t view, int32_t id) { previews.emplace_back(view, id); }};
  const auto id = [](EnumClass hero) { return Converters::GetIdInJSONByClass(hero); };
  struct Case {
    N step;
    bool saved;
  };
  for (const Case c : {Case{N::Finished, false}, Case{N::FirstCharacterChoseCompleted, true}}) {
    SCOPED_TRACE(static_cast<int>(c.step));
    tutorial->currentTutorialNewCharacters = c.step;
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    Preview(carousel, EnumClass::Assassin);
    ASSERT_FALSE(previews.empty());
    ASSERT_EQ(previews.back(), std::make_pair(0, id(EnumClass::Assassin))) << "only looked at";
    // Drops the previews made while browsing, so what follows can only come from closing.
    previews.clear();
    // A marker in the save: if closing writes the party, the marker is overwritten. It is set
    // after the preview so that nothing before the close is counted.
    save.SetStringFromCore("characterWeaponShield", "untouched");
    PressBack();
    Settle();
    StepSeconds(1);
    // After the tutorial the hero inventory comes back; during it, the hub.
    const PopupController* front = Front();
    // Count stands for no popup at the front, which here means the hub.
    EXPECT_EQ(front ? front->Type : EnumPopup::Count, c.step == N::Finished ? EnumPopup::Inventory : EnumPopup::Count);
    EXPECT_EQ(save.GetStringFromCore("characterWeaponShield", "") != "untouched", c.saved);
    if (c.step == N::Finished) {
      ASSERT_FALSE(previews.empty());
      EXPECT_EQ(previews.back(), std::make_pair(0, id(EnumClass::WeaponShield))) << "the party hero again";
    }
    tutorial->currentTutorialNewCharacters = N::Finished;
    popups->Clear();
    Step();
  }
}

// The hub's second and third choose-hero buttons edit party slots 1 and 2:
// the hero under view stands on that slot's figure, and closing puts the
// slot's own hero back on it.
TEST_F(HeroSelectionFixture, TheHeroUnderViewStandsOnTheFigureOfTheEditedSlot) {
  std::vector<std::pair<int32_t, int32_t>> previews;
  NeighbourEntry<void(int32_t, int32_t)> preview{CharactersManagerNeighbours::PreviewCharacter,
                                                 [&](int32_t view, int32_t id) { previews.emplace_back(view, id); }};
  const auto id = [](EnumClass hero) { return Converters::GetIdInJSONByClass(hero); };
  // Slot i holds party[i], and the screen is opened with that hero, as the hub's button for the
  // slot would.
  const EnumClass party[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
  for (int32_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    // The slot is a static value shared with the inventory, and the carousel reads it to know
    // which figure to use, so it is set before opening.
    InventoryPopupControllerNew::currentCharacterSlot = slot;
    Carousel* carousel = Open(party[slot]);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->CurrentCharacterSlot(), slot);
    Preview(carousel, EnumClass::Assassin);
    ASSERT_FALSE(previews.empty());
    // The pair holds slot and hero: for slot 2 it must be 2 with the Assassin's id, so a preview
    // sent to the first figure fails.
    EXPECT_EQ(previews.back(), std::make_pair(slot, id(EnumClass::Assassin)));
    PressBack();
    Settle();
    StepSeconds(1);
    ASSERT_FALSE(previews.empty());
    // The hero to put back differs by slot, for example the Mage in slot 2, so always restoring
    // the first party hero would fail.
    EXPECT_EQ(previews.back(), std::make_pair(slot, id(party[slot]))) << "the slot's own hero again";
    previews.clear();
    popups->Clear();
    Step();
  }
}

// The figure stays the same object while heroes come into view: a locked
// hero darkens it once however many follow, and an owned hero or closing
// gives the party hero its own colour back.
TEST_F(HeroSelectionFixture, ALockedHeroDarkensTheFigureOnceAndAnOwnedHeroOrClosingGivesItsColourBack) {
  // The test keeps one pointer to the rig throughout, which works because previews recolour the
  // same figure and do not build a new one.
  SkeletonController* rig = rigs->figures[0]->Skeleton.Get();
  ASSERT_NE(rig, nullptr);
  // A colour other than white, set before the screen opens: a figure put back to plain 1 instead
  // of its own 0.8 would fail.
  rig->SetColor_Skin(0.8f, 0.6f, 0.4f, 1);
  const auto red = [rig] { return rig->BodyColor.r; };
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Preview(carousel, EnumClass::Reaper);
  // 0.8 x 0.6 = 0.48. Darkening again from the dark value would give 0.288, which is what the
  // second locked hero checks.
  EXPECT_NEAR(red(), 0.8f * 0.6f, 1e-4) << "darkened by 0.4";
  Preview(carousel, EnumClass::Paladin);
  EXPECT_NEAR(red(), 0.8f * 0.6f, 1e-4) << "a second locked hero: not darker";
  Preview(carousel, EnumClass::Archer);
  EXPECT_NEAR(red(), 0.8f, 1e-4) << "an owned hero";
  Preview(carousel, EnumClass::Assassin);
  // Makes sure the figure is dark again before closing; otherwise the last check would pass
  // without closing having restored anything.
  ASSERT_LT(red(), 0.7f);
  PressBack();
  Settle();
  StepSeconds(1);
  EXPECT_NEAR(red(), 0.8f, 1e-4) << "closed on a locked hero";
}

// Whether the screen may be left depends on the remote one-hero switch and the tutorial step
// together. SecondCharacterChose holds the player in the normal flow and lets them go in the
// one-hero flow.
TEST_F(HeroSelectionFixture, AtAChoosingStepTheBackKeyBringsTheMentorAndTheScreenStays) {
  struct Case {
    bool oneHero;
    N step;
    // Compared with the mentor's current audio id; empty means the mentor says nothing on opening.
    const char* entranceLine;
    bool stays;
  };
  const Case cases[] = {
      {true, N::FirstCharacterChose, "ID_TUTORIAL_CHOOSE_ONE_GLADIATOR", true},
      {false, N::FirstCharacterChose, "ID_TUTORIAL_NEW_CHARACTER_FIRST", true},
      {false, N::SecondCharacterChose, "ID_TUTORIAL_NEW_CHARACTER_SECOND", true},
      {false, N::ThirdCharacterChose, "ID_TUTORIAL_NEW_CHARACTER_THIRD", true},
      // One-hero flow: its later steps are no choosing steps and say nothing.
      {true, N::SecondCharacterChose, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "one hero " << c.oneHero << ", step " << static_cast<int>(c.step));
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHero ? "TRUE" : "FALSE";
    tutorial->currentTutorialNewCharacters = c.step;
    // Cleared before opening, so a line left from the case before can't pass for this one's
    // entrance line.
    mentor->currentAudioID.clear();
    ASSERT_NE(Open(EnumClass::WeaponShield), nullptr);
    EXPECT_EQ(mentor->currentAudioID, c.entranceLine);
    // A button that is active but still scaled down counts as not shown, so both activity and size
    // are asked for.
    EXPECT_EQ(Shown(screen->buttonClose) && screen->buttonClose->GetTransform()->LocalScale().x > 0.9f, !c.stays)
        << "the close button comes only when the screen may be left";
    // The entrance line is put away and its id cleared, so an id found after the back press
    // belongs to that press.
    mentor->Hide();
    StepSeconds(1);
    mentor->currentAudioID.clear();
    PressBack();
    Settle();
    StepSeconds(1);
    if (c.stays) {
      EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIAL_NEW_CHARACTER_DONT_LEAVE_WITHOUT");
      EXPECT_NE(Front(), nullptr) << "the screen stays";
      // The refusal must leave the tutorial where it was: a step moved on here would mean a hero
      // had been chosen by pressing back.
      EXPECT_EQ(static_cast<N>(tutorial->currentTutorialNewCharacters), c.step) << "no choice made for the player";
      // Pressed again once the mentor is gone: the same answer.
      mentor->Hide();
      StepSeconds(1);
      mentor->currentAudioID.clear();
      // The second press shows that the first refusal did not leave the back key blocked or the
      // screen half closed.
      PressBack();
      Settle();
      StepSeconds(1);
      EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIAL_NEW_CHARACTER_DONT_LEAVE_WITHOUT");
      ASSERT_NE(Front(), nullptr);
      EXPECT_EQ(Front()->Type, EnumPopup::CharactersSelection) << "the screen stays on the second press too";
    } else {
      EXPECT_EQ(Front(), nullptr) << "back to the hub";
    }
    mentor->Hide();
    tutorial->currentTutorialNewCharacters = N::Finished;
    popups->Clear();
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests

namespace Quenthal::HeroCarouselTests {
namespace {

// Every part moves along one axis between a hidden and a shown place, and some also change size.
// The test reads the shown end after the entrance and the hidden end after the exit.
TEST_F(HeroSelectionFixture, TheEntranceBringsEachPartFromItsHiddenPlaceAndTheExitTakesItBack) {
  using Tweens = CharactersSelectionTweens;
  struct Part {
    const char* name;
    // A pointer to the member, not to the transform, so the table can be written before a screen
    // exists and is applied to its tweens later.
    Engine::Handle<Engine::Transform> Tweens::*part;
    bool alongX;
    float hidden, shown;
    bool scales;
  };
  // The sides slide along x and keep their size; the others move along y and shrink. The left
  // side, for example, goes from x -320 to 165 and back.
  const Part parts[] = {
      {"close", &Tweens::buttonClose, false, 120, -39, true},
      {"left side", &Tweens::containerLeftSide, true, -320, 165, false},
      {"right side", &Tweens::containerRightSide, true, 320, -165, false},
      {"select", &Tweens::buttonSelectHero, false, -137, 62, true},
      {"buy", &Tweens::buttonBuyHero, false, -137, 62, true},
      {"try hero", &Tweens::buttonTryHero, false, -137, 62, true},
      {"name", &Tweens::labelCharacterName, false, -53, 146, true},
  };
  const auto at = [](const Engine::Transform* t, bool alongX) {
    return alongX ? t->LocalPosition().x : t->LocalPosition().y;
  };
  ASSERT_NE(Open(EnumClass::WeaponShield), nullptr);
  Tweens* tweens = screen->tweensController.Get();
  ASSERT_NE(tweens, nullptr);
  for (const Part& p : parts) {
    const Engine::Transform* t = (tweens->*p.part).Get();
    ASSERT_NE(t, nullptr) << p.name;
    // The entrance has ended by the time Open returns, so the places are final. Just place and
    // size are checked here, not whether a part is active.
    EXPECT_NEAR(at(t, p.alongX), p.shown, 1e-3) << p.name;
    EXPECT_NEAR(t->LocalScale().x, 1, 1e-3) << p.name;
  }
  bool ended = false;
  tweens->OutPopup(Tweens::Callback([&] { ended = true; }));
  // Two readings bracket the exit: still running at 0.15 seconds and ended by 0.45. The callback
  // must come at the end, not with the call.
  StepSeconds(0.15);
  EXPECT_FALSE(ended) << "the exit lasts the shared out time";
  StepSeconds(0.3);
  EXPECT_TRUE(ended);
  for (const Part& p : parts) {
    const Engine::Transform* t = (tweens->*p.part).Get();
    EXPECT_NEAR(at(t, p.alongX), p.hidden, 1e-3) << p.name;
    // The shrinking parts end at 0.7 and not at 0, so it is the deactivation below that really
    // takes them off the screen.
    if (p.scales) {
      EXPECT_NEAR(t->LocalScale().x, 0.7f, 1e-3) << p.name;
    }
    EXPECT_FALSE(t->GetGameObject()->ActiveSelf()) << p.name << " put away";
  }
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests

namespace Quenthal::HeroCarouselTests {
namespace {

// Every way a close request can end: dropped while something else holds the
// back key or the hero under view changes, run once however many requests
// follow it, or cut off by the screen going mid-entrance or mid-exit. None
// may leave a back-key level behind.
TEST_F(HeroSelectionFixture, ACloseRequestIsDroppedOrRunsOnceAndNeverLeavesTheBackKeyHeld) {
  auto& save = VARNSaveLoadManager::Instance();
  enum class Way { OtherHolder, PreviewChanging, TwiceOver, GoneMidExit, GoneMidEntrance };
  struct Case {
    const char* name;
    Way way;
    N step;  // during the tutorial a close that passes always saves
    EnumPopup front;
  };
  // The two dropped requests run in the tutorial on purpose: a close that got through would save
  // there, so an untouched marker proves that it was dropped.
  const Case cases[] = {
      {"another holder has the back key", Way::OtherHolder, N::FirstCharacterChoseCompleted,
       EnumPopup::CharactersSelection},
      {"the hero under view is changing", Way::PreviewChanging, N::FirstCharacterChoseCompleted,
       EnumPopup::CharactersSelection},
      {"close button, then the back key", Way::TwiceOver, N::Finished, EnumPopup::Inventory},
      {"the screen goes mid-exit", Way::GoneMidExit, N::Finished, EnumPopup::Count},
      {"the screen goes mid-entrance", Way::GoneMidEntrance, N::Finished, EnumPopup::Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Handled apart because the entrance must still be running. The popup is asked for directly
    // and stepped three times, then cleared, and none of the closing checks apply.
    if (c.way == Way::GoneMidEntrance) {
      popups->Clear();
      Step();
      popups->ShowCharactersSelectionPopup(EnumClass::Count);
      Step(3);
      ASSERT_TRUE(back->isLocked()) << "the entrance holds the back key";
      popups->Clear();
      StepSeconds(1);
      EXPECT_FALSE(back->isLocked()) << "the entrance's levels went with the screen";
      continue;
    }
    tutorial->currentTutorialNewCharacters = c.step;
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    // The hero under view differs from the party hero, so a close that wrongly went through would
    // have something to act on.
    Preview(carousel, EnumClass::Assassin);
    save.SetStringFromCore("characterWeaponShield", "untouched");
    switch (c.way) {
      case Way::OtherHolder: {
        // The hold lasts as long as this variable, to the end of the case's block. It is therefore
        // gone again before the back key is checked below.
        auto other = VARNBackButtonManager::Hold("test: another holder");
        screen->buttonClose->SimulateClick();
        StepSeconds(1);
        break;
      }
      case Way::PreviewChanging:
        // No step follows the click, so the change of hero is still under way when the close is
        // asked for.
        SlotOf(carousel, EnumClass::Mage)->buttonSelect->SimulateClick();
        ASSERT_TRUE(carousel->isCharacterPreviewBeingChanged);
        screen->buttonClose->SimulateClick();
        StepSeconds(1);
        break;
      case Way::TwiceOver:
        // Three requests in a row by three routes: the button, the back key and a direct call.
        // Only the first may start a close.
        screen->buttonClose->SimulateClick();
        PressBack();
        screen->InitiateHidePopup();
        Settle();
        StepSeconds(1);
        // One closing level rides with the inventory's request; this
        // inventory has no entrance of its own to give it back.
        EXPECT_EQ(back->LockHolders(), std::vector<std::string>{"hero selection: closing"});
        ASSERT_NE(Front(), nullptr);
        // Gives back the level that travelled with the inventory, so the common check below finds
        // the back key free.
        Front()->ReleaseEntranceLocks();
        break;
      case Way::GoneMidExit:
        screen->buttonClose->SimulateClick();
        // The exit is still running 0.1 seconds in, so clearing now cuts it off before its end
        // callback.
        StepSeconds(0.1);
        ASSERT_TRUE(back->isLocked()) << "the exit holds the back key";
        popups->Clear();
        // A second passes after the screen went, so anything still waiting to run would have shown
        // itself before the checks.
        StepSeconds(1);
        break;
      case Way::GoneMidEntrance: break;
    }
    const PopupController* front = Front();
    EXPECT_EQ(front ? front->Type : EnumPopup::Count, c.front);
    if (c.front == EnumPopup::CharactersSelection) {
      EXPECT_EQ(save.GetStringFromCore("characterWeaponShield", ""), "untouched") << "a dropped request saves nothing";
    }
    // The holders' names are printed on failure, which tells at once which step kept its level.
    EXPECT_FALSE(back->isLocked()) << "no back-key level left behind: " << testing::PrintToString(back->LockHolders());
    tutorial->currentTutorialNewCharacters = N::Finished;
    popups->Clear();
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
