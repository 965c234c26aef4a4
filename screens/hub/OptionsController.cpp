#include "screens/hub/OptionsController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

OptionsController::OptionsController() = default;

OptionsController::~OptionsController() = default;

void OptionsController::Awake() {}
void OptionsController::OnDestroy() {}
void OptionsController::OnApplicationPause(bool) {}

void OptionsController::Setup() {
  if (auto* audio = VARNAudioManager::Instance()) {
    musicVolumeLevel = audio->MusicVolumeLevel();
    soundVolumeLevel = audio->SoundVolumeLevel();
    return;
  }
  // A scene without the managers (a test scene) still shows the stored levels.
  auto& save = VARNSaveLoadManager::Instance();
  musicVolumeLevel = save.GetInt(VARNAudioManager::MusicVolumeLevelKey, VARNAudioManager::DefaultMusicVolumeLevel);
  soundVolumeLevel = save.GetInt(VARNAudioManager::SoundVolumeLevelKey, VARNAudioManager::DefaultSoundVolumeLevel);
}

// Stubs until the settings popup lands.
void OptionsController::SetAvatar(int32_t) {}
void OptionsController::setupBottomButtons() {}
void OptionsController::SetFBButton(bool) {}
void OptionsController::SetGSButton(bool) {}
void OptionsController::SetToggleFriendlyBattlePopupState() {}
void OptionsController::SetToggleBoostInGamePopupState() {}
void OptionsController::SetToggleQuickChestsState() {}
std::string OptionsController::MyEscapeURL(const std::string& text) { return text; }
void OptionsController::clickICloudInfo() {}
std::string OptionsController::BuildLabel(const std::string&, const float (&)[5], bool, int32_t) { return {}; }
std::string OptionsController::SupportEmailLink() const { return {}; }
void OptionsController::ClickFBButton() {}
void OptionsController::ClickLanguage() {}
void OptionsController::ClickRedeem() {}
void OptionsController::ClickManageConsents() {}
void OptionsController::ClickGSButton() {}
void OptionsController::ClickDebug() {}
void OptionsController::ClickCutscenesTheater() {}
void OptionsController::SupportEmail() {}
void OptionsController::ClickNotificationsButton() {}
void OptionsController::ClickToggleFriendlyBattleInvitations() {}
void OptionsController::ClickToggleBoostInGame() {}
void OptionsController::ChangeAvatar() {}
void OptionsController::ShowProfilesPopup() {}
void OptionsController::ClickChangeQuickChest() {}
void OptionsController::restorePurchases() {}
void OptionsController::setMusicVolume(int32_t) {}
void OptionsController::setSoundVolume(int32_t) {}
::Engine::Routine OptionsController::ShowConsent() { co_return; }

}  // namespace Quenthal
