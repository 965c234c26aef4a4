#include "engine/core/Application.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Set only by ScopedDeveloperBuild (engine/testing/); the shipped game never does.
std::optional<bool> gPlayedBuildKind;
}  // namespace

void Application::Quit() { Runtime::Require().Quit(); }
// The project's version and identifier, given by the build (CMakeLists.txt).
std::string Application::Version() { return QUENTHAL_VERSION; }
std::string Application::Identifier() { return QUENTHAL_APP_IDENTIFIER; }
bool Application::IsPlaying() { return Runtime::Current() != nullptr; }
std::filesystem::path Application::PersistentDataPath() { return Runtime::Require().DataFolder(); }
int Application::TargetFrameRate() { return Runtime::Require().TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Runtime::Require().SetTargetFrameRate(fps); }

bool Application::IsDeveloperBuild() {
  if (gPlayedBuildKind) return *gPlayedBuildKind;
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::optional<bool> Application::PlayBuildKind(std::optional<bool> developer) {
  return std::exchange(gPlayedBuildKind, developer);
}

}  // namespace Engine
