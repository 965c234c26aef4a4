#include "screens/clans/ClanManager.h"

namespace Quenthal {

ClanManager::ClanManager() = default;

ClanManager::~ClanManager() = default;

void ClanManager::GetMyClan(::Engine::Delegate<void()> callback) {
  ++myClanRequestCount_;
  // No clan server yet: the answer is in at once.
  callback.InvokeIfSet();
}

void ClanManager::HandleChangeScenes(const std::string& sceneName) {
  if (auto* social = socialContainer.Get()) social->SetActive(sceneName == "Main_Scene");
}

}  // namespace Quenthal
