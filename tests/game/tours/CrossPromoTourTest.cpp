// The cross-promotion interstitial toured as a developer asks for it,
// headless: the document and its picture come from a loopback HTTPS server
// the program trusts through "--ca-file"; Settings, Debug and Cross Promo
// show the "DEFAULT" campaign's interstitial over the hub and the back key
// closes it, and only it. Without a document address the plain hub tour says once that
// there is nothing to promote.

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

TEST(CrossPromoTour, TheDebugMenusCrossPromoButtonShowsTheDefaultInterstitialWhichTheBackKeyCloses) {
  TestSupport::CrossPromoServerFake server;
  server.SetPicture("default.png", 1280, 720);
  server.SetDocument("", R"({"domain": ")" + server.Domain() + R"(", "campaigns": [{"name": "DEFAULT",
      "applications": [["com.example.promoted", [[100, [[0.5625, 1280, 0, "default.png"]], 2]], 0, 0, "", 1]]}]})");
  // The engine takes its address from the plug-in manager's local document.
  const GameProgramRun run = RunGameProgram(
      HubTourStart("cross-promo-tour.txt", 2400,
                   {"--local-parameter", "PM_CP_CONF=" + server.DocumentUrl(), "--ca-file", server.CaFile().string()}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Cross-promotion: document loaded, 1 campaigns",
                                        "Cross-promotion: interstitial asked at DEFAULT",
                                        "Cross-promotion: interstitial closed at DEFAULT", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Debug menu: opened"), 2u)
      << "the back key left the options beneath" << run.output;
  EXPECT_EQ(server.PictureRequests().size(), 1u);
  EXPECT_EQ(CountInOutput(run.output, "nothing to promote"), 0u) << run.output;
}

// In a window: the interstitial is drawn with its picture, cross and dimmer,
// and nothing on the way names a sprite without a picture.
TEST(CrossPromoTour, TheInterstitialIsDrawnOverTheDimmedHub) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  TestSupport::CrossPromoServerFake server;
  server.SetPicture("default.png", 1280, 720);
  server.SetDocument("", R"({"domain": ")" + server.Domain() + R"(", "campaigns": [{"name": "DEFAULT",
      "applications": [["com.example.promoted", [[100, [[0.5625, 1280, 0, "default.png"]], 2]], 0, 0, "", 1]]}]})");
  TempFolder shots;
  const auto shot = shots.Path() / "cross-promo.png";
  GameProgramStart start = HubTourStart("cross-promo-look.txt", 2400,
                                        {"--local-parameter", "PM_CP_CONF=" + server.DocumentUrl(), "--ca-file",
                                         server.CaFile().string(), "--screenshot", shot.string()});
  start.window = true;
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "Cross-promotion: interstitial asked at DEFAULT",
                                        "quit cleanly"}))
      << run.output;
  EXPECT_EQ(server.PictureRequests().size(), 1u) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Sprite '"), 0u) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  KeepShotIfAsked(shot);
}

TEST(CrossPromoTour, WithoutADocumentAddressTheGameSaysOnceThatItHasNothingToPromote) {
  const GameProgramRun run = RunGameProgram(HubTourStart("hub-arrival.txt", 600));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Cross-promotion: no document address; nothing to promote"), 1u) << run.output;
}

}  // namespace
