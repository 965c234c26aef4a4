#pragma once
// A consent view that asks the player to accept the terms of service and the
// privacy policy through the native popup (NativePrivacyPopup), and reports
// every consent it was asked for as granted once the popup is closed.
//
// There is one native popup: while any privacy policy view shows it, another
// Show answers with an error at once and leaves the showing one alone.

#include <memory>

#include "data/consent/ConsentTypes.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Privacy {

class PrivacyPolicyViewController;

class PrivacyPolicyView : public IConsentView {
 public:
  static constexpr ConsentType Supported =
      ConsentType::PrivacyPolicy | ConsentType::Analytics | ConsentType::Profiling | ConsentType::Over16YearsOld;

  PrivacyPolicyView() = default;
  ~PrivacyPolicyView() override;
  PrivacyPolicyView(const PrivacyPolicyView&) = delete;
  PrivacyPolicyView& operator=(const PrivacyPolicyView&) = delete;

  ConsentType SupportedConsentTypes() const override { return Supported; }
  void Show(const ConsentStatusList& statuses, ConsentViewCallback done) override;

  bool IsShowing() const { return pending_ != nullptr; }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  struct Pending {
    ConsentStatusList statuses;
    ConsentViewCallback done;
  };
  void OnPopupClosed();
  // Unsubscribes and removes the callback object; the pending answer is
  // handed back.
  std::unique_ptr<Pending> Close();

  std::unique_ptr<Pending> pending_;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Privacy
