#pragma once

namespace Orvandel::Privacy {

// Registers the consent service's section, stores and views.
void RegisterPrivacyTypes();
// Registers the consent service itself, at its place among the plain
// services (the core starts those in registration order).
void RegisterConsentService();

}  // namespace Orvandel::Privacy
