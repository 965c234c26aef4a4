/*
 * Stores each status under the preference key made from its consent type; reads and writes go
 * straight to PlayerPrefs, so waiting and saving both answer inside the call.
 */
#include "data/consent/PreferencesConsentStatusData.h"

#include "engine/device/PlayerPrefs.h"

namespace Orvandel::Privacy {

void PreferencesConsentStatusData::WaitForInitialization(CompletionCallback done) {
  if (done) done();
}

ConsentStatus PreferencesConsentStatusData::GetConsentStatus(ConsentType type) {
  // A type that was never stored reads as the status with the value 0.
  return static_cast<ConsentStatus>(
      ::Engine::PlayerPrefs::GetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(type), 0));
}

void PreferencesConsentStatusData::SetConsentStatus(ConsentType type, ConsentStatus status) {
  ::Engine::PlayerPrefs::SetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(type),
                                static_cast<int32_t>(status));
}

void PreferencesConsentStatusData::SaveConsentStatuses(SaveCallback done) {
  if (done) done(true);
}

}  // namespace Orvandel::Privacy
