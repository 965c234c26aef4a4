/*
 * Turns the click lines of a tour script into object paths, and raises the click event on one such
 * object in the running scene, so a test can follow a tour's own taps.
 */
#include "tests/support/TourTaps.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIItem.h"

namespace Quenthal::Testing {

std::optional<std::vector<std::string>> TourClicks(const std::string& file, const std::string& prefix) {
  std::ifstream tour(Engine::Resources::Root().parent_path() / "tests/game/ui" / file);
  if (!tour.good()) return std::nullopt;
  const std::string click = " click " + prefix;
  std::vector<std::string> paths;
  // Skipping the 7 characters of " click " keeps the prefix in the result: "1.5 click Hub/Play"
  // gives "Hub/Play", along with whatever else follows on that line.
  for (std::string line; std::getline(tour, line);)
    if (const size_t at = line.find(click); at != std::string::npos) paths.push_back(line.substr(at + 7));
  return paths;
}

::testing::AssertionResult TapShown(const std::string& path) {
  Engine::GameObject* object = Engine::GameObject::Find(path);
  if (!object) return ::testing::AssertionFailure() << path << " is missing";
  if (!object->ActiveInHierarchy()) return ::testing::AssertionFailure() << path << " is hidden";
  auto* tap = object->GetComponent<Engine::UIItem>();
  if (!tap) return ::testing::AssertionFailure() << path << " has nothing to tap";
  tap->OnClick.Raise();
  return ::testing::AssertionSuccess();
}

}  // namespace Quenthal::Testing
