// The framework's JSON reader on a 1 MB configuration-like document, into a
// property tree, beside nlohmann's DOM parse of the same text.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/json/Json.h"

namespace {

// Sections of services, providers and tables: nested objects, lists of
// records, numbers as configuration writes them, escaped texts.
std::string MakeDocument(size_t targetBytes) {
  std::string text = "{\"servicesFacade\":{\"autoInitialize\":true,\"services\":[";
  size_t section = 0;
  while (text.size() < targetBytes) {
    if (section > 0) text += ",";
    const std::string n = std::to_string(section);
    text += "{\"type\":\"Orvandel.Services.Service" + n + ", Orvandel\",\"enabled\":" + (section % 3 ? "true" : "false") +
            ",\"priority\":" + std::to_string(section % 17) + ",\"timeout\":" + std::to_string(section % 9) + ".25" +
            ",\"url\":\"https:\\/\\/config.example.net\\/v2\\/section\\/" + n + "?lang=en&id=" + n + "\"" +
            ",\"title\":\"Section \\\"" + n + "\\\" \\u00e9t\\u00e9\"" + ",\"limits\":[1,2,3,5,8,13,21],\"ratio\":-1.5e-3" +
            ",\"nested\":{\"retry\":{\"count\":3,\"delay\":0.5,\"backoff\":[0.5,1,2,4]},\"tags\":[\"alpha\",\"beta\",\"gamma\"]," +
            "\"flags\":{\"a\":true,\"b\":false,\"c\":null}},\"rewards\":[{\"id\":\"gold\",\"amount\":100},{\"id\":\"gems\",\"amount\":5}]}";
    ++section;
  }
  text += "]},\"diagnostics\":{\"throwExceptions\":\"false\"}}";
  return text;
}

const std::string& Document() {
  static const std::string document = MakeDocument(1 << 20);
  return document;
}

void FrameworkReader(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    auto tree = Orvandel::Serialization::Json::Json::GetPropertyTreeFromJson(text);
    benchmark::DoNotOptimize(tree.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void NlohmannDom(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    auto json = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(json.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void FrameworkWriter(benchmark::State& state) {
  const auto tree = Orvandel::Serialization::Json::Json::GetPropertyTreeFromJson(Document());
  for (auto _ : state) {
    auto text = Orvandel::Serialization::Json::Json::GetJsonFromPropertyTree(*tree);
    benchmark::DoNotOptimize(text.data());
  }
}

}  // namespace

BENCHMARK(FrameworkReader)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannDom)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameworkWriter)->Unit(benchmark::kMillisecond);
