/*
 * Checks the skill points from save entry to bonus: SkillsManager reads a JSON object keyed by
 * skill index, keeps the counts in skillPointsAdded, derives skillBonus from them and writes the
 * entry back only on a save. Spending and resetting move points between those counts and the free
 * balance in SharedManager. A count of -1 marks a locked skill, and much of the code checks that
 * it is never taken for a debt. Tests load an entry first, since counts and bonuses are filled by
 * loading, and compare the saved text character by character.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/popups/SystemPopups.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Skills.h"
#include "balance/skills/SkillsManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "game/StatePopups.h"
#include "screens/chests/ChestManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/inventory/SkillsPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StandInRecorders.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using S = EnumSkills;

// The save entry written by hand: points by skill index, the rest 0.
std::string Entry(std::initializer_list<std::pair<int, int>> points, int members = 43) {
  // The text has to match the manager's output exactly: indexes ascending, no spaces, zeros
  // written out. A smaller members value imitates an entry from before the later skills existed;
  // points for an index beyond it are dropped.
  std::string text = "{";
  for (int i = 0; i < members; ++i) {
    int value = 0;
    for (auto [index, p] : points)
      if (index == i) value = p;
    // The inner parentheses make the right-hand side a std::string first. Without them the comma
    // and the quote would be two character pointers, which cannot be added.
    text += (i ? "," : "") + ("\"" + std::to_string(i) + "\":" + std::to_string(value));
  }
  return text + "}";
}

class SkillPoints : public Testing::CloudSaveFixture {
 protected:
  // The core is started before the managers are added, because loading, saving and the free
  // balance go through it. The recording chest manager counts refreshes, so a test can tell which
  // upgrades reach the chests.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    Engine::GameObject* object = Engine::GameObject::Create("Managers");
    manager = object->AddComponent<SkillsManager>();
    popups = object->AddComponent<VARNPopupManager>();
    // The no-internet popup reaches the popup manager as the game wires it.
    Quenthal::RegisterStatePopups();
    chests = object->AddComponent<Testing::RecordingChestManager>();
  }
  void TearDown() override {
    CloudSaveFixture::TearDown();
  }

  // An absent entry reads as empty text, so the same check covers both "never written" and
  // "cleared".
  static std::string Saved() { return VARNSaveLoadManager::Instance().GetStringFromCore(SkillsManager::SaveKey, ""); }
  static void Save(const std::string& text) {
    VARNSaveLoadManager::Instance().SetStringFromCore(SkillsManager::SaveKey, text);
  }
  // Goes through the stored text as a real start does. Loading may refund points to the free
  // balance, so whether SetFree is called before or after Load decides if that refund is seen.
  void Load(const std::string& text) {
    Save(text);
    manager->LoadSkillPoints();
  }
  static int Free() { return SharedManager::skillPoints(); }
  static void SetFree(int points) { SharedManager::SetskillPoints(points); }
  // Title and body of a queued information or confirmation request.
  static std::pair<std::string, std::string> Texts(const PopupAction& request) {
    if (const auto* info = request.ArgumentsAs<InformationPopupRequest>()) return {info->title, info->body};
    if (const auto* confirm = request.ArgumentsAs<ConfirmationPopupRequest>()) return {confirm->title, confirm->body};
    return {};
  }
  // Titles of the queued popups.
  std::vector<std::string> QueuedTitles() const {
    std::vector<std::string> titles;
    for (const PopupAction& request : popups->Queue()) titles.push_back(Texts(request).first);
    return titles;
  }

  Testing::RemoteParametersFake remote;
  SkillsManager* manager = nullptr;
  VARNPopupManager* popups = nullptr;
  Testing::RecordingChestManager* chests = nullptr;
};

// ---- Loading and saving ---------------------------------------------------------------

TEST_F(SkillPoints, NoEntryGivesEverySkillZeroAndTheBonusesOfZero) {
  manager->LoadSkillPoints();
  // All 43 skills must be present even with nothing saved, because other code looks them up with
  // at(), which throws on a missing key.
  ASSERT_EQ(manager->skillPointsAdded.size(), 43u);
  ASSERT_EQ(manager->skillBonus.size(), 43u);
  for (const auto& [skill, points] : manager->skillPointsAdded) EXPECT_EQ(points, 0) << EnumName(skill);
  for (const auto& [skill, bonus] : manager->skillBonus) EXPECT_EQ(bonus, 0) << EnumName(skill);
  EXPECT_EQ(Saved(), "") << "loading alone writes nothing";
}

TEST_F(SkillPoints, SaveWritesEveryIndexInOrderWithoutSpaces) {
  // Loading comes first so that the object to be written holds every index; the two edits then hit
  // the first and the last one, 0 and 42.
  manager->LoadSkillPoints();
  manager->skillPointsAdded[S::DamageBonus] = 3;
  manager->skillPointsAdded[S::SpecialAttack2Shinobi] = 1;
  manager->SaveSkillPoints();
  EXPECT_EQ(Saved(), Entry({{0, 3}, {42, 1}}));
  EXPECT_EQ(Saved().substr(0, 16), R"({"0":3,"1":0,"2")");
}

TEST_F(SkillPoints, AnOlderEntryGainsTheSkillsItLacks) {
  // Only indexes 0 to 39 are in the text. The missing three are added while loading, both to the
  // counts and to the object kept for writing, so the next save is complete without any special
  // step.
  Load(Entry({{0, 3}, {39, 2}}, 40));
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::DamageBonus), 3);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::EventHP), 0);
  EXPECT_EQ(manager->skillPointsAddedForSerialize.Size(), 43u);
  EXPECT_TRUE(manager->skillPointsAddedForSerialize.Has("42"));
  // Three points on this skill are two levels, priced 1 and 2, and each level is worth 5.
  EXPECT_EQ(manager->skillBonus.at(S::DamageBonus), 10);
  manager->SaveSkillPoints();
  EXPECT_EQ(Saved(), Entry({{0, 3}, {39, 2}}));
}

TEST_F(SkillPoints, MembersAreReadByNameAndOddOnesKept) {
  // Out of order, one as text, one missing by name, one the game does not know.
  Testing::LogCapture log;
  // The "7" in quotes is accepted as the number 7, while "four" cannot be read and counts as 0.
  std::string text = R"({"1":"7","0":2,"x":5,"4":"four")";
  for (int i = 5; i < 43; ++i) text += ",\"" + std::to_string(i) + "\":0";
  text += "}";  // "2" and "3" missing
  Load(text);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::DamageBonus), 2);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::HealthPointsBonus), 7);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::SpecialAttack1Warrior), 0);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::SpecialAttack1Mage), 0);
  EXPECT_TRUE(log.Contains("not a whole number")) << "the text \"four\" is reported";
  manager->SaveSkillPoints();
  const std::string saved = Saved();
  // The loaded order survives the save, as does the unknown "x", so data the game does not know is
  // not lost. The accepted text is written back as a plain number.
  EXPECT_EQ(saved.substr(0, 28), R"({"1":7,"0":2,"x":5,"4":0,"5")");
  // Members that were missing are appended after the last one read, not sorted into place.
  EXPECT_NE(saved.find(R"("42":0,"2":0,"3":0})"), std::string::npos) << saved;
}

TEST_F(SkillPoints, AnEntryThatIsNoObjectReadsAsZeroWithAnError) {
  // An array, a text cut off in the middle and a bare number: valid JSON or not, anything but an
  // object takes the same path. The next save then replaces it with a full entry of zeros.
  for (const char* text : {"[1,2,3]", "{\"0\":", "17"}) {
    Testing::LogCapture log;
    Load(text);
    ASSERT_EQ(manager->skillPointsAdded.size(), 43u) << text;
    EXPECT_EQ(manager->GetUseSkillPoints(), 0) << text;
    EXPECT_TRUE(log.Contains("not an object")) << text;
    manager->SaveSkillPoints();
    EXPECT_EQ(Saved(), Entry({})) << text;
  }
}

// These two skills cost 10 points a level, so only multiples of 10 buy anything: 25 keeps 20 and
// returns 5, and 7 keeps nothing. A locked -1 must stay out of this sum, or it would change the
// balance.
TEST_F(SkillPoints, PercentagePointsOffThePriceGoBackToTheFreeBalance) {
  struct Case {
    const char* fix;  // "_GAME_FIX_SKILLS"; "" for the default
    int saved, kept, refunded;
  } const cases[] = {
      {"", 25, 20, 5}, {"", 20, 20, 0}, {"false", 25, 25, 0}, {"", -1, -1, 0}, {"", 7, 0, 7},
  };
  for (const Case& c : cases) {
    remote.remote[SkillsManager::FixSkillsKey] = c.fix;
    // Set before loading, because the refund happens inside Load.
    SetFree(100);
    Load(Entry({{21, c.saved}, {22, c.saved}}));
    EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::PercentageDamageBonus), c.kept) << c.saved << c.fix;
    EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::PercentageHealthPointsBonus), c.kept) << c.saved << c.fix;
    // Skills 21 and 22 hold the same count, so the refund arrives twice: with 25 saved the balance
    // ends at 100 + 2 * 5 = 110.
    EXPECT_EQ(Free(), 100 + 2 * c.refunded) << c.saved << c.fix;
    EXPECT_EQ(Saved(), Entry({{21, c.saved}, {22, c.saved}})) << "the entry waits for the next save";
  }
}

// ---- Sums, bonuses and the fighter skill types ------------------------------------------

TEST_F(SkillPoints, SumsLeaveLockedSkillsOutButTheUseCountAddsThem) {
  // The active skills hold 3 + 2 and the passive ones 5, with the locked life steal skipped in
  // both sums. GetUseSkillPoints adds the -1 as it stands and so gives 9 instead of 10; the two
  // totals are not interchangeable.
  manager->CreateDefaultSkills();
  manager->skillPointsAdded[S::SpecialAttack1Warrior] = 3;
  manager->skillPointsAdded[S::SpecialAttack2Shinobi] = 2;
  manager->skillPointsAdded[S::DamageBonus] = 5;
  manager->skillPointsAdded[S::LifeSteal] = -1;
  EXPECT_EQ(manager->GetSkillPointsSpentActive(), 5);
  EXPECT_EQ(manager->GetSkillPointsSpentPassive(), 5);
  EXPECT_EQ(manager->GetSkillPointsSpentCumulative(), 10);
  EXPECT_EQ(manager->GetUseSkillPoints(), 9);
}

TEST_F(SkillPoints, BonusesByFighterSkillTypeAndClass) {
  // Three points in life steal, 30 in percentage damage and 6 in damage, which buy 2, 3 and 3
  // levels: 1 + 2 = 3, 3 * 10 = 30 and 1 + 2 + 3 = 6.
  Load(Entry({{10, 3}, {21, 30}, {0, 6}}));
  EXPECT_EQ(manager->GetSkillBonus(S::PercentageDamageBonus), 30.0f);
  EXPECT_EQ(manager->GetSkillBonus(EnumSkillType::IncreasedDamage, EnumClass::Reaper), 30.0f);
  EXPECT_EQ(manager->GetSkillBonus(EnumSkillType::DamageBonus, EnumClass::Archer), 15.0f);
  // Life steal belongs to the mage.
  EXPECT_EQ(manager->GetSkillBonus(EnumSkillType::LifeSteal, EnumClass::Mage),
            manager->GetSkillBonus(S::LifeSteal));
  // Asking with a class filters by it: the points are there, but an archer gets nothing from them.
  EXPECT_EQ(manager->GetSkillBonus(S::LifeSteal, EnumClass::Archer), 0.0f);
  EXPECT_EQ(manager->GetSkillBonus(EnumSkillType::IncreasedSpearLength, EnumClass::Spearman), 0.0f);

  // The map holds levels, not points or bonuses, and lists only skills that have some. It isn't
  // filtered by class: the mage's life steal appears for another class too.
  const auto levels = manager->GetAllSkills(EnumClass::WeaponShield);
  EXPECT_EQ(levels.at(EnumSkillType::LifeSteal), 2);
  EXPECT_EQ(levels.at(EnumSkillType::IncreasedDamage), 3);
  EXPECT_EQ(levels.at(EnumSkillType::DamageBonus), 3);
  EXPECT_EQ(levels.size(), 3u);
}

TEST_F(SkillPoints, SkillTypesAndSkillsTranslateBothWays) {
  int mapped = 0;
  for (int t = 0; t < static_cast<int>(EnumSkillType::Count); ++t) {
    const auto type = static_cast<EnumSkillType>(t);
    const EnumSkills skill = SkillsManager::TranslateEnumSkillType(type);
    // Count is the answer for "no counterpart" in both directions, so callers must test for it
    // before using the result as a skill.
    if (skill == S::Count) continue;
    ++mapped;
    EXPECT_EQ(SkillsManager::TranslateEnumSkills(skill), type) << EnumName(type);
  }
  // Without this number the loop would also pass if every type were skipped. It has to change when
  // a pair is added to the translation.
  EXPECT_EQ(mapped, 16);
  EXPECT_EQ(SkillsManager::TranslateEnumSkillType(EnumSkillType::IncreasedHealth), S::PercentageHealthPointsBonus);
  EXPECT_EQ(SkillsManager::TranslateEnumSkills(S::GoodSeller), EnumSkillType::Count);
}

// ---- Spending -----------------------------------------------------------------------------

TEST_F(SkillPoints, AnUpgradeSpendsThePriceOfTheLevelReachedAndSaves) {
  // Only the price of the level named is taken, not the sum of the levels before it: going
  // straight to level 2 of the damage skill spends 2, not 1 + 2.
  struct Case {
    S skill;
    int level, spent;
    bool refreshesChests;
  } const cases[] = {
      {S::DamageBonus, 2, 2, false},
      {S::PercentageDamageBonus, 7, 10, false},
      {S::BigChestsChance, 1, 1, true},
      {S::ExtraRefillTokens, 1, 2500, true},
  };
  for (const Case& c : cases) {
    manager->LoadSkillPoints();
    // Enough for the dearest case, the 2500 of the refill tokens.
    SetFree(3000);
    // The recorder counts over all the cases, so each one compares with the number it started
    // from.
    const int refreshes = chests->refreshes;
    // Cleared right before the upgrade, so that a mark left by an earlier step cannot satisfy the
    // check below.
    SharedManager::characterSaveDirty = false;
    manager->UpgradeSkillToNextLevel(c.skill, c.level);
    EXPECT_EQ(Free(), 3000 - c.spent) << EnumName(c.skill);
    EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(c.skill), c.spent) << EnumName(c.skill);
    EXPECT_EQ(manager->skillBonus.at(c.skill),
              GMCalculator::Skills::Instance()->GetSkillBonusByPoints(c.skill, c.spent));
    EXPECT_EQ(chests->refreshes - refreshes, c.refreshesChests ? 1 : 0) << EnumName(c.skill);
    EXPECT_TRUE(SharedManager::characterSaveDirty);
    EXPECT_EQ(Saved(), Entry({{static_cast<int>(c.skill), c.spent}})) << EnumName(c.skill);
    // Empties the entry so that the next case loads zeros; otherwise its expected text would also
    // need the points spent here.
    Save("");
  }
}

// ---- Resets -------------------------------------------------------------------------------

TEST_F(SkillPoints, ResetsRefundTheirGroupAndKeepTheOther) {
  // Skills 0 and 21 are passive, 2 is active and 10 is locked. The full reset returns 5 + 3 + 30 =
  // 38 and takes nothing off for the -1, but sets that skill to 0; the group resets leave it
  // locked. The endless one returns just the 30 of the percentage skill and does not redraw the
  // screen.
  struct Case {
    void (*reset)(SkillsManager&);
    int refund;
    std::string saved;
    bool redraws;
  } const cases[] = {
      {[](SkillsManager& m) { m.ResetSkillPoints(); }, 38, Entry({}), true},
      {[](SkillsManager& m) { m.ResetSkillPointsActive(); }, 3, Entry({{0, 5}, {10, -1}, {21, 30}}), true},
      {[](SkillsManager& m) { m.ResetSkillPointsPassive(); }, 35, Entry({{2, 3}, {10, -1}}), true},
      {[](SkillsManager& m) { m.ResetSkillPointsEndless(); }, 30, Entry({{0, 5}, {2, 3}, {10, -1}}), false},
  };
  Engine::GameObject::Create("SkillsScreen")->AddComponent<SkillsPopupController>();
  int redraws = 0;
  SkillsPopupController::refreshAllSkills.Add([&] { ++redraws; });
  for (const Case& c : cases) {
    Load(Entry({{0, 5}, {2, 3}, {10, -1}, {21, 30}}));
    // Starting from 1 and not 0 shows that a refund is added to the balance and doesn't overwrite
    // it.
    SetFree(1);
    // Any value other than -1 will do: each reset must put the remembered total back to -1.
    manager->allSkillPointsFromLevels = 7;
    const int redrawsBefore = redraws;
    c.reset(*manager);
    EXPECT_EQ(Free(), 1 + c.refund) << c.saved;
    EXPECT_EQ(Saved(), c.saved);
    EXPECT_EQ(redraws - redrawsBefore, c.redraws ? 1 : 0) << c.saved;
    EXPECT_EQ(manager->allSkillPointsFromLevels, -1) << c.saved;
    // Bonuses are stored apart from the points, so a reset that forgot to recompute them would
    // leave old bonuses in effect. Every skill is compared, not just those reset.
    for (const auto& [skill, bonus] : manager->skillBonus)
      EXPECT_EQ(bonus, GMCalculator::Skills::Instance()->GetSkillBonusByPoints(
                           skill, manager->GetSkillPointsSpentOnSkill(skill)))
          << EnumName(skill);
  }
}

// Adding up the counts blindly would refund 19 and set the locked skill to 0, which would open it
// for nothing.
TEST_F(SkillPoints, TheEndlessResetLeavesALockedCountAlone) {
  Load(Entry({{21, -1}, {22, 20}}));
  SetFree(0);
  manager->ResetSkillPointsEndless();
  EXPECT_EQ(Free(), 20);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::PercentageDamageBonus), -1);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::PercentageHealthPointsBonus), 0);
}

TEST_F(SkillPoints, GroupClearsRefundNothingAndUnlocksFollowTheTable) {
  Load(Entry({{0, 5}, {2, 3}, {8, -1}, {12, -1}}));
  SetFree(0);
  // The plain clears differ from the resets above: points vanish without reaching the balance,
  // which is still 0 at the end. Each touches its own group, and a locked passive skill keeps its
  // -1.
  manager->ResetActiveSkills();
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::SpecialAttack1Warrior), 0);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::DamageBonus), 5);
  manager->ResetPassiveSkills();
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::DamageBonus), 0);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::BigChestsChance), -1);
  EXPECT_EQ(Free(), 0);

  // Reward level 10 and 10 passive points open the big-chest skill, not the
  // level-20 chest timer.
  Quenthal::Testing::SetRewardLevel(10);
  // Written straight into the counts, since the clears have left no other passive points. The two
  // locked skills don't lower the sum, so it is exactly the 10 that is needed.
  manager->skillPointsAdded[S::DamageBonus] = 10;
  manager->CheckAllIfCanBeUpgraded();
  // Unlocking turns -1 into 0: the skill can now be upgraded but holds no points yet.
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::BigChestsChance), 0);
  EXPECT_EQ(manager->GetSkillPointsSpentOnSkill(S::NormalChestOpenTimeReduction), -1);
}

}  // namespace
}  // namespace Quenthal
