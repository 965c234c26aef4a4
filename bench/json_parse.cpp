// Parsing a 1 MB JSON document into the game's ordered value type, against
// nlohmann-json's own DOM parse of the same text in the same run. The goal
// is to stay within 1.5 times nlohmann's time.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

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

void BM_JsonValueParse(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    Engine::JsonReadResult result = Engine::JsonReader::Parse(text);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonValueParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannDomParse(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    nlohmann::json value = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannDomParse)->Unit(benchmark::kMillisecond);

}  // namespace
