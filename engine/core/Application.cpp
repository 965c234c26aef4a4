#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace Engine {

void Application::Quit() { Runtime::Require().Quit(); }
// The project's version and identifier, given by the build (CMakeLists.txt).
std::string Application::Version() { return QUENTHAL_VERSION; }
std::string Application::Identifier() { return QUENTHAL_APP_IDENTIFIER; }
bool Application::IsPlaying() { return Runtime::Current() != nullptr; }
std::filesystem::path Application::PersistentDataPath() { return Runtime::Require().DataFolder(); }
int Application::TargetFrameRate() { return Runtime::Require().TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Runtime::Require().SetTargetFrameRate(fps); }

}  // namespace Engine
