#pragma once
// The testers' counters on a 1280 x 720 landscape screen: frames of 1/60 s
// on the host's manual clock, a ready plug-in manager answering from the
// texts it holds, scripted input and the SDK's logger on and recorded.
// The screen, the orientation and every run-wide static go back at the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/testing/FPSCounter.h"
#include "sdk/testing/MemoryCounter.h"
#include "sdk/testing/TouchArea.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace PM::Testing {

class CounterTest : public ::testing::Test {
 protected:
  CounterTest() {
    ::Engine::Screen::SetResolution(1280, 720);
    ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::LandscapeLeft);
    ::Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    QZLogger::EnableDebug();
    QZLogger::LogsToShow = ShowLogs::ALL;
  }
  ~CounterTest() override {
    ::Engine::Device::SetOrientation(std::nullopt);
    ::Engine::Screen::SetResolution(1280, 720);
  }

  // The counter as the provider registry makes it.
  FPSCounter* MakeFPSCounter() {
    auto* counter = ::Engine::GameObject::Create(FPSCounter::ObjectName)->AddComponent<FPSCounter>();
    counter->Initialize(nullptr);
    return counter;
  }
  MemoryCounter* MakeMemoryCounter() {
    return ::Engine::GameObject::Create(MemoryCounter::ObjectName)->AddComponent<MemoryCounter>();
  }
  // A new parameter document with these values.
  void Configure(const std::string& key, const std::string& value) {
    pluginManager.remote[key] = value;
    PlatformPluginManager::ConfigurationWasChangedEvent().Raise();
  }
  // A finger lifted at a point given in GUI pixels (from the top left).
  void TapAt(float x, float y) {
    input->Tap(0, {x, static_cast<float>(::Engine::Screen::Height()) - y});
    host.Step(2);
  }

  // Declared first, so it goes last: the host's objects are gone before the
  // statics go back.
  struct RunWideReset {
    ~RunWideReset() { ::Engine::RunWideState::Reset(); }
  } runWideReset;
  ::Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Quenthal::Testing::RemoteParametersFake pluginManager;
  std::shared_ptr<::Engine::InputScript> input = std::make_shared<::Engine::InputScript>();
  Quenthal::Testing::LogCapture log;
};

}  // namespace PM::Testing
