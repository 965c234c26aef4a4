// The colosseum's perks on the fight's hero, the perk choice screen, and a
// run's perk choice in a fight scene: the waiting opponent, the camera and
// the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/EnemyController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextMesh.h"
#include "game/content/FightCameraContent.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/PerksPopupController.h"
#include "tests/support/FightSceneServices.h"
#include "tests/support/FightTestScene.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using Colosseum = CompetitiveGameplayManager;
using P = EnumPerkType;

// Each case drives a colosseum run against one hero whose forced max HP and damage are both 100,
// so a percentage perk can be read straight off the stats. A pick reaches the hero either through
// Pick, which calls the run's AddPerk directly, or through the perk screen that ShownPerks opens
// and waits for. Perk caps can be overridden in services.remote.remote, which a case does before
// the pick or offer that has to see them. The run's counters and seed live in statics, so the
// run-wide state is reset at both ends of a case.
class ColosseumPerks : public ::testing::Test {
 protected:
  ColosseumPerks() {
    Engine::RunWideState::Reset();
    managers = Testing::BuildFightTestScene(host);
    back = managers->GetComponent<VARNBackButtonManager>();
    popups = VARNPopupManager::Instance();
    fight = Testing::AddFightTestManager(host);
    // The fight's own start (and its first perk choice) stays out of these cases.
    fight->SetEnabled(false);
    GameManager::CurrentGameType = GameType::Competitive;
    hero = Testing::AddFightTestFighter(*fight, -175, false, EnumSkeleton::HumanMale);
    hero->IS_FORCED_MAX_HP = hero->IS_FORCED_DAMAGE = true;
    hero->FORCED_MAX_HP = 100;
    hero->FORCED_DAMAGE = 100;
    hero->ResetForcedStats(true);
    hero->HP = 100;
    run = Engine::GameObject::Create("Colosseum")->AddComponent<Colosseum>();
    // Offers are drawn from seeded numbers, so a fixed seed makes the offers counted in these
    // cases the same on each execution.
    Colosseum::SetupSeed(4, 0);
  }
  ~ColosseumPerks() override { Engine::RunWideState::Reset(); }

  // AddPerk is called without asking IsPerkApplicable first, so picking more often than the cap
  // allows shows that AddPerk keeps the cap by itself.
  void Pick(P perk, int times = 1) {
    for (int i = 0; i < times; ++i) run->AddPerk(perk);
  }
  // The perk screen as a run opens it, shown and free to pick.
  PerksPopupController* ShownPerks() {
    // Opening takes several frames, so the host is stepped until the screen exists, has unlocked
    // its buttons and has finished its show animation. The bound of 600 frames at 1/60 s gives it
    // ten seconds, after which the expectation below fails instead of the loop hanging.
    popups->ShowPerksPopup();
    for (int frame = 0; frame < 600; ++frame) {
      host.Step();
      const PerksPopupController* perks = PerksPopupController::Instance();
      if (perks && !perks->lockedButtons && perks->ReferencedPopup && perks->ReferencedPopup->IsShowFinished) break;
    }
    // The instance is read again because the pointer in the loop is const and scoped to one pass.
    // It can still be null here, which is why callers assert the result before using it.
    PerksPopupController* perks = PerksPopupController::Instance();
    EXPECT_TRUE(perks && !perks->lockedButtons);
    return perks;
  }
  // A label handle that is not set reads as an empty text, so callers can compare texts without a
  // null check.
  static std::string Text(const Engine::Handle<PerksPopupController::Label>& label) {
    return label ? label->TextMesh()->Text() : "";
  }

  // Members are destroyed in reverse order, so the host outlives the services declared after it;
  // the raw pointers below own nothing.
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::FightSceneServices services;
  Engine::GameObject* managers = nullptr;
  VARNBackButtonManager* back = nullptr;
  VARNPopupManager* popups = nullptr;
  GameManager* fight = nullptr;
  CharacterBase* hero = nullptr;
  Colosseum* run = nullptr;
};

TEST_F(ColosseumPerks, APickRaisesItsStatByItsValueWithinItsCap) {
  // One Damage pick is worth 0.3 and picks add up: three give 0.9, and the forced damage of 100
  // becomes 100 * 1.9 = 190.
  Pick(P::Damage);
  EXPECT_FLOAT_EQ(hero->FORCED_DAMAGE_INCREASED_PERCENT, 0.3f);
  Pick(P::Damage, 2);
  EXPECT_FLOAT_EQ(hero->FORCED_DAMAGE_INCREASED_PERCENT, 0.9f);
  EXPECT_FLOAT_EQ(hero->Damage(), 190);

  // The hero keeps the HP it was missing.
  hero->HP = 50;
  // Max HP rises by 30% from 100 to 130, and the current HP rises by the same 30 points from 50 to
  // 80, so 50 HP are still missing.
  Pick(P::HP);
  EXPECT_FLOAT_EQ(hero->MaxHP(), 130);
  EXPECT_FLOAT_EQ(hero->HP, 80);

  hero->FORCED_HEAL_AFTER_KILL = 0.18f;
  // A heal pick is worth 0.05, which would lead from 0.18 to 0.23; the cap cuts it to 0.2, and a
  // perk at its cap is no longer applicable.
  Pick(P::HealAfterKill);
  EXPECT_FLOAT_EQ(hero->FORCED_HEAL_AFTER_KILL, 0.2f);
  EXPECT_FALSE(run->IsPerkApplicable(P::HealAfterKill));

  // Counts add 1 whatever their value reads, up to the cap.
  hero->Skeleton->Type = EnumClass::Archer;
  // The hero is an archer by now, so the refusal below comes from the cap of 2, reached on the
  // second of three picks, and not from a melee class.
  Pick(P::Multishot, 3);
  EXPECT_EQ(hero->FORCED_MULTISHOT, 2);
  EXPECT_TRUE(hero->IS_FORCED_MULTISHOT);
  EXPECT_FALSE(run->IsPerkApplicable(P::Multishot));
  Pick(P::Rage, 2);
  EXPECT_EQ(hero->FORCED_RAGE, 1);
  // A remote cap beyond an int's range clamps rather than overflowing.
  services.remote.remote["_GAME_PERK_RAGE_MAX"] = "-1e20";
  // The new cap takes effect on the next pick, even though it lies below the rage already held:
  // the stat drops from 1 to the cap, which is first brought into the int range.
  Pick(P::Rage);
  EXPECT_EQ(hero->FORCED_RAGE, std::numeric_limits<int32_t>::min());
  // Nothing is expected of these two picks except that they return. Count is also the value that
  // fills an empty slot of an offer.
  Pick(P::Count);
  Pick(P::RandomEnchantment);
}

TEST_F(ColosseumPerks, ASkillLevelUpRaisesTheSkillsWithPointsAndStopsAtItsCap) {
  // The three entries cover the cases of a level-up: 2 points become 3, -1 goes straight to 1
  // without stopping at 0, and a skill with 0 points gains nothing.
  hero->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{
      {EnumSkillType::A_Fury, 2}, {EnumSkillType::A_Heal, -1}, {EnumSkillType::A_Pull, 0}};
  Pick(P::SkillLevelUp);
  const std::map<EnumSkillType, int32_t> raised{
      {EnumSkillType::A_Fury, 3}, {EnumSkillType::A_Heal, 1}, {EnumSkillType::A_Pull, 0}};
  EXPECT_EQ(*hero->SkillsDistributedPoints, raised);
  EXPECT_EQ(hero->FORCED_SKILL_LEVEL_UP, 1);
  // The counter is set to the cap of 3 by hand, so the next pick must leave both the counter and
  // the points of each skill alone.
  hero->FORCED_SKILL_LEVEL_UP = 3;
  Pick(P::SkillLevelUp);
  EXPECT_EQ(*hero->SkillsDistributedPoints, raised) << "at the cap nothing changes";
  EXPECT_EQ(hero->FORCED_SKILL_LEVEL_UP, 3);
  EXPECT_FALSE(run->IsPerkApplicable(P::SkillLevelUp));
}

TEST_F(ColosseumPerks, AnEnchantmentPickRaisesItsLevelByOneAndPlaysItsAura) {
  // The level goes up by 1 although the perk's value is 2, as the text at the end shows; the value
  // is for display, not the step added to the stat.
  Pick(P::EnchantmentFire);
  EXPECT_EQ(hero->FORCED_ENCHANTMENT_FIRE, 1);
  EXPECT_TRUE(hero->IS_FORCED_ENCHANTMENT_FIRE);
  EXPECT_EQ(hero->Skeleton->currentAura.count(EffectAura::EnumAura::Fire), 1u);
  Pick(P::EnchantmentIce);
  EXPECT_EQ(hero->FORCED_ENCHANTMENT_ICE, 1);
  EXPECT_EQ(hero->Skeleton->currentAura.count(EffectAura::EnumAura::Ice), 1u);
  EXPECT_EQ(hero->Skeleton->currentAura.count(EffectAura::EnumAura::Fire), 1u) << "both auras stand";
  EXPECT_EQ(PerksPopupController::PerkValueText(P::EnchantmentFire), "+2") << "the screen shows the value";
}

TEST_F(ColosseumPerks, OfferIdsMapToPerksAndAMeleeHeroIsNeverOfferedMultishot) {
  struct Case {
    int32_t id;
    P perk;
  };
  // Id 22 is a second id for Damage beside 0, while 25 and -1 lie outside the known ids on either
  // side and map to Count.
  for (const Case& c : {Case{0, P::Damage}, Case{13, P::HealAfterKill}, Case{21, P::Rage}, Case{22, P::Damage},
                        Case{23, P::HP}, Case{24, P::AttackSpeed}, Case{25, P::Count}, Case{-1, P::Count}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Colosseum::IdToItemStat(c.id), c.perk);
  }
  std::map<P, int> offered;
  // Nothing is picked between the offers, so no perk reaches its cap on the way. The three perks
  // of an offer must differ even though two drawn ids can mean the same perk.
  for (int offer = 0; offer < 200; ++offer) {
    const std::vector<P> perks = run->GetRandomPerks();
    ASSERT_EQ(perks.size(), 3u);
    ASSERT_TRUE(perks[0] != perks[1] && perks[1] != perks[2] && perks[0] != perks[2]);
    for (P perk : perks) ++offered[perk];
  }
  // count() is used for the absent perks because operator[] would insert the key it looks for.
  EXPECT_EQ(offered.count(P::Multishot), 0u);
  EXPECT_EQ(offered.count(P::Count), 0u);
  EXPECT_GT(offered[P::Damage], offered[P::Rage]) << "two ids offer Damage";

  // The same seed offers the same perks.
  Colosseum::SetupSeed(4, 0);
  // Seeding again also rewinds the position in the numbers, so both offers start from the same
  // draw despite the 200 made before.
  const std::vector<P> first = run->GetRandomPerks();
  Colosseum::SetupSeed(4, 0);
  EXPECT_EQ(run->GetRandomPerks(), first);
}

TEST_F(ColosseumPerks, AnOfferWithFewerThanThreeOpenPerksEndsWithEmptySlots) {
  // A cap of 0 closes a perk whose stat is still 0.
  for (const auto& row : {"DMG", "HP", "REGEN", "MSPEED", "DODGE", "SLOW", "CD", "STUN", "LIFESTEAL", "BLEED",
                          "ASPEED", "DREDUCTION", "IMMOBILITY", "HEAL_AFTER_KILL", "SKILL_LVL_UP", "MULTISHOT",
                          "IMMUNE_TO_HITS", "ENCHANTMENT_ICE", "ENCHANTMENT_FIRE", "ENCHANTMENT_POISON",
                          "ENCHANTMENT_LIGHTNING", "RAGE"})
    services.remote.remote[std::string("_GAME_PERK_") + row + "_MAX"] = "0";
  // This has to follow the loop, which has just written "0" under the same key. Damage is then the
  // one perk left open, and its second id must not put it into the offer twice.
  services.remote.remote["_GAME_PERK_DMG_MAX"] = "1";
  Testing::LogCapture log;
  EXPECT_EQ(run->GetRandomPerks(), (std::vector<P>{P::Damage, P::Count, P::Count}));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

  // The screen shows the empty slots as nothing, and their pick does nothing.
  PerksPopupController* perks = ShownPerks();
  ASSERT_TRUE(perks);
  EXPECT_FALSE(perks->spritePerk2->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(perks->valuePerk3), "");
  // The slot holds Count, so the pick must leave the hero as he was; the damage share is checked
  // because Damage is the perk in the neighbouring slot.
  perks->PickPerk2();
  EXPECT_FLOAT_EQ(hero->FORCED_DAMAGE_INCREASED_PERCENT, 0);
}

TEST_F(ColosseumPerks, TheScreenAppliesOnePickForADoubleTapAndKeepsTheHealAcrossTheFullStats) {
  // The victories are set before the screen opens, because the heal is shown only once there is a
  // victory; the perks then stand at PerksWithHealX beside it.
  Colosseum::WIN = 3;
  PerksPopupController* perks = ShownPerks();
  ASSERT_TRUE(perks);
  EXPECT_TRUE(perks->healContainer->ActiveSelf());
  EXPECT_FLOAT_EQ(perks->perks->GetTransform()->LocalPosition().x, PerksPopupController::PerksWithHealX);
  EXPECT_EQ(Text(perks->namePerk1).empty(), false);

  // The full stats cover both the heal and the perks. Hiding them must bring the heal back as it
  // was before, which the next case checks for a heal that was hidden.
  perks->ShowFullStats();
  EXPECT_TRUE(perks->fullStatsContainer->ActiveSelf());
  EXPECT_FALSE(perks->healContainer->ActiveSelf());
  EXPECT_FALSE(perks->perks->ActiveSelf());
  perks->HideFullStats();
  EXPECT_TRUE(perks->healContainer->ActiveSelf()) << "it was shown";

  Testing::LogCapture log;
  // All three clicks arrive without a frame between them, so the screen has to lock itself within
  // the first click and not when its hide animation starts. Perk picks and heals are counted
  // together, since one choice allows one of them.
  perks->buttonPerk1->OnClick.Raise();
  perks->buttonPerk1->OnClick.Raise();
  perks->buttonHeal->OnClick.Raise();
  size_t picks = 0;
  for (const auto& line : log.Lines())
    if (line.message.rfind("Perks: picked", 0) == 0 || line.message == "Perks: healed") ++picks;
  EXPECT_EQ(picks, 1u);
}

TEST_F(ColosseumPerks, TheFullStatsHideAHealThatWasNotShown) {
  // With no victory the heal starts hidden, so returning from the full stats must not simply
  // switch it on.
  Colosseum::WIN = 0;
  PerksPopupController* perks = ShownPerks();
  ASSERT_TRUE(perks);
  EXPECT_FALSE(perks->healContainer->ActiveSelf()) << "no heal before a victory";
  perks->ShowFullStats();
  perks->HideFullStats();
  EXPECT_FALSE(perks->healContainer->ActiveSelf());
  EXPECT_TRUE(perks->perks->ActiveSelf());
}

TEST_F(ColosseumPerks, TheFullStatsReadTheSharesInYellowOrGreyAndLeaveTheRageOut) {
  // The 0.3 share alone gives 100 * 1.3 = 130. At 50 of 100 HP the rage adds more to Damage(), and
  // DamageWithoutRage has to leave that part out while the hero's rage reads 1 again afterwards.
  hero->FORCED_DAMAGE_INCREASED_PERCENT = 0.3f;
  hero->FORCED_RAGE = 1;
  hero->IS_FORCED_RAGE = true;
  hero->HP = 50;
  hero->FORCED_HEAL_AFTER_KILL = 0.2f;
  EXPECT_GT(hero->Damage(), 130) << "the rage bonus at half HP";
  EXPECT_FLOAT_EQ(PerksPopupController::DamageWithoutRage(*hero), 130);
  EXPECT_EQ(hero->FORCED_RAGE, 1);

  PerksPopupController* perks = ShownPerks();
  ASSERT_TRUE(perks);
  perks->ShowFullStats();
  // perkPercent is indexed by the perk's enum value. A share above 0 is yellow and a share of 0 is
  // grey, and a share at its cap, here 0.2, carries a text in brackets.
  const auto& damage = perks->perkPercent[static_cast<size_t>(P::Damage)];
  const auto& dodge = perks->perkPercent[static_cast<size_t>(P::DodgeChance)];
  const auto& healAfterKill = perks->perkPercent[static_cast<size_t>(P::HealAfterKill)];
  EXPECT_NE(Text(damage).find(" +30%"), std::string::npos) << Text(damage);
  EXPECT_EQ(damage->Color(), PerksPopupController::Yellow);
  EXPECT_NE(Text(dodge).find(" +0%"), std::string::npos) << Text(dodge);
  EXPECT_EQ(dodge->Color(), PerksPopupController::Grey);
  EXPECT_NE(Text(healAfterKill).find("(") , std::string::npos) << "at its cap: " << Text(healAfterKill);
  EXPECT_EQ(perks->currentDmg->LocalizedStringKey(), "ID_CURRENT_DAMAGE");
  EXPECT_EQ(perks->currentDmg->Parameters(), std::vector<std::string>{"130"});
  EXPECT_EQ(PerksPopupController::PerkValueText(P::DodgeChance), "+5%");
  EXPECT_EQ(PerksPopupController::PerkValueText(P::Damage), "+30%");
}

TEST_F(ColosseumPerks, DuringTheChoiceTheNextOpponentWaitsShieldedAndAllComesBackAtTheHide) {
  BuildFightCamera(*fight);
  CameraFollowController* follow = GamePlayCameraManager::Instance()->CameraFollowScript.Get();
  // The camera starts out following, so both its stop during the choice and its return after the
  // hide are visible changes.
  follow->IsActive = true;
  // The one just beaten, and the template of the chain's opponents: the
  // fourth of them is the next, prepared as the fight prepares it.
  CharacterBase* beaten = Testing::AddFightTestFighter(*fight, 175, true, EnumSkeleton::HumanMale);
  const Engine::JsonValue record =
      Engine::JsonReader::Parse(Engine::Resources::LoadText(EnemyController::EnemyRecordPath(1, true)).value_or("{}"))
          .value;
  ASSERT_TRUE(record.IsObject());
  // The run takes opponents by index from this array, so the fourth, index 3, must exist after
  // three victories.
  GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  for (int id = 0; id < 4; ++id) GameManager::ForcedEnemiesJSON.Append(record);
  hero->IS_FORCED_HEAL_AFTER_KILL = true;
  hero->FORCED_HEAL_AFTER_KILL = 0.2f;
  hero->HP = 50;
  hero->FORCED_IMMUNE_TO_HITS_RECEIVED = 2;
  auto* skill = hero->Skeleton->GetGameObject()->AddComponent<SkillController>();
  // A cooldown of 60 s is far longer than the few seconds stepped here, so a timer at 0 in the end
  // can only come from a reset.
  skill->Skill_CD = skill->Skill_CD_Timer = 60;
  hero->Skeleton->Skills[EnumSkillType::A_Fury] = skill;

  // The victory count is set before the death is reported, because the death handler decides by it
  // whether a choice follows. The heal after kill then gives 20% of 100 HP, from 50 to 70.
  FighterNeighbours::CompetitiveSetValue(3);
  FighterNeighbours::CompetitiveOnEnemyDie(beaten);
  EXPECT_FLOAT_EQ(hero->HP, 70) << "heal after kill";
  EXPECT_EQ(hero->FORCED_IMMUNE_TO_HITS_RECEIVED, 0);
  // The next opponent comes one second after the death and the screen 0.1 s later, so 1.05 s falls
  // between the two.
  host.StepSeconds(1.05f);
  CharacterBase* opponent = fight->Enemy.Get();
  ASSERT_NE(opponent, beaten) << "the next opponent came";
  ASSERT_NE(opponent, nullptr);
  EXPECT_FALSE(beaten->Skeleton->IsProtectedByShield) << "only the one who came waits";
  EXPECT_TRUE(opponent->Skeleton->IsProtectedByShield);
  EXPECT_FALSE(opponent->isControlsAvailable);
  EXPECT_FALSE(opponent->GoIntoScreen);
  EXPECT_FALSE(follow->IsActive);
  host.StepSeconds(1.5f);
  PerksPopupController* perks = PerksPopupController::Instance();
  ASSERT_TRUE(perks && perks->isPerksPopupActive);
  EXPECT_TRUE(back->isLocked());
  EXPECT_TRUE(FighterNeighbours::PerksPopupActive());

  // Healing fills the hero from 70 to his max HP. The opponent, camera and back key are released
  // when the screen hides, so time is stepped before they are checked.
  perks->PickHeal();
  host.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(hero->HP, hero->MaxHP());
  EXPECT_FALSE(opponent->Skeleton->IsProtectedByShield);
  EXPECT_TRUE(opponent->isControlsAvailable);
  EXPECT_TRUE(opponent->GoIntoScreen);
  EXPECT_TRUE(follow->IsActive);
  EXPECT_FALSE(back->isLocked());
  EXPECT_FALSE(FighterNeighbours::PerksPopupActive());
  EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 0) << "the hero's skills are ready";
}

// The fight reaches the run only through its slots: the real manager
// answers them at a fight's start, at a starting perk and at the result.
TEST_F(ColosseumPerks, TheFightsSlotsReachTheRunsStartItsPerksAndItsScore) {
  Engine::GameObject* container = Engine::GameObject::Create("WinsContainer");
  container->AddComponent<Engine::TextMesh>();
  run->container = container;
  run->winsCounter = container->AddComponent<Orvandel::Localization::LocalizedTextMesh>();
  container->SetActive(false);
  // Values other than 0 are set first, so the zeros after CompetitiveInit show that a fight's
  // start really clears them.
  Colosseum::WIN = 4;
  Colosseum::enemyId = 5;
  // The slots are callables that can be empty; they are asserted first because calling an empty
  // one would end the test with an exception or a crash.
  ASSERT_TRUE(FightNeighbours::CompetitiveInit);
  FightNeighbours::CompetitiveInit();
  EXPECT_EQ(Colosseum::WIN, 0);
  EXPECT_EQ(Colosseum::enemyId, 0);
  EXPECT_TRUE(container->ActiveSelf()) << "the counter shows";
  EXPECT_EQ(run->winsCounter->LocalizedStringKey(), Colosseum::WinsKey);
  EXPECT_EQ(run->winsCounter->Parameters(), std::vector<std::string>{"0"});

  // The fight's starting heal after kill, twice for most classes.
  hero->IS_FORCED_HEAL_AFTER_KILL = false;
  hero->FORCED_HEAL_AFTER_KILL = 0;
  // Two picks of 0.05 give 0.10, and the pick itself has to switch on the forced flag that was
  // cleared above.
  for (int i = 0; i < 2; ++i) FightNeighbours::CompetitiveAddPerk(P::HealAfterKill);
  EXPECT_TRUE(hero->IS_FORCED_HEAL_AFTER_KILL);
  EXPECT_FLOAT_EQ(hero->FORCED_HEAL_AFTER_KILL, 0.10f);

  Testing::LogCapture log;
  ASSERT_TRUE(FightResultNeighbours::CompetitiveReportScore);
  // The victories are still 0 from the start above, so the report stops at its first condition and
  // says so in the log.
  FightResultNeighbours::CompetitiveReportScore();
  EXPECT_TRUE(log.Contains("Colosseum: no victory, no score"));
}

}  // namespace
}  // namespace Quenthal
