// The live fight's result banner: which banner each outcome shows, the
// sound of its start, the next button's ways out during and after the fight
// tutorial, and its poses; then both banners drawn in a 1280 x 720 window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/SoundEffects.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIItem.h"
#include "game/content/AudioClipTable.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RealTimeResultsContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/pvp/RealTimeResultsPopupController.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;
using Popup = RealTimeResultsPopupController;
using FightStep = EnumTutorialFightAndInventoryStep;

// Asks for the whole chain of parents, so a part that is on inside a container that is off counts
// as hidden.
bool Shown(const Engine::Handle<Engine::Transform>& t) { return t && t->GetGameObject()->ActiveInHierarchy(); }

// Adds to the popup fixture what the banner reaches for: the shipped core, the banner's template,
// a scenes manager that believes it is in the fight, and an audio manager with real clips. Tests
// create the banner through Make and step the host to run its start.
class RealTimeResults : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    RegisterRealTimeResultsTemplate();
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    managersObject->AddComponent<VARNScenesManager>()->currentSceneName = "FightScene";
    // The game's audio manager with the shipped clips, so the one-shots are heard.
    auto* audio = managersObject->AddComponent<VARNAudioManager>();
    // The loop runs over pointers to the manager's two source members, so the assignment at its
    // end stores the new source in the manager.
    for (auto* source : {&audio->MusicAudioSource, &audio->SFXAudioSource}) {
      auto* s = Engine::GameObject::Create("Source", managersObject->GetTransform())->AddComponent<Engine::AudioSource>();
      // Keeps a source from starting a sound by itself, which would end up in the audio log.
      s->SetPlayOnAwake(false);
      *source = s;
    }
    std::string error;
    auto table = AudioClipTable::LoadBuiltIn(error);
    ASSERT_TRUE(table) << error;
    table->Apply(Engine::AudioSystem::Install(host.GetRuntime()), *audio);
  }
  // The core was built on the host that the base fixture owns, so it goes first; the game type is
  // static and has to be put back by hand.
  void TearDown() override {
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    core.reset();
    PopupFixture::TearDown();
  }
  // Gives back null when the template is missing, so callers check it before use. The banner's
  // start has not run yet; the next host step does that.
  Popup* Make() {
    Engine::GameObject* root = Engine::Templates::Instantiate(Popup::TemplatePath);
    return root ? root->GetComponent<Popup>() : nullptr;
  }
  // Lists the one-shot clips logged so far in playing order. Other kinds of audio commands are
  // left out.
  std::vector<std::string> OneShots() {
    std::vector<std::string> clips;
    for (const auto& c : Engine::AudioSystem::Install(host.GetRuntime()).Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot) clips.push_back(c.clip);
    return clips;
  }
  // Creates a tutorial manager standing at the given fight. The entry step goes through its
  // setter, while the fight step is written straight to the field.
  TutorialManager* Tutorial(FightStep step, bool entryFinished = true) {
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->SetTutorialEntryStep(entryFinished ? EnumTutorialEntryStep::Finished : EnumTutorialEntryStep::EntryFight,
                                   false);
    tutorial->currentTutorialFightAndInventoryStep = step;
    return tutorial;
  }

  // The scene a change was asked for, the change stopped at once: other
  // tests of this program may have registered a hub this one must not build.
  static std::string LeftForHub() {
    // The name is copied before the change is stopped and the static is cleared. A second call
    // therefore returns an empty string unless a new change was asked for in between.
    const std::string asked = VARNScenesManager::newScene;
    if (VARNScenesManager* scenes = VARNScenesManager::Instance()) scenes->StopChangingScenes();
    VARNScenesManager::newScene.clear();
    return asked;
  }

  std::unique_ptr<Testing::ShippedCoreHost> core;
};

TEST_F(RealTimeResults, EachOutcomeShowsOnlyItsOwnBanner) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    Popup* popup = Make();
    ASSERT_NE(popup, nullptr);
    // Before Setup the outcome is not known, so neither banner may be up after the first frame.
    host.Step();
    EXPECT_FALSE(Shown(popup->containerResultVictory));
    EXPECT_FALSE(Shown(popup->containerResultDefeat));
    popup->Setup(won);
    // The flags gather over all 120 frames because some parts, such as the confetti, may play only
    // for a while; a look at the last frame alone could miss them.
    bool victory = false, skull = false, confetti = false, buttonUp = false;
    for (int i = 0; i < 120; ++i) {
      host.Step();
      victory |= Shown(popup->containerResultVictory);
      skull |= Shown(popup->containerSkull);
      confetti |= popup->particleConfettiLeft->IsPlaying() || popup->particleConfettiRight->IsPlaying();
      buttonUp |= Shown(popup->buttonNext->GetTransform());
    }
    EXPECT_EQ(victory, won);
    EXPECT_EQ(confetti, won);
    EXPECT_EQ(skull, !won);
    EXPECT_TRUE(buttonUp);
    // After the entrance the banner rests at its middle position, grown to 1.5 times its size, and
    // the button at its own end position.
    EXPECT_FLOAT_EQ(popup->containerResult->LocalPosition().y, popup->midPosContainerResult);
    EXPECT_FLOAT_EQ(popup->containerResult->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(popup->buttonNext->GetTransform()->LocalPosition().y, popup->ePosButtonOpenChest);
    // Destroyed and stepped once, so the first outcome's banner is gone before the second is made.
    Engine::Object::Destroy(popup->GetGameObject());
    host.Step();
  }
}

TEST_F(RealTimeResults, StartsHiddenBelowAndPlaysTheSoundOfTheOutcomeAtItsStart) {
  Popup* popup = Make();
  ASSERT_NE(popup, nullptr);
  // Read before any step, so these are the template's own values: 455 below the middle and at 0.7
  // of the size, the point from which the entrance moves.
  EXPECT_FLOAT_EQ(popup->containerResult->LocalPosition().y, -455);
  EXPECT_FLOAT_EQ(popup->containerResult->LocalScale().x, 0.7f);
  EXPECT_FALSE(Shown(popup->buttonNext->GetTransform()));
  host.Step();
  // Set up only after its start: the start heard the outcome unset.
  popup->Setup(true);
  // Called by hand, without playing the sequence, to read the button's starting height.
  popup->SeqInStartedButtonNext();
  EXPECT_FLOAT_EQ(popup->buttonNext->GetTransform()->LocalPosition().y, -80);
  const auto shots = OneShots();
  EXPECT_NE(std::find(shots.begin(), shots.end(), SoundEffects::Popup_Defeat), shots.end());
  EXPECT_EQ(std::find(shots.begin(), shots.end(), SoundEffects::Popup_Win), shots.end());
}

// The chest comes only in an ArenaBattle at the fifth fight with the entry finished, and the hub
// follows once it closes. The sixth fight gives neither chest nor hub; a QuickMatch, a finished
// tutorial or an unfinished entry leads straight to the hub.
TEST_F(RealTimeResults, TheNextButtonLeadsThroughTheTutorialChestOrStraightToTheHub) {
  struct Case {
    const char* name;
    GameType type;
    FightStep step;
    bool chest;
    bool hub;
    bool entryFinished = true;
  };
  for (const Case c : {Case{"fifth tutorial fight", GameType::ArenaBattle, FightStep::FifthFight, true, true},
                       Case{"sixth tutorial fight", GameType::ArenaBattle, FightStep::SixthFight, false, false},
                       Case{"tutorial over", GameType::ArenaBattle, FightStep::Finished, false, true},
                       Case{"another fight", GameType::QuickMatch, FightStep::FifthFight, false, true},
                       Case{"entry unfinished", GameType::ArenaBattle, FightStep::FifthFight, false, true, false}}) {
    SCOPED_TRACE(c.name);
    TutorialManager* tutorial = Tutorial(c.step, c.entryFinished);
    CurrentFight::CurrentGameType = c.type;
    // The static name would still hold an earlier request and be taken for this case's way out.
    VARNScenesManager::newScene.clear();
    Popup* popup = Make();
    ASSERT_NE(popup, nullptr);
    host.Step();
    popup->Setup(true);
    popup->buttonNext->SimulateClick();
    if (c.chest) {
      // Asked here and again once the chest is ready. Each call also clears the name, so the last
      // check sees only a change asked for after the chest was closed.
      EXPECT_TRUE(LeftForHub().empty()) << "the hub waits for the chest";
      ChestOpenPopupController* chest = ReadyChest();
      ASSERT_NE(chest, nullptr);
      EXPECT_EQ(chest->currentChestType, EnumChestType::Regular);
      EXPECT_TRUE(LeftForHub().empty()) << "the hub waits for the chest";
      CloseChest();
    } else if (!c.hub) {
      // Waits a second, so that a chest that is merely slow to open would still be noticed.
      StepSeconds(1);
      EXPECT_EQ(FrontChest(), nullptr);
    }
    EXPECT_EQ(LeftForHub(), c.hub ? "Main_Scene" : "");
    // Only the last case begins with the entry unfinished, so there the click itself has to move
    // it on; in the others the step must stay as it was.
    EXPECT_EQ(tutorial->currentTutorialEntryStep, EnumTutorialEntryStep::Finished) << "the way out finishes the entry";
    Engine::Object::Destroy(popup->GetGameObject());
    // The tutorial goes along with the banner, so the next case does not find two of them.
    Engine::Object::Destroy(tutorial->GetGameObject());
    host.Step();
  }
}

// Stands outside the fixture because it needs a real window, so it builds the host, the templates
// and the popup managers itself.
TEST(RealTimeResultsWindow, BothBannersDrawOverTheScreen) {
  auto& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "results", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  // Fixes the language, so the text on the ribbon does not depend on the machine.
  Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
  RegisterUIAtlases();
  RegisterPopupTemplates();
  RegisterRealTimeResultsTemplate();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
  BuildPopupManagers(*Engine::GameObject::Create(kVARNManagers));
  const std::filesystem::path folder(testing::TempDir());
  int crownSpot = 0, skullSpot = 0;
  for (const bool won : {true, false}) {
    Popup* popup = Engine::Templates::Instantiate(Popup::TemplatePath)->GetComponent<Popup>();
    host.Step();
    // Taken before Setup, while no banner is up, as the measure of the bare screen at this spot,
    // halfway across the 1280 pixels.
    const int before = Testing::Brightness(window->ReadPixels().At(640, 250));
    popup->Setup(won);
    // Three seconds at 0.05 s a frame are about 60 frames, which lets the entrance get the emblem
    // into place before the picture is taken.
    host.StepSeconds(3);
    const std::string name = won ? "realtime_results_victory.png" : "realtime_results_defeat.png";
    EXPECT_TRUE(window->WriteScreenshot(folder / name));
    // The emblem stands above the ribbon, near the screen's top third.
    (won ? crownSpot : skullSpot) = Testing::Brightness(window->ReadPixels().At(640, 250));
    EXPECT_NE((won ? crownSpot : skullSpot), before) << "the emblem covers the spot";
    Engine::Object::Destroy(popup->GetGameObject());
    host.Step();
  }
  EXPECT_NE(crownSpot, skullSpot) << "the two banners differ";
  // No fixture cleans up here, so the test shuts the runtime down itself and then clears the
  // run-wide state for the tests that follow.
  host.GetRuntime().Shutdown();
  Engine::RunWideState::Reset();
}

}  // namespace
