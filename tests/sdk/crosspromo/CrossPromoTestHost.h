#pragma once
// A test host for the cross-promotion engine: a 1080 x 1920 portrait
// screen, a wall clock that stands still until moved, a plug-in manager that
// answers from the texts it holds, web replies handed to the main thread and
// the plug-in manager's logger on and recorded. The screen, the clock and
// every run-wide static go back at the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/threading/ThreadUtility.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Screen.h"
#include "framework/FrameworkTypes.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCampaign.h"
#include "sdk/crosspromo/PMCrossPromoStandardLogic.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace PM::Testing {

class CrossPromoTest : public ::testing::Test {
 protected:
  CrossPromoTest() {
    ::Orvandel::RegisterFrameworkTypes();
    ::Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    QZLogger::EnableDebug();
    QZLogger::LogsToShow = ShowLogs::ALL;
    ::Engine::DateTime::SetClock(clock);
    ::Engine::Screen::SetResolution(1080, 1920);
  }
  ~CrossPromoTest() override {
    ::Engine::Screen::SetResolution(screenWidth, screenHeight);
    ::Engine::DateTime::SetClock(nullptr);
  }

  static ::Engine::JsonValue Json(const std::string& text) {
    ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
    EXPECT_TRUE(read.ok) << read.error << " in " << text;
    return read.value;
  }

  // A campaign "DEFAULT" of the applications' JSON array, images under
  // https://img.test/.
  static std::shared_ptr<PMCrossPromoCampaign> MakeCampaign(const std::string& applications,
                                                            const std::string& tracker = "") {
    return std::make_shared<PMCrossPromoCampaign>("DEFAULT", Json(applications), "https://img.test/", tracker);
  }

  // The applications a campaign holds, in the order they were queued.
  static std::vector<std::shared_ptr<PMCrossPromoApplication>> Applications(PMCrossPromoCampaign& campaign) {
    std::vector<std::shared_ptr<PMCrossPromoApplication>> found;
    auto* logic = dynamic_cast<PMCrossPromoStandardLogic*>(&campaign.LogicModule());
    if (!logic) return found;
    for (int32_t key : logic->Queue()) found.push_back(logic->Application(key));
    return found;
  }

  void AdvanceSeconds(double seconds) {
    clock->AdvanceTicks(static_cast<int64_t>(seconds * ::Engine::TimeSpan::TicksPerSecond));
  }

  // Declared first, so it goes last: the host's objects are gone before the
  // statics go back.
  struct RunWideReset {
    ~RunWideReset() { ::Engine::RunWideState::Reset(); }
  } runWideReset;
  const int screenWidth = ::Engine::Screen::Width();
  const int screenHeight = ::Engine::Screen::Height();
  std::shared_ptr<::Engine::ManualWallClock> clock =
      std::make_shared<::Engine::ManualWallClock>(::Engine::DateTime(2026, 6, 1, 12, 0, 0).Ticks());
  ::Engine::TestHost host{{.frameTime = 0.1f}};
  Quenthal::Testing::RemoteParametersFake pluginManager;
  Quenthal::Testing::LogCapture log;
};

}  // namespace PM::Testing
