#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/TutorialOverlayAutoTap.h"
#include "tests/screens/tutorial/UITutorialInGameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Entry = EnumTutorialEntryStep;
using AutoTap = Testing::TutorialInGameFixture;

// Nobody plays the run: each screen is tapped one second after its button
// shows, named in the log by the step it was tapped at, until the fight starts.
TEST_F(AutoTap, TapsEachScreenOneSecondAfterItsButtonShows) {
  Testing::LogCapture log;
  TutorialOverlayAutoTap::Install();
  StartFlow();
  std::vector<double> waits;
  double shownAt = -1;
  Entry step = Track();
  ASSERT_TRUE(host->RunUntil(
      [&] {
        if (overlay->IsButtonNextStepEnabled() && shownAt < 0) shownAt = Now();
        if (Track() != step || finishedCalls > 0) {
          if (shownAt >= 0) waits.push_back(Now() - shownAt);
          shownAt = -1;
          step = Track();
        }
        return finishedCalls > 0;
      },
      2000));
  std::vector<std::string> taps;
  for (const auto& line : log.Lines())
    if (line.message.rfind("Tutorial overlay: ", 0) == 0) taps.push_back(line.message);
  EXPECT_EQ(taps, (std::vector<std::string>{"Tutorial overlay: ShowYou", "Tutorial overlay: ShowEnemy",
                                            "Tutorial overlay: ShowInput_BasicControls",
                                            "Tutorial overlay: ShowInput_Skills",
                                            "Tutorial overlay: finished; the fight starts"}));
  // The last tap ends in the fade-out, which the wait below leaves out.
  ASSERT_EQ(waits.size(), 4u);
  for (size_t i = 0; i + 1 < waits.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(waits[i], TutorialOverlayAutoTap::TapDelay - 1e-6);
    EXPECT_LE(waits[i], TutorialOverlayAutoTap::TapDelay + 2 * kFrame + 1e-6);
  }
  EXPECT_EQ(Track(), Entry::EntryFight);
  EXPECT_EQ(finishedCalls, 1);
}

}  // namespace
