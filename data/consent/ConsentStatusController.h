#pragma once
// Routes each kind of consent to where it lives: the advertising identifier
// to the platform source, every other kind to the configured store.

#include <memory>
#include <string>

#include "data/consent/ConsentTypes.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Privacy {

class ConsentStatusController : public IConsentStatusData {
 public:
  explicit ConsentStatusController(const std::string& consentStatusDataTypeName);
  // With given parts (either may be null).
  ConsentStatusController(std::shared_ptr<IConsentStatusData> store,
                          std::shared_ptr<IAdvertisingIdentifierStatusData> advertisingSource);
  ~ConsentStatusController() override;
  ConsentStatusController(const ConsentStatusController&) = delete;
  ConsentStatusController& operator=(const ConsentStatusController&) = delete;

  ::Engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() { return consentStatusChanged_; }

  void WaitForInitialization(CompletionCallback done) override;
  ConsentStatus GetConsentStatus(ConsentType type) override;
  void SetConsentStatus(ConsentType type, ConsentStatus status) override;
  void SaveConsentStatuses(SaveCallback done) override;
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void Attach();
  void OnAdvertisingStatusChanged(ConsentStatus status);

  std::shared_ptr<IConsentStatusData> consentStatusData_;
  std::shared_ptr<IAdvertisingIdentifierStatusData> advertisingIdentifierStatusData_;
  ::Engine::Event<ConsentType, ConsentStatus> consentStatusChanged_;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Privacy
