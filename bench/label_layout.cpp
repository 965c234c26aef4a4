// Layout of 1,000 localized labels in DejaVu Sans: measuring the words,
// fitting them into a box too narrow for one line and searching for the best
// wrap. One iteration lays every label out once.
//  - BM_LabelLayout: texts of 40 characters. Goal: under 10 ms.
//  - BM_LabelLayoutLongAgainstShort/N: in each iteration the labels take a
//    text of N characters, then one of 4N, timed apart; `ratio` is the long
//    layout's time over the short one's. Goal: ratio at most 5 (the cost
//    grows no faster than the text).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/Core.h"
#include "framework/FrameworkTypes.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMesh.h"

namespace {

using Label = Orvandel::Localization::LocalizedTextMesh;

// A started core and 1,000 labels in a box of about a third of a
// 40-character line and three lines high.
class LabelBench {
 public:
  LabelBench() {
    Orvandel::RegisterFrameworkTypes();
    previousSink_ = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    bool started = false;
    Orvandel::Core::Initialize([&](bool) { started = true; });
    host_.RunUntil([&] { return started; }, 100);
    auto font = Engine::FontRegistry::Find("DejaVu Sans");
    for (int i = 0; i < 1000; ++i) {
      auto* object = Engine::GameObject::Create("Label");
      object->SetActive(false);
      auto* mesh = object->AddComponent<Engine::TextMesh>();
      mesh->SetFont(font);
      mesh->SetFontSize(32);
      mesh->SetCharacterSize(0.1f);
      auto* label = object->AddComponent<Label>();
      label->maximumWidth = 2.5f;
      label->maximumHeight = 1.2f;
      label->labelController.wrapMode = Orvandel::Localization::Internal::WrapMode::Allowed;
      object->SetActive(true);
      labels.push_back(label);
    }
  }
  ~LabelBench() {
    Orvandel::Core::Reset();
    Engine::Debug::SetSink(previousSink_);
  }
  LabelBench(const LabelBench&) = delete;
  LabelBench& operator=(const LabelBench&) = delete;

  void Show(const std::string& text) {
    for (auto* label : labels) label->SetTextDirectly(text);
    benchmark::DoNotOptimize(labels.back()->TextMesh()->Text().size());
  }
  // What the layout of `text` comes to: its lines and scale.
  void Report(benchmark::State& state, const std::string& text) {
    Show(text);
    const std::string& shown = labels.back()->TextMesh()->Text();
    state.counters["lines"] = static_cast<double>(std::count(shown.begin(), shown.end(), '\n') + 1);
    state.counters["scale"] = labels.back()->TextMesh()->CharacterSize() / 0.1f;
  }

  std::vector<Label*> labels;

 private:
  Engine::TestHost host_;
  Engine::Debug::Sink previousSink_;
};

// A text of about `length` characters of ordinary words, cut at a word's end;
// `variant` picks where in the word list it starts, so two variants differ.
std::string Prose(size_t length, int variant) {
  static const char* const kWords[] = {"Collect", "the",    "daily",  "reward",   "before", "midnight",
                                       "Defeat",  "arena",  "champion", "to",     "earn",   "a",
                                       "chest",   "and",    "upgrade", "your",    "heroes", "with"};
  constexpr size_t kCount = std::size(kWords);
  std::string text;
  for (size_t i = static_cast<size_t>(variant) * 7; text.size() < length; ++i) {
    if (!text.empty()) text += ' ';
    text += kWords[i % kCount];
  }
  return text;
}

void BM_LabelLayout(benchmark::State& state) {
  LabelBench bench;
  // Two texts of 40 characters, so every iteration changes every label.
  const std::string texts[2] = {"Collect the daily reward before midnight",
                                "Defeat the arena champion to earn a chest"};
  int turn = 0;
  for (auto _ : state) bench.Show(texts[turn++ % 2]);
  state.SetItemsProcessed(state.iterations() * 1000);
  bench.Report(state, texts[0]);
  state.SetLabel("goal: < 10 ms");
}
BENCHMARK(BM_LabelLayout)->Unit(benchmark::kMillisecond);

void BM_LabelLayoutLongAgainstShort(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LabelBench bench;
  const auto length = static_cast<size_t>(state.range(0));
  const std::string shortTexts[2] = {Prose(length, 0), Prose(length, 1)};
  const std::string longTexts[2] = {Prose(4 * length, 0), Prose(4 * length, 1)};
  Clock::duration shortTime{}, longTime{};
  int turn = 0;
  for (auto _ : state) {
    const int i = turn++ % 2;
    const auto t0 = Clock::now();
    bench.Show(shortTexts[i]);
    const auto t1 = Clock::now();
    bench.Show(longTexts[i]);
    const auto t2 = Clock::now();
    shortTime += t1 - t0;
    longTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double shortMs = std::chrono::duration<double, std::milli>(shortTime).count() / n;
  const double longMs = std::chrono::duration<double, std::milli>(longTime).count() / n;
  state.counters["short_ms"] = shortMs;
  state.counters["long_ms"] = longMs;
  state.counters["ratio"] = shortMs > 0 ? longMs / shortMs : 0.0;
  state.counters["short_chars"] = static_cast<double>(shortTexts[0].size());
  state.counters["long_chars"] = static_cast<double>(longTexts[0].size());
  bench.Report(state, longTexts[0]);
  state.SetLabel("goal: ratio <= 5");
}
BENCHMARK(BM_LabelLayoutLongAgainstShort)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
