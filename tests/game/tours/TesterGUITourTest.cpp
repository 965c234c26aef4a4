// The tester overlay toured as a tester opens it, headless and in a window:
// switched on remotely, drawn open by a corner drag over the hub, its
// editor loading the parameter document from a loopback HTTPS server the
// program trusts through "--ca-file", the cross-promotion document, the
// local parameters, the providers, the frame-rate counter and the log
// console visited, and the overlay closed by its own button.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/game/tours/HubTour.h"
#include "tests/support/GameProgram.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrustedHttpsServer.h"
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

// The parameter document and the cross-promotion document it names.
class TesterDocuments {
 public:
  TesterDocuments() : server_(std::make_unique<TestSupport::TrustedHttpsServer>(folder_.Path() / "certs")) {
    server_->Start();
    const std::string crossPromo = server_->Url("/crosspromo/config.json");
    const std::string document = "<config><PM_TESTER_GUI_ON>TRUE</PM_TESTER_GUI_ON><PM_DEBUG_ON>TRUE</PM_DEBUG_ON>"
                                 "<PM_CROSS_PROMO_CONFIG>" + crossPromo + "</PM_CROSS_PROMO_CONFIG></config>";
    server_->Route("GET", "/pm/config.xml", [document](const TestSupport::ReceivedRequest&) {
      return TestSupport::ScriptedReply::Text(200, document, "application/xml");
    });
    server_->Route("GET", "/crosspromo/config.json", [](const TestSupport::ReceivedRequest&) {
      return TestSupport::ScriptedReply::Text(200, R"({"domain": "https://127.0.0.1/", "campaigns": []})",
                                              "application/json");
    });
  }
  std::vector<std::string> Flags() const {
    return {"--ca-file", server_->CaFile().string(), "--remote-parameter", "PM_TESTER_GUI_ON=TRUE",
            "--remote-parameter", "PM_DEBUG_ON=TRUE", "--local-parameter", "xmlUrl=" + server_->Url("/pm/config.xml")};
  }

 private:
  TempFolder folder_;
  std::unique_ptr<TestSupport::TrustedHttpsServer> server_;
};

const std::vector<std::string> kTourLines = {"ShowTesterGUI",
                                             "WasShownEvent",
                                             "Config downloaded SUCCESSFULLY: ",
                                             "Cross Promo Config downloaded SUCCESSFULLY: ",
                                             "v.1.2.0 Show: ",
                                             "v.1.8.0 Show: KEY - VALUE",
                                             "2.9.0. ShowProvidersGUI",
                                             "Disabling touch",
                                             "Enabling touch",
                                             "HideTesterGUI",
                                             "quit cleanly"};

TEST(TesterGUITour, TheCornerDragOpensTheOverlayWhoseToolsTheTesterVisits) {
  TesterDocuments documents;
  const GameProgramRun run = RunGameProgram(HubTourStart("tester-gui-tour.txt", 4000, documents.Flags()));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, kTourLines)) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "ShowTesterGUI"), 1u) << run.output;
}

// In a window: the overlay's bar and its editor drawn over the hub.
TEST(TesterGUITour, TheOverlayIsDrawnOverTheHub) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  TesterDocuments documents;
  TempFolder shots;
  const auto shot = shots.Path() / "tester-gui.png";
  std::vector<std::string> flags = documents.Flags();
  flags.insert(flags.end(), {"--screenshot", shot.string()});
  GameProgramStart start = HubTourStart("tester-gui-look.txt", 4000, flags);
  start.window = true;
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "ShowTesterGUI", "Config downloaded SUCCESSFULLY: ",
                                        "quit cleanly"}))
      << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  KeepShotIfAsked(shot);
}

}  // namespace
