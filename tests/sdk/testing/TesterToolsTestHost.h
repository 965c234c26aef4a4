#pragma once
// A test host for the tester overlay's panels: a 1000 x 800 screen, taps
// and typing through the engine's input, web replies handed to the main
// thread, the plug-in manager's logger on and recorded, a plug-in manager
// that answers from the texts it holds and records its popups, and the
// panels on one "TesterGUI" object. The screen and every run-wide static
// go back at the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/threading/ThreadUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace PM::Testing {

class TesterToolsTest : public ::testing::Test {
 protected:
  static constexpr int Width = 1000;
  static constexpr int Height = 800;

  TesterToolsTest() {
    ::Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    ::Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    QZLogger::EnableDebug();
    QZLogger::LogsToShow = ShowLogs::ALL;
    ::Engine::Screen::SetResolution(Width, Height);
  }
  ~TesterToolsTest() override { ::Engine::Screen::SetResolution(screenWidth, screenHeight); }

  // The controls of the last pass of that kind, in drawing order.
  static std::vector<::Engine::GUI::Control> Controls(::Engine::GUI::Kind kind) {
    std::vector<::Engine::GUI::Control> found;
    for (const auto& control : ::Engine::GUI::LastPass())
      if (control.kind == kind) found.push_back(control);
    return found;
  }
  static const ::Engine::GUI::Control* Find(::Engine::GUI::Kind kind, const std::string& text) {
    for (const auto& control : ::Engine::GUI::LastPass())
      if (control.kind == kind && control.text == text) return &control;
    return nullptr;
  }
  static bool Drawn(const std::string& buttonText) { return Find(::Engine::GUI::Kind::Button, buttonText) != nullptr; }

  // A finger down and up at the centre of the last pass's control.
  void Tap(::Engine::GUI::Kind kind, const std::string& text) {
    const ::Engine::GUI::Control* control = Find(kind, text);
    ASSERT_NE(control, nullptr) << "no control '" << text << "' in the last pass";
    const ::Engine::Rect rect = control->rect;
    input->Tap(0, {rect.x + rect.width / 2, static_cast<float>(Height) - (rect.y + rect.height / 2)});
    host.Step();
    host.Step();
  }
  void TapButton(const std::string& text) { Tap(::Engine::GUI::Kind::Button, text); }

  // Declared first, so it goes last: the host's objects are gone before the
  // statics go back.
  struct RunWideReset {
    ~RunWideReset() { ::Engine::RunWideState::Reset(); }
  } runWideReset;
  const int screenWidth = ::Engine::Screen::Width();
  const int screenHeight = ::Engine::Screen::Height();
  ::Engine::TestHost host{{.frameTime = 0.1f}};
  std::shared_ptr<::Engine::InputScript> input = std::make_shared<::Engine::InputScript>();
  Quenthal::Testing::RemoteParametersFake pluginManager;
  Quenthal::Testing::LogCapture log;
  ::Engine::GameObject* overlay = ::Engine::GameObject::Create("TesterGUI");
};

}  // namespace PM::Testing
