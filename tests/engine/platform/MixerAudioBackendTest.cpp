#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MpegDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MixerAudioBackend.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SilentMpeg.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// A mono 16-bit WAV of the given length, a quiet square wave.
void WriteWav(const std::filesystem::path& file, float seconds) {
  const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

class MixerAudioBackendTest : public ::testing::Test {
 protected:
  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::LogCapture log;
  TestHost host;
  MixerAudioBackend* backend = nullptr;
  AudioSystem* audio = nullptr;

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WriteWav(resources / "Sounds/beep.wav", 0.3f);
    Resources::SetRoot(resources.Path());
    auto opened = MixerAudioBackend::Open();
    ASSERT_NE(opened, nullptr);
    backend = opened.get();
    audio = &AudioSystem::Install(host.GetRuntime());
    audio->SetBackend(std::move(opened));
    audio->SetClipLength("beep", 0.3f);
    audio->SetClipLength("unmade", 0.3f);
    // The table makes these long enough to stream; their files are short.
    WriteWav(resources / "Sounds/song.wav", 0.5f);
    WriteWav(resources / "Sounds/anthem.wav", 0.5f);
    audio->SetClipLength("song", MixerAudioBackend::StreamSeconds + 2);
    audio->SetClipLength("anthem", MixerAudioBackend::StreamSeconds + 2);
    audio->SetClipLength("damaged", MixerAudioBackend::StreamSeconds + 2);
    audio->SetClipLength("crackle", 0.3f);
    std::ofstream(resources / "Sounds/damaged.ogg") << "not a sound";
    std::ofstream(resources / "Sounds/crackle.ogg") << "not a sound either";
  }
  void TearDown() override {
    host.GetRuntime().Shutdown();
    if (audio) audio->SetBackend(nullptr);
    Resources::SetRoot({});
  }
  AudioSource* Source(const std::string& clip) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(audio->FindClip(clip));
    return source;
  }
};

TEST_F(MixerAudioBackendTest, AClipPlaysItsLengthOnTheDummyDeviceAndStops) {
  AudioSource* source = Source("beep");
  source->SetVolume(0.5f);
  source->Play();
  EXPECT_TRUE(backend->IsPlaying(source->GetInstanceID()));
  host.Step();
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_TRUE(host.RunUntil([&] { return !source->IsPlaying(); }, 10));
  EXPECT_FALSE(backend->IsPlaying(source->GetInstanceID()));
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
}

// Decoded audio has no file: it plays from memory on a channel, however
// long, and its sound goes with the source's stop or next clip.
TEST_F(MixerAudioBackendTest, DecodedAudioPlaysFromMemoryOnAChannel) {
  const auto frames = TestSupport::SilentMpegFrames(MixerAudioBackend::StreamSeconds + 1);
  auto* source = GameObject::Create("Radio")->AddComponent<AudioSource>();
  source->SetClip(MpegDecoder::Decode(TestSupport::SilentMpeg(frames), "https://songs.invalid/1.mp3"));
  ASSERT_NE(source->Clip(), nullptr);
  source->Play();
  const int id = source->GetInstanceID();
  EXPECT_TRUE(backend->IsPlaying(id));
  EXPECT_EQ(backend->StreamedClip(), "") << "decoded audio is not streamed from a file";
  source->Pause();
  host.Step(3);
  source->UnPause();
  EXPECT_TRUE(backend->IsPlaying(id));
  source->SetClip(MpegDecoder::Decode(TestSupport::SilentMpeg(20), "https://songs.invalid/2.mp3"));
  source->Play();
  EXPECT_TRUE(backend->IsPlaying(id));
  source->Stop();
  EXPECT_FALSE(backend->IsPlaying(id));
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
}

TEST_F(MixerAudioBackendTest, StopPauseAndClipsWithoutAFile) {
  AudioSource* looped = Source("beep");
  looped->SetLoop(true);
  looped->Play();
  host.Step(5);  // longer than the clip: a loop keeps playing
  EXPECT_TRUE(backend->IsPlaying(looped->GetInstanceID()));
  looped->Stop();
  EXPECT_FALSE(backend->IsPlaying(looped->GetInstanceID()));

  // A clip the content has no sound for yet plays silently, without a word.
  AudioSource* silent = Source("unmade");
  silent->Play();
  EXPECT_FALSE(backend->IsPlaying(silent->GetInstanceID()));
  ASSERT_TRUE(host.RunUntil([&] { return !silent->IsPlaying(); }, 10));
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
}

// Long clips play through the one music stream, short ones on channels
// beside it; the stream follows its source's pause, volume and stop, and a
// second long clip takes the stream over.
TEST_F(MixerAudioBackendTest, LongClipsStreamAndShortOnesPlayBesideThem) {
  AudioSource* music = Source("song");
  music->SetLoop(true);
  music->Play();
  EXPECT_EQ(backend->StreamedClip(), "song");
  AudioSource* effects = Source("beep");
  effects->SetLoop(true);
  effects->Play();
  EXPECT_TRUE(backend->IsPlaying(music->GetInstanceID()));
  EXPECT_TRUE(backend->IsPlaying(effects->GetInstanceID()));
  host.Step(5);  // past the file's end: the stream loops
  EXPECT_TRUE(backend->IsPlaying(music->GetInstanceID()));

  music->Pause();
  music->SetVolume(0.2f);
  music->UnPause();
  EXPECT_TRUE(backend->IsPlaying(music->GetInstanceID()));
  music->Stop();
  EXPECT_FALSE(backend->IsPlaying(music->GetInstanceID()));
  EXPECT_EQ(backend->StreamedClip(), "");
  EXPECT_TRUE(backend->IsPlaying(effects->GetInstanceID())) << "a channel is not the stream";

  music->Play();
  AudioSource* other = Source("anthem");
  other->SetLoop(true);
  other->Play();
  EXPECT_EQ(backend->StreamedClip(), "anthem");
  EXPECT_FALSE(backend->IsPlaying(music->GetInstanceID())) << "the stream went to the other source";
  EXPECT_TRUE(backend->IsPlaying(other->GetInstanceID()));
  music->Stop();
  EXPECT_TRUE(backend->IsPlaying(other->GetInstanceID())) << "a source that lost the stream does not stop it";

  // The source that streamed plays a short clip: the stream stops for it.
  other->SetClip(audio->FindClip("beep"));
  other->Play();
  EXPECT_TRUE(backend->IsPlaying(other->GetInstanceID()));
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
}

// A paused sound keeps its channel: the sounds started while it waits take
// other channels, and it goes on when it is unpaused.
TEST_F(MixerAudioBackendTest, APausedSoundKeepsItsChannel) {
  WriteWav(resources / "Sounds/boop.wav", 0.3f);
  audio->SetClipLength("boop", 0.3f);
  AudioSource* paused = Source("beep");
  paused->SetLoop(true);
  paused->Play();
  paused->Pause();
  std::vector<AudioSource*> others;
  for (int i = 0; i < 4; ++i) {
    others.push_back(Source("boop"));
    others.back()->SetLoop(true);
    others.back()->Play();
  }
  EXPECT_TRUE(backend->IsPlaying(paused->GetInstanceID())) << "its channel was taken by another sound";
  for (AudioSource* other : others) EXPECT_TRUE(backend->IsPlaying(other->GetInstanceID()));
  paused->UnPause();
  host.Step(2);
  EXPECT_TRUE(backend->IsPlaying(paused->GetInstanceID()));
}

// A file that does not decode is one warning for its clip, then silence, for
// a streamed clip and a decoded one alike.
TEST_F(MixerAudioBackendTest, ADamagedFileIsOneWarningAndSilence) {
  for (const char* name : {"damaged", "crackle"}) {
    SCOPED_TRACE(name);
    log.Clear();
    AudioSource* source = Source(name);
    for (int i = 0; i < 3; ++i) {
      source->Play();
      EXPECT_FALSE(backend->IsPlaying(source->GetInstanceID()));
      host.Step();
    }
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
  }
  AudioSource* music = Source("song");
  music->Play();
  EXPECT_TRUE(backend->IsPlaying(music->GetInstanceID())) << "another clip still plays";
}

// The mixer thread mixes a channel as soon as a sound starts on it: the
// volume must be the sound's by then, or a sound meant to be silent is heard
// for a buffer at the channel's earlier volume. A second thread looks at the
// channels as the mixer would while sounds at volume 0 start and stop.
TEST_F(MixerAudioBackendTest, ASoundStartsAtItsOwnVolume) {
  SharedLibrary mixer;
  ASSERT_TRUE(mixer.Open("libSDL2_mixer-2.0.so.0"));
  decltype(&::Mix_Playing) playing = nullptr;
  decltype(&::Mix_Volume) volume = nullptr;
  decltype(&::Mix_HaltChannel) halt = nullptr;
  ASSERT_TRUE(mixer.Resolve("Mix_Playing", playing));
  ASSERT_TRUE(mixer.Resolve("Mix_Volume", volume));
  ASSERT_TRUE(mixer.Resolve("Mix_HaltChannel", halt));
  std::mutex scanning;  // held by the watcher's scan, and while the channels are reset
  std::atomic<bool> stop{false};
  std::atomic<int> loudStarts{0};
  std::thread watcher([&] {
    while (!stop) {
      const std::lock_guard<std::mutex> scan(scanning);
      for (int channel = 0; channel < 32; ++channel)
        if (playing(channel) && volume(channel, -1) != 0) ++loudStarts;
    }
  });
  AudioCommand sound;
  sound.clip = "beep";
  sound.length = 0.3f;
  sound.volume = 0;
  for (int i = 0; i < 2000 && loudStarts == 0; ++i) {
    if (i % 16 == 0) {
      // Idle channels keep the volume of the louder sounds they played.
      const std::lock_guard<std::mutex> scan(scanning);
      halt(-1);
      volume(-1, MIX_MAX_VOLUME);
    }
    sound.kind = i % 2 ? AudioCommand::Kind::OneShot : AudioCommand::Kind::Play;
    sound.source = 1000 + i;
    backend->Submit(sound);
  }
  stop = true;
  watcher.join();
  halt(-1);
  EXPECT_EQ(loudStarts, 0) << "a sound at volume 0 was mixed at its channel's earlier volume";
}

}  // namespace
}  // namespace Engine
