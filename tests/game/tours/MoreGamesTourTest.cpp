// The more-games window toured as a developer opens it, headless: the
// cross-promotion document and its pictures come from a loopback HTTPS
// server the program trusts through "--ca-file"; its default campaign fills
// the window's lists. Settings, Debug and More Games open the window over
// the hub and the back key closes it, and only it. Without a document the
// window has nothing to list and fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game/tours/HubTour.h"
#include "tests/support/CrossPromoServerFake.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::Testing::CountInOutput;
using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::GameProgramStart;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::KeepShotIfAsked;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;
using Quenthal::Testing::TempFolder;
using Quenthal::Testing::VirtualDisplay;

// Two applications with their pictures, the first with a banner too.
void ServeTwoApplications(TestSupport::CrossPromoServerFake& server) {
  server.SetPicture("alpha.png", 1280, 720);
  server.SetPicture("beta.png", 1280, 720);
  server.SetPicture("alpha_banner.png", 1200, 150);
  server.SetDocument("", R"({"domain": ")" + server.Domain() + R"(", "campaigns": [{"name": "DEFAULT",
      "applications": [
        ["com.example.alpha", [[100, [[0.5625, 1280, 0, "alpha.png"]], 2],
                               [100, [[0.125, 1200, 0, "alpha_banner.png"]], 3]], 0, 1, "", 1],
        ["com.example.beta", [[100, [[0.5625, 1280, 0, "beta.png"]], 2]], 0, 2, "", 1]]}]})");
}

TEST(MoreGamesTour, TheDebugMenusMoreGamesButtonOpensTheWindowWhichTheBackKeyCloses) {
  TestSupport::CrossPromoServerFake server;
  ServeTwoApplications(server);
  const GameProgramRun run = RunGameProgram(
      HubTourStart("more-games-tour.txt", 2400,
                   {"--local-parameter", "PM_CP_CONF=" + server.DocumentUrl(), "--ca-file", server.CaFile().string()}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Cross-promotion: document loaded, 1 campaigns",
                                        "More games: 2 applications, 1 banners", "More games: opened",
                                        "More games: closed", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Debug menu: opened"), 2u)
      << "the back key left the options beneath" << run.output;
  EXPECT_EQ(CountInOutput(run.output, "More games: failed"), 0u) << run.output;
}

TEST(MoreGamesTour, WithoutADocumentTheButtonsWindowFails) {
  const GameProgramRun run = RunGameProgram(HubTourStart("more-games-nothing.txt", 900));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"More games: failed", "quit cleanly"})) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "More games: opened"), 0u) << run.output;
}

// In a window: icons, marks, stars, the banner strip, the dimmer and the
// close button are drawn, and nothing on the way names a sprite without a
// picture.
TEST(MoreGamesTour, TheWindowIsDrawnOverTheDimmedHub) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  TestSupport::CrossPromoServerFake server;
  ServeTwoApplications(server);
  TempFolder shots;
  const auto shot = shots.Path() / "more-games.png";
  // A window keeps the wall clock's time: on a busy machine its frame rate
  // can stay under the providers' start threshold, and the "MG" provider
  // that opens the window would never start.
  GameProgramStart start = HubTourStart("more-games-look.txt", 2400,
                                        {"--local-parameter", "PM_CP_CONF=" + server.DocumentUrl(), "--ca-file",
                                         server.CaFile().string(), "--remote-parameter", "PM_PROVIDER_INIT_FPS=1",
                                         "--screenshot", shot.string()});
  start.window = true;
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "More games: opened", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(server.PictureRequests().size(), 3u) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Sprite '"), 0u) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  KeepShotIfAsked(shot);
}

}  // namespace
