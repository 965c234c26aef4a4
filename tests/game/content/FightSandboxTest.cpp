// The fight scene on its own: its arena, its gravity and the sandbox's two
// fighters in auto battle, the auto-battle key handing the hero to the
// keyboard, two keyboard runs with one seed and one input script moving the
// fighters the same way frame by frame, the hero's attack key reaching the
// opponent, the fight's end in the log, and two computer
// fights with one seed played alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/ai/AIDifficulty.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/StartCounterController.h"
#include "engine/ui/UIItem.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/PlayerController.h"
#include "combat/records/RosterSave.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonWriter.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "game/content/AutoBattleKey.h"
#include "game/content/FightSceneContent.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

// What the fighters' stats read in a game without a network: the remote
// settings at their defaults, and the game's scene manager, which they ask
// whether they stand in a fight. Made after the test host.
struct GameServices {
  Testing::RemoteParametersFake remote;
  GameServices() {
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    managers->AddComponent<VARNScenesManager>();
    Engine::GameObject::DontDestroyOnLoad(managers);
  }
};

// The fight's start (its pre-fight wait, the poses and the countdown), in
// which the fighters' controls are locked.
void WaitForTheFight(Engine::TestHost& host) {
  EXPECT_TRUE(host.RunUntil(
      [] {
        const GameManager* fight = GameManager::Instance();
        return fight && fight->IsGameStarted();
      },
      600));
}

class FightSandbox : public ::testing::Test {
 protected:
  FightSandbox() {
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
  ~FightSandbox() override { Engine::RunWideState::Reset(); }
};

TEST_F(FightSandbox, TheFightSceneHasItsArenaAndTwoFightersFromTheSandbox) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::LogCapture log;
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  // On its own the scene takes the sandbox as its request: a story arena
  // fight on the sandbox's level against the sandbox's opponent, the
  // sandbox's hero fielded from a roster lent to the run (the save's stays
  // as it was), which the fight's set-up takes on its first frame.
  EXPECT_EQ(GameManager::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_EQ(GameManager::CurrentGameType, GameType::ArenaBattle);
  EXPECT_FALSE(GameManager::IsRealTimePvP());
  EXPECT_FALSE(GameManager::ForcedPlayerJSON.IsObject());
  ASSERT_EQ(GameManager::ForcedEnemiesJSON.Size(), 1u);
  EXPECT_EQ((*GameManager::ForcedEnemiesJSON.At(0))["Name"].AsString(), "Sandbox Orc");
  ASSERT_TRUE(RosterSave::IsLent());
  const std::optional<Engine::JsonValue> roster = RosterSave::Read("test");
  ASSERT_TRUE(roster && roster->Size() == 1);
  EXPECT_EQ((*roster->At(0))["Name"].AsString(), "Sandbox Knight");
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetStringFromCore("Quenthal_Save_AllCharacters", "none"), "none")
      << "the lent roster is never written to the save";
  EXPECT_EQ(SharedManager::Instance() ? SharedManager::Instance()->CurrentArenaLevel() : 1, 1);
  host.Step();
  GameManager* fight = GameManager::Instance();
  ASSERT_NE(fight, nullptr);
  // The arena's boundary objects stand at -1000 and 1000.
  EXPECT_EQ(fight->CharacterLeftBoundary(), -990);
  EXPECT_EQ(fight->CharacterRightBoundary(), 990);
  EXPECT_EQ(Engine::PhysicsWorld::Install(host.GetRuntime()).Gravity().y, SkeletonController::FightGravity());
  EXPECT_FALSE(GameManager::ForcedPlayerJSON.IsObject()) << "the set-up that uses a forced record clears it";
  // What the start needs of the scene is there; the countdown waits hidden.
  EXPECT_TRUE(fight->StartCounter && !fight->StartCounter->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(fight->InputContainer && fight->AttackButton && fight->JumpButton && fight->pauseButton);
  EXPECT_TRUE(fight->realTimePvPWaitingForOpponentContent && fight->realTimePvPCancelButton);
  EXPECT_TRUE(fight->HUDEnemy2Controller && fight->EnvironmentLayer);
  EXPECT_FALSE(fight->IsGameStarted());

  Engine::GameObject* ground = Engine::GameObject::FindWithTag("Ground");
  ASSERT_NE(ground, nullptr);
  auto* box = ground->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsTrigger());
  const Engine::Vector3 at = ground->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.y + box->Center().y + box->Size().y / 2, -105);
  EXPECT_GE(box->Size().x / 2 - std::abs(at.x), 2000);

  CharacterBase* hero = fight->Player.Get();
  CharacterBase* opponent = fight->Enemy.Get();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(opponent, nullptr);
  EXPECT_NE(dynamic_cast<PlayerController*>(hero), nullptr);
  EXPECT_NE(dynamic_cast<EnemyController*>(opponent), nullptr);
  ASSERT_EQ(fight->Players.size(), 1u);
  ASSERT_EQ(fight->Enemies.size(), 1u);
  EXPECT_EQ(fight->Players[0].Get(), hero);
  EXPECT_EQ(fight->Enemies[0].Get(), opponent);
  for (CharacterBase* f : {hero, opponent}) {
    EXPECT_TRUE(f->IsMainCharacter);
    EXPECT_TRUE(f->UpdateClamp);
    auto* body = f->GetGameObject()->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->Constraints() & Engine::RigidbodyConstraints::FreezeRotation);
  }
  EXPECT_TRUE(hero->IsPlayerSide());
  EXPECT_FALSE(opponent->IsPlayerSide());
  EXPECT_TRUE(opponent->IsAI);
  EXPECT_TRUE(opponent->IsEnemy);
  // Both have a computer player, and auto battle drives the hero.
  EXPECT_TRUE(GameManager::SimulateAI);
  EXPECT_NE(hero->FSMController, nullptr);
  EXPECT_NE(opponent->FSMController, nullptr);
  EXPECT_NE(hero->FSMController, opponent->FSMController);
  EXPECT_TRUE(hero->IsPlayerControlledByAI);
  EXPECT_EQ(hero->MyDifficulty, AIDifficulty::VeryHard);
  EXPECT_FALSE(fight->fightEnd);
  EXPECT_LT(hero->GetTransform()->Position().x, opponent->GetTransform()->Position().x);

  // A story opponent takes the level's strength, not the record's stats.
  EXPECT_FALSE(opponent->IS_FORCED_MAX_HP);
  // The fight's hero position is what a real-time peer would be told.
  EXPECT_NE(RealTimeInputController::GetSynchronizationData(), "0;0");
}

// The sandbox's roster is lent to its fight only. The splash's first
// tutorial fight takes the sandbox too: a loan kept past it took every hero
// record the session saved after it (an equip, say), while the hub built its
// heroes from the save and showed the old pieces after each fight.
TEST_F(FightSandbox, TheLentRosterGoesBackWithTheFight) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  GameServices services;
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  host.Step();
  GameManager* fight = GameManager::Instance();
  ASSERT_NE(fight, nullptr);
  ASSERT_TRUE(RosterSave::IsLent());

  Engine::JsonValue roster = Engine::JsonValue::MakeArray();
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  record.Set("Class", "0");
  record.Set("Name", "Saved in the fight");
  roster.Append(std::move(record));
  RosterSave::Write(roster);
  EXPECT_EQ(RosterSave::RawText(), Engine::JsonWriter::Write(roster)) << "the fight writes to the loan";

  const uint64_t writes = RosterSave::Writes();
  Engine::Object::Destroy(fight->GetGameObject());
  host.Step();
  EXPECT_FALSE(RosterSave::IsLent());
  EXPECT_GT(RosterSave::Writes(), writes) << "a kept parse of the loan goes stale";
  EXPECT_EQ(RosterSave::RawText(), VARNSaveLoadManager::Instance().GetStringFromCore(
                                       "Quenthal_Save_AllCharacters", RosterSave::DefaultText()))
      << "the save's roster is read again, as the hub's heroes read it";
}

struct Frame {
  float heroX, heroY, opponentX, opponentY;
  bool operator==(const Frame&) const = default;
};

std::vector<Frame> RunSandbox(int seed, int frames) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  // The hero walks into the opponent's reach: its HP needs the services.
  GameServices services;
  auto keys = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
  Engine::Random::InitState(seed);
  EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  WaitForTheFight(host);
  // The keys take the hero over from the computer.
  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(AutoBattleKey::Key); });
  keys->AddFrames(19);
  keys->AddFrame([](Engine::InputScript& s) { s.PressKey(Engine::KeyCode::D); });
  keys->AddFrames(60);
  keys->AddFrame([](Engine::InputScript& s) {
    s.ReleaseKey(Engine::KeyCode::D);
    s.TapKey(Engine::KeyCode::Space);
  });
  keys->AddFrames(30);
  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(Engine::KeyCode::J); });
  // The sword's swing holds the hero where it stands.
  keys->AddFrames(40);
  keys->AddFrame([](Engine::InputScript& s) { s.PressKey(Engine::KeyCode::LeftArrow); });
  keys->AddFrames(40);
  keys->AddFrame([](Engine::InputScript& s) { s.ReleaseAllKeys(); });

  std::vector<Frame> trace;
  for (int i = 0; i < frames; ++i) {
    host.Step();
    const GameManager* fight = GameManager::Instance();
    const CharacterBase* hero = fight ? fight->Player.Get() : nullptr;
    const CharacterBase* opponent = fight ? fight->Enemy.Get() : nullptr;
    if (!hero || !opponent) {
      ADD_FAILURE() << "no fighters at frame " << i;
      break;
    }
    trace.push_back({hero->X(), hero->Y(), opponent->X(), opponent->Y()});
  }
  Engine::RunWideState::Reset();
  return trace;
}

TEST_F(FightSandbox, TwoRunsWithOneSeedMoveTheFightersAlike) {
  const int frames = 300;
  const std::vector<Frame> first = RunSandbox(1234, frames);
  const std::vector<Frame> second = RunSandbox(1234, frames);
  ASSERT_EQ(first.size(), static_cast<size_t>(frames));
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  // The script walked the hero right, then left.
  EXPECT_GT(first[90].heroX, first[10].heroX);
  EXPECT_LT(first[200].heroX, first[100].heroX);
}

// The skills fights are the sandbox's against a list of opponents in turn,
// who take the field with their class skills; a list that is not there
// leaves the sandbox's own opponent.
TEST_F(FightSandbox, TheSkillsFightsSetTheirListsOpponentsAgainstTheHero) {
  struct Case {
    const char* path;
    std::vector<std::string> names;
    // The first opponent's class and its two skills, when a list is there.
    std::optional<EnumClass> firstClass;
    EnumSkillType skills[2];
  };
  const Case cases[] = {
      {"Fight/skills-1",
       {"Skills Archer", "Skills Mage", "Skills Shinobi"},
       EnumClass::Archer,
       {EnumSkillType::SuperShot, EnumSkillType::JumpBack}},
      {"Fight/skills-2",
       {"Skills Spearman", "Skills Reaper", "Skills Assassin", "Skills Paladin"},
       EnumClass::Spearman,
       {EnumSkillType::Stabs, EnumSkillType::Bash}},
      {"Fight/skills-3",
       {"Skills Hook Orc", "Skills Swarm Mage", "Skills Rain Reaper"},
       EnumClass::WeaponShield,
       {EnumSkillType::Pull, EnumSkillType::Pliers}},
      {"Fight/no-such-list", {"Sandbox Orc"}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    GameServices services;
    UseFightSandboxOpponents(c.path);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    UseFightSandboxOpponents({});
    std::vector<std::string> names;
    for (const Engine::JsonValue& record : GameManager::ForcedEnemiesJSON.Items()) names.push_back(record["Name"].AsString());
    EXPECT_EQ(names, c.names);
    host.Step(2);
    const GameManager* fight = GameManager::Instance();
    ASSERT_NE(fight, nullptr);
    if (c.firstClass) {
      const CharacterBase* first = fight->Enemy.Get();
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->RigClass(), *c.firstClass);
      const SkeletonController* rig = first->Skeleton.Get();
      ASSERT_NE(rig, nullptr);
      EXPECT_TRUE(rig->SkillOf(c.skills[0]) && rig->SkillOf(c.skills[1]));
    }
    Engine::RunWideState::Reset();
  }
}

// The sandbox hero is a knight: the keys walk it up to the opponent,
// swinging, and a sword blow costs the opponent HP.
TEST_F(FightSandbox, TheHerosAttackKeySwingsASwordThatHurtsTheOpponent) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  GameServices services;
  auto keys = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
  Engine::Random::InitState(99);
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  const GameManager* fight = GameManager::Instance();
  ASSERT_TRUE(fight && fight->Enemy && fight->Player);
  CharacterBase* opponent = fight->Enemy.Get();
  const CharacterBase* hero = fight->Player.Get();
  // The opponent waits where it stands: its computer player idles.
  opponent->SetInactiveAI();
  WaitForTheFight(host);
  // The hero's computer player makes its first move as the controls come;
  // the keys take over once it is done.
  host.StepSeconds(0.5);
  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(AutoBattleKey::Key); });
  keys->AddFrames(19);
  host.Step(20);
  const float fullHP = opponent->HP;
  ASSERT_GT(fullHP, 0);
  // Swings as it goes: a blow lands as the sword comes into reach.
  for (int swing = 0; swing < 40 && opponent->HP == fullHP; ++swing) {
    const bool right = opponent->X() > hero->X();
    keys->AddFrame([right](Engine::InputScript& s) {
      s.ReleaseAllKeys();
      s.PressKey(right ? Engine::KeyCode::D : Engine::KeyCode::A);
      s.TapKey(Engine::KeyCode::J);
    });
    keys->AddFrames(14);
    host.Step(15);
  }
  EXPECT_LT(opponent->HP, fullHP);
  EXPECT_GT(opponent->HP, 0);
  Engine::RunWideState::Reset();
}

// ---- the computer on both sides ----

// Six minutes of fight: without the game's services behind the scene the
// story level's opponent is as strong as the hero, and the fight runs long.
constexpr int kFrameLimit = 6 * 60 * 60;

struct Played {
  // The hero's and the opponent's state on every frame.
  std::vector<std::pair<StateID, StateID>> trace;
  std::string winner;
  int64_t endFrame = -1;
};

StateID CurrentState(const CharacterBase* fighter) {
  return fighter && fighter->FSMController ? fighter->FSMController->CurrentStateID() : StateID::NullStateID;
}

Played PlayOut(int seed) {
  Played played;
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    GameServices services;
    Engine::Random::InitState(seed);
    EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    for (int i = 0; i < kFrameLimit; ++i) {
      host.Step();
      const GameManager* fight = GameManager::Instance();
      if (!fight) {
        ADD_FAILURE() << "no fight at frame " << i;
        break;
      }
      played.trace.emplace_back(CurrentState(fight->Player.Get()), CurrentState(fight->Enemy.Get()));
      if (fight->fightEnd) {
        const CharacterBase* winner = fight->fightEnd->winner.Get();
        played.winner = winner ? winner->Name : "";
        played.endFrame = fight->fightEnd->frame;
        break;
      }
    }
  }
  Engine::RunWideState::Reset();
  return played;
}

// The computer on both sides plays the fight out twice with one seed: the
// machines go through the same states frame by frame and the fight ends
// with the same winner on the same frame.
TEST_F(FightSandbox, OneSeedPlaysTheSameComputerFightTwice) {
  const Played first = PlayOut(20261228);
  const Played second = PlayOut(20261228);

  ASSERT_GE(first.endFrame, 0) << "the fight did not end in " << kFrameLimit << " frames";
  EXPECT_FALSE(first.winner.empty());
  EXPECT_EQ(second.winner, first.winner);
  EXPECT_EQ(second.endFrame, first.endFrame);
  ASSERT_EQ(second.trace.size(), first.trace.size());
  for (size_t i = 0; i < first.trace.size(); ++i) {
    ASSERT_EQ(second.trace[i], first.trace[i])
        << "frame " << i << ": hero " << EnumName(first.trace[i].first) << " / "
        << EnumName(second.trace[i].first) << ", opponent " << EnumName(first.trace[i].second) << " / "
        << EnumName(second.trace[i].second);
  }
  // Both machines played: each went through three states or more.
  auto statesOf = [&](auto side) {
    std::vector<StateID> seen;
    for (const auto& frame : first.trace)
      if (std::find(seen.begin(), seen.end(), frame.*side) == seen.end()) seen.push_back(frame.*side);
    return seen.size();
  };
  EXPECT_GT(statesOf(&std::pair<StateID, StateID>::first), 2u);
  EXPECT_GT(statesOf(&std::pair<StateID, StateID>::second), 2u);
}

// The auto-battle key switches the computer off and on for the hero, as the
// fight's own switch does, remembered on the device; the keys then move the
// hero, and the computer's machine waits meanwhile.
TEST_F(FightSandbox, TheAutoBattleKeyHandsTheHeroToTheKeysAndBack) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  auto keys = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  WaitForTheFight(host);
  ASSERT_TRUE(GameManager::SimulateAI);
  auto& save = VARNSaveLoadManager::Instance();
  // The sandbox lent its start the switch; the device has its own back.
  EXPECT_FALSE(save.GetBool(GameManager::AutoBattleToggledKey, false));

  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(AutoBattleKey::Key); });
  host.Step();
  EXPECT_FALSE(GameManager::SimulateAI);
  EXPECT_FALSE(save.GetBool(GameManager::AutoBattleToggledKey, true));
  const CharacterBase* hero = GameManager::Instance()->Player.Get();
  ASSERT_NE(hero, nullptr);
  const float before = hero->X();
  keys->AddFrame([](Engine::InputScript& s) { s.PressKey(Engine::KeyCode::D); });
  keys->AddFrames(30);
  keys->AddFrame([](Engine::InputScript& s) { s.ReleaseKey(Engine::KeyCode::D); });
  host.Step(32);
  EXPECT_GT(hero->X(), before) << "the keys walk the hero";

  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(AutoBattleKey::Key); });
  host.Step();
  EXPECT_TRUE(GameManager::SimulateAI);
  EXPECT_TRUE(save.GetBool(GameManager::AutoBattleToggledKey, false));
  Engine::RunWideState::Reset();
}

// When a side's last fighter dies the fight manager logs the winner and the
// frame once; the fight's end stays set after it.
TEST_F(FightSandbox, TheFightsEndLogsItsWinnerAndFrameOnce) {
  struct Case {
    const char* name;
    bool heroDies;
    const char* line;
  };
  const Case cases[] = {
      {"the opponent falls", false, "Fight over: Sandbox Knight (WeaponShield) won at frame "},
      {"the hero falls", true, "Fight over: Ashkar the Burning (WeaponShield) won at frame "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      GameServices services;
      Testing::LogCapture log;
      ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
      host.Step(10);
      GameManager* fight = GameManager::Instance();
      ASSERT_TRUE(fight && fight->Player && fight->Enemy);
      ASSERT_GT(fight->Player->HP, 0);
      ASSERT_GT(fight->Enemy->HP, 0);
      EXPECT_FALSE(log.Contains("Fight over"));
      CharacterBase* loser = c.heroDies ? fight->Player.Get() : fight->Enemy.Get();
      CharacterBase* winner = c.heroDies ? fight->Enemy.Get() : fight->Player.Get();
      loser->Die(1, false, false, false);
      const int64_t deathFrame = Engine::Time::FrameCount() + 1;
      host.Step();
      EXPECT_TRUE(fight->IsGameFinished);
      ASSERT_TRUE(fight->fightEnd);
      EXPECT_EQ(fight->fightEnd->winner.Get(), winner);
      EXPECT_EQ(fight->fightEnd->frame, deathFrame);
      host.Step(30);
      const std::string line = "Fight over: " + winner->Name + " (WeaponShield) won at frame ";
      EXPECT_EQ(log.Count(Engine::LogType::Info, line + std::to_string(deathFrame)), 1u) << line;
      EXPECT_FALSE(log.Contains("no winner"));
    }
    Engine::RunWideState::Reset();
  }
}

// A fight that ends with both sides standing has no winner.
TEST_F(FightSandbox, AFightThatEndsWithBothStandingHasNoWinner) {
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    GameServices services;
    Testing::LogCapture log;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step(10);
    GameManager* fight = GameManager::Instance();
    ASSERT_TRUE(fight && fight->Player && fight->Enemy);
    fight->IsGameFinished = true;
    host.Step();
    ASSERT_TRUE(fight->fightEnd);
    EXPECT_FALSE(fight->fightEnd->winner);
    EXPECT_TRUE(log.Contains("Fight over: no winner at frame "));
    EXPECT_FALSE(log.Contains(" won at frame "));
  }
  Engine::RunWideState::Reset();
}

}  // namespace
