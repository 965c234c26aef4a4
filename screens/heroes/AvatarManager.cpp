#include "screens/heroes/AvatarManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void AvatarManager::LoadAvatarCollection() {
  // Debt: the avatar collection comes with the profile screens.
  ::Orvandel::Log::Info("AvatarManager: no saved avatar collection to read yet");
}

}  // namespace Quenthal
