// The command line's sandbox fights (--fight, game/main.cpp) played in
// process as a seeded headless run plays them, on a new device: each one
// reaches its result popup within the run's cap of three minutes of frames,
// and plays exactly the trace recorded for its seed (golden/sandbox/, kept
// gzipped; golden/README.md says how to renew them).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "engine/compression/Compression.h"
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
#include "tests/support/BootedGame.h"

namespace {

using namespace Quenthal;

struct SandboxRun {
  int64_t frames = 0;
  bool result = false;  // the run quit after the fight's result popup
  std::string trace;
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
    auto trace = std::make_shared<std::ostringstream>();
    options.trace = trace;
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
    run.trace = trace->str();
    UseFightSandboxOpponents({});
    Orvandel::Core::Reset();
  }
  // The boot's engine log routing outlives the run otherwise: a later boot
  // would route the log into itself.
  TestSupport::ForgetBoot();
  Engine::RunWideState::Reset();
  return run;
}

const std::filesystem::path kGolden = QUENTHAL_GOLDEN_DIR;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The run's trace against its golden one, byte for byte; a difference names
// the first line where the two fights part.
void ExpectGoldenTrace(const std::string& fight, int32_t seed, const std::string& trace) {
  const auto golden = kGolden / "sandbox" / (fight + "-seed" + std::to_string(seed) + ".trace.gz");
  if (const char* update = std::getenv("QUENTHAL_UPDATE_GOLDEN"); update && *update == '1') {
    const Engine::CompressionResult packed = Engine::Compression::Compress(trace, Engine::CompressionFormat::Gzip, 9);
    ASSERT_TRUE(packed) << packed.error;
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(packed.data.data()), static_cast<std::streamsize>(packed.data.size()));
    return;
  }
  const std::string stored = ReadFile(golden);
  ASSERT_FALSE(stored.empty()) << golden << " is missing";
  const Engine::CompressionResult unpacked = Engine::Compression::Decompress(stored);
  ASSERT_TRUE(unpacked) << golden << ": " << unpacked.error;
  const std::string expected = unpacked.Text();
  if (trace == expected) return;
  std::istringstream want(expected), got(trace);
  std::string wantLine, gotLine;
  int line = 1;
  while (std::getline(want, wantLine) && std::getline(got, gotLine) && wantLine == gotLine) ++line;
  ADD_FAILURE() << "--fight " << fight << " --seed " << seed << ": the trace leaves " << golden.filename() << " at line "
                << line << ":\n  golden: " << wantLine << "\n  now:    " << gotLine;
}

void ExpectResultsForSeedsOneToTen(const std::string& fight) {
  for (int32_t seed = 1; seed <= 10; ++seed) {
    const SandboxRun run = PlaySandbox(fight, seed);
    EXPECT_TRUE(run.result) << "--fight " << fight << " --seed " << seed << ": no result in " << run.frames
                            << " frames";
    EXPECT_NE(run.trace.find("\n# result won="), std::string::npos) << "--fight " << fight << " --seed " << seed;
    ExpectGoldenTrace(fight, seed, run.trace);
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
