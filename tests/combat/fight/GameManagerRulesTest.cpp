// The fight manager's rules that carry conditions and numbers: which fights
// are real-time, auto battle and the effect rolls.

#include "combat/fight/GameManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/LeftRightButtonsController.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

// These tests run a fight manager in a headless engine host and check which fights count as
// real-time, when the player's fighter is predefined, how auto battle is toggled and where a hit's
// effect rolls come from. The first two tests are tables: each row writes the manager's static
// settings and then asks a static question about them. The last two act on the fixture's own
// manager and read the results through the save data, the move buttons and a scripted random
// source. Because the settings are static, a test has to set the ones its answer depends on.
class GameManagerRules : public ::testing::Test {
 protected:
  // The fight's first frame, whose start resets its state, comes before
  // the fighters.
  GameManagerRules() { host.Step(); }
  // This body runs before the members are destroyed, so the run-wide state is reset while the host
  // still exists.
  ~GameManagerRules() override { Engine::RunWideState::Reset(); }

  // The position is set before the component is added, so anything that runs on adding it finds
  // the fighter in place.
  CharacterBase* Fighter(float x) {
    auto* object = Engine::GameObject::Create("Fighter");
    object->GetTransform()->SetPosition({x, 0, 0});
    return object->AddComponent<CharacterBase>();
  }

  // Members are built in declaration order, so the host must stay above the manager, which creates
  // its game object in its initializer. Both exist by the time the constructor body steps the
  // first frame.
  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  GameManager* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
};

TEST_F(GameManagerRules, RealTimeFightsAndBotsFollowModeTypeAndMatchmaking) {
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    bool oldQuickFight, matchmaking, offline;
    bool realTime, bot;
  };
  // The rows fix the precedence. Real-time mode wins even over the old quick fight flag. In single
  // player, a quick match is real-time if matchmade or offline, but only the matchmade one is a
  // bot fight. The old quick fight flag cancels both, as its row with all three flags set shows.
  const Case cases[] = {
      {"real-time mode", GameMode::MultiPlayerRealTime, GameType::ArenaBattle, false, false, false, true, false},
      {"real-time mode, old quick fight", GameMode::MultiPlayerRealTime, GameType::QuickMatch, true, false, false,
       true, false},
      {"matchmade quick match", GameMode::SinglePlayer, GameType::QuickMatch, false, true, false, true, true},
      {"offline quick match", GameMode::SinglePlayer, GameType::QuickMatch, false, false, true, true, false},
      {"plain quick match", GameMode::SinglePlayer, GameType::QuickMatch, false, false, false, false, false},
      {"old quick fight", GameMode::SinglePlayer, GameType::QuickMatch, true, true, true, false, false},
      {"matchmade arena battle", GameMode::SinglePlayer, GameType::ArenaBattle, false, true, true, false, false},
      {"multiplayer quick match", GameMode::MultiPlayer, GameType::QuickMatch, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All five settings are written for every row, so nothing carries over from the row before.
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    GameManager::IsOldQuickFight = c.oldQuickFight;
    GameManager::IsMatchmakingGame = c.matchmaking;
    OfflineGameMode::IsOfflineGameMode = c.offline;
    EXPECT_EQ(GameManager::IsRealTimePvP(), c.realTime);
    EXPECT_EQ(GameManager::IsRealTimePvPBot(), c.bot);
  }
}

TEST_F(GameManagerRules, ThePlayersFighterIsPredefinedInCompetitiveBigAndHeroBringingEvents) {
  struct Case {
    GameType type;
    SpecialGameEventType event;
    bool bigEvent;
    bool predefined;
  };
  // The same event gives different answers by type: BossControl is predefined under
  // SpecialGameEvent, but under ArenaBattle only when the big event flag is set.
  const Case cases[] = {
      {GameType::Competitive, SpecialGameEventType::Count, false, true},
      {GameType::ArenaBattle, SpecialGameEventType::BossControl, true, true},
      {GameType::ArenaBattle, SpecialGameEventType::BossControl, false, false},
      {GameType::SpecialGameEvent, SpecialGameEventType::BossControl, false, true},
      {GameType::SpecialGameEvent, SpecialGameEventType::EvasionMaster, false, true},
      {GameType::SpecialGameEvent, SpecialGameEventType::Sumo, false, true},
      {GameType::SpecialGameEvent, SpecialGameEventType::ArcaneMarksman, false, true},
      {GameType::SpecialGameEvent, SpecialGameEventType::ClimbFast, false, true},
      {GameType::SpecialGameEvent, SpecialGameEventType::Skillsinger, false, false},
      {GameType::SpecialGameEvent, SpecialGameEventType::Survival, false, false},
      {GameType::SpecialGameEvent, SpecialGameEventType::BossKiller, false, false},
  };
  for (const Case& c : cases) {
    // The rows have no names, so a failure is traced by one number: type times 100 plus event.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.event));
    GameManager::CurrentGameType = c.type;
    GameManager::CurrentSpecialGameEventType = c.event;
    GameManager::IsBigEvent = c.bigEvent;
    EXPECT_EQ(GameManager::IsPredefinedPlayer(), c.predefined);
  }
}

TEST_F(GameManagerRules, AutoBattleIsRememberedOnTheDeviceAndHoldsTheMoveButtonsUp) {
  auto& save = VARNSaveLoadManager::Instance();
  auto* buttons = Engine::GameObject::Create("Input")->AddComponent<LeftRightButtonsController>();
  buttons->isDown = true;
  buttons->IsLeft = true;
  EXPECT_TRUE(buttons->IsDown());

  fight->TurnOnAutoBattle();
  EXPECT_TRUE(GameManager::SimulateAI);
  // The default passed is the opposite of the expected value, here and after turning off, so a key
  // that was not saved fails the check.
  EXPECT_TRUE(save.GetBool(GameManager::AutoBattleToggledKey, false));
  // The pressed state is kept and only the answer of IsDown is held back, which is why the button
  // reads as down again after auto battle ends, without a new press.
  EXPECT_TRUE(buttons->IsLeft);
  EXPECT_FALSE(buttons->IsDown()) << "the computer moves the hero";

  fight->TurnOffAutoBattle();
  EXPECT_FALSE(GameManager::SimulateAI);
  EXPECT_FALSE(save.GetBool(GameManager::AutoBattleToggledKey, true));
  EXPECT_TRUE(buttons->IsDown());
}

TEST_F(GameManagerRules, EffectRollsAreDrawnForLocalHitsAndTakenFromTheRealTimeOpponent) {
  // The test keeps its own pointer to the source so it can queue values and count those left over.
  auto scripted = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource source(scripted);
  CharacterBase* hero = Fighter(0);
  CharacterBase* enemy = Fighter(5);
  fight->Player = hero;
  fight->Enemy = enemy;
  using Rolls = GameManager::EffectRolls;

  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  scripted->PushValues({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(fight->HandleEffectsToApply(hero, enemy, false), (Rolls{0.1f, 0.2f, 0.3f, 0.4f}));

  // A real-time fight: the stun roll is drawn and then 1.
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  // Five values are queued for four draws: 0.8 is drawn but replaced by 1, and 0.05 stays behind
  // as a marker.
  scripted->PushValues({0.5f, 0.6f, 0.7f, 0.8f, 0.05f});
  EXPECT_EQ(fight->HandleEffectsToApply(hero, enemy, false), (Rolls{0.5f, 0.6f, 0.7f, 1.0f}));
  EXPECT_EQ(scripted->PendingValues(), 1u);
  // The opponent's hit computed here is the opponent's device's to compute.
  EXPECT_EQ(fight->HandleEffectsToApply(enemy, hero, false), std::nullopt);
  // The opponent's own rolls come as sent.
  EXPECT_EQ(fight->HandleEffectsToApply(enemy, hero, true, {0.9f, 0, 1, 0.25f}), (Rolls{0.9f, 0, 1, 0.25f}));
  // Still one value pending: neither of the opponent's hits drew from the local source.
  EXPECT_EQ(scripted->PendingValues(), 1u);
}

}  // namespace
