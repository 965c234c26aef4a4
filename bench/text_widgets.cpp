// The text widgets' costs, with the core started and labels in DejaVu Sans.
//  - BM_TextFieldFormatLongText: a text field takes a 500-character value
//    that is far wider than its field (about 22 characters of room), cuts
//    nothing from the stored value and finds the end that fits.
//    Goal: under 1 ms.
//  - BM_TimedWriteFrame: one frame of a 500-character typewriter write that
//    reveals the text over 5 s at 60 frames a second (about 1.7 characters a
//    frame), the frame loop around it included. Goal: under 20 us a frame.

#include <benchmark/benchmark.h>

#include <string>

#include "app/widgets/text/TextMeshWriter.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "framework/FrameworkTypes.h"

namespace {

// A started core on a host of 60 frames a second; the log is silenced.
class CoreBench {
 public:
  CoreBench() {
    Orvandel::RegisterFrameworkTypes();
    previousSink_ = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    bool started = false;
    Orvandel::Core::Initialize([&](bool) { started = true; });
    host.RunUntil([&] { return started; }, 100);
  }
  ~CoreBench() {
    Orvandel::Core::Reset();
    Engine::Debug::SetSink(previousSink_);
  }
  CoreBench(const CoreBench&) = delete;
  CoreBench& operator=(const CoreBench&) = delete;

  // An outlined label of 32 pixels in a box wide enough for any text.
  static Orvandel::Localization::TextMeshOutline* Label(Engine::GameObject* object) {
    auto* mesh = object->AddComponent<Engine::TextMesh>();
    mesh->SetFont(Engine::FontRegistry::Find("DejaVu Sans"));
    mesh->SetFontSize(32);
    mesh->SetCharacterSize(0.1f);
    object->AddComponent<Engine::MeshRenderer>();
    auto* label = object->AddComponent<Orvandel::Localization::TextMeshOutline>();
    label->maximumWidth = 10000;
    label->maximumHeight = 100;
    return label;
  }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};

 private:
  Engine::Debug::Sink previousSink_;
};

std::string Letters(size_t length, char first) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += static_cast<char>(first + i % 26);
  return text;
}

void BM_TextFieldFormatLongText(benchmark::State& state) {
  CoreBench bench;
  Engine::GameObject* root = Engine::GameObject::Create("NameField");
  root->SetActive(false);
  auto* field = root->AddComponent<Quenthal::UITextOutlineInput>();
  field->inputLabel = CoreBench::Label(Engine::GameObject::Create("Input", root->GetTransform()));
  field->maxCharacterLength = 500;
  field->fieldLength = 5;  // about 22 characters of this font
  root->SetActive(true);
  bench.host.Step();
  // Two values, so every iteration changes the text.
  const std::string values[2] = {Letters(500, 'a'), Letters(500, 'A')};
  int turn = 0;
  for (auto _ : state) {
    field->SetText(values[turn++ % 2]);
    benchmark::DoNotOptimize(field->inputLabel->TextMesh()->Text().size());
  }
  state.counters["shown_chars"] = static_cast<double>(field->inputLabel->TextMesh()->Text().size());
  state.SetLabel("goal: < 1 ms");
}
BENCHMARK(BM_TextFieldFormatLongText)->Unit(benchmark::kMicrosecond);

void BM_TimedWriteFrame(benchmark::State& state) {
  CoreBench bench;
  Engine::GameObject* bubble = Engine::GameObject::Create("Bubble");
  bubble->SetActive(false);
  CoreBench::Label(bubble);
  auto* writer = bubble->AddComponent<Quenthal::TextMeshWriter>();
  bubble->SetActive(true);
  const std::string text = Letters(500, 'a');
  writer->SetTextDirectly(text, false, 5.0f);
  for (auto _ : state) {
    // A finished write starts again, outside the timing.
    if (!writer->IsWriting()) {
      state.PauseTiming();
      writer->SetTextDirectly(text, false, 5.0f);
      state.ResumeTiming();
    }
    bench.host.Step();
  }
  state.SetLabel("goal: < 20 us");
}
BENCHMARK(BM_TimedWriteFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
