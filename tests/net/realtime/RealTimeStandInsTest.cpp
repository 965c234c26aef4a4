// The real-time layer as the fighters use it: recorded messages, the
// positions' synchronisation text, the input flags and the cached switch.

#include <gtest/gtest.h>

#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"
#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/Networking.h"
#include "net/realtime/RealTimeInputController.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class RealTimeStandIns : public ::testing::Test {
 protected:
  RealTimeStandIns() { Engine::RunWideState::Reset(); }
  ~RealTimeStandIns() override { Engine::RunWideState::Reset(); }
  Testing::RemoteParametersFake remote;
};

TEST_F(RealTimeStandIns, SentMessagesKeepTheLatestInOrder) {
  const size_t total = Networking::SentMessagesKept + 3;
  for (size_t i = 0; i < total; ++i)
    Networking::SendMessage(NetworkTargets::Others, static_cast<int32_t>(i), "m" + std::to_string(i));
  const auto& sent = Networking::SentMessages();
  ASSERT_EQ(sent.size(), Networking::SentMessagesKept);
  EXPECT_EQ(sent.front().id, 3);
  EXPECT_EQ(sent.front().text, "m3");
  EXPECT_EQ(sent.back().id, static_cast<int32_t>(total - 1));
  Engine::RunWideState::Reset();
  EXPECT_TRUE(Networking::SentMessages().empty());
}

TEST_F(RealTimeStandIns, ALocalInputWaitsForItsEchoAndOneSentMeanwhileIsDropped) {
  CharacterGameInput roll;
  roll.Set(CharacterInputFlags::JumpRollL);
  CharacterGameInput skill;
  skill.Set(CharacterInputFlags::Skill1);
  RealTimeInputController::AddInput(roll);
  RealTimeInputController::AddInput(skill);  // the roll's echo has not come
  const auto& sent = RealTimeInputController::SentInputs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().flags, CharacterInputFlags::JumpRollL);
  EXPECT_TRUE(RealTimeInputController::isNetworkingInputDirty);
  // The echo of the local player's input clears the wait.
  RealTimeInputController::isNetworkingInputDirty = false;
  RealTimeInputController::AddInput(skill);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().flags, CharacterInputFlags::Skill1);
  Engine::RunWideState::Reset();
  EXPECT_TRUE(RealTimeInputController::SentInputs().empty());
  EXPECT_FALSE(RealTimeInputController::isNetworkingInputDirty);
}

TEST_F(RealTimeStandIns, TheSynchronisationTextHoldsBothFightersInTheInvariantCulture) {
  EXPECT_EQ(RealTimeInputController::GetSynchronizationData(), "0;0;0;0");
  struct Case {
    RealTimeInputController::SynchronizationPositions positions;
    const char* text;
  };
  const Case cases[] = {
      {{{-123.5f, -70}, {640, -70}}, "-123.5;-70;640;-70"},
      {{{0.25f, 12.125f}, {-1000, 1.0f / 3}}, "0.25;12.125;-1000;0.3333333"},
  };
  for (const Case& c : cases) {
    NeighbourEntry<RealTimeInputController::SynchronizationPositions()> fight{
        RealTimeInputController::FighterPositions, [&] { return c.positions; }};
    EXPECT_EQ(RealTimeInputController::GetSynchronizationData(), c.text);
  }
  EXPECT_EQ(RealTimeInputController::GetSynchronizationData(), "0;0;0;0");
}

TEST_F(RealTimeStandIns, TheFrameTimeSwitchIsReadOnceForTheRun) {
  EXPECT_FALSE(RealTimeInputController::UseFpsBasedMovement());
  remote.remote["_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT"] = "true";
  EXPECT_FALSE(RealTimeInputController::UseFpsBasedMovement());
  Engine::RunWideState::Reset();
  EXPECT_TRUE(RealTimeInputController::UseFpsBasedMovement());
  EXPECT_FALSE(RealTimeInputController::UseDoubleConfirmationOnAction);
}

TEST_F(RealTimeStandIns, InputsCarryTheirFlagsToTheExecutingHandler) {
  CharacterGameInput input = Networking::getInputInstance();
  EXPECT_EQ(input.flags, CharacterInputFlags::NONE);
  input.Set(CharacterInputFlags::Jump);
  input.Set(CharacterInputFlags::Skill2);
  EXPECT_EQ(static_cast<int>(input.flags), 1 + 32);
  EXPECT_TRUE(input.Has(CharacterInputFlags::Skill2));
  EXPECT_FALSE(input.Has(CharacterInputFlags::Attack));

  IPlayer remotePlayer;
  remotePlayer.actorID = 7;
  int executed = 0;
  Engine::Delegate<void(const IPlayer&, const CharacterGameInput&)> handler(
      [&](const IPlayer& player, const CharacterGameInput& in) {
        EXPECT_EQ(player.actorID, 7);
        EXPECT_TRUE(in.Has(CharacterInputFlags::Jump));
        ++executed;
      });
  Networking::executeInput.Add(handler);
  Networking::executeInput.Raise(remotePlayer, input);
  Networking::executeInput.Remove(handler);
  Networking::executeInput.Raise(remotePlayer, input);
  EXPECT_EQ(executed, 1);
}

}  // namespace
