#include "screens/hub/AutoPlayVO.h"

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

std::shared_ptr<Engine::AudioClip> AutoPlayVO::LoadClip(const std::string& path) {
  for (const char* extension : {".ogg", ".wav"})
    // Named by its path, so the clip table can give its length. The sound
    // backend reads files under Sounds/ only, so the window plays it silently.
    if (Engine::Resources::Locate(path + extension)) return Engine::AudioClip::Find(path);
  return nullptr;
}

void AutoPlayVO::OnEnable() {
  if (PMBindings::PM_RemoteParameters::NO_VOICE_OVER()) return;
  const TextMeshWriter* label = textComponent.Get();
  const std::string path = ClipFolder + (label ? label->localeKeyOnEnable : std::string());
  if (!audio) audio = LoadClip(path);
  if (!audio) {
    ::Orvandel::Log::Error("AutoPlayVO: no voice clip at \"" + path + "\"");
    return;
  }
  if (auto* manager = VARNAudioManager::Instance()) manager->PlayVO(audio, false);
}

}  // namespace Quenthal
