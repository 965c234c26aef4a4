// The testers' log console toured headless over the hub of a developer build
// whose remote parameters switch the SDK's debug logging on: "DEBUG" opens
// it, taking the game's touches; "Send Log" asks first and "Cancel" sends
// nothing and opens it again; "Hide" gives the touches back.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(LogConsoleTour, TheDebugButtonOpensTheLogWhoseSendAsksAndCancelSendsNothing) {
  const GameProgramRun run =
      RunGameProgram(HubTourStart("log-console-tour.txt", 1500, {"--remote-parameter", "PM_DEBUG_ON=TRUE"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"click ImmediateGui/button DEBUG", "Disabling touch",
                                        "click ImmediateGui/button Send Log", "Enabling touch",
                                        "click ImmediateGui/button Cancel", "Disabling touch",
                                        "click ImmediateGui/button Hide", "Enabling touch", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("ShowMailComposer"), std::string::npos) << "no mail without Send";
}

}  // namespace
