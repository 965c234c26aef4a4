// The real-time layer as the fighters use it: the positions' synchronisation
// text, the input flags, the one local input on its way and the cached switch.

#include <gtest/gtest.h>

#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"
#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "tests/support/RecordingConnection.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class RealTimeStandIns : public ::testing::Test {
 protected:
  RealTimeStandIns() { Engine::RunWideState::Reset(); }
  ~RealTimeStandIns() override { Engine::RunWideState::Reset(); }
  Testing::RemoteParametersFake remote;
};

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
  EXPECT_TRUE(RealTimeInputController::UseDoubleConfirmationOnAction);
}

TEST_F(RealTimeStandIns, OneLocalInputIsOnItsWayAtATime) {
  Testing::RecordingConnection room;
  const auto send = [](CharacterInputFlags flag) {
    CharacterGameInput input;
    input.Set(flag);
    RealTimeInputController::AddInput(input);
  };
  send(CharacterInputFlags::Skill1);
  EXPECT_TRUE(RealTimeInputController::isNetworkingInputDirty);
  send(CharacterInputFlags::Skill2);  // dropped: the first has not come back
  // The echo of the local player's own input marks the controller clean.
  RealTimeInputController::isNetworkingInputDirty = false;
  send(CharacterInputFlags::Skill3);
  const auto& sent = room.inputs;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.front().flags, CharacterInputFlags::Skill1);
  EXPECT_EQ(sent.back().flags, CharacterInputFlags::Skill3);
}

TEST_F(RealTimeStandIns, AFighterInputTravelsAsItsFlags) {
  CharacterGameInput input;
  EXPECT_EQ(input.GetCompressedInput(), 0);
  input.Set(CharacterInputFlags::Jump);
  input.Set(CharacterInputFlags::Skill2);
  EXPECT_EQ(input.GetCompressedInput(), 1 + 32);
  CharacterGameInput rebuilt;
  rebuilt.DecompresInput(input.GetCompressedInput());
  EXPECT_TRUE(rebuilt.Has(CharacterInputFlags::Skill2));
  EXPECT_FALSE(rebuilt.Has(CharacterInputFlags::Attack));
  rebuilt.DecompresInput(0x100 | 8);
  EXPECT_EQ(rebuilt.flags, CharacterInputFlags::Attack) << "bits beyond the flags are no action";
}

}  // namespace
