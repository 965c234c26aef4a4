/*
 * Checks the operating system and device model strings, first as the machine gives them and then
 * with a value set over them. Passing std::nullopt drops the set value, and the machine's own
 * answer must then come back, which also keeps the override from later tests in this process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/device/Device.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::Device;

// "Linux 6.1.0-18-amd64 x86_64": the kernel's name, its release and the
// machine, one space apart, none of them empty.
TEST(DeviceDescription, OperatingSystemNamesKernelReleaseAndMachine) {
  const std::string system = Device::OperatingSystem();
  ASSERT_EQ(system.rfind("Linux ", 0), 0u) << system;
  // Searching from 6, just past "Linux ", finds the space that ends the release: index 20 in the
  // example above, with the machine from 21. An empty release would put that space at 6 itself.
  const size_t second = system.find(' ', 6);
  ASSERT_NE(second, std::string::npos) << system;
  EXPECT_GT(second, 6u) << "a release: " << system;
  EXPECT_GT(system.size(), second + 1) << "a machine: " << system;
  EXPECT_EQ(system.find('\n'), std::string::npos);

  Device::SetOperatingSystem("Android 14");
  EXPECT_EQ(Device::OperatingSystem(), "Android 14");
  Device::SetOperatingSystem(std::nullopt);
  EXPECT_EQ(Device::OperatingSystem(), system);
}

TEST(DeviceDescription, ModelIsTheProductNameOrDesktop) {
  Quenthal::Testing::TempFolder folder;
  const struct {
    const char* name;
    const char* contents;  // nullptr: no file
    const char* model;
  } cases[] = {
      {"plain", "ThinkPad X1 Carbon Gen 9\n", "ThinkPad X1 Carbon Gen 9"},
      {"padded", "  OptiPlex 7090 \t\n", "OptiPlex 7090"},
      {"no line end", "Standard PC (Q35 + ICH9, 2009)", "Standard PC (Q35 + ICH9, 2009)"},
      {"blank", " \n", "Desktop"},
      {"empty", "", "Desktop"},
      {"missing", nullptr, "Desktop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder / c.name;
    // Null leaves the file out, while "" creates an empty one. The temporary stream closes at the
    // end of the statement, so the text is written before DeviceModelFrom reads it.
    if (c.contents) std::ofstream(path) << c.contents;
    EXPECT_EQ(Device::DeviceModelFrom(path), c.model);
  }
  EXPECT_FALSE(Device::DeviceModel().empty());

  Device::SetDeviceModel("Pixel 8");
  EXPECT_EQ(Device::DeviceModel(), "Pixel 8");
  Device::SetDeviceModel(std::nullopt);
  EXPECT_EQ(Device::DeviceModel(), Device::DeviceModelFrom("/sys/class/dmi/id/product_name"));
}

}  // namespace
