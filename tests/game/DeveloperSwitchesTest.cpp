/*
 * Runs the boot options through KeepDeveloperSwitches under a forced build kind and reads the
 * outcome from two places, the options it changes in place and the log lines it writes. A second
 * test passes paths to TrustStoreProblem, which answers with an empty string for a usable file and
 * with a message otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/ScopedDeveloperBuild.h"
#include "game/Boot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Fills the three switches a release build drops, plus rewardedVideos, which has to survive in
// both kinds of build.
Quenthal::BootOptions AllSwitches() {
  Quenthal::BootOptions options;
  options.rewardedVideos = true;
  options.remoteParameters = {{"_GAME_HOLIDAYS_TYPE", "1"}};
  options.localParameters = {{"appId", "com.example.dev"}};
  options.caFile = "/tmp/dev-ca.pem";
  return options;
}

TEST(DeveloperSwitches, AReleaseBuildDropsThePlugInManagersSwitchesAndSaysSo) {
  struct Case {
    bool developer;
    bool kept;
    // Log lines containing "is ignored": 0 when the switches are kept, 3 in a release build, one
    // for each dropped switch.
    size_t ignoredLines;
  } cases[] = {{true, true, 0}, {false, false, 3}};
  for (const auto& c : cases) {
    Engine::ScopedDeveloperBuild build(c.developer);
    Quenthal::Testing::LogCapture log;
    Quenthal::BootOptions options = AllSwitches();
    Quenthal::KeepDeveloperSwitches(options);
    EXPECT_EQ(!options.remoteParameters.empty(), c.kept) << c.developer;
    EXPECT_EQ(!options.localParameters.empty(), c.kept) << c.developer;
    EXPECT_EQ(!options.caFile.empty(), c.kept) << c.developer;
    EXPECT_TRUE(options.rewardedVideos) << "not one of them";
    size_t ignored = 0;
    for (const auto& line : log.Lines()) ignored += line.message.find("is ignored") != std::string::npos;
    EXPECT_EQ(ignored, c.ignoredLines) << c.developer;
    if (!c.developer) {
      EXPECT_TRUE(log.Contains("--remote-parameter is ignored"));
      EXPECT_TRUE(log.Contains("--local-parameter is ignored"));
      EXPECT_TRUE(log.Contains("--ca-file is ignored"));
    }
  }
  // Only the switches given are named.
  Engine::ScopedDeveloperBuild release(false);
  // A fresh capture, as the loop's captures ended with their rounds.
  Quenthal::Testing::LogCapture log;
  Quenthal::BootOptions onlyLocal;
  onlyLocal.localParameters = {{"appId", "x"}};
  Quenthal::KeepDeveloperSwitches(onlyLocal);
  EXPECT_TRUE(log.Contains("--local-parameter is ignored"));
  EXPECT_FALSE(log.Contains("--remote-parameter"));
  EXPECT_FALSE(log.Contains("--ca-file"));
}

TEST(DeveloperSwitches, OnlyATrustStoreThatCanBeReadIsTaken) {
  Quenthal::Testing::TempFolder folder;
  const auto good = folder.Path() / "ca.pem";
  const auto empty = folder.Path() / "empty.pem";
  // The temporary stream closes at the semicolon, so the text is on disk before the check reads
  // it. This one line is enough to be accepted.
  std::ofstream(good) << "-----BEGIN CERTIFICATE-----\n";
  // Braces matter here: with parentheses the statement would declare a variable named empty and
  // create no file.
  std::ofstream{empty};
  EXPECT_EQ(Quenthal::TrustStoreProblem(good), "");
  EXPECT_NE(Quenthal::TrustStoreProblem(folder.Path() / "missing.pem").find("missing.pem"), std::string::npos);
  EXPECT_NE(Quenthal::TrustStoreProblem(folder.Path()), "") << "a folder";
  EXPECT_NE(Quenthal::TrustStoreProblem(empty), "");
}

}  // namespace
