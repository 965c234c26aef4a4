// The skins screen: the shape of each hero's skin list, the opening (on the
// first hub figure's hero, or on the chest's first race skin), previewing,
// wearing and what the close gives back to the hub.

#include "tests/screens/heroes/SkinsScreenFixture.h"

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIScrollArea.h"

namespace Quenthal::HeroCarouselTests {
namespace {

// Opens the skins popup from the hub, drives it with simulated clicks, and reads the results off
// the rows, the saved roster text and the preview calls the fixture counts. Each test sets story
// level, party or skin states before OpenSkins, which returns the list of the hero on show. Rows
// are then found by unique skin id, not by position. After a change of hero the list is fetched
// again from the carousel. Previews, the worn outfit and cloud saves are checked apart, because a
// tap on a row, the select button and the close each change a different one of them.
class SkinsScreen : public SkinsScreenFixture {};

// The list draws only what lies inside it of whatever stands under its rows.
bool UnderTheRows(const UISkinGroup& group, const Engine::Transform* t) {
  // The walk starts at the given transform itself, so the rows' container counts as under the rows
  // too. A null start gives false, which is why the caller first asserts that the bubble exists.
  for (; t; t = t->Parent())
    if (t == group.containerSkinsParent.Get()) return true;
  return false;
}

// The bubble stands at the row's (258, 0, -7), beside the rows.
void ExpectBubbleBeside(const UISkinGroup& group, const UISkinButton& row) {
  const Engine::Transform* bubble = group.containerTooltipSkin.Get();
  // A failed assertion here leaves only this helper; the calling test carries on with its next
  // line.
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(UnderTheRows(group, bubble)) << "the list would hide it";
  // Right of the row, in front of it.
  const Engine::Vector3 at = bubble->Position(), want = row.GetTransform()->TransformPoint({258, 0, -7});
  // Both points are in world space. The bubble does not hang under the rows, so its local position
  // could not be compared with the row's offset; TransformPoint also carries the row's scale into
  // the offset.
  EXPECT_NEAR(at.x, want.x, 0.01f);
  EXPECT_NEAR(at.y, want.y, 0.01f);
  EXPECT_NEAR(at.z, want.z, 0.01f);
}

// The rows' colours as the screen must draw them.
const Engine::Color kInsideSelected = Engine::Color::FromBytes(243, 125, 34);  // orange
const Engine::Color kInsidePlain = Engine::Color::FromBytes(23, 32, 68);       // navy
const Engine::Color kInsideRace = Engine::Color::FromBytes(67, 23, 68);        // plum
// Each channel is a little over half of the race plum, for example 35 against 67 in red, so the
// two cannot pass for each other within the tolerance below.
const Engine::Color kInsideUndiscovered = Engine::Color::FromBytes(35, 12, 36);
const Engine::Color kFrameSelected = Engine::Color::FromBytes(220, 92, 28);

// The tolerance lets bytes differ by 2 (2 / 255 = 0.008) but not by 3 (0.012), which absorbs
// rounding. Alpha is not compared.
bool SameColour(Engine::Color a, Engine::Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST_F(SkinsScreen, EachHerosListHasItsRowsInOrderWithTheSeparatorBeforeTheRaces) {
  // Heroes without race skins have four rows and no separator; the others have six race rows after
  // their first four.
  struct Case {
    EnumClass hero;
    size_t rows;
    bool separator;
    float length;
  };
  const Case cases[] = {
      {EnumClass::Paladin, 4, false, 3 * 34.f},
      {EnumClass::Shinobi, 4, false, 3 * 34.f},
      {EnumClass::Mage, 10, true, 11 * 34.f},
      {EnumClass::Spearman, 10, true, 11 * 34.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.hero)));
    // State 2 puts a hero in the party, and the tested hero takes the first place because the
    // screen opens on the first figure's hero. In the Mage case he is listed twice with the same
    // state, so it does not matter which entry counts.
    Testing::SetRosterStates({{c.hero, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    Party(c.hero, EnumClass::Archer, EnumClass::Mage);
    UISkinGroup* group = OpenSkins();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(carousel->currentlyPreviewedClass, c.hero);
    ASSERT_EQ(group->skinsButtons.size(), c.rows);
    // Four rows span three steps, 3 * 34 = 102. With the separator the last row stands at -24 - 10
    // * 34 = -364, ten steps below the first, while the expected length is eleven steps, 374. The
    // scroll area must be given the same figure as the group holds.
    EXPECT_FLOAT_EQ(group->contentLength, c.length);
    EXPECT_FLOAT_EQ(group->scrollArea->ContentLength(), c.length);
    Engine::Transform* separator = group->containerSkinSeparatorStoryMode.Get();
    EXPECT_EQ(separator->GetGameObject()->ActiveSelf(), c.separator);
    // Rows 34 apart from -24; the separator takes one step before the races.
    float y = -24;
    for (size_t i = 0; i < c.rows; ++i) {
      // Index 4 is the first race row. A list of four rows ends before it, so the separator's
      // place is checked only where it is shown.
      if (i == 4) {
        EXPECT_FLOAT_EQ(separator->LocalPosition().y, y);
        y -= 34;
      }
      EXPECT_FLOAT_EQ(group->skinsButtons[i]->GetTransform()->LocalPosition().y, y) << "row " << i;
      y -= 34;
    }
    // The worn look is marked and selected, without touching the hub figure.
    UISkinButton* worn = Row(group, 0);
    EXPECT_EQ(group->currentlyInUseSkinButton.Get(), worn);
    EXPECT_EQ(group->currentlySelectedSkinButton.Get(), worn);
    EXPECT_TRUE(worn->spriteSelectedIndicator->GetGameObject()->ActiveSelf());
    // The counter is not reset between the cases, so zero here also covers the openings before
    // this one.
    EXPECT_EQ(recordPreviews, 0);
    popups->Clear();
  }
}

// The hero tabs run along the top with their names under them; the list's
// panel and its first row start below those names instead of under them.
TEST_F(SkinsScreen, TheListsPanelAndFirstRowStartUnderTheHeroTabsNames) {
  Party(EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage);
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  ASSERT_FALSE(group->skinsButtons.empty());
  Engine::Transform* left = group->GetTransform()->Parent();
  Engine::Transform* background = left ? left->Find("SpriteBackground") : nullptr;
  ASSERT_NE(background, nullptr);
  const float panelTop = background->GetGameObject()->GetComponent<Engine::SlicedSprite>()->WorldBounds().yMax();
  // The row's top edge is 16 local units above its origin. LossyScale turns that into world units,
  // the same measure as the panel's bounds and the labels' edges below.
  const float rowTop = group->skinsButtons[0]->GetTransform()->Position().y +
                       16 * group->skinsButtons[0]->GetTransform()->LossyScale().y;
  ASSERT_FALSE(carousel->charactersSlots.empty());
  // World y grows upwards, so a name is clear of the list when its bottom edge is at or above both
  // the panel's top and the first row's top. Each tab is checked, since one low label is enough to
  // overlap.
  for (const auto& slot : carousel->charactersSlots) {
    const auto* name = slot->labelClassName.Get();
    ASSERT_NE(name, nullptr);
    // The edge comes from the label's height limit, not from the text drawn in it, so a name that
    // fills its whole box is covered as well.
    const float nameBottom =
        name->GetTransform()->Position().y - name->maximumHeight / 2 * name->GetTransform()->LossyScale().y;
    EXPECT_GE(nameBottom, panelTop) << slot->GetGameObject()->Name();
    EXPECT_GE(nameBottom, rowTop) << slot->GetGameObject()->Name();
  }
}

TEST_F(SkinsScreen, RacesNotReachedAreUndiscoveredAndTheirTapOnlyExplains) {
  // Beast and Undead reached; Orc and beyond not yet.
  StoryManager::SetLastPassedLevelMain(12);
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->skinsButtons.size(), 10u);
  struct Case {
    int32_t uniqueId;
    bool undiscovered;
    Engine::Color inside;
  };
  // The ids sit on the borders of the rule: 0 is worn and selected, 1 is an ordinary look, 4 and 5
  // are reached races, 6 is the first race not reached and 9 the last row.
  const Case cases[] = {
      {0, false, kInsideSelected}, {1, false, kInsidePlain},       {4, false, kInsideRace},
      {5, false, kInsideRace},     {6, true, kInsideUndiscovered}, {9, true, kInsideUndiscovered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uniqueId);
    UISkinButton* row = Row(group, c.uniqueId);
    ASSERT_NE(row, nullptr);
    // A row shows either the undiscovered text or the skin's name, never both and never neither.
    EXPECT_EQ(row->labelTextUndiscoveredRace->GetGameObject()->ActiveSelf(), c.undiscovered);
    EXPECT_EQ(row->labelSkinName->GetGameObject()->ActiveSelf(), !c.undiscovered);
    EXPECT_TRUE(SameColour(row->spriteBgInside->GetColor(), c.inside));
  }
  // The selected row is drawn orange but keeps navy as its own colour. That stored colour is what
  // it returns to when another row is selected.
  EXPECT_TRUE(SameColour(Row(group, 0)->colorBgOriginalInside, kInsidePlain));

  // Kept from before the tap, so that the check below can prove the selection stayed on the same
  // button.
  UISkinButton* selected = group->currentlySelectedSkinButton.Get();
  TapRow(group, 6);
  EXPECT_TRUE(group->tooltipSkinInfoIsActive);
  EXPECT_EQ(group->labelTooltipSkinDesc->labelController.localeKey(), "ID_SKINS_UNAVAILABLE");
  ExpectBubbleBeside(*group, *Row(group, 6));
  EXPECT_TRUE(group->containerTooltipSkin->GetGameObject()->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(group->containerTooltipSkin->LocalScale().x, 1) << "grown to its size";
  EXPECT_FLOAT_EQ(group->spriteTooltipSkinBgFrame->GetColor().a, 1) << "faded in";
  EXPECT_FLOAT_EQ(group->labelTooltipSkinDesc->Alpha(), 1);
  EXPECT_EQ(group->currentlySelectedSkinButton.Get(), selected) << "nothing is selected";
  EXPECT_EQ(recordPreviews, 0);
  // The next touch anywhere hides it.
  keys->MoveMouse({1270, 10});
  // This is a raw mouse press, not a click on a control, because the bubble has to react to a
  // touch that hits none of the list's rows. The step between press and release gives it a frame
  // in which to see the button down.
  keys->PressMouse(0);
  Step();
  keys->ReleaseMouse(0);
  StepSeconds(0.5);
  EXPECT_FALSE(group->tooltipSkinInfoIsActive);
  // The flag falls first and the object is switched off only when the fade is over, hence the half
  // second before both are read.
  EXPECT_FALSE(group->containerTooltipSkin->GetGameObject()->ActiveSelf());
}

// The bubble fades for a moment after the next touch: a tap on another
// hero's slot then refills the list, and the bubble is still there for the
// new rows.
TEST_F(SkinsScreen, TheBubbleSurvivesAHeroChangeWhileItFades) {
  StoryManager::SetLastPassedLevelMain(12);
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  TapRow(group, 6);
  ASSERT_TRUE(group->tooltipSkinInfoIsActive);
  keys->MoveMouse({1270, 10});
  keys->PressMouse(0);
  // Just one frame passes between the press and the slot's click, so the list is refilled while
  // the bubble is still fading.
  Step();
  SlotOf(carousel, EnumClass::Mage)->buttonSelect->SimulateClick();
  keys->ReleaseMouse(0);
  StepSeconds(0.5);
  group = carousel->skinGroup.Get();
  ASSERT_EQ(carousel->currentlyPreviewedClass, EnumClass::Mage);
  // A handle turns null once its object is destroyed, so this catches a bubble that was cleared
  // away together with the old rows.
  ASSERT_NE(group->containerTooltipSkin.Get(), nullptr) << "the bubble went with the old rows";
  EXPECT_FALSE(group->tooltipSkinInfoIsActive);
  TapRow(group, 6);
  EXPECT_TRUE(group->tooltipSkinInfoIsActive);
  ExpectBubbleBeside(*group, *Row(group, 6));
  EXPECT_TRUE(group->containerTooltipSkin->GetGameObject()->ActiveInHierarchy());
}

TEST_F(SkinsScreen, ATapOnTheSelectedRowDoesNothingAndAnotherRowIsPreviewed) {
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  TapRow(group, 0);
  EXPECT_EQ(recordPreviews, 0) << "the worn row is already selected";
  TapRow(group, 5);
  EXPECT_EQ(recordPreviews, 1);
  EXPECT_EQ(group->currentlySelectedSkinButton.Get(), Row(group, 5));
  EXPECT_TRUE(SameColour(Row(group, 5)->spriteBgFrame->GetColor(), kFrameSelected));
  EXPECT_TRUE(SameColour(Row(group, 0)->spriteBgInside->GetColor(), kInsidePlain))
      << "the previous row gets its own colours back";
  EXPECT_EQ(SlotOf(carousel, EnumClass::WeaponShield)->skinDataPreviewed->uniqueSkinId, 5);
  // Row 5 is the selected one by now, so the same tap that previewed it a moment ago must leave
  // the count at 1.
  TapRow(group, 5);
  EXPECT_EQ(recordPreviews, 1);
  // The outfit is parsed back from the stored roster text, not taken from the screen. A hero with
  // no record would give -1, so 0 means his record is there and unchanged.
  EXPECT_EQ(SavedOutfit(EnumClass::WeaponShield), 0) << "a preview is never saved";
}

TEST_F(SkinsScreen, AfterTheChestsFirstRaceSkinItOpensOnThatSkinOrItsTwin) {
  struct Case {
    const char* name;
    bool weaponShieldOwned;
    EnumClass opensOn;
  };
  for (const Case& c : {Case{"warrior not owned: the spearman", false, EnumClass::Spearman},
                        Case{"warrior owned", true, EnumClass::WeaponShield}}) {
    SCOPED_TRACE(c.name);
    // State 0 means not owned. The male Orc look belongs to the warrior and to the spearman: with
    // the warrior at 0 the screen has to fall back on the spearman, and with both owned the
    // warrior comes first.
    Testing::SetRosterStates({{EnumClass::Archer, 2}, {EnumClass::Mage, 2}, {EnumClass::Spearman, 2},
                              {EnumClass::WeaponShield, c.weaponShieldOwned ? 2 : 0}});
    Party(EnumClass::Archer, EnumClass::Mage, EnumClass::Spearman);
    // Set again for each case, since opening the screen moves the track on to Finished.
    tutorial->currentTutorialSkinStep = EnumTutorialSkinStep::Unlocked;
    // The chest stores a skeleton number, not a hero or a skin id, so the screen has to work out
    // both the hero and the row from it.
    VARNSaveLoadManager::Instance().SetIntFromCore("lastSkinFromChest", static_cast<int32_t>(EnumSkeleton::OrcMale));
    recordPreviews = 0;
    // The first case leaves the mentor explaining: the second finds him shown
    // on another step, which he keeps.
    const bool mentorHidden = mentor->currentMentorState == EnumMentorState::Hidden;
    ASSERT_EQ(mentorHidden, !c.weaponShieldOwned) << "the first case meets him hidden, the second shown";
    if (!mentorHidden) mentor->currentTutorialStep = EnumTutorialStep::TutorialSkinsUnlocked;
    UISkinGroup* group = nullptr;
    EXPECT_GE(SavesDuring([&] { group = OpenSkins(); }), 1) << "the finished track is saved";
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(carousel->currentlyPreviewedClass, c.opensOn);
    // The starting hero stays the first in the party even though the screen shows another one.
    EXPECT_EQ(skinsScreen->characterSelectedOnStart, EnumClass::Archer);
    ASSERT_NE(group->currentlySelectedSkinButton.Get(), nullptr);
    EXPECT_EQ(group->currentlySelectedSkinButton->currentSkinData.uniqueSkinId, 6) << "the Orc row";
    EXPECT_EQ(recordPreviews, 1) << "previewed at once";
    EXPECT_TRUE(skinsScreen->isInitialized);
    EXPECT_EQ(tutorial->currentTutorialSkinStep, EnumTutorialSkinStep::Finished);
    EXPECT_EQ(mentor->currentTutorialStep, mentorHidden ? EnumTutorialStep::TutorialSkinsExplained
                                                        : EnumTutorialStep::TutorialSkinsUnlocked);
    popups->Clear();
  }
}

TEST_F(SkinsScreen, OtherwiseTheFirstSelectionOnlyInitialisesAndNoticesTheVisit) {
  VARNSaveLoadManager::Instance().SetInt("NewSkinsVisited", 0);
  UISkinGroup* group = nullptr;
  // The fixture leaves the track at Finished, so this opening has no step to advance and nothing
  // to write.
  EXPECT_EQ(SavesDuring([&] { group = OpenSkins(); }), 0) << "a finished track saves nothing";
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(carousel->currentlyPreviewedClass, EnumClass::WeaponShield);
  EXPECT_TRUE(skinsScreen->isInitialized);
  EXPECT_EQ(recordPreviews, 0);
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt("NewSkinsVisited", 0), 1);
  EXPECT_EQ(tutorial->currentTutorialSkinStep, EnumTutorialSkinStep::Finished);
  EXPECT_NE(mentor->currentTutorialStep, EnumTutorialStep::TutorialSkinsExplained) << "a finished track explains nothing";
}

TEST_F(SkinsScreen, AWornOutfitStaysWornAcrossHeroes) {
  // The skin behind row 2 is unlocked beforehand, so the select button can wear it without a
  // purchase.
  skins->SetSkinState(EnumClass::WeaponShield, SkinState::Unlocked, 1, 0, EnumCurrencyType::Diamonds, true);
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  TapRow(group, 2);
  carousel->buttonSelectSkin->SimulateClick();
  StepSeconds(0.3);
  EXPECT_EQ(SavedOutfit(EnumClass::WeaponShield), 2);
  EXPECT_EQ(Row(group, 2)->currentSkinData.skinState, SkinState::InUse);
  EXPECT_FALSE(Row(group, 0)->spriteSelectedIndicator->GetGameObject()->ActiveSelf());
  // Going to another hero and back refills the list, so the worn mark has to come from stored
  // state and not from the rows that were tapped.
  Preview(carousel, EnumClass::Archer);
  Preview(carousel, EnumClass::WeaponShield);
  group = carousel->skinGroup.Get();
  ASSERT_NE(Row(group, 2), nullptr);
  EXPECT_EQ(Row(group, 2)->currentSkinData.skinState, SkinState::InUse);
  EXPECT_EQ(group->currentlyInUseSkinButton.Get(), Row(group, 2));
  // Wearing one look returns the former one to Unlocked, so a hero has a single look in use.
  EXPECT_EQ(Row(group, 0)->currentSkinData.skinState, SkinState::Unlocked);
}

TEST_F(SkinsScreen, ClosingRebuildsTheFiguresThatChangedWithTheirOwnHeroes) {
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  Preview(carousel, EnumClass::Mage);
  TapRow(carousel->skinGroup.Get(), 5);
  // Drops the calls made while opening and visiting heroes, so that what follows comes from the
  // close alone.
  classPreviews.clear();
  skinsScreen->buttonClose->SimulateClick();
  StepSeconds(1);
  // The preview calls carry the heroes' JSON ids, not their enum values. The views count from 0,
  // so view 2 is figure 3. Figure 2 is absent because its hero was never visited.
  const int32_t warrior = Converters::GetIdInJSONByClass(EnumClass::WeaponShield);
  const int32_t mage = Converters::GetIdInJSONByClass(EnumClass::Mage);
  // Figure 1 shows its own hero again; the Mage was visited and stands on figure 3.
  EXPECT_EQ(classPreviews, (std::vector<std::pair<int32_t, int32_t>>{{0, warrior}, {2, mage}}));
  EXPECT_EQ(Front(), nullptr);
}

// Wearing only marks the roster; the close writes it to the cloud once, and
// a close after previews alone writes nothing.
TEST_F(SkinsScreen, TheCloseSavesTheRosterOnceWhenASkinWasWorn) {
  for (const bool wear : {true, false}) {
    SCOPED_TRACE(wear ? "worn" : "only previewed");
    // The first pass leaves outfit 2 in the roster. Storing outfit 0 again and then renewing the
    // in-use marks from it gives the second pass the same start.
    StoreRoster();
    skins->SetSkinState(EnumClass::WeaponShield, SkinState::Unlocked, 1, 0, EnumCurrencyType::Diamonds, true);
    skins->SetInUseOutfits();
    UISkinGroup* group = OpenSkins();
    ASSERT_NE(group, nullptr);
    TapRow(group, 2);
    // SavesDuring waits for older saves to end before it counts, so none of them is charged to
    // this step. Without wearing, the body returns at once and the count must stay 0.
    const int wearSaves = SavesDuring([&] {
      if (!wear) return;
      carousel->buttonSelectSkin->SimulateClick();
      StepSeconds(0.3);
    });
    EXPECT_EQ(wearSaves, 0) << "wearing saves nothing yet";
    // This flag carries the change from the wearing to the close: the close saves when it is set
    // and leaves it cleared.
    EXPECT_EQ(SharedManager::characterSaveDirty, wear);
    const int closeSaves = SavesDuring([&] {
      skinsScreen->buttonClose->SimulateClick();
      StepSeconds(1);
    });
    EXPECT_EQ(closeSaves, wear ? 1 : 0);
    EXPECT_FALSE(SharedManager::characterSaveDirty);
    EXPECT_EQ(Front(), nullptr);
  }
}

TEST_F(SkinsScreen, ACloseWhileTheBackKeyIsLockedDoesNothing) {
  ASSERT_NE(OpenSkins(), nullptr);
  {
    // The token locks the back key for as long as it lives. The inner braces end its life before
    // the second click, which is otherwise the same as the first and does close the screen.
    Engine::LockToken held = VARNBackButtonManager::Hold("test");
    skinsScreen->buttonClose->SimulateClick();
    StepSeconds(1);
    EXPECT_EQ(Front(), skinsScreen->popupController.Get());
  }
  skinsScreen->buttonClose->SimulateClick();
  StepSeconds(1);
  EXPECT_EQ(Front(), nullptr);
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
