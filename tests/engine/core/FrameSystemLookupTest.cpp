#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

struct Pacer : FrameSystem {};
struct StrictPacer final : Pacer {};
struct Recorder final : FrameSystem {};

// A system is found by its exact type, whichever order the systems came in;
// a type not added is not found, not even through a subclass that was.
TEST(FrameSystemLookup, FindsEachSystemByItsExactType) {
  TestHost host;
  Runtime& runtime = host.GetRuntime();
  EXPECT_EQ(runtime.GetSystem<Pacer>(), nullptr);
  StrictPacer* strict = runtime.AddSystem(std::make_unique<StrictPacer>());
  EXPECT_EQ(runtime.GetSystem<Pacer>(), nullptr);
  Pacer* pacer = runtime.AddSystem(std::make_unique<Pacer>());
  EXPECT_EQ(runtime.GetSystem<StrictPacer>(), strict);
  EXPECT_EQ(runtime.GetSystem<Pacer>(), pacer);
  EXPECT_EQ(runtime.GetSystem<Recorder>(), nullptr);
  Recorder* recorder = runtime.AddSystem(std::make_unique<Recorder>());
  EXPECT_EQ(runtime.GetSystem<Recorder>(), recorder);
  EXPECT_EQ(runtime.GetSystem<Pacer>(), pacer);
}

}  // namespace
}  // namespace Engine
