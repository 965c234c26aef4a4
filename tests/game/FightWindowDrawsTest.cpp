// What a fight shows in the window: every sprite with its own picture, the
// hits' and skills' particles, and the HUD's buttons with theirs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "game/content/FightSceneContent.h"
#include "tests/support/FightSceneServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

// True once either fighter is below full health. A handle that holds no fighter yet is passed
// over, so the frames before both have entered count as unhurt.
bool SomeoneHurt(const GameManager& fight) {
  for (const CharacterBase* fighter : {fight.Player.Get(), fight.Enemy.Get()})
    if (fighter && fighter->HP < fighter->MaxHP()) return true;
  return false;
}

class FightWindowDraws : public ::testing::Test {
 protected:
  FightWindowDraws() {
    // The reset comes before the registration, the same order the end of each pass below uses, so
    // every fight starts from freshly registered content.
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
  ~FightWindowDraws() override {
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
  }
};

// Each skills sandbox, seeded, for 25 seconds of its computer fight: no
// sprite lacks its picture, and once a blow has landed particles are drawn.
TEST_F(FightWindowDraws, TheSkillsFightsDrawEveryPictureAndTheirParticles) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  for (const char* list : {"Fight/skills-1", "Fight/skills-2", "Fight/skills-3"}) {
    SCOPED_TRACE(list);
    // Declared outside the inner block, so it outlives the host and the window and its lines can
    // still be read once the run is shut down.
    Testing::LogCapture log;
    int mostParticles = 0;
    bool hurt = false;
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      auto window = Engine::DesktopWindow::Open(
          host.GetRuntime(), {.width = 1280, .height = 720, .title = "fight", .vsync = false, .sound = false});
      ASSERT_NE(window, nullptr);
      Testing::FightSceneServices services;
      FightReplay::Options options;
      options.seed = 7;
      FightReplay replay(host.GetRuntime(), options);
      UseFightSandboxOpponents(list);
      ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
      // Cleared before the first frame is stepped, so the list serves this load alone and the next
      // pass sets its own.
      UseFightSandboxOpponents({});
      for (int frame = 0; frame < 1500; ++frame) {
        host.Step();
        const GameManager* fight = GameManager::Instance();
        // Latched: a fighter healed back to full health doesn't undo it. The manager is checked
        // for null on each frame.
        hurt = hurt || (fight && SomeoneHurt(*fight));
        const int particles = window->Renderer().LastFrame().particles;
        // Particles drawn before the first blow don't count. The comparison is strict, so the
        // picture is written again only for a new maximum: counts of 3, 8, 5, 8 write it twice.
        // Dropping the six characters of "Fight/" names the first list's file
        // skills-1-particles.png.
        if (hurt && particles > mostParticles) {
          mostParticles = particles;
          // The busiest frame, to look at.
          window->WriteScreenshot(std::filesystem::path(testing::TempDir()) /
                                  (std::string(list).substr(6) + "-particles.png"));
        }
      }
      // Shut down while the window, the services and the replay are still alive; leaving the block
      // then destroys them in reverse order, the host last.
      host.GetRuntime().Shutdown();
    }
    EXPECT_TRUE(hurt) << "no blow landed: the check proves nothing";
    EXPECT_GT(mostParticles, 0);
    std::cout << list << ": at most " << mostParticles << " particles drawn in a frame\n";
    std::vector<std::string> missing;
    for (const Testing::LogCapture::Line& line : log.Lines())
      if (line.message.find("has no picture") != std::string::npos) missing.push_back(line.message);
    // The message is built only when the expectation fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
}

}  // namespace
