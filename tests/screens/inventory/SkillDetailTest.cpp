// The skills screen's detail panel: how it writes bonuses and lays them out,
// the upgrade button's tap and hold with its refusals and the tutorial's
// end, the upgrade event, and the resets of each tab with their prices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIScrollArea.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/screens/inventory/SkillsScreenFixture.h"

namespace Quenthal::SkillsScreenTests {
namespace {

// Opens the real skills screen and drives its detail panel. The helpers return nullptr when the
// screen did not open, so each test asserts the panel before using it.
class SkillDetailTest : public SkillsScreenFixture {
 protected:
  // The screen opened on `tab` with `skill` picked.
  SkillDetail* OpenOn(Tab tab, S skill) {
    Screen* screen = Open(false, tab);
    if (!screen) return nullptr;
    Pick(screen, skill);
    return screen->skillDetail.Get();
  }
  static std::string Property(const Testing::AnalyticsRecorder::Event* event, const char* key) {
    const PM::PropertyValue* value = event ? event->own.Find(key) : nullptr;
    if (!value) return "<none>";
    if (const std::string* text = value->Text()) return *text;
    if (const int32_t* number = value->Int32()) return std::to_string(*number);
    return "<other>";
  }
  static Engine::Vector3 At(const Engine::Handle<SkillDetail::Label>& label) {
    return label->GetTransform()->LocalPosition();
  }
};

// ---- Bonuses -----------------------------------------------------------------------------------

TEST_F(SkillDetailTest, BonusesAreWrittenByKindWithAPointInEveryLanguage) {
  // On the passive tab some bonuses are hundredths of a percent, so 250 reads 2.50% and 5 reads
  // 0.05%. Others are plain numbers or whole percents. On the characters tab the number stands
  // alone: the same 250 is written without a unit.
  struct Case {
    S skill;
    int32_t bonus;
    Tab tab;
    const char* text;
  } const cases[] = {
      {S::DodgeChance, 250, Tab::Passive, "2.50%"},       {S::UpgradeCostReduction, 5, Tab::Passive, "0.05%"},
      {S::DamageBonus, 15, Tab::Passive, "15"},           {S::ExtraTokens, 7, Tab::Passive, "7"},
      {S::LifeSteal, 3, Tab::Passive, "3%"},              {S::PercentageDamageBonus, 40, Tab::Passive, "40%"},
      {S::DodgeChance, 250, Tab::Characters, "250"},      {S::SpecialAttack2Reaper, 3, Tab::Characters, "3"},
  };
  // Polish writes decimals with a comma; the panel still writes a point.
  for (const char* language : {"English", "Polish"}) {
    Orvandel::Core::Locale()->SetActiveLanguage(std::string(language));
    for (const Case& c : cases)
      EXPECT_EQ(SkillDetail::FormatBonus(c.skill, c.bonus, c.tab), c.text) << EnumName(c.skill) << " " << language;
  }
}

TEST_F(SkillDetailTest, BelowTheLimitBothBonusesFlankTheArrowAndAtItOneStandsAlone) {
  // The JSON maps a skill's id to the points spent on it, and the second argument is the points
  // still free. Here DamageBonus has its first level and 5 points remain.
  Allocate(R"({"0":1})", 5);
  SkillDetail* detail = OpenOn(Tab::Passive, S::DamageBonus);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(Text(detail->labelSkillBonusCurrentLevel), "5");
  EXPECT_EQ(Text(detail->labelSkillBonusNextLevel), "10");
  EXPECT_EQ(At(detail->labelSkillBonusCurrentLevel), (Engine::Vector3{-55, 0, -5}));
  EXPECT_EQ(At(detail->labelSkillBonusNextLevel), (Engine::Vector3{55, 0, -5}));
  EXPECT_TRUE(Shown(detail->spriteBonusDifferenceArrow));
  EXPECT_EQ(Text(detail->labelSkillCostNextLevel), "2") << "only level 2's cost";
  EXPECT_EQ(Text(detail->labelAvailableSkillPoints), "5");
  EXPECT_TRUE(Shown(detail->buttonUpgradeSkill));

  // Two more levels (2 + 3 points) reach the limit.
  Tap(detail->buttonUpgradeSkill);
  Tap(detail->buttonUpgradeSkill);
  // Levels cost 1, 2 and 3 points, so the limit is reached at 1 + 2 + 3 = 6. At 5 a level the
  // bonus is then 15.
  EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::DamageBonus), 6);
  EXPECT_EQ(Text(detail->labelSkillBonusCurrentLevel), "15");
  // With no next level to compare, the label moves from -55 to the middle.
  EXPECT_EQ(At(detail->labelSkillBonusCurrentLevel), (Engine::Vector3{0, 0, -5}));
  EXPECT_FALSE(Shown(detail->labelSkillBonusNextLevel));
  EXPECT_FALSE(Shown(detail->spriteBonusDifferenceArrow));
  EXPECT_FALSE(Shown(detail->buttonUpgradeSkill));
  EXPECT_FALSE(Shown(detail->containerUpgradeCost));
  EXPECT_EQ(Text(detail->labelAvailableSkillPoints), "0");

  // The next showing of the skill says it is at its highest level.
  Pick(detail->skillsPopupController.Get(), S::HealthPointsBonus);
  Pick(detail->skillsPopupController.Get(), S::DamageBonus);
  EXPECT_TRUE(Shown(detail->labelMaxSkillLevel));
}

// Each case buys a first level for one point and reads the event this sends. DamageBonus goes from
// 0 to 5 and reports a difference of 5; the other two leave the damage figure as it was and report
// 0.
TEST_F(SkillDetailTest, AnUpgradeReportsTheSkillItsTierAndTheBonusDifference) {
  struct Case {
    S skill;
    Tab tab;
    const char* entry;
    const char* tier;
    const char* diffKey;
    const char* diff;
  } const cases[] = {
      {S::DamageBonus, Tab::Passive, "", "1", "dmg_value_diff", "5"},
      {S::SpecialAttack2Reaper, Tab::Characters, "", "2", "dmg_value_diff", "0"},
      // Unlocked by 40 passive points spent elsewhere; it changes no fighter stat.
      {S::GoodSeller, Tab::Passive, R"({"22":40})", "5", "dmg_value_diff", "0"},
  };
  SetParty({EnumClass::Reaper, EnumClass::WeaponShield, EnumClass::Archer});
  for (const Case& c : cases) {
    Allocate(c.entry, 10);
    // Cleared for each case, so the last "upgrade" event can't be one left over from the skill
    // before.
    analytics.Clear();
    SkillDetail* detail = OpenOn(c.tab, c.skill);
    ASSERT_NE(detail, nullptr);
    Tap(detail->buttonUpgradeSkill);
    const auto* event = analytics.Last("upgrade");
    ASSERT_NE(event, nullptr) << EnumName(c.skill);
    EXPECT_EQ(Property(event, "type"), "Skill");
    EXPECT_EQ(Property(event, "name"), EnumName(c.skill));
    EXPECT_EQ(Property(event, "skill_tier"), c.tier) << EnumName(c.skill);
    EXPECT_EQ(Property(event, "level_new"), "1");
    EXPECT_EQ(Property(event, "skill_point_cost"), "1");
    EXPECT_EQ(Property(event, c.diffKey), c.diff) << EnumName(c.skill);
    for (const char* key : {"regen_value_diff", "vamp_value_diff", "stun_value_diff"})
      EXPECT_EQ(Property(event, key), "0%") << EnumName(c.skill) << " " << key;
    EXPECT_TRUE(log.Contains(std::string("Skills: ") + std::string(EnumName(c.skill)) + " to level 1 for 1 points"));
    CloseAll();
  }
}

// ---- Upgrading ---------------------------------------------------------------------------------

TEST_F(SkillDetailTest, RefusedUpgradesShowTheirReasonAndChangeNothing) {
  // No free points, one skill at its limit and one with nothing spent. The test then meets three
  // refusals in turn: no points, highest level and no connection.
  Allocate(R"({"0":6,"1":0})", 0);
  SkillDetail* detail = OpenOn(Tab::Passive, S::HealthPointsBonus);
  ASSERT_NE(detail, nullptr);
  detail->TryToUpgradeSkill();
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].title, VARNPopupManager::Localized("ID_NO_SKILL_POINTS_AVAILABLE_TITLE"));
  EXPECT_EQ(Queued()[0].body, VARNPopupManager::Localized("ID_NO_SKILL_POINTS_AVAILABLE_BODY"));
  EXPECT_EQ(Queued()[0].button, VARNPopupManager::Localized("ID_OK"));
  Settle();
  // The popup has to be gone before the next attempt, which again expects exactly one in the
  // queue.
  CloseFront();

  // Enough points for another level, so the next refusal can't be for lack of them.
  SharedManager::SetskillPoints(20);
  Pick(detail->skillsPopupController.Get(), S::DamageBonus);
  // Called directly, because the button is hidden once a skill is at its limit.
  detail->TryToUpgradeSkill();
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].title, VARNPopupManager::Localized("ID_MAX_SKILL_LEVEL_REACHED_TITLE"));
  Settle();
  CloseFront();

  // Just made, the monitor answers offline until its first check.
  Engine::GameObject::Create("Monitor")->AddComponent<InternetReachabilityManager>();
  Pick(detail->skillsPopupController.Get(), S::HealthPointsBonus);
  detail->TryToUpgradeSkill();
  // The offline refusal is counted apart from the queued popups, so the queue stays empty here.
  EXPECT_EQ(noInternetPopups, 1);
  EXPECT_TRUE(Queued().empty());

  // Still the 20 points granted above: neither the limit nor the missing connection took any.
  EXPECT_EQ(SharedManager::skillPoints(), 20);
  EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::HealthPointsBonus), 0);
  EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::DamageBonus), 6);
  EXPECT_TRUE(analytics.Named("upgrade").empty());
}

TEST_F(SkillDetailTest, AHoldRepeatsAfterTwoSecondsThenFasterUntilThePointsRunOut) {
  // DodgeChance opens at 70 passive points and costs 5 a level: 60 points buy 12.
  Allocate(R"({"29":70})", 60);
  SkillDetail* detail = OpenOn(Tab::Passive, S::DodgeChance);
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->currentSkillState, SkillDetail::EnumSkillState::Unlocked);
  std::vector<double> upgradeTimes;
  double now = 0;
  // The screen raises this event with every upgrade, which gives the moment of each one without
  // looking into the panel.
  Screen::refreshSelectedSkill.Add([&] { upgradeTimes.push_back(now); });

  // A press without a click, so whatever is bought in this loop comes from the hold.
  detail->buttonUpgradeSkill->OnDown.Raise();
  // `now` is the time since the press at the frame being run.
  for (int frame = 0; frame < 4 / kFrame; ++frame) {
    // Moved on before the frame runs, so the listener records the time of the frame it is called
    // in.
    now += kFrame;
    host.Step();
  }
  ASSERT_EQ(upgradeTimes.size(), 12u);
  // Two seconds of waiting and then the first 0.05 s step.
  EXPECT_NEAR(upgradeTimes[0], 2.05, 1e-6);
  for (size_t i = 1; i < 11; ++i) EXPECT_NEAR(upgradeTimes[i] - upgradeTimes[i - 1], 0.05, 1e-6) << i;
  // After ten repeats a step tries two: the first buys the 12th, the second finds no points.
  EXPECT_NEAR(upgradeTimes[11] - upgradeTimes[10], 0.05, 1e-6);
  EXPECT_EQ(detail->increase, 2);
  EXPECT_EQ(SharedManager::skillPoints(), 0);
  EXPECT_TRUE(Queued().empty()) << "the hold itself asks nothing once the points are gone";
  // The skills screen is still in front, so no popup was opened over it.
  EXPECT_EQ(Front()->GetComponent<Screen>(), detail->skillsPopupController.Get());

  // Letting go over the button also clicks it: one more try, refused.
  detail->buttonUpgradeSkill->OnRelease.Raise();
  detail->buttonUpgradeSkill->OnClick.Raise();
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].title, VARNPopupManager::Localized("ID_NO_SKILL_POINTS_AVAILABLE_TITLE"));
  StepSeconds(3);
  // Three more seconds pass with no further upgrade: the release ended the hold.
  EXPECT_EQ(upgradeTimes.size(), 12u);
}

TEST_F(SkillDetailTest, ATapAndAQuickSecondPressRunOneRepeatAtATime) {
  // At 5 points a level this can't run out in the time tested, so the count depends on the repeats
  // alone.
  Allocate(R"({"29":70})", 500);
  SkillDetail* detail = OpenOn(Tab::Passive, S::DodgeChance);
  ASSERT_NE(detail, nullptr);
  Engine::UIItem* button = detail->buttonUpgradeSkill.Get();
  // A short tap, then a hold begun before the tap's repeat would have woken.
  button->OnDown.Raise();
  StepSeconds(0.5);
  button->OnRelease.Raise();
  button->OnDown.Raise();
  // Taken right after the second press, before any frame runs, so just what follows that press is
  // counted.
  const int32_t before = skills->GetSkillPointsSpentOnSkill(S::DodgeChance);
  // The second press's first repeat is 2.05 s after it; by 2.2 s it has made at most four.
  StepSeconds(2.2);
  // Points divided by the cost of a level give the number of upgrades.
  const int32_t levels = (skills->GetSkillPointsSpentOnSkill(S::DodgeChance) - before) / 5;
  EXPECT_GE(levels, 1);
  // Repeats at 2.05, 2.10, 2.15 and 2.20 s make four. Had the first press kept its own repeat, it
  // would have woken 1.55 s after the second and added a dozen or more.
  EXPECT_LE(levels, 4);
  button->OnRelease.Raise();
}

TEST_F(SkillDetailTest, AHoldThatOutlivesTheScreenUpgradesNothingMore) {
  Allocate(R"({"29":70})", 500);
  SkillDetail* detail = OpenOn(Tab::Passive, S::DodgeChance);
  ASSERT_NE(detail, nullptr);
  // The handle turns false once the panel is destroyed, which the plain pointer can't tell.
  Engine::Handle<SkillDetail> panel = detail;
  // Held, and the screen closes before the first repeat; no release ever comes.
  detail->buttonUpgradeSkill->OnDown.Raise();
  StepSeconds(0.5);
  detail->skillsPopupController->buttonClose->SimulateClick();
  StepSeconds(1);
  ASSERT_EQ(Front(), nullptr);
  // Far beyond the 2.05 s at which the first repeat was due.
  StepSeconds(4);
  EXPECT_FALSE(panel);
  EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::DodgeChance), 0);
  EXPECT_EQ(SharedManager::skillPoints(), 500);
  EXPECT_FALSE(log.Contains("Skills: DodgeChance to level"));
}

TEST_F(SkillDetailTest, TheTutorialsUpgradeStepEndsWithTheFirstUpgrade) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  // Set before the screen opens, because the screen opens with the characters' scroll area
  // disabled during this step. The first upgrade finishes the step and enables the area again.
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::UpgradeSkill;
  Allocate("", 1);
  Screen* screen = Open(false, Tab::Passive);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->scrollableAreaCharacters->Enabled());
  Pick(screen, S::DamageBonus);
  Tap(screen->skillDetail->buttonUpgradeSkill);
  EXPECT_EQ(static_cast<EnumTutorialSkillsStep>(tutorial->currentTutorialSkillsStep), EnumTutorialSkillsStep::Finished);
  EXPECT_TRUE(screen->scrollableAreaCharacters->Enabled());
  EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::DamageBonus), 1);
}

// ---- Resets ------------------------------------------------------------------------------------

TEST_F(SkillDetailTest, APassiveResetAsksItsPriceAndNeedsEveryDiamondOfIt) {
  struct Case {
    int32_t diamonds;
    bool resets;
  } const cases[] = {{250, true}, {249, false}};
  // The price is 250, so the two cases lie on either side of it: exactly enough, and one diamond
  // short.
  for (const Case& c : cases) {
    // Three points on DamageBonus, one on another passive skill and one on a hero's skill. A
    // passive reset should return 3 + 1 = 4.
    Allocate(R"({"0":3,"1":1,"2":1})", 0);
    shared->SetDiamonds(c.diamonds, "test");
    SkillDetail* detail = OpenOn(Tab::Passive, S::HealthPointsBonus);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(Shown(detail->buttonResetSkills));
    analytics.Clear();
    detail->buttonResetSkills->SimulateClick();
    ASSERT_EQ(Queued().size(), 1u);
    // Kept as a copy, because running the confirmation can queue another popup.
    const Asked asked = Queued()[0];
    EXPECT_EQ(asked.title, VARNPopupManager::Localized("ID_RESET_SKILLS_TITLE"));
    EXPECT_NE(asked.body.find("<color=#7CF068FF>250</color>"), std::string::npos) << asked.body;
    ASSERT_NE(asked.confirmation, nullptr);
    // Stands for the player's yes. Until it runs no diamonds are taken, and whether there are
    // enough is decided inside it.
    asked.confirmation->confirmationAction();
    if (c.resets) {
      EXPECT_EQ(shared->Diamonds(), 0);
      EXPECT_EQ(SharedManager::skillPoints(), 4) << "the passive points come back, the hero's stay";
      EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::SpecialAttack1Warrior), 1);
      // The reset drops the picked skill and goes back to DamageBonus, whose id 0 is also what is
      // saved as the last selection.
      EXPECT_EQ(detail->skillsPopupController->lastSelectedSkillPassive, S::DamageBonus);
      EXPECT_EQ(Save().GetIntFromCore("LastSelectedSkill", -1), 0);
      EXPECT_TRUE(log.Contains("Skills: reset passive for 250 diamonds"));
      EXPECT_TRUE(detail->skillsPopupController->isDirty) << "the refunded levels are saved as the screen closes";
    } else {
      ASSERT_EQ(Queued().size(), 2u);
      EXPECT_EQ(Queued()[1].title, VARNPopupManager::Localized("ID_NO_DIAMONDS_TITLE"));
      // The text names what is missing: 250 - 249 = 1.
      EXPECT_NE(Queued()[1].body.find('1'), std::string::npos) << Queued()[1].body;
      EXPECT_EQ(shared->Diamonds(), 249);
      EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::DamageBonus), 3);
      EXPECT_EQ(detail->skillsPopupController->lastSelectedSkillPassive, S::HealthPointsBonus);
    }
    // A passive reset sends no such event, whether it was paid or refused; the heroes' reset does
    // when it has a price.
    EXPECT_TRUE(analytics.Named("reset_skill_points").empty());
    CloseAll();
  }
}

TEST_F(SkillDetailTest, TheHeroesResetIsFreeAndAtOnceUnlessPriced) {
  struct Case {
    const char* price;
    int32_t diamonds;
    bool asks;
  } const cases[] = {{nullptr, 5, false}, {"100", 100, true}};
  // The roster lists Archer before Mage: the party's first class.
  SetParty({EnumClass::Mage, EnumClass::Archer});
  // The unpriced case has to come first, as the price set for the second stays in the remote
  // values from then on.
  for (const Case& c : cases) {
    if (c.price) remote.remote["_GAME_RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS"] = c.price;
    // One point on a passive skill and one on the Mage's, so the reset can be seen to take the
    // hero's point and leave the other.
    Allocate(R"({"0":1,"4":1})", 0);
    shared->SetDiamonds(c.diamonds, "test");
    analytics.Clear();
    SkillDetail* detail = OpenOn(Tab::Characters, S::SpecialAttack1Mage);
    ASSERT_NE(detail, nullptr);
    detail->buttonResetSkills->SimulateClick();
    // With a price the reset waits for the confirmation, charges the diamonds and reports the
    // purchase. Without one the click resets at once, with no popup and no event.
    if (c.asks) {
      ASSERT_EQ(Queued().size(), 1u);
      ASSERT_NE(Queued()[0].confirmation, nullptr);
      EXPECT_NE(Queued()[0].body.find("<color=#7CF068FF>100</color>"), std::string::npos);
      Queued()[0].confirmation->confirmationAction();
      const auto* event = analytics.Last("reset_skill_points");
      ASSERT_NE(event, nullptr);
      EXPECT_EQ(Property(event, "price"), "100");
      EXPECT_EQ(Property(event, "currency"), "Diamonds");
      EXPECT_EQ(shared->Diamonds(), 0);
    } else {
      EXPECT_TRUE(Queued().empty());
      EXPECT_TRUE(analytics.Named("reset_skill_points").empty());
      EXPECT_EQ(shared->Diamonds(), 5);
    }
    EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::SpecialAttack1Mage), 0);
    EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(S::DamageBonus), 1) << "passive points stay";
    // Just the Mage's point comes back.
    EXPECT_EQ(SharedManager::skillPoints(), 1);
    // The Mage's skill was picked, yet the selection moves to the first skill of the party's first
    // class in roster order.
    EXPECT_EQ(detail->skillsPopupController->lastSelectedSkillCharacters, S::SpecialAttack1Archer);
    EXPECT_TRUE(detail->skillsPopupController->isDirty) << "the refunded levels are saved as the screen closes";
    CloseAll();
  }
}

}  // namespace
}  // namespace Quenthal::SkillsScreenTests
