#include "screens/clans/ClanManager.h"

#include "app/popups/VARNPopupManager.h"
#include "engine/scene/SceneManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

ClanManager::ClanManager() = default;

ClanManager::~ClanManager() = default;

void ClanManager::RequestMyClan(::Engine::Delegate<void()> callback) {
  callback.InvokeIfSet();
}

void ClanManager::HandleError(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest&) {
  const ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  if (!scene || scene->Name() != "Main_Scene") return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  auto errorPopup = [popups](const std::string& body) {
    if (popups)
      popups->ShowInformationPopup(VARNPopupManager::Localized("ID_ERROR"), body, VARNPopupManager::Localized("ID_OK"));
  };
  if (type != OPLUX::ErrorType::OPLUX) {
    errorPopup(message);
    return;
  }
  struct Known {
    const char* code;
    const char* key;
  };
  // Checked in this order: a message may hold more than one code.
  static constexpr Known kToasts[] = {{"505", "ID_CLAN_MORE_TEAM_POWER_REQUIRED"},
                                      {"501", "ID_CLAN_LEAVE_CLAN_ERROR"},
                                      {"506", "ID_CLAN_IS_FULL"}};
  if (message.find("102") != std::string::npos) {
    errorPopup(VARNPopupManager::Localized("ID_CLAN_CREATION_ERROR"));
    return;
  }
  for (const Known& known : kToasts)
    if (message.find(known.code) != std::string::npos) {
      SharedManager::ShowMessage(VARNPopupManager::Localized(known.key), 2.5f);
      return;
    }
  errorPopup(message);
}

void ClanManager::HandleChangeScenes(const std::string& sceneName) {
  if (auto* social = socialContainer.Get()) social->SetActive(sceneName == "Main_Scene");
}

}  // namespace Quenthal
