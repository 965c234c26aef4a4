#pragma once
// A frame loop for the tester overlay's panels: a test host with scripted
// input, a test plug-in manager, the SDK's debug logging on, and taps on the
// last immediate-mode pass's controls by their text, as a tester's finger
// lands on them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImmediateGui.h"
#include "game/UIScript.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class TesterPanelHost {
 public:
  TesterPanelHost() {
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    PM::QZLogger::EnableDebug();
    PM::QZLogger::LogsToShow = PM::ShowLogs::ALL;
  }
  ~TesterPanelHost() { Engine::RunWideState::Reset(); }
  TesterPanelHost(const TesterPanelHost&) = delete;
  TesterPanelHost& operator=(const TesterPanelHost&) = delete;

  // Taps the control of that text (false when the last pass has none) and
  // runs the two frames of the tap.
  bool Tap(const std::string& text) {
    const auto point = FingerPointOnGui(text);
    if (!point) return false;
    input->Tap(nextFinger_++, *point);
    host.Step(2);
    return true;
  }
  // The texts of the last pass's controls of a kind, in drawing order.
  static std::vector<std::string> Texts(Engine::GUI::Kind kind) {
    std::vector<std::string> texts;
    for (const Engine::GUI::Control& control : Engine::GUI::LastPass())
      if (control.kind == kind) texts.push_back(control.text);
    return texts;
  }
  static bool Shows(const std::string& text) { return FingerPointOnGui(text).has_value(); }

  Engine::TestHost host;
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
  RemoteParametersFake fake;
  LogCapture log;

 private:
  int nextFinger_ = 1;
};

}  // namespace Quenthal::Testing
