// A second fight in one process plays exactly as the first: once a run is
// shut down and the run-wide state put back, nothing the first fight left in
// statics (a device's A/B group drawn from the gameplay stream, say) reaches
// the next one.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/Core.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;

// The trace of the seed-7 fight's first frames; the run is then shut down
// and the run-wide state put back, as between two tests.
std::string SeedSevenTrace(int frames) {
  std::string trace;
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    Testing::FightSceneServices services;
    auto text = std::make_shared<std::ostringstream>();
    FightReplay replay(host.GetRuntime(),
                       {.seed = 7, .presentationSeed = {}, .trace = text, .script = {}, .quitAfterResult = false});
    EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step(frames);
    trace = text->str();
    host.GetRuntime().Shutdown();
  }
  Engine::PresentationRandom::SetSource(nullptr);
  Engine::RunWideState::Reset();
  RegisterGameContent();
  return trace;
}

class FightRerun : public ::testing::Test {
 protected:
  // As in a new process: what earlier tests left in the core is gone, so
  // the first run here is a process's first.
  FightRerun() {
    Orvandel::Core::Reset();
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
  ~FightRerun() override {
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
    Orvandel::Core::Reset();
  }
};

TEST_F(FightRerun, ASecondSeededFightInTheProcessPlaysAsTheFirst) {
  // Ten seconds: the entrance, the countdown and the first exchanges, where
  // the opponent's choices read the gameplay stream.
  const std::string first = SeedSevenTrace(600);
  const std::string second = SeedSevenTrace(600);
  ASSERT_NE(first.find("\n599 "), std::string::npos) << first.substr(0, 400);
  if (second == first) return;
  std::istringstream a(first), b(second);
  std::string firstLine, secondLine;
  int line = 1;
  while (std::getline(a, firstLine) && std::getline(b, secondLine) && firstLine == secondLine) ++line;
  ADD_FAILURE() << "the second fight leaves the first at line " << line << ":\n  first:  " << firstLine
                << "\n  second: " << secondLine;
}

}  // namespace
