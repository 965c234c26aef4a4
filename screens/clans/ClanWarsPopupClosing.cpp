#include "screens/clans/ClanWarsPopupClosing.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/SoundEffects.h"

namespace Quenthal {

bool ClanWarsPopupClosing::Begin(const char* holder, const std::function<void()>& out) {
  if (VARNBackButtonManager::IsLockedNow()) return false;
  // No request follows a close: the flag that hands the level to the next
  // request would pass it to whichever popup opens later.
  lock_ = VARNBackButtonManager::Hold(holder);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  out();
  return true;
}

void ClanWarsPopupClosing::Hide(PopupController* popup) {
  if (popup) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  lock_.Release();
}

}  // namespace Quenthal
