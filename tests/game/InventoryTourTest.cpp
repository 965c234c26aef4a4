// The hero inventory toured as a player taps it, headless: the hub's first
// hero figure opens it, the second class slot switches hero, the back button
// closes it, on a save whose tutorial is switched off.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/device/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::TempFolder;

TEST(InventoryTour, TheEditButtonOpensTheInventoryASlotSwitchesHeroAndBackClosesIt) {
  TempFolder data;
  {
    Engine::PreferenceStore prefs((data / "prefs.sqlite").string());
    prefs.SetInt("is_tutorial_disabled", 1);
    ASSERT_TRUE(prefs.Commit());
  }
  const std::string tour = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/inventory-tour.txt";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QUENTHAL_DATA='" + data.Path().string() + "' '" +
                              QUENTHAL_EXECUTABLE + "' --headless --scene Main_Scene --seed 7 --frames 1200" +
                              " --ui-script '" + tour + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  const std::vector<std::string> steps = {
      "Hub: inventory",
      "Inventory: slot 0 WeaponShield, ",
      "Inventory: slot 1 Archer, ",
      "Inventory: closed, hero records unchanged",
      "quit cleanly",
  };
  size_t at = 0;
  for (const std::string& step : steps) {
    const size_t found = output.find(step, at);
    ASSERT_NE(found, std::string::npos) << "\"" << step << "\" after offset " << at << "\n" << output;
    at = found + step.size();
  }
}

}  // namespace
