// Parsing a 1 MB JSON document into the game's ordered value type, against
// nlohmann-json's own DOM parse of the same text in the same benchmark. Both
// sides' last results are checked after the timing: every hero, with the
// last one's id and items. Goal: a ratio of at most 1.5 (printed in the label).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "bench/PeerRatio.h"
#include "engine/json/JsonReader.h"

namespace {

// Records shaped like saved game data: ids, levels, decimal stats, names with
// escapes and non-ASCII text, small nested lists and objects.
const std::string& Document() {
  static const std::string text = [] {
    std::mt19937 generator(7);
    std::string out = "{\"version\":3,\"heroes\":[";
    const char* names[] = {"Aldric", "Brann \\\"the Bold\\\"", "Caf\\u00e9 Knight", "Dagny\\nNorth",
                           "\xC3\x89lodie", "\xE5\x8B\x87\xE8\x80\x85"};
    bool first = true;
    int id = 0;
    while (out.size() < 1024 * 1024) {
      if (!first) out += ',';
      first = false;
      out += "{\"id\":" + std::to_string(id++);
      out += ",\"name\":\"" + std::string(names[generator() % 6]) + "\"";
      out += ",\"level\":" + std::to_string(generator() % 100);
      out += ",\"power\":" + std::to_string(generator() % 100000) + "." + std::to_string(generator() % 100);
      out += ",\"crit\":0." + std::to_string(generator() % 1000) + "e-1";
      out += ",\"active\":" + std::string(generator() % 2 ? "true" : "false");
      out += ",\"skin\":null,\"items\":[";
      for (int k = 0; k < 4; ++k) {
        if (k) out += ',';
        out += "{\"slot\":" + std::to_string(k) + ",\"rarity\":\"Epic\",\"stats\":[" +
               std::to_string(generator() % 500) + "," + std::to_string(generator() % 500) + ".25]}";
      }
      out += "]}";
    }
    out += "]}";
    return out;
  }();
  return text;
}

void BM_JsonValueParseAgainstNlohmann(benchmark::State& state) {
  const std::string& text = Document();
  Engine::JsonReadResult ours;
  nlohmann::json peer;
  Bench::RunAgainstPeer(
      state, "ours", "nlohmann", [&] { ours = Engine::JsonReader::Parse(text); },
      [&] { peer = nlohmann::json::parse(text); });
  const auto& peerHeroes = peer.at("heroes");
  const Engine::JsonValue& heroes = ours.value["heroes"];
  if (!ours) {
    state.SkipWithError(ours.error.c_str());
  } else if (!heroes.IsArray() || heroes.Size() != peerHeroes.size() || heroes.Size() == 0 ||
             peerHeroes.back().at("id") != heroes.Size() - 1 ||
             heroes[heroes.Size() - 1]["id"].AsInt64(-1) != static_cast<int64_t>(heroes.Size() - 1) ||
             heroes[heroes.Size() - 1]["items"].Size() != 4 || peerHeroes.back().at("items").size() != 4) {
    state.SkipWithError("the two sides did not read every hero");
  }
  state.SetLabel("goal: ratio <= 1.5");
}
BENCHMARK(BM_JsonValueParseAgainstNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
