// The four effect rolls of a hit: each kind comes when its roll is at most
// the attacker's chance; in a real-time fight the local player's rolls go to
// the peer, the stun roll is 1 and the remote opponent's local hits bring
// nothing.

#include <gtest/gtest.h>

#include <memory>

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "net/realtime/Networking.h"
#include "net/realtime/RealTimeInputController.h"
#include "tests/combat/effects/EffectsFixture.h"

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
  // Bleeding at its chance, no poison chance, slow just above, stun below.
  rolls->PushValues({0.3f, 0.5f, 0.31f, 0.1f});
  const auto drawn = fight->HandleEffectsToApply(attacker, target, false);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(*drawn, (GameManager::EffectRolls{0.3f, 0.5f, 0.31f, 0.1f}));
  EXPECT_EQ(rolls->PendingValues(), 0u);
  EXPECT_EQ(Listed(target), (std::vector<EnumEffect>{EnumEffect::Bleeding, EnumEffect::Stun}));
  EXPECT_TRUE(Networking::SentMessages().empty()) << "nothing to send outside a real-time fight";
}

TEST_F(HitEffectRolls, ARealTimeFightSendsTheLocalPlayersRollsAndIgnoresTheRemoteOnesLocalHits) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  rolls->PushValues({0.25f, 0.5f, 0.75f, 0.1f});
  const auto drawn = fight->HandleEffectsToApply(attacker, target, false);
  ASSERT_TRUE(drawn);
  EXPECT_FLOAT_EQ((*drawn)[3], 1) << "the stun roll of a real-time fight";
  ASSERT_EQ(Networking::SentMessages().size(), 1u);
  const auto& sent = Networking::SentMessages().back();
  EXPECT_EQ(sent.id, 13);
  EXPECT_EQ(sent.text, "0.25@0.5@0.75@1@" + RealTimeInputController::GetSynchronizationData());
  EXPECT_EQ(Listed(target), std::vector<EnumEffect>{EnumEffect::Bleeding});

  EXPECT_FALSE(fight->HandleEffectsToApply(target, attacker, false)) << "the opponent's device computes its hits";
  EXPECT_TRUE(Listed(attacker).empty());
  const auto remoteRolls = fight->HandleEffectsToApply(target, attacker, true, {0.9f, 0.9f, 0.1f, 0.9f});
  ASSERT_TRUE(remoteRolls);
  EXPECT_EQ(*remoteRolls, (GameManager::EffectRolls{0.9f, 0.9f, 0.1f, 0.9f})) << "its rolls as they came";
  EXPECT_EQ(Networking::SentMessages().size(), 1u);
}

}  // namespace
