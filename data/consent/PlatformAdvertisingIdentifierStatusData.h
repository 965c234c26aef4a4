#pragma once
// The advertising-identifier consent, derived from whether the platform
// allows ad tracking and kept in the device preference store.

#include <memory>
#include <vector>

#include "data/consent/AdvertisingIdentifierPlatform.h"
#include "data/consent/ConsentTypes.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Privacy {

class PlatformAdvertisingIdentifierStatusData : public IAdvertisingIdentifierStatusData {
 public:
  PlatformAdvertisingIdentifierStatusData();
  ~PlatformAdvertisingIdentifierStatusData() override;

  ::Engine::Event<ConsentStatus>& ConsentStatusChanged() override { return consentStatusChanged_; }
  void WaitForInitialization(CompletionCallback done) override;
  ConsentStatus GetConsentStatus() override;
  void SetConsentStatus(ConsentStatus status) override;

  static std::string ConsentStatusPrefKey();
  ConsentStatus CachedConsentStatus() const;
  void SetCachedConsentStatus(ConsentStatus status);
  bool IsConsentStatusCached() const;
  bool IsRequestPending() const { return pending_ != nullptr; }

 private:
  struct Request {
    bool hadCallback = false;
    std::vector<CompletionCallback> waiting;
  };
  void RequestStatus();
  void Complete(const std::shared_ptr<Request>& request);

  std::shared_ptr<Request> pending_;
  ::Engine::Event<ConsentStatus> consentStatusChanged_;
  // Last: answers that arrive after the object went find it gone.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Privacy
