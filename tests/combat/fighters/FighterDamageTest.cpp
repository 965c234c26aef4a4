// A fighter taking hits and healing: the fight's damage rules on one hit,
// immunity to the first hits, the block, the world boss's and immortal
// fighters' rescue, the real-time damage record and dodge message, the hurt
// voice's counter and chances, life steal and the combo timer.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/GeneralFormat.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/CharacterVoicesController.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/rig/SkeletonController.h"
#include "config/NeighbourSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;

// Bare fighters start a test with this much health, so later sums count down from 5000: a 400 hit
// leaves 4600, and a tenth of the maximum is 500.
constexpr float kMaxHP = 5000;

// Fixture shared by the tests below: it makes bare fighters, lets a test set the few fields a rule
// depends on, then reads health, flags and the last text shown. The game type, mode and
// matchmaking flag are static members of GameManager, so a test that changes them partway or runs
// several rows has to set them again itself.
class FighterDamage : public Testing::FighterFromRecord {
 protected:
  void SetUp() override {
    FighterFromRecord::SetUp();
    // The base fixture is set up first, then a GameManager component is added to an object of its
    // own. The raw pointer is only borrowed: nothing in the fixture deletes it.
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  }

  CharacterBase* Fighter(float x, bool isEnemy, EnumClass type = EnumClass::WeaponShield) {
    return Bare(x, isEnemy, type, kMaxHP);
  }
  // The share is the part taken away, not the part kept: 0.5 turns a hit of 1000 into 500.
  static void Reduction(CharacterBase* f, float share) {
    f->IS_FORCED_DAMAGE_REDUCTION = true;
    f->FORCED_DAMAGE_REDUCTION = share;
  }
  // Measures from the starting health, so it is right only for fighters whose HP began at kMaxHP.
  // HP below zero would give more than 5000.
  static float Lost(const CharacterBase* f) { return kMaxHP - f->HP; }
  // A new object on each call, so a test can add lines for one fighter without changing another's.
  // With a single clip in each list, a clip roll of 0 picks a known name.
  static std::shared_ptr<CharacterVoicesController> Voices() {
    auto voices = std::make_shared<CharacterVoicesController>();
    voices->hurt = {"hurt_line"};
    voices->attack = {"attack_line"};
    return voices;
  }

  // Stands in for remote settings, held as text under their keys. A row writes a key to override a
  // rule, and clearing the map drops the overrides of earlier rows.
  Testing::RemoteParametersFake remote;
  // Null until SetUp has run. Tests whose rules need to know both sides fill in Player and Enemy
  // on it.
  GameManager* fight = nullptr;
};

TEST_F(FighterDamage, OneHitCostsWhatTheFightsRulesLeave) {
  struct Case {
    const char* name;
    float damage;
    // A plain function pointer is enough because the lambdas in the table capture nothing; what
    // they change is passed in.
    void (*set)(CharacterBase& target, Testing::RemoteParametersFake& remote);
    float lost;
  };
  // The first two rows pin the minimum: a hit of 0 or of -5 still costs 1. The next two show that
  // each side has its own cap, since the target here is on the player's side and the opponent's
  // cap of 300 leaves its 1000 untouched.
  const Case cases[] = {
      {"no damage", 0, [](CharacterBase&, Testing::RemoteParametersFake&) {}, 1},
      {"negative damage", -5, [](CharacterBase&, Testing::RemoteParametersFake&) {}, 1},
      {"above the player's cap", 1000,
       [](CharacterBase&, Testing::RemoteParametersFake& r) { r.remote["_GAME_PLAYER_MAX_GOT_DAMAGE"] = "300"; }, 300},
      {"the computer's cap is its own", 1000,
       [](CharacterBase&, Testing::RemoteParametersFake& r) { r.remote["_GAME_OPPONENT_MAX_GOT_DAMAGE"] = "300"; },
       1000},
      {"a fraction is rounded down", 10.9f, [](CharacterBase&, Testing::RemoteParametersFake&) {}, 10},
      {"sumo without reduction", 1000,
       [](CharacterBase&, Testing::RemoteParametersFake&) {
         GameManager::CurrentGameType = GameType::SpecialGameEvent;
         GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
       },
       1},
      {"sumo with half reduction still costs one", 1000,
       [](CharacterBase& t, Testing::RemoteParametersFake&) {
         // Half of one would round down to zero, yet the minimum of one still holds when a
         // reduction is added to the sumo rule.
         GameManager::CurrentGameType = GameType::SpecialGameEvent;
         GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
         Reduction(&t, 0.5f);
       },
       1},
      {"clan raid boss of level 850", 1000,
       [](CharacterBase& t, Testing::RemoteParametersFake&) {
         // Needs both the raid game type and the boss flag on the target. The level of 850 comes
         // from the neighbour entry set up below the table, and the hit drops from 1000 to 900.
         GameManager::CurrentGameType = GameType::RaidBoss;
         t.IsBoss = true;
       },
       900},
      {"quick-match rule", 1000,
       [](CharacterBase&, Testing::RemoteParametersFake&) {
         // The game type and the matchmaking flag are set together, and the hit is halved. The
         // next row keeps both and changes only the remote switch, so the difference between 500
         // and 1000 is down to that switch.
         GameManager::CurrentGameType = GameType::QuickMatch;
         GameManager::IsMatchmakingGame = true;
       },
       500},
      {"quick-match rule switched off", 1000,
       [](CharacterBase&, Testing::RemoteParametersFake& r) {
         GameManager::CurrentGameType = GameType::QuickMatch;
         GameManager::IsMatchmakingGame = true;
         r.remote["_GAME_PATH_OF_GODS_USE_SPECIAL_RULE"] = "0";
       },
       1000},
      {"weakened", 1000, [](CharacterBase& t, Testing::RemoteParametersFake&) { t.IsWeakened = true; }, 1100},
      {"weak against the attacker's class", 1000,
       [](CharacterBase& t, Testing::RemoteParametersFake&) { t.weakAgainstClasses[EnumClass::Archer] = 2; }, 2000},
      {"fury", 1000,
       [](CharacterBase& t, Testing::RemoteParametersFake&) {
         // The extra share is added to one: 1000 * (1 + 0.2) = 1200.
         t.IsWhileFury = true;
         t.Skill_Fury_DamageReceived = 0.2f;
       },
       1200},
      {"received damage factor", 1000,
       [](CharacterBase& t, Testing::RemoteParametersFake&) { t.Skeleton->ReceivedDamageFactor = 0.5f; }, 500},
  };
  // A local that must stay alive through the whole loop, since the raid row asks for the level
  // while its hit is worked out.
  NeighbourEntry<int32_t()> raidLevel(FighterNeighbours::ClanRaidBossLevel, [] { return 850; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows change static state, so each one starts again from a plain arena fight with no remote
    // overrides. The special event type is left as the sumo rows set it; later rows expect full
    // damage because the game type no longer selects it.
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::IsMatchmakingGame = false;
    remote.remote.clear();
    // The attacker is an archer so that the row with a class weakness finds its entry; the other
    // rows do not depend on the class.
    CharacterBase* attacker = Fighter(300, true, EnumClass::Archer);
    CharacterBase* target = Fighter(0, false);
    // Runs after the fighters exist, because some rows change the target itself, and before the
    // hit that reads those settings.
    c.set(*target, remote);
    target->GotDamage(attacker, c.damage);
    EXPECT_FLOAT_EQ(Lost(target), c.lost);
    // Both fighters are new, so their running totals equal this one hit. Health, both totals and
    // the number on screen must agree on the final amount, not on the raw damage.
    EXPECT_FLOAT_EQ(target->char_damage_received, c.lost);
    EXPECT_FLOAT_EQ(attacker->char_damage_dealt, c.lost);
    EXPECT_EQ(target->Skeleton->damageDisplay->LastShown().text, VARNExtensions::KiloFormat(c.lost));
    // Removes both fighters so that the next row's pair is alone in the scene.
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
  }
}

TEST_F(FighterDamage, ABasicBlowDealsItsShareAndIsCriticalAtOrBelowTheChance) {
  struct Case {
    const char* name;
    float roll;
    bool forceNoCritical;
    bool critical;
    float damage;
  };
  // Share 0.5 of damage 200; critical chance 0.3 at three times the damage.
  const Case cases[] = {
      {"above the chance", 0.31f, false, false, 100},
      {"at the chance", 0.3f, false, true, 300},
      {"below the chance, no critical allowed", 0.1f, true, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rolls = std::make_shared<Engine::ScriptedRandom>();
    Engine::ScopedRandomSource scripted(rolls);
    // Exactly one roll is supplied, and the check on pending values below proves that it was used.
    rolls->PushValue(c.roll);
    CharacterBase* fighter = Fighter(0, false);
    // Share and forced damage multiply to 200 * 0.5 = 100, and a critical hit triples that to 300.
    // Forcing the damage keeps the fighter's other figures out of the sum.
    fighter->Stats->PercentDamagePerAttack[static_cast<size_t>(EnumAttackType::AttackChain2)] = 0.5f;
    fighter->Stats->baseCriticalHitChance = 0.3f;
    fighter->Stats->baseCriticalHitDamage = 3;
    fighter->IS_FORCED_DAMAGE = true;
    fighter->FORCED_DAMAGE = 200;
    // Starts as the opposite of the expected answer, so the check passes only if RandomDamage
    // really writes its output argument.
    bool critical = !c.critical;
    EXPECT_FLOAT_EQ(fighter->RandomDamage(EnumAttackType::AttackChain2, critical, c.forceNoCritical), c.damage);
    EXPECT_EQ(critical, c.critical);
    // The roll is drawn even when no critical may come of it.
    EXPECT_EQ(rolls->PendingValues(), 0u);
    Engine::Object::Destroy(fighter->GetGameObject());
  }
}

TEST_F(FighterDamage, TheFirstHitsAreIgnoredWhileImmune) {
  CharacterBase* attacker = Fighter(300, true);
  CharacterBase* target = Fighter(0, false);
  // Two hits are to be ignored, so the loop below lands two and the third, after it, must cost its
  // full 100.
  target->E_ImmuneToHits = 2;
  for (int hit = 1; hit <= 2; ++hit) {
    target->GotDamage(attacker, 100);
    EXPECT_FLOAT_EQ(target->HP, kMaxHP) << hit;
    const DamageDisplayController::Shown& shown = target->Skeleton->damageDisplay->LastShown();
    // The key in the running language (the key itself without one).
    EXPECT_EQ(shown.text, VARNPopupManager::Localized("ID_IMMUNE"));
    EXPECT_EQ(shown.colour, (Engine::Color{1, 0, 1, 1}));
    EXPECT_FLOAT_EQ(shown.time, 0.5f);
    EXPECT_FLOAT_EQ(shown.delay, 0.6f);
  }
  // The counter goes up with each ignored hit and has now reached the limit, which is why the next
  // hit gets through.
  EXPECT_EQ(target->FORCED_IMMUNE_TO_HITS_RECEIVED, 2);
  target->GotDamage(attacker, 100);
  EXPECT_FLOAT_EQ(Lost(target), 100);

  // Competitive fights count the forced number instead.
  GameManager::CurrentGameType = GameType::Competitive;
  CharacterBase* forced = Fighter(0, false);
  // The fighter's own 5 would swallow both hits below. With the forced 1 only the first is
  // ignored, so a loss of 100 shows which number was used.
  forced->E_ImmuneToHits = 5;
  forced->IS_FORCED_IMMUNE_TO_HITS = true;
  forced->FORCED_IMMUNE_TO_HITS = 1;
  forced->GotDamage(attacker, 100);
  forced->GotDamage(attacker, 100);
  EXPECT_FLOAT_EQ(Lost(forced), 100);
}

TEST_F(FighterDamage, ABlockHoldsFromTheFrontAndBreaksFromBehind) {
  struct Case {
    const char* name;
    // The target stands at 0 and faces towards positive x, so an attacker at 300 is in front and
    // one at -300 is behind.
    float attackerX;
    bool bypass;
    float lost;
    bool stillBlocking;
  };
  // Half reduction, then 15 % of what is left through the shield.
  const Case cases[] = {
      {"from the front", 300, false, 75, true},
      {"from behind", -300, false, 500, false},
      {"bypassing from the front", 300, true, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* attacker = Fighter(c.attackerX, true);
    CharacterBase* target = Fighter(0, false);
    Reduction(target, 0.5f);
    target->Skeleton->IsWhileBlock = true;
    target->GotDamage(attacker, 1000, {.bypassBlock = c.bypass});
    EXPECT_FLOAT_EQ(Lost(target), c.lost);
    EXPECT_EQ(target->Skeleton->IsWhileBlock, c.stillBlocking);
    // The knock-back ends in the guard it was taken in.
    host.SetFrameTime(0.1f);
    // Half a second of frames lets the knock-back play out: it must neither drop a guard that held
    // nor bring back one that broke.
    for (int frame = 0; frame < 5; ++frame) host.Step();
    EXPECT_EQ(target->Skeleton->IsWhileBlock, c.stillBlocking);
    // Blood shows only on an open guard.
    EXPECT_EQ(target->Skeleton->damageDisplay->LastShown().blood, !c.stillBlocking);
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
  }
}

TEST_F(FighterDamage, AWorldBossAndAnImmortalFighterAreHealedInsteadOfDying) {
  GameManager::CurrentGameType = GameType::WorldBoss;
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* boss = Fighter(0, true);
  boss->IsBoss = true;
  // Set as well as IsBoss: the rescue in this test is expected for a boss whose skeleton is marked
  // as the world boss.
  boss->Skeleton->isWorldBoss = true;
  // Declared before the entry that captures it by reference, so it outlives the callback.
  float counted = 0;
  NeighbourEntry<void(float)> count(FighterNeighbours::WorldBossGotDamage,
                                            [&counted](float damage) { counted += damage; });
  // Takes exactly all the health. The full 5000 must be reported to the counter even though the
  // boss ends at full health again, so HP alone would not show the hit.
  boss->GotDamage(hero, kMaxHP);
  EXPECT_FLOAT_EQ(counted, kMaxHP);
  EXPECT_FLOAT_EQ(boss->HP, kMaxHP);
  EXPECT_FALSE(boss->Skeleton->IsWhileDying);

  GameManager::CurrentGameType = GameType::ArenaBattle;
  CharacterBase* immortal = Fighter(0, false);
  immortal->IsCheatImmortal = true;
  immortal->GotDamage(boss, kMaxHP);
  EXPECT_FLOAT_EQ(immortal->HP, kMaxHP);

  // Anyone else dies of it.
  CharacterBase* mortal = Fighter(0, false);
  // Ten more than the fighter has, yet HP ends at 0 and not at -10: a real death stops at zero.
  mortal->GotDamage(boss, kMaxHP + 10);
  EXPECT_FLOAT_EQ(mortal->HP, 0);
  EXPECT_TRUE(mortal->Skeleton->IsWhileDying);
}

TEST_F(FighterDamage, TheFirstFightsImmortalHeroWaitsForTheMentorBeforeStandingUp) {
  // The first fight is over, the fights-and-inventory lesson is not.
  Testing::TutorialProgressFake tutorial(false, true);
  CharacterBase* hero = Fighter(0, false);
  CharacterBase* enemy = Fighter(300, true);
  fight->Player = hero;
  fight->Enemy = enemy;
  hero->IsCheatImmortal = true;
  // Keeps the callback handed to the mentor instead of running it, so the test can look at the
  // hero while he is down and then decide when he gets up.
  std::function<void()> standUp;
  NeighbourEntry<void(std::function<void()>)> mentor(FighterNeighbours::TutorialHealMentor,
                                                     [&standUp](std::function<void()> done) { standUp = done; });
  hero->GotDamage(enemy, kMaxHP + 50);
  // The overshoot stays visible here: 5000 - 5050 = -50. The hero is neither healed nor dying
  // until the callback runs, cannot be hit again meanwhile, and both sides lose their controls.
  EXPECT_FLOAT_EQ(hero->HP, -50);
  EXPECT_FALSE(hero->Skeleton->IsWhileDying);
  EXPECT_FALSE(hero->Skeleton->isVulnerable);
  EXPECT_TRUE(hero->Skeleton->PreventStandAutomatically);
  EXPECT_FALSE(hero->isControlsAvailable);
  EXPECT_FALSE(enemy->isControlsAvailable);
  // Stops the test here if no callback arrived, because calling an empty std::function throws.
  ASSERT_TRUE(standUp);
  standUp();
  // Only being above zero is required, so the exact amount healed is left open.
  EXPECT_GT(hero->HP, 0);
  EXPECT_TRUE(hero->Skeleton->isVulnerable);
  EXPECT_TRUE(hero->isControlsAvailable);
  EXPECT_TRUE(enemy->isControlsAvailable);
}

TEST_F(FighterDamage, RealTimeHitsOfTheLocalPlayerAreReducedAndSent) {
  Testing::RecordingConnection room;
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  CharacterBase* player = Fighter(-300, false);
  CharacterBase* enemy = Fighter(250, true);
  fight->Player = player;
  fight->Enemy = enemy;
  // The record ends with where the sender's own fighter stands.
  const std::string position = Engine::FloatToText(player->Position().x) + ";" + Engine::FloatToText(player->Position().y);

  // The remote opponent's locally computed hit does nothing.
  player->GotDamage(enemy, 1000);
  EXPECT_FLOAT_EQ(player->HP, kMaxHP);
  EXPECT_TRUE(room.sent.empty());

  // The options set here differ from the defaults so that they can be found in the text. The 1000
  // is cut to 400 before it is taken off and sent.
  enemy->GotDamage(player, 1000, {.isCritical = true, .direction = -1, .xVelocityMultiplier = 1.5f});
  EXPECT_FLOAT_EQ(Lost(enemy), 400);
  // An assertion and not an expectation, because back() on an empty list is undefined.
  ASSERT_EQ(room.sent.size(), 1u);
  const Testing::RecordingConnection::SentMessage& record = room.sent.back();
  EXPECT_EQ(record.id, 12);
  EXPECT_EQ(record.targets, NetworkTargets::Others);
  // The first field is the reduced damage, the second the critical flag, the fifth the direction
  // -1 and the eighth the multiplier 1.5. After the first @ comes the target's health left, 5000 -
  // 400 = 4600, then the position. Order and spelling matter, since the whole text is compared.
  EXPECT_EQ(record.text,
            "400;True;FFFFFFFF;False;-1;True;True;1.5;1;True;False;True;False;False;False;False;True;False;False;0"
            "@4600@" + position);

  // The peer's own record costs what it says, without the reduction.
  player->GotDamage(enemy, 1000, {.isFromRealTimePlayer = true});
  // The count of messages stays at one: a hit that came from the peer is applied but not sent
  // back.
  EXPECT_FLOAT_EQ(Lost(player), 1000);
  EXPECT_EQ(room.sent.size(), 1u);


  // A dying fighter loses nothing more but still reports the hit as it came.
  enemy->Skeleton->IsWhileDying = true;
  enemy->GotDamage(player, 1000, {.doHurtAnimation = false});
  EXPECT_FLOAT_EQ(Lost(enemy), 400);
  ASSERT_EQ(room.sent.size(), 2u);
  // The prefix is 39 characters long and covers the first seven fields. It shows the unreduced
  // 1000, and the sixth field is now False because the hurt animation was switched off.
  EXPECT_EQ(room.sent.back().text.substr(0, 39), "1000;False;FFFFFFFF;False;1;False;True;");
  enemy->Skeleton->IsWhileDying = false;

  enemy->Dodge(player);
  ASSERT_EQ(room.sent.size(), 3u);
  EXPECT_EQ(room.sent.back().id, 16);
  EXPECT_EQ(room.sent.back().text, "");
  // The remote side's dodge is not sent back.
  player->Dodge(enemy);
  EXPECT_EQ(room.sent.size(), 3u);
}

TEST_F(FighterDamage, ADodgeShowsItsTextAndEndsTheInvulnerabilityLater) {
  // Listens although no real-time mode is set, to prove at the end that a dodge in an ordinary
  // fight sends nothing.
  Testing::RecordingConnection room;
  CharacterBase* attacker = Fighter(300, true);
  CharacterBase* target = Fighter(0, false);
  target->Dodge(attacker);
  const DamageDisplayController::Shown& shown = target->Skeleton->damageDisplay->LastShown();
  EXPECT_EQ(shown.text, VARNPopupManager::Localized("ID_DODGE"));
  EXPECT_EQ(shown.colour, Engine::Color::yellow());
  EXPECT_FALSE(target->Skeleton->isVulnerable);
  host.SetFrameTime(0.1f);
  // Still invulnerable after 0.3 seconds and vulnerable again by 0.5, so the test fixes a window
  // for the end and not an exact moment.
  for (int frame = 0; frame < 3; ++frame) host.Step();
  EXPECT_FALSE(target->Skeleton->isVulnerable);
  for (int frame = 0; frame < 2; ++frame) host.Step();
  EXPECT_TRUE(target->Skeleton->isVulnerable);
  EXPECT_TRUE(room.sent.empty());
}

TEST_F(FighterDamage, TheHurtVoiceWaitsASilentHitThenSpeaksByChanceAndSurelyOnTheFourth) {
  struct Case {
    const char* name;
    bool strong;
    // Chance rolls and clip rolls come from the same list in the order they are drawn, so a wrong
    // order or an extra draw shifts every later answer.
    std::initializer_list<int32_t> rolls;
    // Which of the hits speak.
    std::vector<bool> speaks;
  };
  // In the first row hit 1 draws nothing, hit 2 draws 19, which is below 20, and then 0 for its
  // clip. Speaking restarts the count, so hit 3 is silent without a draw. In the third row 99
  // fails twice and hit 4 speaks with only a clip roll. Strong hits use 50 as their limit, so 49
  // speaks and 50 does not.
  const Case cases[] = {
      {"second hit below the chance", false, {19, 0}, {false, true, false}},
      {"second at the chance, third below", false, {20, 19, 0}, {false, false, true, false}},
      {"none by chance: the fourth surely", false, {99, 99, 0}, {false, false, false, true, false}},
      {"strong hits speak below half", true, {49, 0}, {false, true, false}},
      {"strong hits at half stay silent", true, {50, 99, 0}, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rolls = std::make_shared<Engine::ScriptedRandom>();
    // Voices draw from the presentation stream, so the script has to be installed for that kind;
    // the critical-hit test uses the default one.
    Engine::ScopedRandomSource scripted(rolls, Engine::RandomStreamKind::Presentation);
    // Each chance draws one integer; a line that plays draws its clip.
    rolls->PushInts(c.rolls);
    CharacterBase* fighter = Fighter(0, false);
    fighter->characterAudioController = Voices();
    for (size_t hit = 0; hit < c.speaks.size(); ++hit) {
      // Emptied before each hit, otherwise a clip from an earlier hit would count as speaking.
      fighter->voiceAudioClip.clear();
      fighter->PlayVoice(CharacterBase::EnumCharacterVoices::HURT, c.strong);
      EXPECT_EQ(!fighter->voiceAudioClip.empty(), c.speaks[hit]) << "hit " << hit + 1;
    }
    EXPECT_EQ(rolls->PendingInts(), 0u);
    Engine::Object::Destroy(fighter->GetGameObject());
  }
}

TEST_F(FighterDamage, AttackAndShowForceLinesFollowTheirRolls) {
  auto rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scripted(rolls, Engine::RandomStreamKind::Presentation);
  CharacterBase* player = Fighter(-300, false);
  CharacterBase* enemy = Fighter(300, true);
  fight->Player = player;
  fight->Enemy = enemy;
  for (CharacterBase* f : {player, enemy}) {
    auto voices = Voices();
    voices->show_force_1 = {"force_a"};
    voices->show_force_2 = {"force_b"};
    f->characterAudioController = voices;
    f->Skeleton->SkeletonType = EnumSkeleton::OrcMale;
  }
  // The first attack draws 10 and stays silent; the second draws 9 and speaks, with 0 choosing its
  // clip.
  rolls->PushInts({10, 9, 0});
  player->PlayVoice(CharacterBase::EnumCharacterVoices::ATTACK, false);
  EXPECT_TRUE(player->voiceAudioClip.empty());
  player->PlayVoice(CharacterBase::EnumCharacterVoices::ATTACK, false);
  EXPECT_EQ(player->voiceAudioClip, "attack_line");

  // Same bodies: the first speaker draws its group again while the other has
  // none, and the second takes the other group than the first.
  rolls->PushInts({0, 1, 0});
  player->PlayVoice(CharacterBase::EnumCharacterVoices::SHOW_FORCE, false);
  EXPECT_EQ(player->showForce_AudioGroup, 1);
  EXPECT_EQ(player->voiceAudioClip, "force_b");
  // The enemy also draws 1, but the player already holds that group, so it is given 0 and speaks
  // from show_force_1.
  rolls->PushInts({1, 0});
  enemy->PlayVoice(CharacterBase::EnumCharacterVoices::SHOW_FORCE, false);
  EXPECT_EQ(enemy->showForce_AudioGroup, 0);
  EXPECT_EQ(enemy->voiceAudioClip, "force_a");
}

TEST_F(FighterDamage, HealingIsCappedAndLifeStealHealsTheAttacker) {
  CharacterBase* attacker = Fighter(300, false);
  CharacterBase* target = Fighter(0, true);
  // Lowered so that there is room to heal; at full health the life steal would not show.
  attacker->HP = 1000;
  attacker->IS_FORCED_LIFESTEAL = true;
  attacker->FORCED_LIFESTEAL = 0.5f;
  // Half of 400 gives back 200, so HP goes from 1000 to 1200.
  target->GotDamage(attacker, 400);
  EXPECT_FLOAT_EQ(attacker->HP, 1200);
  // At most a tenth of max HP per hit.
  target->GotDamage(attacker, 4000);
  EXPECT_FLOAT_EQ(attacker->HP, 1200 + kMaxHP * 0.1f);

  // Healing of less than one point changes nothing, while the large one after it stops at the
  // maximum.
  attacker->GotHealing(0.5f);
  EXPECT_FLOAT_EQ(attacker->HP, 1200 + kMaxHP * 0.1f);
  attacker->GotHealing(10000);
  EXPECT_FLOAT_EQ(attacker->HP, kMaxHP);
  EXPECT_TRUE(attacker->Skeleton->damageDisplay->LastShown().healing);

  // An enemy in a special event never heals.
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  target->GotHealing(100);
  // The target is on the enemy side and has lost 400 + 4000, so it stays at 600.
  EXPECT_FLOAT_EQ(target->HP, kMaxHP - 4400);
}

TEST_F(FighterDamage, AComboOnAnEnemyEndsOneSecondAfterItsLastHit) {
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* enemy = Fighter(300, true);
  enemy->GotDamage(hero, 10);
  EXPECT_TRUE(enemy->isWhileReceivingComboChain);
  EXPECT_EQ(enemy->GotHitsCounterForAI, 1);
  // A quarter is exact in binary, so four steps add up to exactly one second. The combo is still
  // running at that point and ends only on the fifth step, once the time is past one second.
  host.SetFrameTime(0.25f);
  for (int frame = 0; frame < 4; ++frame) {
    host.Step();
    // The test calls the timer itself after each step, so that the step's frame time is the one it
    // adds.
    enemy->updateComboCounterTimer();
  }
  EXPECT_TRUE(enemy->isWhileReceivingComboChain);
  host.Step();
  enemy->updateComboCounterTimer();
  EXPECT_FALSE(enemy->isWhileReceivingComboChain);
  EXPECT_FLOAT_EQ(enemy->timeSinceLastHit, 0);
  // A hit on the hero counts for the computer only under auto battle.
  hero->GotDamage(enemy, 10);
  EXPECT_EQ(hero->GotHitsCounterForAI, 0);
  EXPECT_FALSE(hero->isWhileReceivingComboChain);
}

}  // namespace
