// A fight whose content is refused cannot start, met as the player meets it:
// the program's start (as --scene FightScene plays it) on resources where
// one file is broken. With a window the information popup says so and its
// button leads back to the hub; a headless run quits within a second of the
// fight, the refusal its last error line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/GameManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/RunWide.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/TextMesh.h"
#include "game/Boot.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "game/content/SplashContent.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourcesOverlay.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedTexts.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::LogCapture;
using Quenthal::Testing::ResourcesOverlay;

// Counted in frames: the clock moves 1/60 s a frame, so 20 * kOneSecond below is a limit of 1200
// frames.
constexpr int64_t kOneSecond = 60;

// Reads below the current resources root, so it gives the shipped text only while no overlay is
// set as the root. A file that cannot be opened gives an empty string.
std::string Shipped(const std::string& path) {
  std::ifstream in(Engine::Resources::Root() / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The unsigned char parameter matters: tolower is undefined for the negative values that bytes of
// non-English text can have as plain char.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// One way to break the content: files maps a resource path to the text that replaces it, and
// reason is the refusal the fight must then report.
struct Broken {
  const char* name;
  std::map<std::string, std::string> files;
  FightRefusalReason reason;
};

std::vector<Broken> BrokenContent() {
  std::string record = Shipped("DefaultJSON/default_json_player_ws.json");
  const size_t hp = record.find("\"HP\": 900");
  EXPECT_NE(hp, std::string::npos) << "the knight's class record has changed";
  // The nine characters of the number entry become a string entry, so the record stays well-formed
  // JSON with one value of the wrong type. Without the check, replace would throw on a position of
  // npos.
  if (hp != std::string::npos) record.replace(hp, 9, "\"HP\": \"lots\"");
  return {
      {"an empty sandbox", {{"Fight/sandbox.json", ""}}, FightRefusalReason::Sandbox},
      {"a sandbox without its opponent", {{"Fight/sandbox.json", R"({"Hero":{"Character":{"Class":"0"}}})"}},
       FightRefusalReason::Sandbox},
      {"a class record with one bad number", {{"DefaultJSON/default_json_player_ws.json", record}},
       FightRefusalReason::ClassRecord},
  };
}

// `quenthal --scene FightScene --seed 7` in process, on the overlay: the
// program's start, then frames of exactly 1/60 s.
class RefusedFight : public ::testing::Test {
 protected:
  // Starts from a clean core and run-wide state, since one test starts the game several times. The
  // root is set before the host and the boot, so what they load comes from the overlay. headless
  // only decides whether a refusal ends the run; no window is opened either way.
  void Start(const ResourcesOverlay& resources, bool headless) {
    Orvandel::Core::Reset();
    Engine::RunWideState::Reset();
    Engine::Resources::SetRoot(resources.Path());
    host.emplace(Engine::TestHostOptions{.frameTime = 1.0f / 60});
    FightReplay::Options options;
    options.seed = 7;
    options.quitOnRefusal = headless;
    replay.emplace(host->GetRuntime(), options);
    Boot(host->GetRuntime());
    SetSplashNavigates(false);
    TutorialManager::developerRunSkipsFirstFight = true;
    ASSERT_TRUE(Engine::SceneManager::LoadScene(kFirstScene));
    VARNScenesManager* scenes = VARNScenesManager::Instance();
    ASSERT_NE(scenes, nullptr);
    scenes->LoadLevel("FightScene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut);
  }
  // A frame, and the clock on by one frame; counts the fight scene's frames.
  void Frame() {
    host->GetRuntime().Frame();
    host->Clock().Advance(1.0 / 60);
    if (GameManager::Instance()) ++fightFrames;
  }
  // The condition is asked before each frame, so one that already holds costs no frame, and once
  // more at the end, so one met by the last allowed frame still counts.
  bool FrameUntil(const std::function<bool()>& done, int64_t limit) {
    for (int64_t i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  std::string ActiveScene() {
    const Engine::Scene* scene = host->GetRuntime().Scenes().GetActiveScene();
    return scene ? scene->Name() : std::string();
  }
  // Ends as the program does (the loop, then the core), then what the boot
  // set for the run goes.
  void End() {
    // The tests call End after each pass and TearDown calls it again; the second call finds no
    // host and returns. When a failed assertion leaves a test early, TearDown's call does the
    // work.
    if (!host) return;
    TestSupport::QuitBootedGame(host->GetRuntime());
    // The replay was built on the host's runtime, so it goes first.
    replay.reset();
    host.reset();
    TestSupport::ForgetBoot();
    SetSplashNavigates(true);
    TutorialManager::developerRunSkipsFirstFight = false;
    Engine::Resources::SetRoot({});
  }
  void TearDown() override {
    End();
    Engine::RunWideState::Reset();
  }

  // Optional, so that one test can build and drop a host and a replay for each broken content.
  std::optional<Engine::TestHost> host;
  std::optional<FightReplay> replay;
  int64_t fightFrames = 0;
};

// The popup's texts read in every shipped language, each its own.
TEST(RefusedFightTexts, ThePopupsTextsAreShippedInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  Orvandel::Localization::ILocalizationService* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  TestSupport::ExpectTextsInEveryLanguage(*locale, {GameManager::RefusedFightTitleKey, GameManager::RefusedFightBodyKey},
                                          true);
  TestSupport::ExpectTextsInEveryLanguage(*locale, {"ID_OK"});
}

TEST_F(RefusedFight, TheInformationPopupSaysSoAndLeadsBackToTheHub) {
  // The list is built once, before the first Start changes the root, so the class record in it is
  // made from the shipped file.
  for (Broken& broken : BrokenContent()) {
    SCOPED_TRACE(broken.name);
    ResourcesOverlay resources(broken.files);
    fightFrames = 0;
    Start(resources, false);
    auto popupUp = [] {
      const VARNPopupManager* popups = VARNPopupManager::Instance();
      const PopupController* front = popups ? popups->GetCurrentPopup() : nullptr;
      // The popup must have finished showing before its button is clicked, and the fight must
      // exist because the test reads its refusal next.
      return front && front->Type == EnumPopup::Information && !popups->IsWhileShowing() && GameManager::Instance();
    };
    ASSERT_TRUE(FrameUntil(popupUp, 20 * kOneSecond));
    const GameManager* fight = GameManager::Instance();
    ASSERT_TRUE(fight->Refusal());
    EXPECT_EQ(fight->Refusal()->reason, broken.reason) << Describe(*fight->Refusal());
    EXPECT_FALSE(fight->IsGameStarted());
    EXPECT_FALSE(fight->isStartCounterStarted) << "the countdown never starts";
    PopupController* popup = VARNPopupManager::Instance()->GetCurrentPopup();
    const std::string title = VARNPopupManager::Localized(GameManager::RefusedFightTitleKey);
    EXPECT_NE(title, GameManager::RefusedFightTitleKey) << "the shipped texts have the title";
    ASSERT_TRUE(popup->Title.Get());
    // Both sides are lowered, so the letter case in which the label shows the title does not
    // matter.
    EXPECT_EQ(Lower(popup->Title->TextMesh()->Text()), Lower(title));
    ASSERT_FALSE(popup->buttons.empty());
    ASSERT_TRUE(popup->buttons[0].Get());
    popup->buttons[0]->SimulateClick();
    EXPECT_TRUE(FrameUntil([&] { return ActiveScene() == GameManager::HubScene; }, 20 * kOneSecond)) << ActiveScene();
    End();
  }
}

TEST_F(RefusedFight, AHeadlessRunQuitsWithinASecondOnTheRefusal) {
  for (Broken& broken : BrokenContent()) {
    SCOPED_TRACE(broken.name);
    ResourcesOverlay resources(broken.files);
    fightFrames = 0;
    LogCapture log;
    Start(resources, true);
    EXPECT_TRUE(FrameUntil([&] { return host->GetRuntime().QuitRequested(); }, 20 * kOneSecond));
    // Without this a run that quit before reaching the fight would pass the next check with zero
    // frames.
    EXPECT_GT(fightFrames, 0) << "the fight scene loaded";
    EXPECT_LE(fightFrames, kOneSecond);
    const VARNPopupManager* popups = VARNPopupManager::Instance();
    const PopupController* front = popups ? popups->GetCurrentPopup() : nullptr;
    EXPECT_TRUE(front && front->Type == EnumPopup::Information) << "the run ends on the popup";
    // Read before End, which destroys the replay.
    ASSERT_TRUE(replay->Refusal());
    EXPECT_EQ(replay->Refusal()->reason, broken.reason);
    End();
    std::string lastError;
    // Scanned after End, so errors logged while shutting down count too: the refusal has to be the
    // last of them. With no error at all the text stays empty and the check below fails.
    for (const LogCapture::Line& line : log.Lines())
      if (line.type == Engine::LogType::Error) lastError = line.message;
    EXPECT_NE(lastError.find("GameManager: the fight cannot start, " +
                             std::string(FightRefusalReasonName(broken.reason)) + " refused"),
              std::string::npos)
        << lastError;
  }
}

}  // namespace
