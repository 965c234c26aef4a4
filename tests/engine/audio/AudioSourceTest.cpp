/*
 * Checks AudioSource against the log of commands that the audio system's recorder keeps, so no
 * sound has to be heard. A test gives clips their lengths by name, drives sources through their
 * calls and steps the host in 0.1 s frames. It then compares the commands with the expected ones,
 * and the playing state and time with what the elapsed frames give. The audio system and the
 * listener's settings are shared by the sources in a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

using Kind = AudioCommand::Kind;

class AudioSourceTest : public ::testing::Test {
 protected:
  TestHost host;  // 0.1 s frames
  // Members initialise in the order declared: the system needs the host's runtime, and both stand
  // before a test creates its first source.
  AudioSystem& audio = AudioSystem::Install(host.GetRuntime());

  // Makes a source on an object of its own that waits for an explicit Play, so the log holds only
  // what the test asked for.
  AudioSource* Source(const char* name) {
    GameObject* o = GameObject::Create(name);
    auto* s = o->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    return s;
  }
  std::vector<std::string> Recorded() const {
    std::vector<std::string> out;
    for (const AudioCommand& c : audio.Recorder()->Log()) {
      // Indexed by the value of AudioCommand::Kind: the names must keep that enum's order, and a
      // new kind needs its entry here.
      static const char* names[] = {"play", "stop", "pause", "unpause", "oneshot", "finished", "volume"};
      out.push_back(std::string(names[static_cast<int>(c.kind)]) + " " + c.clip);
    }
    return out;
  }
};

TEST_F(AudioSourceTest, OneShotAndLoopingSourceAreRecordedWithClipsAndVolumes) {
  audio.SetClipLength("musicMenu", 2.0f);
  audio.SetClipLength("ShowPopup", 0.3f);
  AudioSource* music = Source("Music");
  music->SetClip(AudioClip::Find("musicMenu"));
  music->SetLoop(true);
  music->SetVolume(0.4f);
  music->Play();
  AudioSource* sfx = Source("Sfx");
  sfx->SetVolume(0.8f);
  sfx->PlayOneShot(AudioClip::Find("ShowPopup"), 0.5f);

  const auto& log = audio.Recorder()->Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, Kind::Play);
  EXPECT_EQ(log[0].clip, "musicMenu");
  EXPECT_TRUE(log[0].loop);
  EXPECT_FLOAT_EQ(log[0].volume, 0.4f);
  EXPECT_EQ(log[0].source, music->GetInstanceID());
  EXPECT_EQ(log[1].kind, Kind::OneShot);
  EXPECT_EQ(log[1].clip, "ShowPopup");
  // The source's volume times the one-shot's own: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(log[1].volume, 0.4f);

  EXPECT_TRUE(sfx->IsPlaying());  // a one-shot sounds on its source
  host.Step(4);
  EXPECT_FALSE(sfx->IsPlaying());
  host.Step(30);  // 3.4 s: the loop goes on
  EXPECT_TRUE(music->IsPlaying());
  // 34 frames make 3.4 s; less one pass of 2.0 s that leaves 1.4.
  EXPECT_NEAR(music->Time(), 1.4f, 1e-3f);
  // Neither the wrap of the loop nor the end of the one-shot adds a command.
  EXPECT_EQ(Recorded().size(), 2u);
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLength) {
  struct Case {
    const char* what;
    float length, pitch;
    int framesStillPlaying;  // after these frames it still plays; one more and it has stopped
  };
  const Case cases[] = {
      {"plain", 0.55f, 1.0f, 5},
      {"double pitch", 0.55f, 2.0f, 2},
      {"unknown length", 0.0f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    audio.Recorder()->Clear();
    // Each case has a clip name of its own, so a length set for an earlier case does not reach the
    // clip whose length stays unknown.
    const std::string name = std::string("VO_") + c.what;
    if (c.length > 0) audio.SetClipLength(name, c.length);
    AudioSource* vo = Source("VO");
    vo->SetClip(AudioClip::Find(name));
    vo->SetPitch(c.pitch);
    vo->Play();
    host.Step(c.framesStillPlaying);
    EXPECT_TRUE(vo->IsPlaying()) << c.what;
    host.Step(1);
    EXPECT_FALSE(vo->IsPlaying()) << c.what;
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"play " + name, "finished " + name})) << c.what;
  }
}

TEST_F(AudioSourceTest, PauseUnpauseStopAndListenerPause) {
  audio.SetClipLength("fight", 10.0f);
  AudioSource* music = Source("Music");
  music->SetClip(AudioClip::Find("fight"));
  music->Play();
  host.Step(2);
  music->Pause();
  EXPECT_FALSE(music->IsPlaying());
  host.Step(5);
  EXPECT_NEAR(music->Time(), 0.2f, 1e-4f);
  music->UnPause();
  EXPECT_TRUE(music->IsPlaying());

  // Game time stopped: sounds go on. Listener paused: they wait, unless told not to.
  Time::SetTimeScale(0);
  host.Step(1);
  EXPECT_NEAR(music->Time(), 0.3f, 1e-4f);
  AudioListener::SetPause(true);
  AudioSource* ui = Source("Ui");
  ui->SetIgnoreListenerPause(true);
  ui->SetClip(AudioClip::Find("fight"));
  ui->Play();
  host.Step(2);
  // The music waits at 0.3 while the source that ignores the listener's pause runs on for two
  // frames.
  EXPECT_NEAR(music->Time(), 0.3f, 1e-4f);
  EXPECT_NEAR(ui->Time(), 0.2f, 1e-4f);
  AudioListener::SetPause(false);

  music->Stop();
  EXPECT_EQ(music->Time(), 0.0f);
  // The listener's pause records nothing for the sources; their own calls appear in the order
  // made, both sources in one log.
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"play fight", "pause fight", "unpause fight", "play fight",
                                                  "stop fight"}));
  // Deactivating the object stops what it plays.
  ui->GetGameObject()->SetActive(false);
  EXPECT_FALSE(ui->IsPlaying());
  EXPECT_EQ(Recorded().back(), "stop fight");
}

// A fade changes the volume of a clip that already plays: the device must
// hear each change, not only the volume the clip started with.
TEST_F(AudioSourceTest, VolumeAndMuteChangesReachThePlayingClipOnly) {
  audio.SetClipLength("musicMenu", 2.0f);
  AudioSource* music = Source("Music");
  music->SetClip(AudioClip::Find("musicMenu"));
  music->SetLoop(true);
  music->SetVolume(0.4f);  // not playing: nothing to tell
  music->Play();
  music->SetVolume(0.3f);
  music->SetVolume(0.3f);  // unchanged: nothing new
  // Muting is sent as a volume command that carries the flag. The log therefore has two volume
  // entries, one for 0.3 and one for the mute, while the repeated 0.3 and the 0.9 set after Stop
  // add none.
  music->SetMute(true);
  music->Stop();
  music->SetVolume(0.9f);

  EXPECT_EQ(Recorded(), (std::vector<std::string>{"play musicMenu", "volume musicMenu", "volume musicMenu",
                                                  "stop musicMenu"}));
  const auto& log = audio.Recorder()->Log();
  EXPECT_FLOAT_EQ(log[1].volume, 0.3f);
  EXPECT_FALSE(log[1].mute);
  EXPECT_TRUE(log[2].mute);
}

TEST_F(AudioSourceTest, VolumesAreClampedAndMissingClipsAreIgnored) {
  AudioSource* s = Source("S");
  s->SetVolume(3);
  EXPECT_EQ(s->Volume(), 1.0f);
  s->SetVolume(-1);
  EXPECT_EQ(s->Volume(), 0.0f);
  AudioListener::SetVolume(0.5f);
  EXPECT_EQ(AudioListener::Volume(), 0.5f);
  // The source has no clip yet, so Play has nothing to start; like the null one-shot it leaves no
  // command in the log.
  s->Play();
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(audio.Recorder()->Log().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsASourceBuiltWithItsClip) {
  audio.SetClipLength("ambience", 5.0f);
  GameObject* o = GameObject::Create("Ambience");
  // The object is inactive while it is built, so the source does not awake before it has its clip.
  // Activating it then starts the clip without a call to Play, as play on awake is left at its
  // default here.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->SetClip(AudioClip::Find("ambience"));
  o->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
}

}  // namespace
}  // namespace Engine
