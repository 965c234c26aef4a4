#include "screens/clans/ClanManager.h"

namespace Quenthal {

ClanManager::ClanManager() = default;

ClanManager::~ClanManager() = default;

void ClanManager::RequestMyClan(::Engine::Delegate<void()> callback) {
  callback.InvokeIfSet();
}

void ClanManager::HandleChangeScenes(const std::string& sceneName) {
  if (auto* social = socialContainer.Get()) social->SetActive(sceneName == "Main_Scene");
}

}  // namespace Quenthal
