// The real-time layer as the fighters use it: a fighter's timed input
// travels as its flags.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/RunWide.h"
#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/Networking.h"

namespace {

using namespace Quenthal;

// Checks that flags set one at a time on an input combine into one integer and can be read back
// from it, with the run-wide state reset before and after each test.
class RealTimeStandIns : public ::testing::Test {
 protected:
  RealTimeStandIns() { Engine::RunWideState::Reset(); }
  ~RealTimeStandIns() override { Engine::RunWideState::Reset(); }
};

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
  // 0x100 | 8 is 264, and the 8 alone survives, as Attack. The Skill2 bit from the earlier call is
  // gone too, so decoding replaces the flags and does not add to them.
  rebuilt.DecompresInput(0x100 | 8);
  EXPECT_EQ(rebuilt.flags, CharacterInputFlags::Attack) << "bits beyond the flags are no action";
}

}  // namespace
