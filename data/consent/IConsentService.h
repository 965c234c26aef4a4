#pragma once
// The player's privacy consents: read, set, asked through consent views and
// reported through ConsentStatusChanged.

#include "core/ICoreService.h"
#include "data/consent/ConsentTypes.h"
#include "engine/core/Event.h"

namespace Orvandel::Privacy {

class IConsentService : public virtual ::Orvandel::ICoreService {
 public:
  virtual ::Engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() = 0;
  // One kind only; a mask gives Unknown with a warning.
  virtual ConsentStatus GetConsentStatus(ConsentType consentType) = 0;
  // Each kind in the mask; nothing is saved and no event is raised.
  virtual void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) = 0;
  virtual void AskForConsentAsync(ConsentType consentType, ConsentViewCallback done) = 0;
  virtual void OpenConsentManagementAsync(ConsentViewCallback done) = 0;
};

}  // namespace Orvandel::Privacy
