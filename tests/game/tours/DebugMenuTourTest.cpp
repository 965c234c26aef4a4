// The developer debug menu toured as a developer taps it, headless, on a
// fresh save with the tutorial off: the settings' Debug button opens the
// menu, a switch and a grant act, the progress reset asks and is cancelled,
// and the gallery button asks and, confirmed, changes to the gallery, whose
// screenshot and way back follow.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(DebugMenuTour, TheSettingsOpenTheMenuWhoseResetAsksAndWhoseGalleryButtonLeadsToTheGallery) {
  const GameProgramRun run = RunGameProgram(HubTourStart("debug-menu-tour.txt", 2400));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Debug menu: opened, data #", "buttonCameraLock, Camera Lock: true",
                                        "Debug menu: buttonAddGold", "Debug menu: buttonResetProgress, cancelled",
                                        "Scene change: from Main_Scene to CharactersGallery",
                                        "Gallery: built 1 heroes", "Gallery: saved Screenshot1.png",
                                        "Scene change: from CharactersGallery to Main_Scene", "quit cleanly"}))
      << run.output;
}

}  // namespace
