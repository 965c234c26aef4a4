#include "screens/hub/OptionsController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

OptionsController::OptionsController() = default;

OptionsController::~OptionsController() = default;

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

}  // namespace Quenthal
