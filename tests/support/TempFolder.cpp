/*
 * Builds a folder name from process id and a counter, so neither parallel processes nor objects
 * share one.
 */
#include "tests/support/TempFolder.h"

#include <atomic>
#include <unistd.h>

namespace Quenthal::Testing {

TempFolder::TempFolder() {
  static std::atomic<int> serial{0};
  path_ = std::filesystem::temp_directory_path() /
          ("quenthal-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Taking the error code keeps remove_all from throwing its filesystem error out of a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace Quenthal::Testing
