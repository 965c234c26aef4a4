// The game as a player hears it: the window game under Xvfb, its sound
// recorded by SDL's disk audio driver (raw 16-bit stereo at 44.1 kHz, written
// at the device's pace), with the music and sound levels stored in the save
// before it starts.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/PreferenceStore.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::Testing::Sound;
using Quenthal::Testing::TempFolder;

struct Levels {
  int music;
  int sound;
};

struct Recording {
  int status = -1;
  std::string log;
  Sound sound;
};

// One run of the window game with the stored levels; what it played.
Recording Record(const std::vector<std::string>& args, Levels levels) {
  TempFolder data;
  {
    Engine::PreferenceStore prefs((data / "prefs.sqlite").string());
    prefs.SetInt("SettingMusicVolumeLevel", levels.music);
    prefs.SetInt("SettingSoundVolumeLevel", levels.sound);
    EXPECT_TRUE(prefs.Commit());
  }
  const auto recorded = data / "sound.raw";
  const auto logFile = data / "run.log";
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QUENTHAL_DATA", data.Path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recorded.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // The leak check's thread-stopping tracer can crash at the exit of a run
    // with the disk sound device's thread on a loaded machine, failing a run
    // that played well. What is heard is checked here; the same exits are
    // leak-checked by the other window runs.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(sanitizer ? sanitizer : "") + (sanitizer && *sanitizer ? ":" : "") +
                                "detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    if (FILE* out = std::freopen(logFile.c_str(), "w", stderr)) (void)out;
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    std::string exe = QUENTHAL_EXECUTABLE;
    argv.push_back(exe.data());
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  Recording out;
  waitpid(pid, &out.status, 0);
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  out.log = text.str();
  out.sound = Quenthal::Testing::ReadRawSigned16(recorded, 44100, 2);
  return out;
}

// The first frame that is not silent, or the end.
size_t FirstSound(const Sound& sound) {
  for (size_t i = 0; i < sound.samples.size(); ++i)
    if (std::fabs(sound.samples[i]) > 1.0f / 32768) return i / static_cast<size_t>(sound.channels);
  return sound.Frames();
}

enum class Heard { Music, Effects, Silence };

struct HeardCase {
  const char* name;
  std::vector<std::string> args;
  Levels levels;
  Heard heard;
};

void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.name; }

// The hub and a seeded fight of the sandbox's hero against a quick-match bot.
const std::vector<std::string> kHub = {"--scene", "Main_Scene", "--frames", "600"};
const std::vector<std::string> kFight = {"--fight", "quick-bot", "--seed", "7", "--frames", "900"};

class GameHeard : public ::testing::TestWithParam<HeardCase> {
 protected:
  void SetUp() override {
    if (!display.Available()) GTEST_SKIP() << display.Error();
  }
  Quenthal::Testing::VirtualDisplay& display = Quenthal::Testing::VirtualDisplay::Shared();
};

// The hub plays its music at the default levels, heard in every second of
// five; a fight without music plays its effects (hits, whooshes, steps) as
// separate bursts; with both stored levels at 0 the same runs are silent.
TEST_P(GameHeard, WhatTheRunPlays) {
  const HeardCase& c = GetParam();
  const Recording run = Record(c.args, c.levels);
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
  ASSERT_GT(run.sound.Seconds(), 1.0) << "the sound device was open:\n" << run.log;
  switch (c.heard) {
    case Heard::Music: {
      // The last five seconds but the closing half: the hub's, whatever the start took.
      const size_t rate = 44100, end = run.sound.Frames() - std::min(run.sound.Frames(), rate / 2);
      ASSERT_GE(end, 5 * rate) << "five seconds of the hub, of " << run.sound.Seconds() << " s";
      for (size_t second = 0; second < 5; ++second) {
        const Sound part = run.sound.Slice(end - (5 - second) * rate, end - (4 - second) * rate);
        EXPECT_GT(Quenthal::Testing::RmsDb(part), -40.0) << "second " << second << " of the hub's last five";
      }
      break;
    }
    case Heard::Effects:
      EXPECT_GE(Quenthal::Testing::BurstPeaks(run.sound, -40.0, 0.1).size(), 10u)
          << "separate bursts in " << run.sound.Seconds() << " s";
      break;
    case Heard::Silence:
      EXPECT_EQ(FirstSound(run.sound), run.sound.Frames()) << "silent for " << run.sound.Seconds() << " s";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, GameHeard,
                         ::testing::Values(HeardCase{"HubAtDefaultLevels", kHub, {2, 5}, Heard::Music},
                                           HeardCase{"FightWithoutMusic", kFight, {0, 5}, Heard::Effects},
                                           HeardCase{"HubAtLevelsZero", kHub, {0, 0}, Heard::Silence},
                                           HeardCase{"FightAtLevelsZero", kFight, {0, 0}, Heard::Silence}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
