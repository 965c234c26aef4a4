// The sound files the game ships, against the clip table that names and times
// them: every clip has a file that decodes at the length the table gives, at
// a level that neither clips nor vanishes, and the music loops without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "tests/support/SoundMeasures.h"

namespace {

using Quenthal::Testing::DecodeOgg;
using Quenthal::Testing::Sound;

struct ShippedClip {
  std::string name;
  double length = 0;
  bool music = false;
};

std::vector<ShippedClip> ClipTable() {
  const auto file = Engine::Resources::Locate("Audio/clips.json");
  if (!file) return {};
  std::ifstream in(*file);
  const auto table = nlohmann::json::parse(in);
  std::vector<std::string> music;
  for (const char* key : {"menu", "cutSceneResurrection", "boss", "worldBoss"})
    music.push_back(table["music"][key].get<std::string>());
  for (const auto& game : table["music"]["game"]) music.push_back(game.get<std::string>());
  std::vector<ShippedClip> clips;
  for (const auto& clip : table["clips"]) {
    const auto name = clip["name"].get<std::string>();
    clips.push_back({name, clip["length"].get<double>(), std::find(music.begin(), music.end(), name) != music.end()});
  }
  return clips;
}

std::optional<Sound> Decode(const ShippedClip& clip, std::string* error) {
  const auto file = Engine::Resources::Locate("Sounds/" + clip.name + ".ogg");
  if (!file) {
    *error = "no file Sounds/" + clip.name + ".ogg";
    return std::nullopt;
  }
  return DecodeOgg(*file, error);
}

TEST(ShippedSounds, EveryClipOfTheTableDecodesAtItsLengthAndLevel) {
  const auto clips = ClipTable();
  ASSERT_FALSE(clips.empty()) << "the clip table is missing";
  std::map<std::string, double> musicLoudness;
  for (const ShippedClip& clip : clips) {
    SCOPED_TRACE(clip.name);
    std::string error;
    const auto sound = Decode(clip, &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->rate, 44100);
    EXPECT_EQ(sound->channels, clip.music ? 2 : 1) << "music is stereo, effects mono";
    EXPECT_NEAR(sound->Seconds(), clip.length, clip.length * 0.05) << "the table's length";
    EXPECT_LE(Quenthal::Testing::PeakDb(*sound), -1.0) << "peak, dBFS";
    EXPECT_GE(Quenthal::Testing::RmsDb(*sound), -45.0) << "RMS, dBFS";
    if (clip.music) musicLoudness[clip.name] = Quenthal::Testing::IntegratedLoudness(*sound);
  }
  ASSERT_FALSE(musicLoudness.empty());
  const auto [quietest, loudest] = std::minmax_element(
      musicLoudness.begin(), musicLoudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_LE(loudest->second - quietest->second, 2.0)
      << quietest->first << " " << quietest->second << " LUFS, " << loudest->first << " " << loudest->second << " LUFS";
}

// The music loops: the step from its last sample back to its first is no
// larger than the steps a listener hears inside the track all the time.
TEST(ShippedSounds, MusicLoopsWithoutAClick) {
  size_t tracks = 0;
  for (const ShippedClip& clip : ClipTable()) {
    if (!clip.music) continue;
    SCOPED_TRACE(clip.name);
    std::string error;
    const auto sound = Decode(clip, &error);
    ASSERT_TRUE(sound) << error;
    ++tracks;
    EXPECT_LE(Quenthal::Testing::LoopStep(*sound), Quenthal::Testing::StepPercentile(*sound, 99.0));
  }
  EXPECT_GT(tracks, 0u) << "the table names music";
}

}  // namespace
