// A real-time fight kept in step with the other device: the report and
// glide times, the glides step by step, the position, damage, effect and
// dodge records from the room, the one local input on its way, and the
// fight's end when either side drops.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/realtime/DamageText.h"
#include "combat/realtime/RealTimeInputController.h"
#include "combat/rig/SkeletonController.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingConnection.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Message = RealTimePVP_MessageEnum;

constexpr float kMaxHP = 5000;

class RealTimeSync : public Testing::FighterFromRecord {
 protected:
  void SetUp() override {
    FighterFromRecord::SetUp();
    // After the set-up's reset, which forgets the facade's connection.
    room = std::make_unique<Testing::RecordingConnection>();
    GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    player = Bare(-300, false, EnumClass::WeaponShield, kMaxHP);
    enemy = Bare(250, true, EnumClass::WeaponShield, kMaxHP);
    fight->Player = player;
    fight->Enemy = enemy;
    sync = Engine::GameObject::Create("RealTimeInputController")->AddComponent<RealTimeInputController>();
    // As the fight scene's content wires it.
    fight->RTInputController = sync;
  }
  // Log lines holding the fragment.
  size_t Seen(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.message.find(fragment) != std::string::npos;
    return n;
  }
  void Receive(Message id, const std::string& text) { room->Receive(static_cast<int32_t>(id), text); }
  // A hit record the attacker would send: 250 damage, health left, a place.
  static std::string Hit(const std::string& health, bool withFreeze = true) {
    HitRecord hit;
    hit.damage = 250;
    hit.options.direction = -1;
    std::string text = DamageText::Write(hit, 0, "10;-70");
    // The health part is swapped for the case's own text.
    const size_t first = text.find('@');
    const size_t second = text.find('@', first + 1);
    text = text.substr(0, first) + "@" + health + text.substr(second);
    if (!withFreeze) text.erase(text.rfind(';', first), first - text.rfind(';', first));
    return text;
  }

  Testing::RemoteParametersFake remote;
  std::unique_ptr<Testing::RecordingConnection> room;
  GameManager* fight = nullptr;
  CharacterBase* player = nullptr;
  CharacterBase* enemy = nullptr;
  RealTimeInputController* sync = nullptr;
  Testing::LogCapture log;
};

TEST_F(RealTimeSync, OneRemoteKeyGivesTheReportIntervalAndTheGlideTime) {
  sync->Setup(enemy, player);
  EXPECT_FLOAT_EQ(RealTimeInputController::SynchronizationInterval, 1);
  EXPECT_FLOAT_EQ(RealTimeInputController::FullLerpTime, 0.5f);
  remote.remote["_GAME_REAL_TIME_PVP_SYNC_INTERVAL"] = "2";
  sync->Setup(enemy, player);
  EXPECT_FLOAT_EQ(RealTimeInputController::SynchronizationInterval, 2);
  EXPECT_FLOAT_EQ(RealTimeInputController::FullLerpTime, 2);
}

TEST_F(RealTimeSync, AGlideAddsItsShareEachStepUntilItsTimeIsSpent) {
  struct Case {
    float step;
    int steps;
    float moved;
  };
  // The test comes before the step, so the last one is whole: 17 steps of
  // 0.03 s overshoot to 1.02.
  const Case cases[] = {{0.02f, 25, 1.0f}, {0.03f, 17, 1.02f}};
  sync->Setup(enemy, player);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const Engine::Vector3 start = enemy->GetTransform()->Position();
    sync->handleSynchronizationData(std::to_string(start.x + 1) + ";" + std::to_string(start.y));
    int steps = 0;
    float last = start.x;
    while (sync->timerOnLerp > 0) {
      sync->Glide(c.step);
      ++steps;
      const float x = enemy->GetTransform()->Position().x;
      EXPECT_NEAR(x - last, c.step / 0.5f, 1e-3f);
      last = x;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_NEAR(enemy->GetTransform()->Position().x - start.x, c.moved, 1e-3f);
    EXPECT_NEAR(enemy->GetTransform()->Position().y, start.y, 1e-4f);
  }
}

TEST_F(RealTimeSync, APlaceIsIgnoredWhileTheOpponentsRigMakesAMoveOfItsOwn) {
  sync->Setup(enemy, player);
  enemy->Skeleton->IsWhileCharge = true;
  Receive(Message::BUTTON_A_PRESSED, "0;-70");
  EXPECT_EQ(sync->timerOnLerp, 0);
  enemy->Skeleton->IsWhileCharge = false;
  // A comma as the decimal mark reads as a point does; "@" ends the place.
  sync->handleSynchronizationData("1,5;-70@junk");
  EXPECT_FLOAT_EQ(sync->destinationPosition.x, 1.5f);
  EXPECT_FLOAT_EQ(sync->timerOnLerp, 0.5f);
  // Without the switch, buttons move nothing.
  sync->timerOnLerp = 0;
  RealTimeInputController::SynchronizeOnOtherEvents = false;
  Receive(Message::BUTTON_A_PRESSED, "0;-70");
  EXPECT_EQ(sync->timerOnLerp, 0);
}

TEST_F(RealTimeSync, TheAttackersRecordSetsThePlayersHealthAndATrustlessOneIsDropped) {
  sync->Setup(enemy, player);
  struct Case {
    const char* name;
    std::string text;
    float health;  // NaN: the record is dropped, nothing changes
  };
  const float dropped = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"a health that is no number", Hit("lots"), dropped},
      {"an infinite health", Hit("Infinity"), dropped},
      {"too few fields", "250;True;FFFFFFFF@100@0;0", dropped},
      {"the attacker's health", Hit("4321"), 4321},
      {"a record without its freeze", Hit("4000", false), 4000},
      {"a decimal comma", Hit("3999,5"), 3999.5f},
      {"a health above the full", Hit("99999"), kMaxHP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->HP = kMaxHP;
    if (player->Skeleton) player->Skeleton->IsWhileDying = false;
    const size_t warnings = Seen("a damage record is dropped");
    Receive(Message::DAMAGE_DATA, c.text);
    if (std::isnan(c.health)) {
      EXPECT_FLOAT_EQ(player->HP, kMaxHP);
      EXPECT_EQ(Seen("a damage record is dropped"), warnings + 1);
    } else {
      EXPECT_FLOAT_EQ(player->HP, c.health);
      EXPECT_FLOAT_EQ(sync->lastDamageDirection, -1);
    }
  }
  // A health of 0 (or below) kills even when the hit itself was blocked.
  player->HP = kMaxHP;
  player->Skeleton->IsWhileBlock = true;
  Receive(Message::DAMAGE_DATA, Hit("-5"));
  EXPECT_FLOAT_EQ(player->HP, 0);
  EXPECT_TRUE(player->Skeleton->IsWhileDying);
}

TEST_F(RealTimeSync, EffectRollsOutsideZeroToOneDropTheirMessage) {
  sync->Setup(enemy, player);
  const std::string garbled = "7@" + std::string(5000, '9');
  for (const std::string& rolls : {std::string("1.5@0@0@1@0;0"), std::string("-0.1@0@0@1@0;0"),
                                   std::string("NaN@0@0@1@0;0"), garbled}) {
    SCOPED_TRACE(rolls.substr(0, 20));
    const size_t warnings = Seen("are dropped");
    Receive(Message::EFFECTS_DATA, rolls);
    EXPECT_EQ(Seen("are dropped"), warnings + 1);
  }
  // The peer's text is shown cut short.
  EXPECT_LT(log.Lines().back().message.size(), 200u);
  // Rolls in range are applied, and the place after them is taken.
  const size_t warnings = Seen("are dropped");
  Receive(Message::EFFECTS_DATA, "0.5@0@0@1@40;-70");
  EXPECT_EQ(Seen("are dropped"), warnings);
  EXPECT_FLOAT_EQ(sync->destinationPosition.x, 40);
}

TEST_F(RealTimeSync, ASecondLocalInputBeforeTheFirstRanIsDropped) {
  const auto send = [](CharacterInputFlags flag) {
    CharacterGameInput input;
    input.Set(flag);
    RealTimeInputController::AddInput(input);
  };
  send(CharacterInputFlags::Skill1);
  send(CharacterInputFlags::Skill2);  // dropped: the first has not run
  // Running the local player's own input marks the way clear.
  RealTimeInputController::isNetworkingInputDirty = false;
  send(CharacterInputFlags::Skill3);
  ASSERT_EQ(room->inputs.size(), 2u);
  EXPECT_EQ(room->inputs.front().flags, CharacterInputFlags::Skill1);
  EXPECT_EQ(room->inputs.back().flags, CharacterInputFlags::Skill3);
}

TEST_F(RealTimeSync, TheFrameTimeSwitchIsReadOnceForTheRun) {
  EXPECT_FALSE(RealTimeInputController::UseFpsBasedMovement());
  remote.remote["_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT"] = "true";
  EXPECT_FALSE(RealTimeInputController::UseFpsBasedMovement());
  Engine::RunWideState::Reset();
  EXPECT_TRUE(RealTimeInputController::UseFpsBasedMovement());
}

TEST_F(RealTimeSync, ADroppedOpponentFreezesAndALostConnectionKillsThePlayerOnce) {
  fight->PauseButton = Engine::GameObject::Create("Pause");
  fight->PauseButton->SetActive(false);
  sync->Setup(enemy, player);
  room->playerDisconected.Raise(room->AddPlayer(2));
  EXPECT_EQ(Seen("Real-time fight: opponent left"), 1u);
  EXPECT_FALSE(enemy->IsControlsAvailable());
  EXPECT_TRUE(fight->PauseButton->ActiveSelf());
  EXPECT_GT(player->HP, 0) << "the player may still beat the frozen opponent";

  room->disconected.Raise("socket closed");
  EXPECT_EQ(Seen("Real-time fight: connection lost (socket closed)"), 1u);
  EXPECT_TRUE(player->Skeleton->IsWhileDying);
  EXPECT_FALSE(player->IsControlsAvailable());
}

// The local fighter stops however this device drops out, and one report
// goes out; only a fight still running is lost by it.
TEST_F(RealTimeSync, ThisDeviceDroppingOutFreezesItsFighterAndReportsOnce) {
  struct Case {
    const char* name;
    bool roomDropsMe;  // else the connection itself is lost
    bool finished;
    bool exited;
    const char* reported;  // the report's player
    bool dies;
  };
  const Case cases[] = {
      {"the room drops this player", true, false, false, "opponent", true},
      {"the room drops it after the result", true, true, false, "opponent", false},
      {"the connection is lost", false, false, false, "player", true},
      {"the connection goes after the result", false, true, false, "player", false},
      {"the connection goes as the player leaves", false, false, true, "player", false},
  };
  Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
  fight->PauseButton = Engine::GameObject::Create("Pause");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // A lost connection is gone from the facade: each case has a room of its own.
    room = std::make_unique<Testing::RecordingConnection>();
    Testing::AnalyticsRecorder recorder;
    CharacterBase* me = Bare(-300, false, EnumClass::WeaponShield, kMaxHP);
    fight->Player = me;
    fight->IsGameFinished = c.finished;
    fight->isGameExit = c.exited;
    fight->PauseButton->SetActive(false);
    sync->Setup(enemy, me);
    if (c.roomDropsMe) room->playerDisconected.Raise(room->AddPlayer(1));
    else room->disconected.Raise("socket closed");

    EXPECT_FALSE(me->IsControlsAvailable());
    EXPECT_TRUE(fight->PauseButton->ActiveSelf());
    EXPECT_EQ(me->Skeleton->IsWhileDying, c.dies);
    EXPECT_EQ(Seen("Real-time fight: connection lost ("), c.dies ? 1u : 0u);
    const std::vector<const Testing::AnalyticsRecorder::Event*> sent = recorder.Named("real_time_pvp");
    EXPECT_EQ(sent.size(), 1u);
    const PropertyValue* player = sent.empty() ? nullptr : sent.front()->own.Find("player");
    EXPECT_EQ(player ? *player : PropertyValue("<none>"), PropertyValue(c.reported));

    sync->UnloadEvents();
  }
}

TEST_F(RealTimeSync, LosingTheConnectionToAnOpponentAlreadyDownKillsNoOne) {
  sync->Setup(enemy, player);
  enemy->HP = 0;
  room->disconected.Raise("socket closed");
  EXPECT_FALSE(player->Skeleton->IsWhileDying);
}

// The game's own ways out of a live fight leave the room themselves: that
// is no lost connection, so the winner keeps the result screen to itself
// and a player who leaves is not reported as dropped.
TEST_F(RealTimeSync, LeavingTheRoomOnTheGamesOwnIsNoLostConnection) {
  struct Case {
    const char* name;
    void (*leave)(GameManager&);
  };
  // The result is taken once, so it comes last.
  const Case cases[] = {
      {"giving up before the start", [](GameManager& f) { f.CancelRealTimePvPBattle(); }},
      {"leaving through the pause", [](GameManager& f) { f.ExitGame(); }},
      {"a friendly fight's result", [](GameManager& f) { f.ShowVicoryDefeatScreen(); }},
  };
  GameManager::IsMatchmakingGame = false;
  Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
  Engine::GameObject::Create("Session")->AddComponent<RealTimePvPManager>();
  fight->PauseButton = Engine::GameObject::Create("Pause");
  player->characterLoadingIndicator = Engine::GameObject::Create("Loading");
  enemy->HP = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Leaving drops the facade's connection: each case has a room of its own.
    room = std::make_unique<Testing::RecordingConnection>();
    Testing::AnalyticsRecorder recorder;
    fight->PauseButton->SetActive(false);
    player->characterLoadingIndicator->SetActive(false);
    fight->IsGameFinished = fight->isGameExit = false;
    sync->Setup(enemy, player);
    c.leave(*fight);

    EXPECT_EQ(Seen("Real-time fight: connection lost"), 0u);
    EXPECT_FALSE(fight->PauseButton->ActiveSelf()) << "no pause button over the result";
    EXPECT_FALSE(player->characterLoadingIndicator->ActiveSelf());
    for (const Testing::AnalyticsRecorder::Event* sent : recorder.Named("real_time_pvp"))
      EXPECT_EQ(sent->own.Find("player"), nullptr) << "a drop was reported";
  }
}

TEST_F(RealTimeSync, GivingUpAFightThatNeverStartedLeavesTheRoomWithoutADefeat) {
  sync->Setup(enemy, player);
  Engine::GameObject::Create("Session")->AddComponent<RealTimePvPManager>();
  fight->CancelRealTimePvPBattle();
  EXPECT_EQ(Seen("Real-time fight: connection lost"), 0u);
  EXPECT_FALSE(player->Skeleton->IsWhileDying);
  EXPECT_FALSE(fight->IsGameFinished);
}

}  // namespace
