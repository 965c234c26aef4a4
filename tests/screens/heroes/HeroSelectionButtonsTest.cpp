// The hero screens' small parts: the two skill icons of the hero under view
// with their tooltips, and the rankings' hero buttons with their portraits,
// score variants, frames, taps and show and hide.

#include "tests/screens/heroes/HeroSelectionFixture.h"

#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/PlayersDataController.h"
#include "engine/core/Transform.h"
#include "game/content/UIParts.h"
#include "screens/heroes/UICharacterButton.h"
#include "screens/heroes/UICharactersSelectionSkills.h"
#include "screens/league/UICharactersSelector_Rankings.h"

namespace Quenthal::HeroCarouselTests {
namespace {

using Skills = UICharactersSelectionSkills;
using Tooltip = UICharactersSelectionSkillTooltip;
using S = EnumSkeleton;

// Drives the skill icons through a real carousel, and the rankings' buttons through a bare row
// built by hand. The skill tests open the screen, change the hero under view or tap with the
// scripted pointer, and read sprites, keys and tooltip flags back. The button tests build each
// UICharacterButton from its parts, tie it to a shared rankings row and call Init, ShowButton or a
// click on it. Selection lives in that row, so a click on one button is checked on its neighbours
// too. Animated changes need StepSeconds before their end state can be read.
class HeroSelectionSkills : public HeroSelectionFixture {
 protected:
  static bool IsOpen(const Tooltip* tooltip) { return tooltip->containerTooltipSkill->GetGameObject()->ActiveSelf(); }
};

// The icons are read once straight after opening and again after a preview, which shows that both
// paths reach SetSkills.
TEST_F(HeroSelectionSkills, TheIconsAndTextsFollowTheHeroUnderView) {
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Skills* skills = carousel->charactersSelectionSkills.Get();
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(SpriteName(skills->spriteSkill1), "skillIconSpecialAttackWarrior1") << "set with the starting hero";
  EXPECT_EQ(SpriteName(skills->spriteSkill2), "skillIconSpecialAttackWarrior2");
  Preview(carousel, EnumClass::Paladin);
  EXPECT_EQ(SpriteName(skills->spriteSkill1), "skillIconSpecialAttackPaladin1");
  EXPECT_EQ(SpriteName(skills->spriteSkill2), "skillIconSpecialAttackPaladin2");
  EXPECT_EQ(Key(skills->skillTooltip1->labelTooltipSkillDesc), "ID_SKILL_specialAttack1PaladinDesc");
  EXPECT_EQ(Key(skills->skillTooltip2->labelTooltipSkillDesc), "ID_SKILL_specialAttack2PaladinDesc");
  // A value outside the eight classes changes nothing.
  carousel->currentlyPreviewedClass = EnumClass::Count;
  // Called directly because no slot can bring Count into view. The Paladin icons from the preview
  // must still stand, so an unknown class leaves the old sprites and does not clear them.
  skills->SetSkills();
  EXPECT_EQ(SpriteName(skills->spriteSkill1), "skillIconSpecialAttackPaladin1");
  // Every class has its row, and every icon a picture.
  for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
    EXPECT_NE(Skills::Find(static_cast<EnumClass>(c)), nullptr) << c;
}

// Relies on the order inside TapWithPointer: the press is stepped before the click is raised. An
// open tooltip therefore closes on the press, and the click that follows must not open it again.
TEST_F(HeroSelectionSkills, PressingAnOpenTooltipsIconClosesItAndTheOtherIconSwapsTheTooltips) {
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Skills* skills = carousel->charactersSelectionSkills.Get();
  ASSERT_NE(skills, nullptr);
  Tooltip* first = skills->skillTooltip1.Get();
  Tooltip* second = skills->skillTooltip2.Get();
  EXPECT_FALSE(IsOpen(first));
  EXPECT_EQ(first->containerTooltipSkill->LocalScale().x, 0) << "created hidden";

  // 0.3 seconds is enough for the opening to end, so scale and alpha can be compared with their
  // final 1.
  TapWithPointer(skills->buttonSkill1);
  StepSeconds(0.3);
  EXPECT_TRUE(first->tooltipActive);
  EXPECT_NEAR(first->containerTooltipSkill->LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(first->labelTooltipSkillDesc->Alpha(), 1, 1e-3);

  // Its own icon again: the press closes it, the click finds it still active.
  TapWithPointer(skills->buttonSkill1);
  StepSeconds(0.3);
  EXPECT_FALSE(first->tooltipActive);
  EXPECT_FALSE(IsOpen(first));

  // The second while the first is open: the press closes one, the click opens the other.
  TapWithPointer(skills->buttonSkill1);
  StepSeconds(0.3);
  TapWithPointer(skills->buttonSkill2);
  StepSeconds(0.3);
  // Both tooltips animate in the same stretch here, the first going out and the second coming in,
  // so a hide that touched more than its own tooltip would show in the second's scale.
  EXPECT_FALSE(IsOpen(first));
  EXPECT_TRUE(second->tooltipActive);
  EXPECT_NEAR(second->containerTooltipSkill->LocalScale().x, 1, 1e-3) << "the first's hide left it alone";
}

// ---- The rankings' hero buttons ------------------------------------------------

class HeroButtons : public HeroSelectionFixture {
 protected:
  // Builds a button with the parts that Init and ShowButton write to. The avatar and score icon
  // start with pictures that a test then expects to be replaced or confirmed.
  UICharacterButton* Button(EnumClass heroClass) {
    Engine::GameObject* object = Engine::GameObject::Create("HeroButton");
    // Kept inactive while the fields are filled and switched on at the end, so the component does
    // not become active with its parts still unset.
    object->SetActive(false);
    auto* button = object->AddComponent<UICharacterButton>();
    button->classEnum = heroClass;
    button->charactersSelector = row;
    const auto part = [object](const char* name) { return Engine::GameObject::Create(name, object->GetTransform()); };
    button->spriteAvatar = AddUISprite(part("Avatar"), "Portraits", "HumanWarrior_big_01");
    button->spriteBackgroundFrame = AddUISprite(part("Frame"), "Heroes", "carouselSlotFrame");
    button->spriteBackgroundInside = AddUISprite(part("Inside"), "Heroes", "carouselSlotInside");
    button->iconScore = AddUISprite(part("Icon"), "Heroes", "flyingSandal");
    Engine::GameObject* score = part("Score");
    score->AddComponent<Engine::TextMesh>();
    button->labelScore = score->AddComponent<Carousel::Label>();
    button->button = object->AddComponent<Engine::UIItem>();
    object->SetActive(true);
    // The row has to know the button, because selection and the show and hide of the whole row go
    // through this list.
    row->buttons.emplace_back(button);
    return button;
  }
  // Reads the optional without a check, so the text must be a valid eight-digit colour like those
  // in the cases below.
  static Engine::Color Hex(const char* text) { return *VARNUtils::HexStringToColor(text); }

  UICharactersSelector_Rankings* row =
      Engine::GameObject::Create("RankingsRow")->AddComponent<UICharactersSelector_Rankings>();
};

// The class in the picture's name comes from body and hero together. A Reaper in HumanMale4 gives
// HumanReaper, but in OrcMale, a body without the Reaper's number, it gives OrcMage.
TEST_F(HeroButtons, ThePortraitFollowsTheBodyAndTheHelmetLevel) {
  struct Case {
    EnumClass hero;
    S body;
    int32_t helmet;
    const char* portrait;
  };
  // The helmet level is held within 1 to 4: 0 and -3 both draw 01, and 5 draws 04 like 4 does.
  const Case cases[] = {
      {EnumClass::Reaper, S::HumanMale4, 2, "HumanReaper_big_02"},
      {EnumClass::Reaper, S::OrcMale, 2, "OrcMage_big_02"},
      {EnumClass::Spearman, S::HumanMale3, 3, "HumanSpearman_big_03"},
      {EnumClass::Spearman, S::DrowMale, 3, "DrowWarrior_big_03"},
      {EnumClass::Assassin, S::HumanFemale2, 1, "HumanAssassin_big_01"},
      {EnumClass::Assassin, S::DrowFemale, 1, "DrowArcher_big_01"},
      {EnumClass::WeaponShield, S::HumanMale, 0, "HumanWarrior_big_01"},
      {EnumClass::WeaponShield, S::HumanMale, -3, "HumanWarrior_big_01"},
      {EnumClass::WeaponShield, S::HumanMale, 4, "HumanWarrior_big_04"},
      {EnumClass::WeaponShield, S::HumanMale, 5, "HumanWarrior_big_04"},
  };
  for (const Case& c : cases) {
    UICharacterButton* button = Button(c.hero);
    button->Init(static_cast<int32_t>(c.body), c.helmet, false, true);
    EXPECT_EQ(SpriteName(button->spriteAvatar), c.portrait) << EnumName(c.hero) << " " << EnumName(c.body);
  }
}

// Trophies come from the shared per-class map and power from PlayersDataController, so both are
// filled before a button is made.
TEST_F(HeroButtons, TheScoreVariantsShowTrophiesOrPowerInTheirColoursAndIcons) {
  shared->trophiesPerClass = {{EnumClass::Archer, 12345}};
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Assassin, 1}});
  // 1234.6 must read as 1,235: rounded to a whole number, not cut off, and grouped by thousands.
  PlayersDataController::SetClassPower(EnumClass::Assassin, 1234.6f);
  struct Case {
    EnumClass hero;
    bool trophies;
    std::string score;
    const char* colour;
    const char* outline;
    const char* icon;
    float iconScale;
  };
  const Case cases[] = {
      {EnumClass::Archer, true, "12,345", "FDBA3CFF", "462000FF", "flyingSandal", 0.25f},
      {EnumClass::Mage, true, "0", "FDBA3CFF", "462000FF", "flyingSandal", 0.25f},  // no entry
      {EnumClass::Assassin, false, "1,235", "89CBFFFF", "221F55FF", "clanIconSword", 0.6f},
      {EnumClass::Shinobi, false, "0", "89CBFFFF", "221F55FF", "clanIconSword", 0.6f},  // locked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.hero) << (c.trophies ? " trophies" : " power"));
    // Runs each case through Init and then, on a new button, through ShowButton alone. Either call
    // has to set text, colours and icon by itself.
    for (bool shown : {false, true}) {
      UICharacterButton* button = Button(c.hero);
      if (shown)
        button->ShowButton(c.trophies);
      else
        button->Init(0, 1, false, c.trophies);
      EXPECT_EQ(Text(button->labelScore), c.score);
      EXPECT_EQ(button->labelScore->Color(), Hex(c.colour));
      EXPECT_EQ(button->labelScore->OutlineColor(), Hex(c.outline));
      EXPECT_EQ(SpriteName(button->iconScore), c.icon);
      // The scale belongs to the variant: the two icons are drawn at different sizes, 0.25 for
      // trophies and 0.6 for power. Setting the sprite without the scale would leave the size of
      // the other one.
      EXPECT_EQ(button->iconScore->GetTransform()->LocalScale(), (Engine::Vector3{c.iconScale, c.iconScale, 1}));
    }
  }
}

// Count stands for no class here: its button sits in the row like the others but can't be chosen
// and has no score.
TEST_F(HeroButtons, ATapSelectsTheClassInTheRowAndTheCountButtonTakesNone) {
  UICharacterButton* archer = Button(EnumClass::Archer);
  UICharacterButton* mage = Button(EnumClass::Mage);
  UICharacterButton* none = Button(EnumClass::Count);
  // The third argument paints the button as selected, here the archer alone.
  for (UICharacterButton* button : {archer, mage, none}) button->Init(0, 1, button == archer, true);
  // The row's own choice is set to match the painted state, so the later check can tell an ignored
  // click from one that changed it.
  row->selectedClass = EnumClass::Archer;
  EXPECT_EQ(archer->spriteBackgroundFrame->GetColor(), UIConstants::colorCircleCharacterFrameSelected);
  EXPECT_EQ(mage->spriteBackgroundInside->GetColor(), UIConstants::colorCircleBasicCharacterInsideDeselected);
  EXPECT_FALSE(none->button->Enabled()) << "the no-class button is not clickable";

  none->button->SimulateClick();
  EXPECT_EQ(row->selectedClass, EnumClass::Archer);
  mage->button->SimulateClick();
  EXPECT_EQ(row->selectedClass, EnumClass::Mage);
  EXPECT_EQ(mage->spriteBackgroundFrame->GetColor(), UIConstants::colorCircleCharacterFrameSelected);
  EXPECT_EQ(mage->spriteBackgroundInside->GetColor(), UIConstants::colorCircleCharacterInsideSelected);
  // The archer was not touched, so its deselected frame shows that the click on the mage repaints
  // the row's other buttons too.
  EXPECT_EQ(archer->spriteBackgroundFrame->GetColor(), UIConstants::colorCircleBasicCharacterFrameDeselected);

  // ShowButton would normally bring up the score, so it is called here to prove that Count keeps
  // label and icon inactive.
  none->ShowButton(true);
  EXPECT_FALSE(none->labelScore->GetGameObject()->ActiveSelf()) << "never a score";
  EXPECT_FALSE(none->iconScore->GetGameObject()->ActiveSelf());
}

// Scale 0 is hidden and scale 1 is shown. The test hides one button while its show is still
// running and lets the other button's show go on beside it.
TEST_F(HeroButtons, ShowAndHideReplaceTheRunningAnimationOfTheSameButtonOnly) {
  UICharacterButton* archer = Button(EnumClass::Archer);
  UICharacterButton* mage = Button(EnumClass::Mage);
  // Starts from scale 0, so the final 1 of the mage can only come from the show.
  row->HideButtons(true);
  EXPECT_EQ(archer->GetTransform()->LocalScale().x, 0) << "at once";
  row->ShowButtons(true);
  // Stops partway through the show, so the hide meets an animation that is still running.
  StepSeconds(0.1);
  archer->HideButton(false);
  StepSeconds(0.3);
  // If the show had kept running next to the hide, the two would write the same scale and the
  // archer could end away from 0.
  EXPECT_EQ(archer->GetTransform()->LocalScale().x, 0) << "the hide replaced the show";
  EXPECT_NEAR(mage->GetTransform()->LocalScale().x, 1, 1e-3) << "the other button's show ran on";
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
