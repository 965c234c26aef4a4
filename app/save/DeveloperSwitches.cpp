/*
 * Checks the build before the store, so a release build never reaches the save facade from here.
 */
#include "app/save/DeveloperSwitches.h"

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/Application.h"

namespace Quenthal {

bool DeveloperSwitches::Get(const std::string& key) {
  return ::Engine::Application::IsDeveloperBuild() && VARNSaveLoadManager::Instance().GetBool(key, false);
}

}  // namespace Quenthal
