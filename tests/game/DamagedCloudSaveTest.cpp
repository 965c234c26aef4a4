// A cloud save that cannot be read, met as a player meets it: the game boots
// on a data folder whose cloud container holds one value it cannot read (or
// a checksum that does not match), the splash shows the damaged save on its
// overlay soon after the plug-in manager is ready and says why, and neither
// the stored text nor the data service's dump of it changes. Confirming a new
// game empties the container and starts the game again from a fresh save,
// still leaving the dump as it was. A run that changes straight to a named
// scene (as --scene does) meets it on the scene manager's overlay.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/localization/ILocalizationService.h"
#include "core/platform/Application.h"
#include "core/threading/ThreadUtility.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/crypto/Base64.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIManager.h"
#include "game/Boot.h"
#include "game/GameContent.h"
#include "game/content/SplashContent.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/SessionFailedIndicatorController.h"
#include "screens/hub/SplashController.h"
#include "screens/tutorial/TutorialManager.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::SessionFailedIndicatorController;
using Quenthal::VARNScenesManager;

constexpr float kFrameTime = 1.0f / 60;
// The cloud container's one stored text (identifier 1, no profile).
constexpr const char* kCloudChunk = "chunk_1_0";
constexpr const char* kProbeKey = "damagedSaveProbe";
// Its varint is three bytes long, so the stored value is found by its bytes.
constexpr int32_t kProbe = 0x12345;
constexpr const char* kDamagedLine =
    "SplashController: the cloud save 'Cloud' is damaged and cannot be loaded; it is kept as it is and nothing is "
    "saved over it";

// The binary format's value bytes: a tag, then the payload.
std::vector<uint8_t> Varint(uint64_t value) {
  std::vector<uint8_t> bytes;
  do {
    uint8_t byte = value & 0x7F;
    value >>= 7;
    if (value) byte |= 0x80;
    bytes.push_back(byte);
  } while (value);
  return bytes;
}
std::vector<uint8_t> Tagged(uint8_t tag, std::vector<uint8_t> payload) {
  payload.insert(payload.begin(), tag);
  return payload;
}
uint64_t ZigZag(int64_t value) { return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63); }

// The document with its trailing checksum made right for what precedes it.
void Reseal(std::vector<uint8_t>& document) {
  const size_t body = document.size() - 4;
  const uint32_t crc = static_cast<uint32_t>(::crc32_z(0, document.data(), body));
  for (int i = 0; i < 4; ++i) document[body + i] = static_cast<uint8_t>(crc >> (8 * i));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Fault {
  const char* name;
  // The probe's stored value replaced by these bytes (checksum made right),
  // or, when empty, the checksum spoilt instead.
  std::vector<uint8_t> value;
};

const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults = {
      {"text in an int32 slot", Tagged(0x0E, {3, 'b', 'a', 'd'})},
      {"an int64 beyond the int32 range", Tagged(0x0A, Varint(ZigZag(int64_t{1} << 40)))},
      {"a checksum that does not match", {}},
  };
  return faults;
}

class DamagedCloudSave : public ::testing::Test {
 protected:
  ~DamagedCloudSave() override { EndGame(); }

  Engine::TestHostOptions Options() const {
    return {.frameTime = kFrameTime, .preferencesPath = (folder.Path() / "prefs.sqlite").string(),
            .dataFolder = folder.Path()};
  }

  // A sound save in the folder: the shipped core writes the probe into the
  // cloud container and saves it.
  void SeedSoundSave() {
    Engine::TestHost host(Options());
    Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    {
      Quenthal::Testing::ShippedCoreHost core(host);
      ASSERT_TRUE(core.Started());
      Orvandel::Data::IDataService* data = Orvandel::Core::Data();
      ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return data->IsContainerInitialized("Cloud"); }));
      data->SetPropertyValue<int32_t>(kProbeKey, kProbe, "Cloud");
      std::optional<bool> saved;
      data->SaveImmediately("Cloud", [&](const std::string&, bool ok) { saved = ok; });
      ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return saved.has_value(); }));
      ASSERT_TRUE(*saved);
      host.GetRuntime().Shutdown();
    }
  }

  // Damages the stored cloud container as the fault says; the stored text it leaves.
  std::string Damage(const Fault& fault) {
    Engine::TestHost host(Options());
    const std::string stored = Engine::PlayerPrefs::GetString(kCloudChunk, "");
    auto document = Engine::Base64::Decode(stored);
    EXPECT_TRUE(document) << "no cloud container was saved";
    if (!document) return {};
    if (fault.value.empty()) {
      document->back() ^= 0xFF;
    } else {
      std::vector<uint8_t> probe = Tagged(0x08, Varint(ZigZag(kProbe)));
      auto at = std::search(document->begin(), document->end(), probe.begin(), probe.end());
      EXPECT_NE(at, document->end()) << "the probe's value is not in the stored container";
      if (at == document->end()) return {};
      EXPECT_EQ(std::search(at + 1, document->end(), probe.begin(), probe.end()), document->end());
      at = document->erase(at, at + static_cast<std::ptrdiff_t>(probe.size()));
      document->insert(at, fault.value.begin(), fault.value.end());
      Reseal(*document);
    }
    const std::string damaged = Engine::Base64::Encode(*document);
    Engine::PlayerPrefs::SetString(kCloudChunk, damaged);
    Engine::PlayerPrefs::Save();
    host.GetRuntime().Shutdown();
    return damaged;
  }

  // The game as the program boots it, on the folder; with a scene named,
  // as a run with --scene starts: the splash leads nowhere by itself and
  // the scene manager changes to that scene.
  void BootGame(const std::string& namedScene = {}) {
    Engine::RunWideState::Reset();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    host = std::make_unique<Engine::TestHost>(Options());
    previousDataPath_ = Orvandel::Utility::Application::PersistentDataPath();
    Orvandel::Utility::Application::SetPersistentDataPath(folder.Path().generic_string());
    Engine::UIManager::Install(host->GetRuntime());
    Engine::InputSystem::Install(host->GetRuntime()).SetSource(input);
    booted_ = true;
    Quenthal::Boot(host->GetRuntime());
    if (!namedScene.empty()) {
      Quenthal::SetSplashNavigates(false);
      Quenthal::TutorialManager::developerRunSkipsFirstFight = true;
    }
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
    if (!namedScene.empty()) {
      ASSERT_NE(VARNScenesManager::Instance(), nullptr);
      VARNScenesManager::Instance()->LoadLevel(namedScene);
    }
  }

  // The game quits as the program's does, then what the boot set for the run goes.
  void EndGame() {
    if (!booted_) return;
    booted_ = false;
    TestSupport::QuitBootedGame(host->GetRuntime());
    host.reset();
    TestSupport::ForgetBoot();
    Orvandel::Utility::Application::SetPersistentDataPath(previousDataPath_);
    Quenthal::SetSplashNavigates(true);
    Engine::RunWideState::Reset();
  }

  // The splash's overlay; null before the splash is built.
  static SessionFailedIndicatorController* SplashOverlay() {
    Engine::GameObject* splash = Engine::GameObject::Find("Splash");
    auto* controller = splash ? splash->GetComponent<Quenthal::SplashController>() : nullptr;
    return controller ? controller->noInternetIndicator.Get() : nullptr;
  }
  static SessionFailedIndicatorController* SceneManagerOverlay() {
    VARNScenesManager* scenes = VARNScenesManager::Instance();
    return scenes ? scenes->SessionFailedIndicator.Get() : nullptr;
  }
  static bool DamagedSaveShown(SessionFailedIndicatorController* (*overlayOf)() = &SplashOverlay) {
    SessionFailedIndicatorController* overlay = overlayOf();
    return overlay && overlay->IsShowingDamagedSave();
  }

  // Runs until the damaged save shows on that overlay; false when it has
  // not shown within 8 s of the plug-in manager's readiness.
  ::testing::AssertionResult ReachDamagedSaveWithinTheWait(
      SessionFailedIndicatorController* (*overlayOf)() = &SplashOverlay) {
    if (!host->RunUntil([] { return PM::PluginManager::IsPluginManagerReady(); }, 600))
      return ::testing::AssertionFailure() << "the plug-in manager did not become ready";
    const float ready = Engine::Time::RealtimeSinceStartup();
    if (!host->RunUntil([overlayOf] { return DamagedSaveShown(overlayOf); }, static_cast<int>(8 / kFrameTime)))
      return ::testing::AssertionFailure() << "no damaged save shown within 8 s of readiness";
    return ::testing::AssertionSuccess() << Engine::Time::RealtimeSinceStartup() - ready << " s";
  }

  std::vector<std::filesystem::path> Dumps() const {
    std::vector<std::filesystem::path> files;
    const auto dumps = folder.Path() / "DataContainerDump";
    if (std::filesystem::exists(dumps))
      for (const auto& entry : std::filesystem::directory_iterator(dumps)) files.push_back(entry.path());
    return files;
  }

  static bool Settled(const char* scene) {
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active && active->Name() == scene && !VARNScenesManager::IsWhileChangingScene;
  }
  // Asked for a new game on the overlay and confirmed, by taps.
  void ConfirmNewGame(SessionFailedIndicatorController& overlay) {
    Tap(*overlay.DamagedSaveButtons->GetTransform()->Find("Right")->GetGameObject());
    ASSERT_TRUE(overlay.IsAskingNewGame()) << "a new game is asked first";
    Tap(*overlay.NewGameQuestionButtons->GetTransform()->Find("Right")->GetGameObject());
  }

  // Taps the object where it shows through the UI camera.
  void Tap(const Engine::GameObject& object) {
    auto* camera = Engine::GameObject::Find(Quenthal::kUICamera)->GetComponent<Engine::Camera>();
    const Engine::Vector3 at = camera->WorldToScreenPoint(object.GetTransform()->Position());
    input->Tap(0, {at.x, at.y});
    host->Step(2);
  }

  Quenthal::Testing::TempFolder folder;
  Quenthal::Testing::LogCapture logs;
  std::unique_ptr<Engine::TestHost> host;
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();

 private:
  bool booted_ = false;
  std::string previousDataPath_;
};

// The damaged save's texts and its buttons' read in every shipped language,
// each beside English its own.
TEST(DamagedCloudSaveTexts, EveryTextOfTheDamagedSaveIsShippedInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  Orvandel::Localization::ILocalizationService* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  TestSupport::ExpectTextsInEveryLanguage(
      *locale,
      {SessionFailedIndicatorController::DamagedSaveKey, SessionFailedIndicatorController::NewGameQuestionKey,
       "ID_NEW_GAME", "ID_START_NEW_GAME", "ID_PLAY_OFFLINE", "ID_CANCEL"},
      true);
}

TEST_F(DamagedCloudSave, TheSplashShowsItWithinTheWaitSaysWhyAndKeepsTheStoredTextAndItsDump) {
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.name);
    std::filesystem::remove_all(folder.Path() / "DataContainerDump");
    std::filesystem::remove(folder.Path() / "prefs.sqlite");
    SeedSoundSave();
    const std::string damaged = Damage(fault);
    ASSERT_FALSE(damaged.empty());
    logs.Clear();
    BootGame();
    ASSERT_TRUE(ReachDamagedSaveWithinTheWait());
    EXPECT_EQ(logs.Count(Engine::LogType::Error, kDamagedLine), 1u);
    EXPECT_TRUE(logs.Contains("Unable to load data from container 'Cloud'. Marking container as corrupted."));
    const std::vector<std::filesystem::path> dumps = Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const std::string dump = ReadFile(dumps[0]);
    EXPECT_FALSE(dump.empty());

    // The player waits a while, then quits: nothing writes over the save or its dump.
    host->StepSeconds(5);
    EXPECT_TRUE(DamagedSaveShown());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), Quenthal::kFirstScene);
    EndGame();
    EXPECT_EQ(Dumps(), dumps) << "no second dump";
    EXPECT_EQ(ReadFile(dumps[0]), dump) << "the dump is byte-identical";
    Engine::TestHost after(Options());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kCloudChunk, ""), damaged) << "the damaged text is kept";
    // What the boot registered went with the game: a core that starts now, as
    // a later test's first use of the core starts one, finds none of its services.
    EXPECT_EQ(Orvandel::Core::Locale(), nullptr);
    Orvandel::Core::Reset();
  }
}

TEST_F(DamagedCloudSave, ANewGameAfterItsQuestionStartsFromAFreshSaveAndKeepsTheDump) {
  SeedSoundSave();
  const std::string damaged = Damage(Faults()[0]);
  ASSERT_FALSE(damaged.empty());
  BootGame();
  ASSERT_TRUE(ReachDamagedSaveWithinTheWait());
  host->StepSeconds(0.5);
  const std::vector<std::filesystem::path> dumps = Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  const std::string dump = ReadFile(dumps[0]);

  SessionFailedIndicatorController* overlay = SplashOverlay();
  Tap(*overlay->DamagedSaveButtons->GetTransform()->Find("Right")->GetGameObject());
  ASSERT_TRUE(overlay->IsAskingNewGame()) << "a new game is asked first";
  // Back, and nothing is lost; then asked again and confirmed.
  Tap(*overlay->NewGameQuestionButtons->GetTransform()->Find("Left")->GetGameObject());
  EXPECT_TRUE(overlay->IsShowingDamagedSave());
  EXPECT_FALSE(overlay->IsAskingNewGame());
  ConfirmNewGame(*overlay);

  // A fresh save's start: the first tutorial fight.
  ASSERT_TRUE(host->RunUntil([] { return Settled("FightScene"); }, 1200));
  Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsDataFormatCorrect("Cloud"));
  EXPECT_TRUE(data->IsContainerInitialized("Cloud"));
  EXPECT_EQ(data->GetPropertyValue<int32_t>(kProbeKey, -1, "Cloud"), -1) << "the damaged save's values are gone";
  EndGame();
  EXPECT_EQ(Dumps(), dumps);
  EXPECT_EQ(ReadFile(dumps[0]), dump) << "the dump is byte-identical";
  Engine::TestHost after(Options());
  EXPECT_NE(Engine::PlayerPrefs::GetString(kCloudChunk, ""), damaged) << "the new game saves over it, as confirmed";
}

TEST_F(DamagedCloudSave, AChangeToANamedSceneShowsItOnTheSceneManagersOverlayAndANewGameGoesThere) {
  SeedSoundSave();
  const std::string damaged = Damage(Faults()[1]);
  ASSERT_FALSE(damaged.empty());
  BootGame("Main_Scene");
  ASSERT_TRUE(ReachDamagedSaveWithinTheWait(&SceneManagerOverlay));
  host->StepSeconds(12);
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene) << "the change waits for the player";
  EXPECT_EQ(logs.Count(Engine::LogType::Error,
                       "Scene change: the cloud save is damaged and cannot be loaded; the change to Main_Scene waits "
                       "for the player's choice on the failure overlay"),
            1u);
  const std::vector<std::filesystem::path> dumps = Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  const std::string dump = ReadFile(dumps[0]);

  ConfirmNewGame(*SceneManagerOverlay());
  ASSERT_TRUE(host->RunUntil([] { return Settled("Main_Scene"); }, 1200)) << "the change is made again";
  EXPECT_TRUE(Orvandel::Core::Data()->IsDataFormatCorrect("Cloud"));
  EXPECT_TRUE(Quenthal::SharedManager::IsSetupComplete) << "the game is set up on the fresh save";
  EXPECT_FALSE(SceneManagerOverlay()->IsShown());
  EndGame();
  EXPECT_EQ(Dumps(), dumps);
  EXPECT_EQ(ReadFile(dumps[0]), dump);
}

}  // namespace
