/*
 * Checks that a hidden caption panel speaks its line each time it is switched on, through the
 * audio manager's voice channel. Panel builds a switched-off panel around a locale key, a test
 * shows it with SetActive(true), and Spoken reads back from the audio recorder what that channel
 * was asked to play. The clip is looked up under Audio/Cutscenes/ plus the key, unless the panel
 * already holds one or the remote switch forbids voices. Log counts tell a missing clip from a
 * lookup that never ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "screens/hub/AutoPlayVO.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::AutoPlayVO;
using Quenthal::TextMeshWriter;

constexpr const char* kShippedLine = "ID_CUTSCENE_2_TEXT_1";

// A caption with its voice beside the audio manager's voice channel; the
// panel starts hidden, as the cutscenes build theirs.
class AutoPlayVOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    audio = managers->AddComponent<Quenthal::VARNAudioManager>();
    audio->SFXVOSource =
        Engine::GameObject::Create("Voice", managers->GetTransform())->AddComponent<Engine::AudioSource>();
    host.Step();
  }

  AutoPlayVO* Panel(const std::string& key) {
    // Key and caption are set and the panel is switched off before this scope closes, so the first
    // showing is the test's own SetActive(true).
    Engine::Runtime::BuildScope build(host.GetRuntime());
    Engine::GameObject* panel = Engine::GameObject::Create("Text1");
    auto* writer = panel->AddComponent<TextMeshWriter>();
    writer->localeKeyOnEnable = key;
    auto* voice = panel->AddComponent<AutoPlayVO>();
    voice->textComponent = writer;
    panel->SetActive(false);
    return voice;
  }
  // The clips the voice channel was asked to play, in order.
  std::vector<std::string> Spoken() const {
    std::vector<std::string> clips;
    // Only one-shots on the voice source count, so a sound on another source would not show up
    // here.
    for (const auto& c : system.Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot && c.source == audio->SFXVOSource->GetInstanceID())
        clips.push_back(c.clip);
    return clips;
  }

  Engine::TestHost host;
  Engine::AudioSystem& system = Engine::AudioSystem::Install(host.GetRuntime());
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::Testing::LogCapture log;
  Quenthal::VARNAudioManager* audio = nullptr;
};

TEST_F(AutoPlayVOTest, EachShowingSpeaksTheLineOfItsKeyLoadedOnce) {
  AutoPlayVO* voice = Panel(kShippedLine);
  EXPECT_TRUE(Spoken().empty()) << "nothing while hidden";
  voice->GetGameObject()->SetActive(true);
  const std::string path = std::string("Audio/Cutscenes/") + kShippedLine;
  ASSERT_TRUE(voice->audio);
  EXPECT_EQ(voice->audio->Name(), path);
  // Held across a hide and a show: the second showing must find this same clip on the panel, not
  // replace it, and still speak.
  const auto loaded = voice->audio;
  voice->GetGameObject()->SetActive(false);
  voice->GetGameObject()->SetActive(true);
  EXPECT_EQ(voice->audio, loaded);
  EXPECT_EQ(Spoken(), (std::vector<std::string>{path, path}));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AutoPlayVOTest, AClipSetOnThePanelIsTheOneThatPlays) {
  AutoPlayVO* voice = Panel(kShippedLine);
  voice->audio = Engine::AudioClip::Create("authored", 1);
  voice->GetGameObject()->SetActive(true);
  EXPECT_EQ(Spoken(), std::vector<std::string>{"authored"});
}

TEST_F(AutoPlayVOTest, AKeyWithoutAClipIsLoggedWithItsPathAndShowsSilently) {
  AutoPlayVO* voice = Panel("ID_NO_SUCH_LINE");
  voice->GetGameObject()->SetActive(true);
  EXPECT_TRUE(Spoken().empty());
  EXPECT_FALSE(voice->audio);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("Audio/Cutscenes/ID_NO_SUCH_LINE"));
}

TEST_F(AutoPlayVOTest, TheRemoteSwitchSilencesEveryPanel) {
  remote.remote["_GAME_NO_VOICE_OVER"] = "TRUE";
  // The second key logs an error when it is looked up, so zero errors below shows that the switch
  // stops the lookup too, not just the playing.
  for (const char* key : {kShippedLine, "ID_NO_SUCH_LINE"}) {
    AutoPlayVO* voice = Panel(key);
    voice->GetGameObject()->SetActive(true);
    EXPECT_FALSE(voice->audio) << key;
  }
  EXPECT_TRUE(Spoken().empty());
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace
