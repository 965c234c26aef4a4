#pragma once

namespace Orvandel::Privacy {

// Registers the consent service, its section, stores and views.
void RegisterPrivacyTypes();

}  // namespace Orvandel::Privacy
