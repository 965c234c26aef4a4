#pragma once
// A test host for the radio: frames of a tenth of a second, web replies
// handed to the main thread, the plug-in manager's logger on and recorded,
// the loopback music service as the radio's host, and an object whose
// component runs the radio's requests. Every run-wide static goes back at
// the end.

#include <gtest/gtest.h>

#include "core/threading/ThreadUtility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "sdk/radio/VPlayerController.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MusicServiceFake.h"
#include "tests/support/NetWait.h"

namespace BrevundMusicStreaming::Testing {

// Runs the requests in tests that build no radio player.
class RequestOwner final : public ::Engine::Behaviour {};

class RadioTestHost : public ::testing::Test {
 protected:
  RadioTestHost() {
    ::Orvandel::RegisterFrameworkTypes();
    ::Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    PM::QZLogger::EnableDebug();
    PM::QZLogger::LogsToShow = PM::ShowLogs::ALL;
  }

  bool Wait(const std::function<bool()>& until) { return TestSupport::RunUntilNet(host, until); }
  RequestOwner* MakeOwner() { return ::Engine::GameObject::Create("VPlayer")->AddComponent<RequestOwner>(); }
  // Counts the catalogues built from now on, as the running radio's
  // controller (the catalogue's listener) hears of them; once a controller.
  void CountCatalogues() {
    VPlayerController* controller = VPlayerController::Instance();
    if (!controller || counted.Get() == controller) return;
    counted = controller;
    controller->controllerCatalogueReadyEvent += [this] { ++catalogues; };
  }

  // Declared first, so it goes last: the host's objects (a radio player
  // among them) are gone before the statics go back.
  struct RunWideReset {
    ~RunWideReset() { ::Engine::RunWideState::Reset(); }
  } runWideReset;
  ::Engine::TestHost host{{.frameTime = 0.1f}};
  TestSupport::MusicServiceFake service;
  Quenthal::Testing::LogCapture log;
  int catalogues = 0;
  ::Engine::Handle<VPlayerController> counted;
};

}  // namespace BrevundMusicStreaming::Testing
