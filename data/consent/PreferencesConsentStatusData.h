#pragma once
// Consent statuses as ints in the device preference store.

#include "data/consent/ConsentTypes.h"

namespace Orvandel::Privacy {

class PreferencesConsentStatusData : public IConsentStatusData {
 public:
  void WaitForInitialization(CompletionCallback done) override;
  ConsentStatus GetConsentStatus(ConsentType type) override;
  void SetConsentStatus(ConsentType type, ConsentStatus status) override;
  // The store commits by itself; nothing to flush here.
  void SaveConsentStatuses(SaveCallback done) override;
};

}  // namespace Orvandel::Privacy
