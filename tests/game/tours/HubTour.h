#pragma once
// A tour of the hub's screens as the program tests start it: the game's own
// program, headless, seed 7, straight into the hub on a fresh save whose
// tutorial is off, playing one of the scripts in tests/game/ui for a number
// of frames. A test adds its own flags or device entries to the start.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/GameProgram.h"

namespace Quenthal::Testing {

inline GameProgramStart HubTourStart(std::string_view script, int frames, std::vector<std::string> flags = {}) {
  std::vector<std::string> args = {"--scene", "Main_Scene", "--seed", "7"};
  args.insert(args.end(), flags.begin(), flags.end());
  args.insert(args.end(), {"--frames", std::to_string(frames), "--ui-script",
                           std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/" + std::string(script)});
  return {QUENTHAL_EXECUTABLE, std::move(args), false, true};
}

}  // namespace Quenthal::Testing
