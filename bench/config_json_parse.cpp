// The framework's JSON reader on a 1 MB configuration-like document, into a
// property tree, against nlohmann's DOM parse of the same text in the same
// benchmark; and the framework's writer of that tree against nlohmann's dump
// of its DOM. Each side's last result is checked after the timing: the tree
// or DOM holds every section with its last one's texts unescaped, and a
// written text reads back to such a tree. Goals, printed in the labels:
// reading within 1.5 times nlohmann's parse, writing within 1.5 times its dump.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/PeerRatio.h"
#include "core/json/Json.h"

namespace {

using Orvandel::PropertyTree;
using Orvandel::Serialization::Json::Json;

struct Document {
  std::string text;
  size_t sections = 0;
};

// Sections of services, providers and tables: nested objects, lists of
// records, numbers as configuration writes them, escaped texts.
Document MakeDocument(size_t targetBytes) {
  Document document;
  std::string& text = document.text;
  text = "{\"servicesFacade\":{\"autoInitialize\":true,\"services\":[";
  size_t& section = document.sections;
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
  return document;
}

const Document& TheDocument() {
  static const Document document = MakeDocument(1 << 20);
  return document;
}

std::string LastTitle() { return "Section \"" + std::to_string(TheDocument().sections - 1) + "\" \u00e9t\u00e9"; }
std::string LastUrl() {
  const std::string n = std::to_string(TheDocument().sections - 1);
  return "https://config.example.net/v2/section/" + n + "?lang=en&id=" + n;
}

bool TreeIsRight(const std::shared_ptr<PropertyTree>& tree) {
  const auto facade = tree ? tree->GetPropertyTree("servicesFacade") : nullptr;
  const auto services = facade ? facade->GetPropertyTree("services") : nullptr;
  if (!services || services->PropertyTrees().size() != TheDocument().sections) return false;
  const auto last = services->GetPropertyTree(std::to_string(TheDocument().sections - 1));
  const auto title = last ? last->GetProperty("title") : nullptr;
  const auto url = last ? last->GetProperty("url") : nullptr;
  return title && url && title->Value() == LastTitle() && url->Value() == LastUrl();
}

bool DomIsRight(const nlohmann::json& json) {
  const auto& services = json.at("servicesFacade").at("services");
  if (services.size() != TheDocument().sections) return false;
  const auto& last = services.back();
  return last.at("title") == LastTitle() && last.at("url") == LastUrl();
}

void BM_FrameworkReaderAgainstNlohmannDom(benchmark::State& state) {
  const std::string& text = TheDocument().text;
  std::shared_ptr<PropertyTree> tree;
  nlohmann::json dom;
  Bench::RunAgainstPeer(
      state, "framework", "nlohmann", [&] { tree = Json::GetPropertyTreeFromJson(text); },
      [&] { dom = nlohmann::json::parse(text); });
  if (!TreeIsRight(tree))
    state.SkipWithError("the framework's tree is not the document's");
  else if (!DomIsRight(dom))
    state.SkipWithError("the peer's DOM is not the document's");
  state.SetLabel("goal: ratio <= 1.5");
}
BENCHMARK(BM_FrameworkReaderAgainstNlohmannDom)->Unit(benchmark::kMillisecond);

void BM_FrameworkWriterAgainstNlohmannDump(benchmark::State& state) {
  const auto tree = Json::GetPropertyTreeFromJson(TheDocument().text);
  const nlohmann::json dom = nlohmann::json::parse(TheDocument().text);
  std::string ours, peer;
  Bench::RunAgainstPeer(
      state, "framework", "nlohmann", [&] { ours = Json::GetJsonFromPropertyTree(*tree); },
      [&] { peer = dom.dump(); });
  if (!TreeIsRight(Json::GetPropertyTreeFromJson(ours)))
    state.SkipWithError("the framework's text does not read back to the document");
  else if (!DomIsRight(nlohmann::json::parse(peer)))
    state.SkipWithError("the peer's text does not read back to the document");
  state.SetLabel("goal: ratio <= 1.5");
}
BENCHMARK(BM_FrameworkWriterAgainstNlohmannDump)->Unit(benchmark::kMillisecond);

}  // namespace
