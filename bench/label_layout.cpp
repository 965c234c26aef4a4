// Layout of 1,000 localized labels of 40 characters each in DejaVu Sans:
// measuring the words, fitting them into a box too narrow for one line and
// searching for the best wrap. One iteration lays every label out once.
// Goal: under 10 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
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

void BM_LabelLayout(benchmark::State& state) {
  Orvandel::RegisterFrameworkTypes();
  Engine::TestHost host;
  const auto previousSink = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
  bool started = false;
  Orvandel::Core::Initialize([&](bool) { started = true; });
  host.RunUntil([&] { return started; }, 100);
  auto font = Engine::FontRegistry::Find("DejaVu Sans");

  // Two texts of 40 characters, so every iteration changes every label.
  const std::string texts[2] = {"Collect the daily reward before midnight",
                                "Defeat the arena champion to earn a chest"};
  std::vector<Orvandel::Localization::LocalizedTextMesh*> labels;
  for (int i = 0; i < 1000; ++i) {
    auto* object = Engine::GameObject::Create("Label");
    object->SetActive(false);
    auto* mesh = object->AddComponent<Engine::TextMesh>();
    mesh->SetFont(font);
    mesh->SetFontSize(32);
    mesh->SetCharacterSize(0.1f);
    auto* label = object->AddComponent<Orvandel::Localization::LocalizedTextMesh>();
    label->maximumWidth = 2.5f;  // about a third of the line
    label->maximumHeight = 1.2f;  // three lines
    label->labelController.wrapMode = Orvandel::Localization::Internal::WrapMode::Allowed;
    object->SetActive(true);
    labels.push_back(label);
  }
  int turn = 0;
  for (auto _ : state) {
    const std::string& text = texts[turn++ % 2];
    for (auto* label : labels) label->SetTextDirectly(text);
    benchmark::DoNotOptimize(labels.back()->TextMesh()->Text().size());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  // What the last layout came to: its lines and scale.
  const std::string& shown = labels.back()->TextMesh()->Text();
  state.counters["lines"] = static_cast<double>(std::count(shown.begin(), shown.end(), '\n') + 1);
  state.counters["scale"] = labels.back()->TextMesh()->CharacterSize() / 0.1f;
  Orvandel::Core::Reset();
  Engine::Debug::SetSink(previousSink);
}

}  // namespace

BENCHMARK(BM_LabelLayout)->Unit(benchmark::kMillisecond);
