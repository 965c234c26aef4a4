// The radio's catalogue: a catalogue-and-settings reply of 20 playlists of
// 200 songs built into shuffled, tagged playlists, against the bare JSON
// read of the same text in the same benchmark. The last build is checked
// after the timing: every playlist, every song tagged with its playlist.
// Goal: a build under 5 ms (catalogue_us below 5000).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/PeerRatio.h"
#include "engine/json/JsonReader.h"
#include "sdk/radio/VCatalogue.h"

namespace {

const std::string& CatalogueReply() {
  static const std::string text = [] {
    std::string out = R"({"catalog":[)";
    for (int p = 0; p < 20; ++p) {
      if (p) out += ',';
      out += R"({"id":)" + std::to_string(100 + p) + R"(,"title":"Playlist )" + std::to_string(p) + R"(","songs":[)";
      for (int s = 0; s < 200; ++s) {
        if (s) out += ',';
        const std::string id = std::to_string(p * 1000 + s);
        out += R"({"id":")" + id + R"(","title":"Song title number )" + id + R"(","artist":"Some artist )" + id +
               R"(","site":"https://music.example.invalid/songs/)" + id + R"(","album":"An album","duration":"3:21","playlist":0})";
      }
      out += "]}";
    }
    out += R"(],"settings":{"appsettings":{"session_data_frequency":180,"ad_frequency":3,"geolocation_api":""}},"token":"t"})";
    return out;
  }();
  return text;
}

void BM_CatalogueBuildAgainstJsonRead(benchmark::State& state) {
  const std::string& text = CatalogueReply();
  BrevundMusicStreaming::VCatalogue catalogue;
  Engine::JsonReadResult bare;
  bool built = true;
  Bench::RunAgainstPeer(
      state, "catalogue", "json_read", [&] { built = catalogue.CreateCatalogue(text) && built; },
      [&] { bare = Engine::JsonReader::Parse(text); });
  const auto& playlists = catalogue.GetAllPlaylists();
  bool tagged = built && bare && playlists.size() == 20 && bare.value["catalog"].Size() == 20;
  for (const auto& playlist : playlists) {
    tagged = tagged && playlist->songs.size() == 200;
    for (const auto& song : playlist->songs) tagged = tagged && song->playlist == playlist->id;
  }
  if (!tagged) state.SkipWithError("the catalogue lacks playlists or songs, or a song its playlist");
  state.SetLabel("goal: catalogue_us < 5000");
}
BENCHMARK(BM_CatalogueBuildAgainstJsonRead)->Unit(benchmark::kMillisecond);

}  // namespace
