/*
 * Follows the game's sounds from the table's text to the music that plays in the first scene. The
 * shipped table is loaded and its names are checked against its clips, then small texts that each
 * break a rule are parsed to see that the error gives the reason. The last test loads the first
 * scene with an audio system whose commands are logged, and loads it again to show that the
 * managers object and its music carry on untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "balance/skills/SkillsManager.h"
#include "config/analytics/PlayersEvaluationManager.h"
#include "combat/records/SoundEffects.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameContent.h"
#include "game/content/AudioClipTable.h"
#include "game/content/VARNManagers.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::AudioClipTable;
using Quenthal::VARNAudioManager;

// Returns -1 for a name that is not listed, so a caller's check for a length above 0 catches both
// a missing clip and an empty one. The first match is enough, since the parser refuses a name
// listed twice.
float LengthOf(const AudioClipTable& table, const std::string& name) {
  for (const auto& clip : table.clips)
    if (clip.name == name) return clip.length;
  return -1;
}

TEST(AudioClipTable, TheShippedTableHasEveryPartAndEveryEffectName) {
  std::string error;
  const auto table = AudioClipTable::LoadBuiltIn(error);
  ASSERT_TRUE(table) << error;
  for (const std::string* music : {&table->menuMusic, &table->cutSceneResurrectionMusic, &table->bossMusic,
                                   &table->worldBossMusic, &table->click})
    EXPECT_GT(LengthOf(*table, *music), 0) << *music;
  EXPECT_GE(table->gameMusic.size(), 2u);
  std::vector<std::string> effects(Quenthal::SoundEffects::All.begin(), Quenthal::SoundEffects::All.end());
  for (const char* step : Quenthal::SoundEffects::FootSteps_Grass) effects.push_back(step);
  // Whole lists are compared, so order and repeats count too: the entries of All first, then the
  // grass footsteps.
  EXPECT_EQ(table->effects, effects);
  for (const auto& name : effects) EXPECT_GT(LengthOf(*table, name), 0) << name;
}

TEST(AudioClipTable, ATableThatBreaksARuleIsRefusedWithTheReason) {
  // Every part of the music names the same clip "m", so a case that lists "m" correctly can break
  // one other rule by itself.
  const std::string music = R"("music":{"menu":"m","cutSceneResurrection":"m","boss":"m","worldBoss":"m","game":["m"]})";
  struct Case {
    std::string text;
    std::string reason;
  };
  // The first two cases differ in kind: "[" cannot be parsed at all, while "[]" is valid JSON of
  // the wrong type. A length of -1 and a length left out must both be refused with a reason that
  // mentions the length.
  const Case cases[] = {
      {"[", "not JSON"},
      {"[]", "not an object"},
      {R"({"clips":[{"name":"m","length":-1}],)" + music + R"(,"click":"m","effects":[]})", "length"},
      {R"({"clips":[{"name":"m"}],)" + music + R"(,"click":"m","effects":[]})", "length"},
      {R"({"clips":[{"length":1}],)" + music + R"(,"click":"m","effects":[]})", "without a name"},
      {R"({"clips":[{"name":"m","length":1},{"name":"m","length":2}],)" + music + R"(,"click":"m","effects":[]})",
       "twice"},
      {R"({"clips":[{"name":"m","length":1}],"music":{"menu":"m"},"click":"m","effects":[]})", "cutSceneResurrection"},
      {R"({"clips":[{"name":"m","length":1}],)" + music + R"(,"click":"m","effects":["SceneIn"]})",
       "'SceneIn' is used but not listed"},
      {R"({"clips":[{"name":"m","length":1}],)" + music + R"(,"effects":[]})", "\"click\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(AudioClipTable::Parse(c.text, error));
    // Only a part of the message is looked for, so its wording may change around the reason.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  // The same pieces with no rule broken must be accepted, which shows that the refusals above do
  // not come from the shared music text.
  const auto valid =
      AudioClipTable::Parse(R"({"clips":[{"name":"m","length":1.5}],)" + music + R"(,"click":"m","effects":["m"]})", error);
  ASSERT_TRUE(valid) << error;
  EXPECT_FLOAT_EQ(valid->clips.at(0).length, 1.5f);
}

TEST(FirstScene, BuildsTheSurvivingAudioManagerThatStartsTheMenuMusic) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  // Installed before the scene is loaded, so that the command that starts the music reaches this
  // log.
  auto& audio = Engine::AudioSystem::Install(core.Host().GetRuntime());
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  core.Host().Step();

  Engine::GameObject* managers = Engine::GameObject::Find(Quenthal::kVARNManagers);
  ASSERT_NE(managers, nullptr);
  // Objects in this scene are kept when another scene is loaded, which the second load below
  // relies on.
  EXPECT_EQ(managers->GetScene(), core.Host().GetRuntime().Scenes().DontDestroyOnLoadScene());
  VARNAudioManager* manager = VARNAudioManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetGameObject(), managers);
  Engine::AudioSource* music = manager->MusicAudioSource.Get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Clip()->Name(), "musicMenu");
  EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
  EXPECT_GT(music->Clip()->Length(), 0);
  // Checked first because at() throws when the key is missing.
  ASSERT_TRUE(manager->audioClips.count("SceneIn"));
  EXPECT_FLOAT_EQ(manager->audioClips.at("SceneIn")->Length(), 0.6f);
  const auto& log = audio.Recorder()->Log();
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [&](const Engine::AudioCommand& c) {
                           // Matching the source's id ties the command to the manager's own music
                           // source, not to another one playing the same clip.
                           return c.kind == Engine::AudioCommand::Kind::Play && c.clip == "musicMenu" && c.loop &&
                                  c.source == music->GetInstanceID();
                         }),
            log.end());

  // Coming back to the first scene keeps the managers and their music.
  const size_t commands = log.size();
  // The count was copied before this load, while log is a reference that would show new commands.
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  core.Host().Step(2);
  EXPECT_EQ(Engine::GameObject::Find(Quenthal::kVARNManagers), managers);
  // A second load could add another component to the surviving object without changing its
  // pointer, so the components are counted as well.
  EXPECT_EQ(managers->GetComponents<VARNAudioManager>().size(), 1u);
  EXPECT_EQ(VARNAudioManager::Instance(), manager);
  // The skill allocation survives beside the audio manager, once.
  EXPECT_EQ(managers->GetComponents<Quenthal::SkillsManager>().size(), 1u);
  ASSERT_NE(Quenthal::SkillsManager::Instance(), nullptr);
  EXPECT_EQ(Quenthal::SkillsManager::Instance()->GetGameObject(), managers);
  // So does the analytics event layer, from the first scene on.
  EXPECT_EQ(managers->GetComponents<Quenthal::ExponeaManager>().size(), 1u);
  ASSERT_NE(Quenthal::ExponeaManager::Instance(), nullptr);
  EXPECT_EQ(Quenthal::ExponeaManager::Instance()->GetGameObject(), managers);
  // And the player value evaluation, once per run.
  EXPECT_EQ(managers->GetComponents<Players_Evaluation::PlayersEvaluationManager>().size(), 1u);
  EXPECT_TRUE(music->IsPlaying());
  // IsPlaying alone would miss a restart: a stop followed by a play leaves it true but adds two
  // commands to the log.
  EXPECT_EQ(audio.Recorder()->Log().size(), commands);
}

}  // namespace
