// The command line's sandbox fights (--fight, game/main.cpp) played in
// process as a seeded headless run plays them, on a new device: each one
// reaches its result popup within the run's cap of three minutes of frames.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/Boot.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "game/QuickBotFight.h"
#include "game/content/FightSceneContent.h"
#include "game/content/SplashContent.h"
#include "screens/tutorial/TutorialManager.h"

namespace {

using namespace Quenthal;

struct SandboxRun {
  int64_t frames = 0;
  bool result = false;  // the run quit after the fight's result popup
};

// `quenthal --headless --fight <fight> --seed <seed>`: the same start as the
// program's, then a frame and exactly 1/60 s of the clock each time, until
// the run quits a few frames after the result popup or the cap is reached.
SandboxRun PlaySandbox(const std::string& fight, int32_t seed) {
  SandboxRun run;
  // As in a new process: no core from an earlier test, none of its statics.
  Orvandel::Core::Reset();
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    Engine::Runtime& runtime = host.GetRuntime();
    FightReplay::Options options;
    options.seed = seed;
    options.quitAfterResult = true;
    FightReplay replay(runtime, options);
    Boot(runtime);
    SetSplashNavigates(false);
    TutorialManager::developerRunSkipsFirstFight = true;
    EXPECT_TRUE(Engine::SceneManager::LoadScene(kFirstScene));
    if (fight == "quick-bot") {
      EXPECT_TRUE(StartQuickBotFight());
    } else {
      UseFightSandboxOpponents("Fight/" + fight);
      if (VARNScenesManager* scenes = VARNScenesManager::Instance())
        scenes->LoadLevel("FightScene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut);
      else
        ADD_FAILURE() << "the start-up scene has no scene manager";
    }
    while (run.frames < FightReplay::MostFramesToResult && !runtime.QuitRequested()) {
      runtime.Frame();
      host.Clock().Advance(1.0 / 60);
      ++run.frames;
    }
    run.result = runtime.QuitRequested() && !StartFailed();
    runtime.Shutdown();
    UseFightSandboxOpponents({});
    Orvandel::Core::Reset();
  }
  Engine::RunWideState::Reset();
  return run;
}

void ExpectResultsForSeedsOneToTen(const std::string& fight) {
  for (int32_t seed = 1; seed <= 10; ++seed) {
    const SandboxRun run = PlaySandbox(fight, seed);
    EXPECT_TRUE(run.result) << "--fight " << fight << " --seed " << seed << ": no result in " << run.frames
                            << " frames";
  }
}

class SandboxFights : public ::testing::TestWithParam<const char*> {};

TEST_P(SandboxFights, ReachTheirResultWithinTheCapForSeedsOneToTen) { ExpectResultsForSeedsOneToTen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(CommandLine, SandboxFights, ::testing::Values("skills-1", "skills-2", "skills-3", "quick-bot"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
