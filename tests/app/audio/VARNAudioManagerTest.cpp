/*
 * Drives the audio manager through the frames of a test host and checks both what its sources hold
 * and which commands a recording backend logged. The fixture installs the audio system on the
 * host's runtime, gives the clips their lengths and wires a manager by hand with five sources and
 * a table of named effects. A test stores volume levels first, if it needs its own, then calls
 * Started(), which builds the manager and runs the one frame that applies them. From there it
 * calls the manager, lets frames pass for fades and voices, and reads source and log; clearing the
 * log in between limits a check to the commands that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "combat/records/SoundEffects.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::AudioCommand;
using Engine::AudioSource;
using Quenthal::VARNAudioManager;

// Seconds per host frame, so 20 steps make one second. Waits that add kFrame to a fade's length
// run one frame past its nominal end, so that rounding cannot leave the volume just short of its
// target.
constexpr float kFrame = 0.05f;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The lengths matter to the tests: 60 seconds of music outlasts what any test here runs, the 2
  // second voice is longer than the 1 second duck, and the 0.5 second hit ends within the one
  // second a test waits to prove that it loops.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    for (const char* music : {"menu", "boss", "worldBoss", "game1", "game2"}) audio.SetClipLength(music, 60.0f);
    audio.SetClipLength("click", 0.1f);
    audio.SetClipLength("voice", 2.0f);
    audio.SetClipLength("hit", 0.5f);
    for (const char* step : Quenthal::SoundEffects::FootSteps_Grass) audio.SetClipLength(step, 0.25f);
  }

  // The manager as the first scene builds it, with this test's clips; its
  // first frame has not run yet.
  VARNAudioManager* Create() {
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    manager = managers->AddComponent<VARNAudioManager>();
    auto source = [&](const char* name) {
      auto* s = Engine::GameObject::Create(name, managers->GetTransform())->AddComponent<AudioSource>();
      // A source that started by itself would add a Play to the log, and the tests count the
      // logged commands as the manager's own.
      s->SetPlayOnAwake(false);
      return s;
    };
    manager->MusicAudioSource = source("Music");
    manager->SFXAudioSource = source("SFX");
    manager->SFXStopableAudioSource_Player = source("SFXStopable_Player");
    manager->SFXStopableAudioSource_Opponent = source("SFXStopable_Opponent");
    manager->SFXVOSource = source("SFXVO");
    manager->MusicMenu = audio.FindClip("menu");
    manager->MusicBoss = audio.FindClip("boss");
    manager->MusicWorldBoss = audio.FindClip("worldBoss");
    manager->MusicsToGame = {audio.FindClip("game1"), audio.FindClip("game2")};
    manager->ClickButton = audio.FindClip("click");
    // SoundKey and SoundValue are parallel lists: a name and its clip share an index. Add to both
    // in the same order, as the loop below does, or names will find the wrong clip.
    manager->SoundKey = {"hit"};
    manager->SoundValue = {audio.FindClip("hit")};
    for (const char* step : Quenthal::SoundEffects::FootSteps_Grass) {
      manager->SoundKey.push_back(step);
      manager->SoundValue.push_back(audio.FindClip(step));
    }
    return manager;
  }
  VARNAudioManager* Started() {
    // Preferences must be written before this call, since the frame that follows the creation
    // applies them and starts the menu music.
    Create();
    host.Step();
    return manager;
  }

  AudioSource* Music() const { return manager->MusicAudioSource.Get(); }
  // An empty name stands for no clip, so that a failed comparison reports a text instead of
  // reading through a null clip.
  std::string MusicClip() const { return Music()->Clip() ? Music()->Clip()->Name() : std::string(); }
  // The commands the backend got for a source since the log was last cleared.
  std::vector<AudioCommand> CommandsOf(const AudioSource* source) const {
    std::vector<AudioCommand> out;
    // The filter keeps the log's order, so index 0 is the first command the source got and tests
    // can check a Stop followed by a Play.
    for (const AudioCommand& c : audio.Recorder()->Log())
      if (c.source == source->GetInstanceID()) out.push_back(c);
    return out;
  }

  // These members depend on their order: host refers into core, and audio is installed on the
  // runtime of host. Declaring them in another order would use a reference before it is set.
  Quenthal::Testing::ShippedCoreHost core{{.frameTime = kFrame}};
  Engine::TestHost& host = core.Host();
  Engine::AudioSystem& audio = Engine::AudioSystem::Install(host.GetRuntime());
  // Not owned here: the engine object holds the component. After that object is destroyed, the
  // pointer must not be used until Create() sets it again.
  VARNAudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, FirstFrameAppliesTheStoredLevelsWritesThemBackAndStartsTheMenuMusic) {
  // A level is worth one fifth of full volume: stored levels 3 and 1 must give 0.6 and 0.2. With
  // nothing stored, the manager falls back to 2 for music and 5 for sound, so 0.4 and 1.0. The
  // plain ints are the levels expected in the preferences afterwards.
  struct Case {
    std::optional<int> storedMusic, storedSound;
    int music, sound;
    float musicVolume, soundVolume;
    bool playing;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, 2, 5, 0.4f, 1.0f, true},
      {3, 1, 3, 1, 0.6f, 0.2f, true},
      {0, 0, 0, 0, 0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.music);
    // Each manager writes its levels back, so without this wipe a case with nothing stored could
    // find levels left from before.
    Engine::PlayerPrefs::DeleteAll();
    if (c.storedMusic) Engine::PlayerPrefs::SetInt(VARNAudioManager::MusicVolumeLevelKey, *c.storedMusic);
    if (c.storedSound) Engine::PlayerPrefs::SetInt(VARNAudioManager::SoundVolumeLevelKey, *c.storedSound);
    audio.Recorder()->Clear();
    Started();
    EXPECT_EQ(VARNAudioManager::Instance(), manager);
    // The default of -1 tells a key that was never written from one written as 0, which the last
    // case needs.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(VARNAudioManager::MusicVolumeLevelKey, -1), c.music);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(VARNAudioManager::SoundVolumeLevelKey, -1), c.sound);
    EXPECT_EQ(MusicClip(), "menu");
    EXPECT_TRUE(Music()->Loop());
    EXPECT_FLOAT_EQ(Music()->Volume(), c.musicVolume);
    EXPECT_EQ(Music()->IsPlaying(), c.playing);
    for (const auto* source : {&manager->SFXAudioSource, &manager->SFXStopableAudioSource_Player,
                               &manager->SFXStopableAudioSource_Opponent, &manager->SFXVOSource})
      EXPECT_FLOAT_EQ(source->Get()->Volume(), c.soundVolume);
    // At level 0 the menu clip is set and looping, but no command at all may reach the backend,
    // not even a Play at volume 0.
    const auto played = CommandsOf(Music());
    if (c.playing) {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_EQ(played[0].kind, AudioCommand::Kind::Play);
      EXPECT_EQ(played[0].clip, "menu");
      EXPECT_TRUE(played[0].loop);
      EXPECT_FLOAT_EQ(played[0].volume, c.musicVolume);
    } else {
      EXPECT_TRUE(played.empty());
    }
    // The step carries out the destruction. Instance() has to be null again before the next pass
    // builds another manager.
    Engine::Object::Destroy(manager->GetGameObject());
    host.Step();
    EXPECT_EQ(VARNAudioManager::Instance(), nullptr);
  }
}

TEST_F(AudioManagerTest, AtMusicLevelZeroPlayMusicOnlySetsTheClipAndLevelOneStartsItAtOneFifth) {
  Engine::PlayerPrefs::SetInt(VARNAudioManager::MusicVolumeLevelKey, 0);
  Started();
  manager->PlayMusic(manager->MusicBoss);
  EXPECT_EQ(MusicClip(), "boss");
  EXPECT_FALSE(Music()->IsPlaying());
  // The log was not cleared since the start, so this also proves that the menu music sent no Play
  // in the first frame.
  EXPECT_TRUE(CommandsOf(Music()).empty());

  manager->SetMusicVolumeLevel(1);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_FLOAT_EQ(Music()->Volume(), 0.2f);
  // The Play carries the clip chosen during the silence and already the volume 0.2, so the new
  // volume has to be set before the source starts.
  const auto played = CommandsOf(Music());
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "boss");
  EXPECT_FLOAT_EQ(played[0].volume, 0.2f);

  // And back to 0 stops it.
  manager->SetMusicVolumeLevel(0);
  EXPECT_FALSE(Music()->IsPlaying());
}

TEST_F(AudioManagerTest, FightMusicReplacesTheMenuMusicThatPlays) {
  struct Case {
    bool isBoss, isWorldBoss;
    std::vector<std::string> expected;
  };
  // The world boss flag wins over the boss flag, as the case with both shows. With neither flag
  // the clip is picked at random, so any name in the list passes.
  const Case cases[] = {
      {true, false, {"boss"}},
      {true, true, {"worldBoss"}},
      {false, true, {"worldBoss"}},
      {false, false, {"game1", "game2"}},
  };
  Started();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isBoss << c.isWorldBoss);
    // Going back to the menu music gives each case something to stop. Without it the third case
    // would ask for worldBoss while the second case's worldBoss still plays, and the same clip
    // again sends no commands.
    manager->PlayMusic(manager->MusicMenu);
    audio.Recorder()->Clear();
    manager->PlayRandomGameMusic(c.isBoss, c.isWorldBoss);
    EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), MusicClip()), c.expected.end()) << MusicClip();
    EXPECT_TRUE(Music()->IsPlaying());
    // The backend stops the menu music and plays the new clip.
    const auto commands = CommandsOf(Music());
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, AudioCommand::Kind::Stop);
    EXPECT_EQ(commands[1].kind, AudioCommand::Kind::Play);
    EXPECT_EQ(commands[1].clip, MusicClip());
  }
  // The same clip again keeps playing without a restart.
  audio.Recorder()->Clear();
  manager->PlayMusic(Music()->Clip());
  EXPECT_TRUE(CommandsOf(Music()).empty());
}

TEST_F(AudioManagerTest, EachStoppableSideStopsAlone) {
  Started();
  AudioSource* player = manager->SFXStopableAudioSource_Player.Get();
  AudioSource* opponent = manager->SFXStopableAudioSource_Opponent.Get();
  // The calls differ only in the second argument, which picks the side; the third asks for a loop.
  // In StopStopableSFX below, true means the player's side.
  manager->PlayStopableSFX("hit", false, true);
  manager->PlayStopableSFX("hit", true, true);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(opponent->IsPlaying());
  EXPECT_TRUE(player->Loop());

  manager->StopStopableSFX(true);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(opponent->IsPlaying());
  // One second is twice the clip's 0.5 seconds, so an effect played once would have ended by now.
  host.StepSeconds(1.0);
  EXPECT_TRUE(opponent->IsPlaying()) << "a looping effect goes on";

  // A name the table lacks changes nothing.
  manager->PlayStopableSFX("missing", false, false);
  EXPECT_EQ(opponent->Clip()->Name(), "hit");
  EXPECT_TRUE(opponent->IsPlaying());
}

TEST_F(AudioManagerTest, OneShotsPlayOnTheEffectSourceByNameOrClip) {
  // Level 4 of 5 is the 0.8 expected on the one-shots below.
  Engine::PlayerPrefs::SetInt(VARNAudioManager::SoundVolumeLevelKey, 4);
  Started();
  AudioSource* sfx = manager->SFXAudioSource.Get();
  audio.Recorder()->Clear();
  // Five calls must leave three commands: the unknown name and the empty clip are dropped without
  // a trace, and the footstep is a random pick from the grass list.
  manager->PlayOneShoot("hit");
  manager->PlayOneShoot("missing");
  manager->PlayOneShoot(VARNAudioManager::Clip());
  manager->PlayClickButton();
  manager->PlayOneShoot_FootStep_Grass();
  const auto commands = CommandsOf(sfx);
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].clip, "hit");
  EXPECT_EQ(commands[1].clip, "click");
  const auto& steps = Quenthal::SoundEffects::FootSteps_Grass;
  EXPECT_NE(std::find(steps.begin(), steps.end(), commands[2].clip), steps.end()) << commands[2].clip;
  for (const AudioCommand& c : commands) {
    EXPECT_EQ(c.kind, AudioCommand::Kind::OneShot);
    EXPECT_FLOAT_EQ(c.volume, 0.8f);
  }
}

// Runs frames until the condition holds; the seconds it took.
double SecondsUntil(Engine::TestHost& host, const std::function<bool()>& condition, double limit = 5.0) {
  // Time is counted in whole frames, so a result can be up to one frame late, which the callers'
  // tolerances allow for. It is 0 if the condition already holds. A condition that never comes
  // true ends at the limit, where the callers' range checks fail instead of the test hanging.
  double elapsed = 0;
  while (!condition() && elapsed < limit) {
    host.Step();
    elapsed += host.FrameTime();
  }
  return elapsed;
}

TEST_F(AudioManagerTest, VoiceOverDucksTheMusicAndTheWatchFadesItBackSoonAfterTheVoiceEnds) {
  Started();  // music 2, sound 5
  AudioSource* voice = manager->SFXVOSource.Get();
  ASSERT_FLOAT_EQ(Music()->Volume(), 0.4f);
  // Fine frames, and voices ending at different points between two looks
  // of the watch.
  constexpr float kFine = 0.01f;
  host.SetFrameTime(kFine);
  for (float length : {2.0f, 2.01f, 2.11f}) {
    SCOPED_TRACE(length);
    audio.SetClipLength("voice", length);
    manager->InitPlayVO();
    // Halfway through the one second duck the volume need only lie between 0.4 and 0.15, so the
    // test does not pin the curve of the fade.
    host.StepSeconds(0.5);
    EXPECT_GT(Music()->Volume(), 0.15f);
    EXPECT_LT(Music()->Volume(), 0.4f);
    host.StepSeconds(0.5 + kFine);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.15f);

    manager->PlayVO(audio.FindClip("voice"), true);
    EXPECT_TRUE(voice->IsPlaying());
    // The lambda is checked before each step, so the loop stops on the frame that finds the voice
    // over, and the volume read next belongs to that same frame.
    const double voiceLasted = SecondsUntil(host, [&] { return !voice->IsPlaying(); });
    EXPECT_NEAR(voiceLasted, length, kFine + 1e-3);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.15f) << "no fade while the voice plays";

    // Counted from the end of the voice. The watch may need up to 0.2 seconds to look again, plus
    // one frame and some rounding.
    const double noticed = SecondsUntil(host, [&] { return Music()->Volume() > 0.15f; });
    EXPECT_LE(noticed, 0.2 + kFine + 1e-3);
    const double faded = SecondsUntil(host, [&] { return Music()->Volume() >= 0.4f; });
    // The wait above already used up the frame in which the volume first rose, so the rest of the
    // one second fade may measure short: 0.979 to 1.011 seconds pass at frames of 0.01.
    EXPECT_GE(faded, 1.0 - 2 * kFine - 1e-3);
    EXPECT_LE(faded, 1.0 + kFine + 1e-3);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.4f);
    // Ducking lowers the volume only; the music must never have been stopped for the voice.
    EXPECT_TRUE(Music()->IsPlaying());
  }
}

TEST_F(AudioManagerTest, StopVOSilencesTheVoiceAndFadesTheMusicBack) {
  Started();
  AudioSource* voice = manager->SFXVOSource.Get();
  manager->InitPlayVO();
  manager->PlayVO(audio.FindClip("voice"), true);
  // After 1.05 seconds the duck is complete while the 2 second voice still has time left, so
  // StopVO below really cuts it off.
  host.StepSeconds(1.0 + kFrame);
  ASSERT_FLOAT_EQ(Music()->Volume(), 0.15f);

  manager->StopVO();
  EXPECT_FALSE(voice->IsPlaying());
  host.StepSeconds(0.5);
  EXPECT_GT(Music()->Volume(), 0.15f);
  EXPECT_LT(Music()->Volume(), 0.4f);
  host.StepSeconds(0.5 + kFrame);
  EXPECT_FLOAT_EQ(Music()->Volume(), 0.4f);

  // Stopped in the frame it was prepared (a cutscene of no length): the
  // duck is called off, and the music stays at its level.
  manager->InitPlayVO();
  manager->StopVO();
  // Longer than a whole duck, so one that was not called off would show as 0.15.
  host.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(Music()->Volume(), 0.4f);
  // Stopped halfway down: back up from there.
  manager->InitPlayVO();
  host.StepSeconds(0.5);
  manager->StopVO();
  host.StepSeconds(1.0 + kFrame);
  EXPECT_FLOAT_EQ(Music()->Volume(), 0.4f);

  // A voice-over at music level 0 does not duck, and nothing fades back.
  manager->SetMusicVolumeLevel(0);
  manager->InitPlayVO();
  manager->PlayVO(audio.FindClip("voice"), true);
  // Enough for the 2 second voice to end and for the watch to begin a fade, which would lift the
  // volume off 0.
  host.StepSeconds(3.0);
  EXPECT_FLOAT_EQ(Music()->Volume(), 0.0f);
}

TEST_F(AudioManagerTest, TheHolidayMenuMusicComesFromItsLoadedBundle) {
  // None leaves the dictionary without an entry, and Loading gives one whose download is done but
  // which has no bundle yet. The last two load a real file, which differs only in the name of its
  // asset.
  enum class Bundle { None, Loading, WithMusic, WithoutMusic };
  struct Case {
    const char* name;
    const char* switchText;
    Bundle bundle;
    bool pluginsReady;
    const char* requested;
    const char* expected;
  };
  const Case cases[] = {
      {"on and loaded", "TRUE", Bundle::WithMusic, true, "menu", "musicChristmas"},
      {"bundle unknown", "TRUE", Bundle::None, true, "menu", "menu"},
      {"bundle still loading", "TRUE", Bundle::Loading, true, "menu", "menu"},
      {"bundle without the music", "TRUE", Bundle::WithoutMusic, true, "menu", "menu"},
      {"switch off", "FALSE", Bundle::WithMusic, true, "menu", "menu"},
      {"switch unreadable", "1", Bundle::WithMusic, true, "menu", "menu"},
      {"plug-in manager not ready", "TRUE", Bundle::WithMusic, false, "menu", "menu"},
      {"another clip", "TRUE", Bundle::WithMusic, true, "boss", "boss"},
  };
  auto* downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
  ASSERT_NE(downloads, nullptr);
  Quenthal::Testing::TempFolder folder;
  Started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bundles and entries outlive a pass. Clearing both makes sure that a holiday clip can only
    // come from the entry this case adds.
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    downloads->allBundlesDictionary.Clear();
    if (c.bundle != Bundle::None) {
      Engine::ContentBundleWriter writer(VARNAudioManager::HolidayBundle);
      writer.AddAsset(c.bundle == Bundle::WithoutMusic ? "snowflakes" : VARNAudioManager::HolidayMusic,
                      "OggS sound bytes");
      const auto file = folder / "menu_christmas.bundle";
      ASSERT_TRUE(writer.Write(file));
      auto entry = std::make_shared<DownloadAssetsManagerSpace::DownloadAssetHelper>("menu_christmas", "android");
      entry->downloadFinished = true;
      entry->loadFinished = c.bundle != Bundle::Loading;
      if (entry->loadFinished) entry->assetBundle = Engine::ContentBundle::LoadFromFile(file);
      downloads->allBundlesDictionary.Append("menu_christmas", entry);
    }
    // Made anew in each pass, so neither the switch text nor the readiness carries over. Only the
    // text TRUE switches the music on here; "1" must fall back to the menu clip.
    Quenthal::Testing::RemoteParametersFake remote;
    remote.remote["_GAME_CHRISTMAS_MENU"] = c.switchText;
    remote.SetReady(c.pluginsReady);

    // Building a std::string makes this compare the text; two const char pointers would be
    // compared by address.
    manager->PlayMusic(c.requested == std::string("menu") ? manager->MusicMenu : manager->MusicBoss);
    EXPECT_EQ(MusicClip(), c.expected);
    EXPECT_TRUE(Music()->IsPlaying());
  }
}

}  // namespace
