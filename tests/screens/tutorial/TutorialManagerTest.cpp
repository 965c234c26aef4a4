#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/utils/TutorialProgress.h"
#include "engine/core/GameObject.h"
#include "screens/tutorial/TutorialManager.h"
#include "sdk/plugins/PluginsTypes.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Step = EnumTutorialFightAndInventoryStep;

// The tutorial over a started core with the plug-ins bridge, a ready plug-in
// manager and the attribution events recorded.
class TutorialFightAndInventoryTrack : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    recorder.emplace();
    PM::CoreModule::RegisterPluginsTypes();
    StartCore(Testing::CloudSaveFake::TypeName, "{}", R"(,"pluginsServiceType":"PM.CoreModule.PluginsService")");
    pm.SetReady(true);
  }
  void TearDown() override {
    SharedManager::IsOfflineGameMode = false;
    CloudSaveFixture::TearDown();
    recorder.reset();
  }

  TutorialManager* CreateTutorial() {
    return Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  }
  size_t TutorialEvents() const {
    size_t count = 0;
    for (const std::string& name : recorder->AttributionNames()) count += name == "af_tutorial_finished";
    return count;
  }

  Testing::RemoteParametersFake pm;
  std::optional<Testing::AnalyticsRecorder> recorder;
};

TEST_F(TutorialFightAndInventoryTrack, ReachingFinishedReportsTheTutorialOncePerPlayer) {
  TutorialManager* tutorial = CreateTutorial();
  for (Step step : {Step::FirstFight, Step::ThirdFight, Step::SeventhFight, Step::Congratulations}) {
    tutorial->currentTutorialFightAndInventoryStep = step;
    EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, step);
  }
  EXPECT_EQ(TutorialEvents(), 0u);

  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished);
  EXPECT_EQ(static_cast<int32_t>(tutorial->currentTutorialFightAndInventoryStep), 8);
  EXPECT_EQ(TutorialEvents(), 1u);

  // Finishing again, on this or a later tutorial of the same player, sends nothing more.
  tutorial->currentTutorialFightAndInventoryStep = Step::Congratulations;
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  host->Step();
  CreateTutorial()->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(TutorialEvents(), 1u);
}

TEST_F(TutorialFightAndInventoryTrack, OfflineGameModeIsFinishedWithoutReportingIt) {
  SharedManager::IsOfflineGameMode = true;
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished);
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(TutorialEvents(), 0u);
  EXPECT_FALSE(data->GetProperty<bool>("PE_TutorialFinished", false)->Value()) << "still to be sent online";
}

// One answer for every reader below the tutorial: finished without a tutorial
// or in offline game mode, else the track's own step.
TEST_F(TutorialFightAndInventoryTrack, TheProgressQueryFollowsTheLiveTutorial) {
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished()) << "no tutorial";
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  tutorial->currentTutorialFightAndInventoryStep = Step::Congratulations;
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished()) << "offline";
  SharedManager::IsOfflineGameMode = false;
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished());

  // A newer tutorial answers; the older one ending leaves it in place.
  TutorialManager* newer = CreateTutorial();
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  host->Step();
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  Engine::GameObject::Destroy(newer->GetGameObject());
  host->Step();
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished());
}

}  // namespace
