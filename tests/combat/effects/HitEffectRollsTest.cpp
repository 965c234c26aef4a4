// The four effect rolls of a hit: each kind comes when its roll is at most
// the attacker's chance; in a real-time fight the local player's rolls go to
// the peer, the stun roll is 1 and the remote opponent's local hits bring
// nothing; the peer reads back the very rolls that were drawn and starts the
// same effects.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/text/GeneralFormat.h"
#include "net/realtime/EffectRollsText.h"
#include "net/realtime/GameMessages.h"
#include "combat/realtime/RealTimeInputController.h"
#include "net/realtime/Networking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "combat/realtime/RealTimeInputController.h"
#include "tests/combat/effects/EffectsFixture.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;

class HitEffectRolls : public Testing::EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    attacker = Fighter(0, false);
    target = Fighter(300, true);
    attacker->IS_FORCED_BLEEDING = true;
    attacker->FORCED_BLEEDING = 0.3f;
    attacker->IS_FORCED_SLOW = true;
    attacker->FORCED_SLOW = 0.3f;
    attacker->IS_FORCED_STUN = true;
    attacker->FORCED_STUN = 0.3f;
  }

  std::shared_ptr<Engine::ScriptedRandom> rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scripted{rolls};
  CharacterBase* attacker = nullptr;
  CharacterBase* target = nullptr;
};

TEST_F(HitEffectRolls, EachRollAtMostItsChanceBringsItsEffect) {
  Testing::RecordingConnection room;
  // Bleeding at its chance, no poison chance, slow just above, stun below.
  rolls->PushValues({0.3f, 0.5f, 0.31f, 0.1f});
  const auto drawn = fight->HandleEffectsToApply(attacker, target, false);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(*drawn, (GameManager::EffectRolls{0.3f, 0.5f, 0.31f, 0.1f}));
  EXPECT_EQ(rolls->PendingValues(), 0u);
  EXPECT_EQ(Listed(target), (std::vector<EnumEffect>{EnumEffect::Bleeding, EnumEffect::Stun}));
  EXPECT_TRUE(room.sent.empty()) << "nothing to send outside a real-time fight";
}

TEST_F(HitEffectRolls, ARealTimeFightSendsTheLocalPlayersRollsAndIgnoresTheRemoteOnesLocalHits) {
  Testing::RecordingConnection room;
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  rolls->PushValues({0.25f, 0.5f, 0.75f, 0.1f});
  const auto drawn = fight->HandleEffectsToApply(attacker, target, false);
  ASSERT_TRUE(drawn);
  EXPECT_FLOAT_EQ((*drawn)[3], 1) << "the stun roll of a real-time fight";
  ASSERT_EQ(room.sent.size(), 1u);
  const auto& sent = room.sent.back();
  EXPECT_EQ(sent.id, 13);
  EXPECT_EQ(sent.text, "0.25@0.5@0.75@1@" + RealTimeInputController::GetSynchronizationData());
  EXPECT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::Bleeding});

  EXPECT_FALSE(fight->HandleEffectsToApply(target, attacker, false)) << "the opponent's device computes its hits";
  EXPECT_TRUE(Listed(attacker).empty());
  const auto remoteRolls = fight->HandleEffectsToApply(target, attacker, true, {0.9f, 0.9f, 0.1f, 0.9f});
  ASSERT_TRUE(remoteRolls);
  EXPECT_EQ(*remoteRolls, (GameManager::EffectRolls{0.9f, 0.9f, 0.1f, 0.9f})) << "its rolls as they came";
  EXPECT_EQ(room.sent.size(), 1u);
}

TEST_F(HitEffectRolls, TheRollsTextReadsBackTheVeryFloatsThatWereWritten) {
  const float justAboveChance = std::nextafter(0.3f, 1.0f);
  // Seven digits would round it onto the chance itself, and the peer would
  // start a slow the attacker never had.
  ASSERT_EQ(Engine::FloatToText(justAboveChance), "0.3");
  const EffectRollsText::Rolls cases[] = {
      {0.25f, 0.5f, 0.75f, 1.0f},
      {justAboveChance, std::nextafter(0.1f, 0.0f), 0.99999994f, 0.0f},
      {1e-7f, 1.17549435e-38f, 0.123456789f, 2.0f / 3.0f},
  };
  for (const auto& rolls : cases) {
    const std::string text = EffectRollsText::Write(rolls, "-123.5;-70;640;-70");
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find(','), std::string::npos) << "point decimals only";
    const auto read = EffectRollsText::Read(text);
    ASSERT_TRUE(read);
    for (size_t i = 0; i < rolls.size(); ++i) EXPECT_EQ(read->rolls[i], rolls[i]) << i;
    EXPECT_EQ(read->synchronization, "-123.5;-70;640;-70");
  }
  EXPECT_EQ(EffectRollsText::Write({0.25f, 0.5f, 0.75f, 1.0f}, "0;0;0;0"), "0.25@0.5@0.75@1@0;0;0;0");
}

TEST_F(HitEffectRolls, ARollsTextIsReadOnlyWithFourRollsFromZeroToOne) {
  struct Case {
    const char* text;
    bool reads;
  };
  const Case cases[] = {
      {"0,25@0.5@1E-07@1@0;0;0;0", true},  // a comma as the decimal mark, as older peers write it
      {"0.25@0.5@0.75@1@", true},
      {"0.25@0.5@0.75@0;0;0;0", false},
      {"0.25@x@0.75@1@0;0;0;0", false},
      {"0.25@1.5@0.75@1@0;0;0;0", false},  // a roll is compared with a chance: 0..1 only
      {"-0.1@0.5@0.75@1@0;0;0;0", false},
      {"0.25@0.5@NaN@1@0;0;0;0", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = EffectRollsText::Read(c.text);
    ASSERT_EQ(read.has_value(), c.reads);
    if (c.text == std::string("0,25@0.5@1E-07@1@0;0;0;0")) {
      EXPECT_EQ(read->rolls, (EffectRollsText::Rolls{0.25f, 0.5f, 1e-7f, 1.0f}));
    }
  }
}

TEST_F(HitEffectRolls, ThePeerStartsTheEffectsTheAttackerStarted) {
  Testing::RecordingConnection room;
  // The attacker's device: a slow roll a hair above its chance brings none.
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  const float justAboveChance = std::nextafter(0.3f, 1.0f);
  rolls->PushValues({0.9f, 0.9f, justAboveChance, 0.1f});
  ASSERT_TRUE(fight->HandleEffectsToApply(attacker, target, false));
  EXPECT_TRUE(Listed(target).empty());
  ASSERT_FALSE(room.sent.empty());
  const std::string sent = room.sent.back().text;

  // The peer's device, where the attacker is the opponent and the target its
  // player: the message brings the same rolls, so no slow either.
  fight->Player = target;
  fight->Enemy = attacker;
  // The peer's fight follows the room through its real-time controller.
  auto* sync = Engine::GameObject::Create("RealTimeInputController")->AddComponent<RealTimeInputController>();
  sync->Setup(attacker, target);
  room.Receive(GameMessages::EffectRollsMessage, sent);
  EXPECT_TRUE(Listed(target).empty());
  EXPECT_EQ(rolls->PendingValues(), 0u) << "received rolls draw nothing";

  // A roll at the chance starts it on the peer too.
  room.Receive(GameMessages::EffectRollsMessage, "0.9@0.9@0.3@1@0;0;0;0");
  EXPECT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::Slow});
}

}  // namespace
