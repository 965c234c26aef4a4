// The tester tools of a developer build: the log console capturing 800
// messages and rebuilding 400 display lines from them (goal: under 2 ms),
// and the log's RTF export of 800 messages, Polish and Chinese among them,
// written to a file (goal: under 5 ms); and a frame of the tester overlay
// shown over an empty scene, its bar and the local-parameter table drawn in
// both immediate-mode passes (goal: under 0.3 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/Console.h"
#include "sdk/testing/RTFTool.h"
#include "sdk/testing/TesterGUI.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kMessages = 800;

PM::ConsoleLogType TypeOf(int i) {
  switch (i % 10) {
    case 3: return PM::ConsoleLogType::Warning;
    case 7: return PM::ConsoleLogType::Error;
    case 9: return PM::ConsoleLogType::Exception;
    default: return PM::ConsoleLogType::Log;
  }
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (int i = 0; i < kMessages; ++i)
    texts.push_back("INFO : PMProvidersManager : provider " + std::to_string(i) +
                    (i % 5 == 0 ? " zażółć gęślą jaźń 日志" : " started at http://www.example.com/{id}"));
  return texts;
}

void BM_ConsoleCaptureAndRebuild(benchmark::State& state) {
  Engine::TestHost host;
  PM::QZLogger::EnableDebug();
  // A good device shows up to 400 lines.
  PM::DeviceInfo::SetProcessorCount(8);
  PM::DeviceInfo::SetSystemMemorySize(8000);
  PM::DeviceInfo::SetGraphicsMemorySize(1024);
  PM::Console* console = PM::Console::Create(nullptr);
  console->StopLog();
  for (int i = 0; i < 2; ++i) console->ChangeNumberOfLoggedMessages();
  const std::vector<std::string> texts = Texts();
  for (auto _ : state) {
    console->ClearConsole();
    for (int i = 0; i < kMessages; ++i)
      console->HandleLog(texts[static_cast<size_t>(i)], i % 10 == 9 ? "at Fight.Update ()" : "", TypeOf(i));
    console->RebuildLines();
    benchmark::DoNotOptimize(console->LabelText().data());
  }
  if (console->MessagesToDisplay() != 400 || console->LastLabelIndex() != 399 ||
      console->LabelText()[399].find("[799] " + texts.back()) == std::string::npos)
    state.SkipWithError("the console did not show the 400 newest lines");
  state.counters["goal_us"] = 2000;
  Engine::Object::Destroy(console->GetGameObject());
  host.Step();
  PM::QZLogger::DisableDebug();
}
BENCHMARK(BM_ConsoleCaptureAndRebuild)->Unit(benchmark::kMicrosecond);

void BM_RtfExport(benchmark::State& state) {
  const std::vector<std::string> texts = Texts();
  std::vector<PM::ConsoleMessage> messages;
  for (int i = 0; i < kMessages; ++i)
    messages.push_back({texts[static_cast<size_t>(i)], i % 10 == 9 ? "at Fight.Update ()" : "", TypeOf(i)});
  Quenthal::Testing::TempFolder folder;
  bool written = true;
  for (auto _ : state)
    written = PM::RTFTool::SaveLogToRTF(folder.Path().string(), "logs/today.rtf", messages, "QZSDK log", "First") &&
              written;
  const std::string expected = PM::RTFTool::ToRTF(messages, "QZSDK log", "First");
  std::error_code error;
  if (!written || std::filesystem::file_size(folder / "logs-today.rtf", error) != expected.size() ||
      expected.find("[799] ") == std::string::npos || expected.find("htpt://wuwu.") == std::string::npos)
    state.SkipWithError("the export was not written whole");
  state.counters["goal_us"] = 5000;
}
BENCHMARK(BM_RtfExport)->Unit(benchmark::kMicrosecond);

void BM_OverlayPass(benchmark::State& state) {
  Engine::TestHost host;
  auto* overlay = Engine::GameObject::Create(PM::TesterGUI::ObjectName)->AddComponent<PM::TesterGUI>();
  overlay->ShowTesterGUI(false);
  overlay->ShowScreen(PM::TesterGUI::DisplayScreen::Plist);
  host.Step(2);
  for (auto _ : state) host.Step();
  size_t barButtons = 0;
  for (const Engine::GUI::Control& control : Engine::GUI::LastPass())
    if (control.kind == Engine::GUI::Kind::Button && control.rect.y < 0.15f * 720) ++barButtons;
  // Eleven with debug logging off: the bar drew whole in the last pass.
  if (!PM::TesterGUI::IsShown() || barButtons != 11) state.SkipWithError("the overlay's bar was not drawn whole");
  state.counters["goal_us"] = 300;
  Engine::Object::Destroy(overlay->GetGameObject());
  host.Step();
}
BENCHMARK(BM_OverlayPass)->Unit(benchmark::kMicrosecond);

}  // namespace
